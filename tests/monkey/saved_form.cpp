/*
 * Brings projects into forms that can be compared, and names the first place where two of them
 * differ. SavedForm() applies the losses of saving and reopening in advance, by resolving each
 * binding to its address and naming it anew from the project's own list. WithoutEditorState()
 * clears the selection and the shown text items and numbers the elements anew, and SavedForm()
 * ends with it. LookingAsIn() takes over the current screen and the list positions of another
 * project, so that they do not count as a difference.
 */
#include "monkey/saved_form.h"

#include "core/model/edit/element_numbers.h"
#include "core/model/element/address_names.h"
#include "core/model/element/text_element.h"

#include <algorithm>
#include <utility>

namespace pelmo::test {

namespace {

/// A file holds addresses, not names. So names that stand for no address are lost, and of two
/// names for one address the first comes back.
void KeepAddress(DeviceBinding& binding, const AddressList& list)
{
    // Only the element name is replaced; the group name stays. Without an address nothing but the
    // width is kept, and the other fields go back to their defaults.
    if (const auto found = list.Resolve(binding))
        binding.elementName =
            list.GetElementNameByAddress(found->address, found->groupIndex, found->bit);
    else
        binding = {binding.width};
}

void KeepSaved(ElementList& elements, const AddressList& list)
{
    for (ElementRef& element : elements) {
        // An element without a binding gets a fixed station, so that its own cannot count as a
        // difference.
        if (DeviceBinding* binding = element->GetMutableBinding())
            KeepAddress(*binding, list);
        else
            element->SetStationId(1);
        if (auto* text = element.As<CTextElement>())
            std::erase_if(text->m_items, [](const DynamicTextItem& row) { return !row.value; });
    }
    // The kind is tested first, because the pointer from As() is followed without a check.
    std::erase_if(elements, [](const ElementRef& element) {
        return element->GetKind() == ElementKind::StaticText &&
               element.As<CTextElement>()->GetText().empty();
    });
}

/// Only the first alarm's address is held; the others are the bits that follow it. Where the list
/// has since lost one of those, a name is made up for it.
void KeepSaved(AlarmSection& section, AddressList& list)
{
    DeviceBinding start = section.GetStart();
    if (const auto first = list.Resolve(start)) {
        const StoredAddress stored{.address = first->address,
                                   .bit = first->bit,
                                   .groupIndex = static_cast<int>(first->groupIndex)};
        // Called for what it does to the list, with one address for each row. It has to come
        // before KeepAddress(), which then looks up the name in the list as it is after this.
        AddressNames(list, false, 1).BindRun(stored, static_cast<int>(section.rows.size()));
    }
    KeepAddress(start, list);
    section.groupName = start.groupName;
    section.startIndex = 0;
    section.unnamedAccessCode.reset();
    // The first row takes the name and leaves an empty one behind for the others. Three rows that
    // start at "Alarm1" end up with "Alarm1", "" and "".
    for (AlarmTextPair& row : section.rows)
        row.elementName = std::exchange(start.elementName, {});
}

std::string FirstDifference(const ScreenRecord& one, const ScreenRecord& other)
{
    const std::string screen = "screen " + std::to_string(one.number);
    const auto element = std::ranges::mismatch(one.elements, other.elements).in1;
    // At the end there is no element to name: either the elements agree and another field differs,
    // or the other screen has more of them. Otherwise the index counts from 0, so the third
    // element is reported as "element 2".
    if (element == one.elements.end())
        return screen;
    return screen + ", element " + std::to_string(element - one.elements.begin()) + " of kind " +
           std::to_string(static_cast<int>((*element)->GetKind()));
}

} // namespace

Project WithoutEditorState(Project project)
{
    for (ScreenRecord& screen : project.m_screens) {
        NumberElements(screen.elements);
        for (ElementRef& element : screen.elements) {
            element->m_selected = false;
            if (auto* text = element.As<CTextElement>())
                text->SetShownItem(0);
        }
    }
    return project;
}

Project LookingAsIn(const Project& model, Project project)
{
    project.m_curScreen = model.m_curScreen;
    project.m_alarmSectionIndex = model.m_alarmSectionIndex;
    project.m_chiefButtonIndex = model.m_chiefButtonIndex;
    project.m_copyGroupIndex = model.m_copyGroupIndex;
    return project;
}

Project SavedForm(Project project)
{
    // A reference into the project, so names that the alarms add to the list are part of the
    // result.
    AddressList& list = project.m_device.m_addressGroups;
    for (ScreenRecord& screen : project.m_screens)
        KeepSaved(screen.elements, list);
    // The alarms may change the list, so the bindings after this loop are resolved against what it
    // leaves. Moving the loop can change the result.
    for (AlarmSection& section : project.m_alarmSections)
        KeepSaved(section, list);
    for (ChiefButtonEntry& button : project.m_chiefButtons)
        KeepAddress(button.function.binding, list);
    for (CopyRegisterSource& source : project.m_copyRegisters) {
        KeepAddress(source.start, list);
        for (CopyRegisterTarget& target : source.targets)
            KeepAddress(target.start, list);
    }
    KeepAddress(project.m_settings.m_altRegister, list);

    // This index is stored inside each button.
    if (project.m_chiefButtons.empty())
        project.m_chiefButtonIndex = 0;
    project.m_copyGroupIndex = 0;
    project.m_defaultStationId = 1;
    return WithoutEditorState(std::move(project));
}

std::string FirstDifference(const Project& one, const Project& other)
{
    if (one == other)
        return {};
    const auto [screen, otherScreen] = std::ranges::mismatch(one.m_screens, other.m_screens);
    // If one project merely has more screens, one iterator is at its end and must not be followed;
    // the first row of the table reports that case.
    if (screen != one.m_screens.end() && otherScreen != other.m_screens.end())
        return FirstDifference(*screen, *otherScreen);

    const std::pair<const char*, bool> parts[] = {
        {"the number of screens", one.m_screens == other.m_screens},
        {"the address list", one.GetAddressList() == other.GetAddressList()},
        {"the device", one.m_device == other.m_device},
        {"the alarms", one.m_alarmSections == other.m_alarmSections},
        {"the chief buttons", one.m_chiefButtons == other.m_chiefButtons},
        {"the copy registers", one.m_copyRegisters == other.m_copyRegisters},
        {"the passwords", one.m_passwords == other.m_passwords},
        {"the settings", one.m_settings == other.m_settings},
        {"a field of the project itself", false},
    };
    // The last row is false, so find() always stops at a row and the result can be followed.
    return std::ranges::find(parts, false, &std::pair<const char*, bool>::second)->first;
}

} // namespace pelmo::test
