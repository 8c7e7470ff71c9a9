/*
 * Declares a dialog with one row of controls per password slot, where a row translates between its
 * three controls and a PasswordSlot.
 */
#pragma once

#include "core/model/document.h"
#include "core/model/edit/passwords.h"
#include "ui/widgets/ok_cancel_dialog.h"

class QGridLayout;

namespace pelmo {

class CheckField;
class CPasswordEdit;
class IndexCombo;

/// Edits the six passwords and their levels, which OK writes back.
class CPasswordLevelSetDlg : public OkCancelDialog
{
public:
    explicit CPasswordLevelSetDlg(CRZ42TextDoc& document, QWidget* parent = nullptr);

private:
    struct Row
    {
        CheckField* used;
        CPasswordEdit* password;
        IndexCombo* level;

        void SetValue(const PasswordSlot& slot) const;
        PasswordSlot GetValue() const;
    };

    Row AddRow(QGridLayout* grid, int number);
    void OnSlotCheck(const Row& row);
    void OnOK() override;

    CRZ42TextDoc& m_document;
    std::string m_defaultText;
    // The braces make the pointers null, so a row must be filled before its SetValue or GetValue
    // is used.
    std::array<Row, PasswordEntry::kSlotCount> m_rows{};
};

} // namespace pelmo
