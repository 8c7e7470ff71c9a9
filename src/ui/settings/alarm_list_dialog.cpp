#include "ui/settings/alarm_list_dialog.h"

#include "core/model/edit/alarm_sections.h"
#include "core/support/messages.h"
#include "ui/settings/alarm_grid.h"
#include "ui/settings/station_rows.h"
#include "ui/widgets/binding_picker.h"
#include "ui/widgets/form_rows.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/number_field.h"

#include <QBoxLayout>

namespace pelmo {

namespace {

bool MayDropAlarms(QWidget* parent, std::size_t count)
{
    const QString question =
        "This group is too short for all alarms.\nDo you want to delete the last %1?";
    return count == 0 || Confirm(parent, question.arg(count));
}

} // namespace

CAlarmListDlg::CAlarmListDlg(CRZ42TextDoc& document, QWidget* parent)
    : OkCancelDialog("Alarm List", parent),
      m_document(document),
      m_list(document.GetAddressList()),
      m_sections(AlarmSectionsToEdit(document.GetProject()))
{
    setObjectName("alarmListDialog");
    const Project& project = document.GetProject();
    const bool isNew = project.m_alarmSections.empty();
    m_index = isNew ? 0 : std::min(project.m_alarmSectionIndex, m_sections.size() - 1);

    auto* rows = new QVBoxLayout;
    QWidget* sectionBox = MakeSectionBox();
    sectionBox->setParent(this);
    rows->addWidget(sectionBox);
    m_grid = new CAlarmListCtrl(m_list, this);
    rows->addWidget(m_grid);
    SetContents(rows);
    ConnectControls();

    ShowSection(m_sections[m_index]);
    if (isNew)
        m_grid->BeginCellEdit(0, CAlarmListCtrl::kContent);
}

bool CAlarmListDlg::SaveModified()
{
    if (!m_grid->EndCellEdit())
        return false;
    if (GetSections() == AlarmSectionsToEdit(m_document.GetProject()))
        return true;
    const auto answer = Ask(this, "The alarm list has been modified, do you want to keep it?",
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer != QMessageBox::Yes)
        return answer == QMessageBox::No;
    accept();
    return result() == Accepted;
}

void CAlarmListDlg::accept()
{
    if (m_grid->EndCellEdit())
        OkCancelDialog::accept();
}

QWidget* CAlarmListDlg::MakeSectionBox()
{
    QStringList numbers;
    while (numbers.size() < std::ssize(m_sections))
        numbers.append(QString::number(numbers.size() + 1));
    m_number = new IndexCombo("section");
    m_number->SetTexts(numbers);
    m_start = new BindingPicker(m_document.GetDevice(), {.widths = {ElementWidth::Bit},
                                                         .typeLabel = {},
                                                         .groupLabel = "Start Coi&l:",
                                                         .elementLabel = " "});
    m_stationId = new StationIdField;
    m_port = new PortRadios(Qt::Vertical);
    return Boxed(
        "Section property of alarm list:",
        BesidePort({{"&Section Num:", m_number}, {{}, m_start}, {"&ID:", m_stationId}}, m_port));
}

void CAlarmListDlg::ConnectControls()
{
    connect(m_number, &IndexCombo::Changed, this, [this] { SelectSection(m_number->GetIndex()); });
    connect(m_start, &BindingPicker::Changed, this, &CAlarmListDlg::OnStartChange);
    connect(m_stationId, &NumberField::Changed, this, &CAlarmListDlg::OnStationChange);
    connect(m_stationId, &NumberField::Changed, this, [this] { m_document.SetModified(); });
    connect(m_port, &PortRadios::Changed, this, &CAlarmListDlg::OnStationChange);
    // A start that the list lacks goes with the last alarm. An edit can end while this dialog is
    // being destroyed, so only its children take part.
    connect(m_grid->model(), &QAbstractItemModel::rowsRemoved, m_start,
            [start = m_start, grid = m_grid, &list = m_list] {
                start->SetValue(GetAlarmStart(grid->GetValue(), list));
            });
}

std::vector<AlarmSection> CAlarmListDlg::GetSections() const
{
    std::vector<AlarmSection> sections = m_sections;
    sections[m_index] = m_grid->GetValue();
    return sections;
}

void CAlarmListDlg::SelectSection(std::size_t index)
{
    m_sections = GetSections();
    m_index = index;
    ShowSection(m_sections[m_index]);
}

void CAlarmListDlg::ShowSection(const AlarmSection& section)
{
    m_number->SetIndex(static_cast<int>(m_index));
    m_start->SetValue(GetAlarmStart(section, m_list));
    m_stationId->SetValue(section.stationId);
    m_port->SetValue(section.port);
    m_grid->SetValue(section);
}

void CAlarmListDlg::OnStartChange()
{
    AlarmSection section = m_grid->GetValue();
    Attempt(this, [&] {
        AlarmSection moved = WithAlarmStart(section, m_start->GetValue(), m_list);
        if (MayDropAlarms(this, section.rows.size() - moved.rows.size()))
            section = std::move(moved);
    });
    ShowSection(section);
}

void CAlarmListDlg::OnStationChange()
{
    AlarmSection section = m_grid->GetValue();
    section.stationId = m_stationId->GetInt();
    section.port = m_port->GetValue();
    m_grid->SetValue(section);
}

void CAlarmListDlg::OnOK()
{
    const std::vector<AlarmSection> sections = GetSections();
    if (const auto unbound = FindUnboundSection(sections, m_list)) {
        SelectSection(*unbound);
        throw Error(msg::kAddressBeyondList);
    }
    CheckAlarmKeyFree(sections, m_document.GetProject());
    m_document.EditTables([&](Project& project) {
        project.m_alarmSections = sections;
        project.m_alarmSectionIndex = m_index;
    });
}

} // namespace pelmo
