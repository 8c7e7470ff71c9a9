#pragma once

#include "core/device/element_batch.h"
#include "ui/widgets/choice_controls.h"
#include "ui/widgets/ok_cancel_dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace pelmo {

class NumberField;

/// Asks for one new element, or for a numbered batch of them.
class CNewElementDlg : public OkCancelDialog
{
public:
    /// The group with this index is offered first.
    CNewElementDlg(const std::vector<ElementGroup>& groups, std::size_t groupIndex,
                   QWidget* parent = nullptr);

    ElementBatch GetBatch() const;

protected:
    void OnOK() override;

private:
    void CreateLayout();
    void FillBatchBox();
    void OnBatchNew();
    void OnBaseChange();
    void OnNumberingChange();
    void ShowNumbering();

    const std::vector<ElementGroup>& m_groups;
    IndexCombo* m_group;
    QLineEdit* m_name;
    QLabel* m_note;
    QLineEdit* m_address;
    NumberField* m_position;
    CheckField* m_batchNew;
    QGroupBox* m_batchBox;
    RadioGroup<int>* m_base;
    QLineEdit* m_startNumber;
    NumberField* m_amount;
    NumberField* m_interval;
    BatchNumbering m_numbering; ///< as last accepted
};

} // namespace pelmo
