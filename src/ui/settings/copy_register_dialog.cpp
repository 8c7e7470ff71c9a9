#include "ui/settings/copy_register_dialog.h"

#include "platform/text.h"
#include "ui/settings/add_register_dialog.h"
#include "ui/settings/element_choice.h"
#include "ui/widgets/choice_controls.h"
#include "ui/widgets/form_rows.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/number_field.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace pelmo {

namespace {

enum Column { kNumber, kStationId, kGroup, kElement, kCount, kPort };

constexpr int kListWidth = 460;

QStringList RowTexts(const CopyRegisterSource& source, int row)
{
    const CopyRegisterTarget& target = source.targets[row];
    return {QString::number(row + 1),
            QString::number(target.stationId),
            FromGbk(target.start.groupName),
            FromGbk(target.start.elementName),
            QString::number(source.registerCount),
            target.port == Port::Com1 ? "COM1" : "RS485"};
}

} // namespace

CCopyRegisterDlg::CCopyRegisterDlg(CRZ42TextDoc& document, QWidget* parent)
    : OkCancelDialog("Copy Register", parent),
      m_document(document),
      m_copies(document.GetProject()),
      m_groupNumber(new IndexCombo("groupNumber"))
{
    m_groupNumber->SetTexts({"First Group", "Second Group", "Third Group"});
    m_groupNumber->SetIndex(0);
    connect(m_groupNumber, &IndexCombo::Changed, this, &CCopyRegisterDlg::OnGroupNumChange);

    auto* box = new QGroupBox("Copy Register", this);
    auto* form = new QFormLayout(box);
    form->addRow("&GroupNum:", m_groupNumber);
    m_groupNumber->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    form->addRow(MakeSourceBox());
    form->addRow(MakeTargetBox());
    auto* contents = new QVBoxLayout;
    contents->addWidget(box);
    SetContents(contents);
    MarkModifiedOnElementChoice(*this, document);

    RefreshCopyList();
}

QWidget* CCopyRegisterDlg::MakeSourceBox()
{
    const Device& device = m_document.GetDevice();
    m_registerCount = new NumberField("registerCount", 1, GetMaxCopyCount(device));
    m_source = new CopyPlaceField("source", device, m_registerCount);
    connect(m_registerCount, &NumberField::Changed, this, &CCopyRegisterDlg::OnSourceChange);
    connect(m_source, &CopyPlaceField::Changed, this, &CCopyRegisterDlg::OnSourceChange);
    return Boxed("Copy Source:", m_source);
}

QWidget* CCopyRegisterDlg::MakeTargetBox()
{
    auto* box = new QGroupBox("List Of Copy To");
    auto* grid = new QGridLayout(box);
    grid->addWidget(MakeTargetList(), 0, 0, 3, 1);
    const auto addButton = [&](int row, const char* name, const char* text, auto onClick) {
        auto* button = CreateButton(name, text);
        connect(button, &QPushButton::clicked, this, onClick);
        grid->addWidget(button, row, 1);
    };
    addButton(0, "new", "&New", &CCopyRegisterDlg::OnNewTarget);
    addButton(1, "delete", "&Delete", &CCopyRegisterDlg::OnDeleteTarget);

    m_targetCount = new NumberField("targetCount");
    m_targetCount->setEnabled(false);
    m_target = new CopyPlaceField("target", m_document.GetDevice(), m_targetCount);
    connect(m_target, &CopyPlaceField::Changed, this, &CCopyRegisterDlg::OnTargetChange);
    grid->addWidget(m_target, 3, 0, 1, 2);
    return box;
}

QWidget* CCopyRegisterDlg::MakeTargetList()
{
    m_targets = new QTableWidget(0, kPort + 1);
    m_targets->setObjectName("targets");
    m_targets->setHorizontalHeaderLabels({"NUM", "ID", "G NAME", "SE NAME", "E NUM", "PORT"});
    m_targets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_targets->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_targets->setSelectionMode(QAbstractItemView::SingleSelection);
    m_targets->setTabKeyNavigation(false);
    m_targets->verticalHeader()->hide();
    m_targets->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);

    QHeaderView* header = m_targets->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kGroup, QHeaderView::Stretch);
    header->setSectionResizeMode(kElement, QHeaderView::Stretch);
    const int rowsHeight = static_cast<int>(CopyRegisterSource::kMaxTargets) *
                           m_targets->verticalHeader()->defaultSectionSize();
    m_targets->setFixedSize(kListWidth,
                            header->sizeHint().height() + rowsHeight + 2 * m_targets->frameWidth());

    connect(m_targets, &QTableWidget::itemSelectionChanged, this,
            &CCopyRegisterDlg::ShowSelectedTarget);
    return m_targets;
}

void CCopyRegisterDlg::OnGroupNumChange()
{
    m_targets->selectionModel()->clear();
    m_copies.Select(m_groupNumber->GetIndex());
    RefreshCopyList();
}

void CCopyRegisterDlg::OnSourceChange()
{
    const CopyRegisterTarget place = m_source->GetValue();
    CopyRegisterSource& source = m_copies.GetSource();
    source.stationId = place.stationId;
    source.port = place.port;
    source.start = place.start;
    source.registerCount = m_registerCount->GetInt();
    ShowTargets();
}

void CCopyRegisterDlg::OnTargetChange()
{
    if (CopyRegisterTarget* target = GetSelectedTarget())
        *target = m_target->GetValue();
    ShowTargets();
}

void CCopyRegisterDlg::OnNewTarget()
{
    CAddRegisterDlg dialog(m_document.GetDevice(), this);
    MarkModifiedOnElementChoice(dialog, m_document);
    if (dialog.exec() == Accepted && Attempt(this, [&] { m_copies.AddTarget(dialog.GetTarget()); }))
        ShowTargets();
}

void CCopyRegisterDlg::OnDeleteTarget()
{
    const auto row = GetSelectedRow();
    if (!row)
        return;
    m_copies.DeleteTarget(*row);
    if (!GetSelectedTarget())
        m_targets->selectionModel()->clear();
    ShowTargets();
}

void CCopyRegisterDlg::OnOK()
{
    m_document.EditTables([this](Project& project) { m_copies.StoreIn(project); });
}

std::optional<std::size_t> CCopyRegisterDlg::GetSelectedRow() const
{
    const QModelIndexList rows = m_targets->selectionModel()->selectedRows();
    return rows.isEmpty() ? std::nullopt : std::optional<std::size_t>(rows.front().row());
}

CopyRegisterTarget* CCopyRegisterDlg::GetSelectedTarget()
{
    auto& targets = m_copies.GetSource().targets;
    const auto row = GetSelectedRow();
    return row && *row < targets.size() ? &targets[*row] : nullptr;
}

void CCopyRegisterDlg::RefreshCopyList()
{
    const CopyRegisterSource& source = m_copies.GetSource();
    m_source->SetValue({source.stationId, source.port, source.start});
    m_registerCount->SetValue(source.registerCount);
    ShowTargets();
}

void CCopyRegisterDlg::ShowTargets()
{
    const CopyRegisterSource& source = m_copies.GetSource();
    m_targets->setRowCount(static_cast<int>(source.targets.size()));
    for (int row = 0; row < m_targets->rowCount(); ++row) {
        const bool exists =
            m_document.GetAddressList().Resolve(source.targets[row].start).has_value();
        const QStringList texts = RowTexts(source, row);
        for (int column = 0; column < texts.size(); ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            if (!exists)
                item->setForeground(Qt::red);
            m_targets->setItem(row, column, item);
        }
    }
    m_targetCount->SetValue(source.registerCount);
    ShowSelectedTarget();
}

void CCopyRegisterDlg::ShowSelectedTarget()
{
    const CopyRegisterTarget* target = GetSelectedTarget();
    m_target->setEnabled(target != nullptr);
    m_target->SetValue(target ? *target : NewCopyTarget(m_document.GetAddressList()));
}

} // namespace pelmo
