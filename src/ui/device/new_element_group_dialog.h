#pragma once

#include "core/device/address_list.h"
#include "ui/widgets/choice_controls.h"
#include "ui/widgets/ok_cancel_dialog.h"

class QGroupBox;

namespace pelmo {

class NumberField;
class TextField;

/// Asks for the name and the width of a new group, and how the device reads and writes it.
class CNewElementGroupDlg : public OkCancelDialog
{
public:
    explicit CNewElementGroupDlg(const std::vector<ElementGroup>& groups,
                                 QWidget* parent = nullptr);

    /// After OK.
    const ElementGroup& GetGroup() const { return m_group; }

protected:
    void OnOK() override;

private:
    void OnElementPropertyChange();

    const std::vector<ElementGroup>& m_groups;
    TextField* m_name;
    ChoiceCombo<ElementWidth>* m_width;
    RadioGroup<bool>* m_coilCommands;
    CheckField* m_bitSingleWrite;
    RadioGroup<bool>* m_wordSingleWrite;
    QGroupBox* m_commandBox;
    NumberField* m_interval;
    ElementGroup m_group;
};

} // namespace pelmo
