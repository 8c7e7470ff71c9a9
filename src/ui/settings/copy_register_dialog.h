#pragma once

#include "core/model/document.h"
#include "core/model/edit/copy_registers.h"
#include "ui/widgets/ok_cancel_dialog.h"

class QTableWidget;

namespace pelmo {

class CopyPlaceField;
class IndexCombo;
class NumberField;

/// Edits a copy of the project's copy registers, which OK writes back.
class CCopyRegisterDlg : public OkCancelDialog
{
public:
    explicit CCopyRegisterDlg(CRZ42TextDoc& document, QWidget* parent = nullptr);

private:
    QWidget* MakeSourceBox();
    QWidget* MakeTargetBox();
    QWidget* MakeTargetList();

    void OnGroupNumChange();
    void OnSourceChange();
    void OnTargetChange();
    void OnNewTarget();
    void OnDeleteTarget();
    void OnOK() override;

    std::optional<std::size_t> GetSelectedRow() const;
    /// Null while no row is selected.
    CopyRegisterTarget* GetSelectedTarget();
    void RefreshCopyList();
    void ShowTargets();
    void ShowSelectedTarget();

    CRZ42TextDoc& m_document;
    CopyRegisterList m_copies;
    IndexCombo* m_groupNumber = nullptr;
    CopyPlaceField* m_source = nullptr;
    NumberField* m_registerCount = nullptr;
    QTableWidget* m_targets = nullptr;
    CopyPlaceField* m_target = nullptr;
    NumberField* m_targetCount = nullptr;
};

} // namespace pelmo
