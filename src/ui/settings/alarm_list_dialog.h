#pragma once

#include "core/model/document.h"
#include "ui/widgets/ok_cancel_dialog.h"

namespace pelmo {

class BindingPicker;
class CAlarmListCtrl;
class IndexCombo;
class NumberField;
class PortRadios;

/// Edits a copy of the project's alarm sections, which OK writes back. It is modeless: the project
/// may be edited and saved meanwhile, but neither it nor its address list may be replaced.
class CAlarmListDlg : public OkCancelDialog
{
public:
    explicit CAlarmListDlg(CRZ42TextDoc& document, QWidget* parent = nullptr);

    /// Before the program closes: offers to keep what was edited, as OK would. False if the user
    /// cancels, or if it cannot be kept.
    bool SaveModified();

    void accept() override;

private:
    QWidget* MakeSectionBox();
    void ConnectControls();

    /// The copy, with what the grid holds of the section on show.
    std::vector<AlarmSection> GetSections() const;
    void SelectSection(std::size_t index);
    void ShowSection(const AlarmSection& section);
    void OnStartChange();
    void OnStationChange();
    void OnOK() override;

    CRZ42TextDoc& m_document;
    const AddressList& m_list;
    std::vector<AlarmSection> m_sections;
    std::size_t m_index;
    IndexCombo* m_number = nullptr;
    BindingPicker* m_start = nullptr;
    NumberField* m_stationId = nullptr;
    PortRadios* m_port = nullptr;
    CAlarmListCtrl* m_grid = nullptr;
};

} // namespace pelmo
