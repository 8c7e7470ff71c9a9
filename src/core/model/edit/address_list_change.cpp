/*
 * Keeps names in a project pointing at the same device values when the address list is replaced. A
 * binding is looked up by its group name, then checked for a changed width, and only if its
 * element name no longer resolves is it matched by address. ReplaceAddressList applies this to the
 * whole project, CarryBindings to a single screen.
 */
#include "core/model/edit/address_list_change.h"

namespace pelmo {

namespace {

/// Carries bindings from one version of a list to the next.
struct ListChange
{
    const AddressList& before;
    const AddressList& after;

    void Carry(DeviceBinding& binding) const
    {
        // A binding whose group is gone keeps its names and stays unresolved.
        const auto groupIndex = after.FindAddressGroup(binding.groupName);
        if (!groupIndex)
            return;
        const ElementWidth width = after.Groups()[*groupIndex].width;
        const ElementGroup* oldGroup = before.GetGroup(binding.groupName);
        if (width != (oldGroup ? oldGroup->width : binding.width)) {
            // If a Word group becomes Bit, a Word binding is emptied but keeps its width; a Bit
            // binding already fits and stays.
            if (width != binding.width)
                binding = {.width = binding.width};
        } else if (!after.Resolve(binding)) {
            FollowRename(binding, *groupIndex);
        }
    }

    void Carry(AlarmSection& section) const
    {
        for (AlarmTextPair& row : section.rows) {
            // Rows hold only an element name, so a temporary bit binding is carried and its name
            // written back.
            DeviceBinding binding{ElementWidth::Bit, section.groupName, row.elementName};
            Carry(binding);
            row.elementName = binding.elementName;
        }
        if (const auto start = after.Resolve(section.GetStart()))
            section.startIndex = start->elementIndex;
    }

    /// A name that is new to the group, at the address of the one that is gone.
    void FollowRename(DeviceBinding& binding, std::size_t groupIndex) const
    {
        const auto old = before.Resolve(binding);
        if (!old || old->accessCode != after.Groups()[groupIndex].accessCode)
            return;
        const std::string name = after.GetElementNameByAddress(old->address, groupIndex, old->bit);
        // Only a name unknown to the old group counts as a rename. If A was at 5 and B at 6, and B
        // is now at 5, a binding to A is left alone.
        if (!name.empty() && !before.FindElement(old->groupIndex, name))
            binding.elementName = name;
    }
};

} // namespace

void CarryBindings(ScreenRecord& screen, const AddressList& before, const AddressList& after)
{
    for (ElementRef& element : screen.elements) {
        if (DeviceBinding* binding = element->GetMutableBinding())
            ListChange{before, after}.Carry(*binding);
    }
}

void ReplaceAddressList(Project& project, AddressList list)
{
    for (ScreenRecord& screen : project.m_screens)
        CarryBindings(screen, project.GetAddressList(), list);
    const ListChange change{project.GetAddressList(), list};
    for (AlarmSection& section : project.m_alarmSections)
        change.Carry(section);
    for (ChiefButtonEntry& button : project.m_chiefButtons)
        change.Carry(button.function.binding);
    for (CopyRegisterSource& source : project.m_copyRegisters) {
        change.Carry(source.start);
        for (CopyRegisterTarget& target : source.targets)
            change.Carry(target.start);
    }
    change.Carry(project.m_settings.m_altRegister);
    // Comes last, because the change above still refers to both the old list and the new one.
    project.m_device.m_addressGroups = std::move(list);
}

} // namespace pelmo
