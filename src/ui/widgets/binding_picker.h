#pragma once

#include "core/device/device.h"
#include "ui/widgets/choice_controls.h"

namespace pelmo {

class ElementCombo;

/// Binds something to a device value through the lists "type", "group" and "element". A new type
/// takes its first group, and a new group its first element.
class BindingPicker : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        std::vector<ElementWidth> widths;
        QString typeLabel = "TY&PE:"; ///< empty to leave the row out
        QString groupLabel = "&Group Name:";
        QString elementLabel = "Element &Name:";
        bool warnOfModelSpecificGroups = false;
    };

    /// The device has to outlive the control. Call SetValue again when its list was replaced.
    BindingPicker(const Device& device, const Options& options, QWidget* parent = nullptr);

    void SetWidths(const std::vector<ElementWidth>& widths);
    /// With 2, an element whose next address the group lacks is refused.
    void SetRegisterCount(int registerCount) { m_registerCount = registerCount; }

    /// Names that the address list lacks are shown as they are.
    void SetValue(const DeviceBinding& binding);
    const DeviceBinding& GetValue() const { return m_binding; }

    QWidget* GetTypeCombo() const { return m_type; }

signals:
    /// The user chose another type, group or element.
    void Changed();
    /// Follows Changed when it was an element that the user chose.
    void ElementChosen();

private:
    void FillGroupCombos(ElementWidth width);
    void SelectGroupAndElement();
    void WarnOfModelSpecificGroup();
    DeviceBinding WithElement(const std::string& elementName) const;
    void Store(const DeviceBinding& binding);

    const Device& m_device;
    ChoiceCombo<ElementWidth>* m_type;
    ChoiceCombo<std::string>* m_group;
    ElementCombo* m_element;
    DeviceBinding m_binding;
    int m_registerCount = 1;
};

} // namespace pelmo
