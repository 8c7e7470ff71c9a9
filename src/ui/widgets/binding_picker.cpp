/*
 * Lets the user choose a device element by type, group and name, and keeps the choice in
 * m_binding. A change in one of the three lists builds a whole new binding and hands it to Store,
 * which reloads the lists through SetValue before it emits Changed. Listeners therefore find
 * m_binding already up to date.
 */
#include "ui/widgets/binding_picker.h"

#include "core/model/edit/binding.h"
#include "platform/text.h"
#include "ui/widgets/element_combo.h"
#include "ui/widgets/message_box.h"

#include <QFormLayout>

namespace pelmo {

BindingPicker::BindingPicker(const Device& device, const Options& options, QWidget* parent)
    : QWidget(parent),
      m_device(device),
      m_type(new ChoiceCombo<ElementWidth>("type", {}, this)),
      m_group(new ChoiceCombo<std::string>("group", {}, this)),
      m_element(new ElementCombo("element", device.m_addressGroups, this))
{
    setObjectName("binding");
    // A long name must not widen the window.
    m_group->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* form = new QFormLayout(this);
    form->setContentsMargins({});
    if (options.typeLabel.isEmpty())
        m_type->hide();
    else
        form->addRow(options.typeLabel, m_type);
    form->addRow(options.groupLabel, m_group);
    form->addRow(options.elementLabel, m_element);

    // The width must be set before SetWidths, which fills the group list from m_binding.width.
    if (!options.widths.empty())
        m_binding.width = options.widths.front();
    SetWidths(options.widths);

    // The guard tests a name as a full binding with the current width and group. It reads these
    // and m_registerCount at each call, so later changes count.
    m_element->SetGuard([this](const std::string& name) {
        return FitsRegisterCount(m_device.m_addressGroups, WithElement(name), m_registerCount);
    });
    connect(m_type, &IndexCombo::Changed, this,
            [this] { Store(FirstBinding(m_device.m_addressGroups, m_type->GetValue())); });
    connect(m_group, &IndexCombo::Changed, this, [this] {
        Store(BindingToGroup(m_device.m_addressGroups, m_binding.width, m_group->GetValue()));
    });
    // Qt sends activated only when the user picks an entry, so loading a binding gives no warning.
    if (options.warnOfModelSpecificGroups)
        connect(m_group, &QComboBox::activated, this, &BindingPicker::WarnOfModelSpecificGroup);
    connect(m_element, &ElementCombo::Changed, this, [this] {
        Store(WithElement(m_element->GetValue()));
        // This follows Changed and tells a choice of element apart from a change of type or group.
        emit ElementChosen();
    });
}

// Replaces the offered types but leaves m_binding as it is, even if its width is not among them.
void BindingPicker::SetWidths(const std::vector<ElementWidth>& widths)
{
    Choices<ElementWidth> types;
    for (const ElementWidth width : widths)
        types.push_back({width, FromGbk(TypeText(width))});
    m_type->SetChoices(std::move(types));
    SelectGroupAndElement();
}

void BindingPicker::SetValue(const DeviceBinding& binding)
{
    m_binding = binding;
    SelectGroupAndElement();
}

void BindingPicker::FillGroupCombos(ElementWidth width)
{
    Choices<std::string> groups;
    for (const std::string& name : GroupNamesOfWidth(m_device.m_addressGroups, width))
        groups.push_back({name, FromGbk(name)});
    m_group->SetChoices(std::move(groups));
}

void BindingPicker::SelectGroupAndElement()
{
    // The groups depend on the width, so they are listed before one of them is selected.
    FillGroupCombos(m_binding.width);
    m_type->SetValue(m_binding.width);
    // Qt shows the placeholder while no entry is selected, so the name can still be read if the
    // list lacks that group.
    m_group->setPlaceholderText(FromGbk(m_binding.groupName));
    m_group->SetValue(m_binding.groupName);
    m_element->SetValue(m_binding.groupName, m_binding.elementName);
}

void BindingPicker::WarnOfModelSpecificGroup()
{
    if (IsModelSpecificGroup(m_device, m_binding.groupName))
        ShowInformation(this, "The element is only matchable with TarnelFBD!");
}

DeviceBinding BindingPicker::WithElement(const std::string& elementName) const
{
    return {m_binding.width, m_binding.groupName, elementName};
}

void BindingPicker::Store(const DeviceBinding& binding)
{
    SetValue(binding);
    emit Changed();
}

} // namespace pelmo
