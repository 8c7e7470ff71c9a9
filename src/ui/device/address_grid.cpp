/*
 * Puts the shown group of an AddressListDraft in an editable grid. The model passes cell edits to
 * the draft and tells the view about added rows, while Change() covers wider edits with a full
 * reset. The control adds row selection by mouse: a press in the number column sets the anchor,
 * moves extend the selection from it, and a timer goes on scrolling while the pointer rests near
 * an edge. The mouse handlers share m_mouseSelects, which selectionCommand() reads to decide
 * whether a pointer event may select.
 */
#include "ui/device/address_grid.h"

#include "core/device/address_list_format.h"
#include "core/device/address_text.h"
#include "ui/widgets/filter_validator.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace pelmo {

namespace {

constexpr QColor kSelectedRow(150, 150, 255);
constexpr std::chrono::milliseconds kDragScrollInterval{100};
constexpr int kDragScrollTop = 5;     ///< pixels below the top row's upper edge
constexpr int kDragScrollBottom = 50; ///< pixels above the lower edge

} // namespace

AddressGridModel::AddressGridModel(std::vector<ElementGroup> groups, bool editable, QObject* parent)
    : EditTableModel({"NUM", "ELEMENT NAME", "ADDRESS(0x)"}, parent),
      m_draft(std::move(groups)),
      m_editable(editable)
{
}

void AddressGridModel::Change(const std::function<void(AddressListDraft&)>& change)
{
    // The reset comes afterwards, since a change may ask questions while the grid is on show.
    change(m_draft);
    // Not reached when the change throws, so the view goes on with the rows it knows.
    beginResetModel();
    endResetModel();
}

int AddressGridModel::rowCount(const QModelIndex& /*parent*/) const
{
    return static_cast<int>(m_draft.GetRowCount());
}

QVariant AddressGridModel::data(const QModelIndex& cell, int role) const
{
    if (role == Qt::TextAlignmentRole && cell.column() == kNumber)
        return Qt::AlignCenter;
    return EditTableModel::data(cell, role);
}

std::string AddressGridModel::GetCell(const QModelIndex& cell) const
{
    const std::string_view name = m_draft.GetName(cell.row());
    const std::string_view address = m_draft.GetAddressText(cell.row());
    // A blank row shows no number; the first row shows "1" once it has a name or an address.
    if (cell.column() == kNumber)
        return name.empty() && address.empty() ? "" : std::to_string(cell.row() + 1);
    return std::string(cell.column() == kName ? name : address);
}

bool AddressGridModel::IsEditable(const QModelIndex& cell) const
{
    // An address can be entered only in a row that already has a name.
    const bool named = !m_draft.GetName(cell.row()).empty();
    return m_editable && (cell.column() == kName || (cell.column() == kAddress && named));
}

std::unique_ptr<QValidator> AddressGridModel::CreateValidator(const QModelIndex& cell) const
{
    if (cell.column() == kName)
        return std::make_unique<FilterValidator>(IsElementNameText);
    const ElementGroup& shown = m_draft.GetShownGroup();
    // The validator gets its own copy of just the width and access code, so it does not depend on
    // the group staying in place while the editor is open.
    const ElementGroup form{.width = shown.width, .accessCode = shown.accessCode};
    return std::make_unique<FilterValidator>(std::bind_front(IsAddressCellText, form),
                                             FilterValidator::Letters::UpperCase);
}

void AddressGridModel::SetCell(const QModelIndex& cell, const std::string& text)
{
    const int row = cell.row();
    // Must be asked before the write, because Qt wants beginInsertRows() called while the old row
    // count still holds. With 20 rows and 3 to be added, it announces rows 20 to 22.
    const int added = static_cast<int>(m_draft.CountRowsAddedBy(row));
    if (added > 0)
        beginInsertRows({}, rowCount(), rowCount() + added - 1);
    if (cell.column() == kName)
        m_draft.SetName(row, text);
    else
        m_draft.SetAddressText(row, text);
    if (added > 0)
        endInsertRows();
    // The range starts at the number column, since the number appears or vanishes with the row's
    // texts.
    emit dataChanged(index(row, kNumber), index(row, kAddress));
}

void AddressGridModel::CommitCell(const QModelIndex& cell, const std::string& textBefore)
{
    // A repeat that came with the file must not trap whoever passes through it.
    if (GetCell(cell) == textBefore)
        return;
    if (cell.column() == kName)
        m_draft.CheckName(cell.row());
    else
        m_draft.CheckAddress(cell.row());
}

CAddressListCtrl::CAddressListCtrl(AddressGridModel* model, bool editable, QWidget* parent)
    : EditTable("grid", model, parent)
{
    setSelectionBehavior(SelectRows);
    setSelectionMode(editable ? ExtendedSelection : NoSelection);
    QPalette colors = palette();
    colors.setColor(QPalette::Highlight, kSelectedRow);
    colors.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(colors);

    QHeaderView* header = horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(AddressGridModel::kName, QHeaderView::Stretch);
    const int digitWidth = fontMetrics().horizontalAdvance('0');
    header->resizeSection(AddressGridModel::kNumber, digitWidth * 8);
    header->resizeSection(AddressGridModel::kAddress, digitWidth * 15);

    setEditTriggers(EditKeyPressed);
    m_dragTimer.setInterval(kDragScrollInterval);
    connect(&m_dragTimer, &QTimer::timeout, this, &CAddressListCtrl::OnDragTimer);
    connect(this, &EditTable::EditBegan, model, &AddressGridModel::BeginCellEdit);
}

std::set<std::size_t> CAddressListCtrl::GetSelectedRows() const
{
    // Selection ranges come in no fixed order, and the set sorts them: ranges 7-7 and 2-4 give 2,
    // 3, 4, 7.
    std::set<std::size_t> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.insert(row);
    }
    return rows;
}

void CAddressListCtrl::keyPressEvent(QKeyEvent* event)
{
    // The rest goes on to the dialog, for its default button and Esc.
    if (event->key() == Qt::Key_Delete)
        emit DeletePressed();
    else if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier)
        EditTable::keyPressEvent(event);
    else
        event->ignore();
}

void CAddressListCtrl::mousePressEvent(QMouseEvent* event)
{
    // With nothing selected, a Shift press has no range to extend, so it is kept from selecting at
    // all.
    const bool extendsNothing =
        event->modifiers().testFlag(Qt::ShiftModifier) && !selectionModel()->hasSelection();
    m_anchor = indexAt(event->pos());
    // Has to be settled before the base class handles the press, which asks selectionCommand() and
    // so reads this flag.
    m_mouseSelects = selectionMode() != NoSelection &&
                     m_anchor.column() == AddressGridModel::kNumber && !extendsNothing;
    EditTable::mousePressEvent(event);
}

void CAddressListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // A second button or a held modifier ends the drag handling here: the timer stops and the base
    // class takes the move.
    const bool dragging = m_mouseSelects && event->buttons() == Qt::LeftButton &&
                          event->modifiers() == Qt::NoModifier;
    if (!dragging) {
        m_dragTimer.stop();
        EditTable::mouseMoveEvent(event);
        return;
    }
    m_pointer = event->pos();
    m_dragScroll = DragScrollDirection();
    SelectToPointer();
    // A running timer is not started again, because start() begins the interval anew and steady
    // mouse movement would hold off the next scroll.
    if (m_dragScroll == 0)
        m_dragTimer.stop();
    else if (!m_dragTimer.isActive())
        m_dragTimer.start();
}

void CAddressListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragTimer.stop();
    EditTable::mouseReleaseEvent(event);
}

// In a viewport 400 pixels high, y = 350 or more scrolls down as long as some row reaches past the
// lower edge, which rowAt(400) tells. Scrolling up needs a hidden row above the top one and a
// pointer less than 5 pixels below that row's upper edge. In an empty grid rowAt() gives -1, so
// both tests fail.
int CAddressListCtrl::DragScrollDirection() const
{
    const int height = viewport()->height();
    const int top = rowAt(0);
    if (m_pointer.y() >= height - kDragScrollBottom && rowAt(height) >= 0)
        return 1;
    if (top > 0 && m_pointer.y() < rowViewportPosition(top) + kDragScrollTop)
        return -1;
    return 0;
}

/// Selects from the anchor to the row under the pointer, or to the last row shown on its side.
void CAddressListCtrl::SelectToPointer()
{
    // The anchor is a persistent index, so a model reset in mid-drag makes it invalid.
    if (!m_anchor.isValid())
        return;
    // A pointer outside the viewport counts as being on its first or last pixel. The blank space
    // below the rows gives -1, which stands for the last row: 11 in a grid of 12.
    int row = rowAt(std::clamp(m_pointer.y(), 0, viewport()->height() - 1));
    if (row < 0)
        row = model()->rowCount() - 1;
    // Clearing first lets the selection shrink when the pointer moves back towards the anchor.
    selectionModel()->select({m_anchor, model()->index(row, AddressGridModel::kNumber)},
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

/// Scrolls by one row, and the selection follows to the row that is then under the pointer.
void CAddressListCtrl::OnDragTimer()
{
    // The direction is that of the last mouse move. At the end of the list the scroll bar stays
    // put, and the ticks have no effect until the pointer moves or the button is released.
    verticalScrollBar()->triggerAction(m_dragScroll > 0 ? QAbstractSlider::SliderSingleStepAdd
                                                        : QAbstractSlider::SliderSingleStepSub);
    SelectToPointer();
}

QItemSelectionModel::SelectionFlags CAddressListCtrl::selectionCommand(const QModelIndex& cell,
                                                                       const QEvent* event) const
{
    // Presses and drags outside the number column leave the selection alone. Calls without an
    // event, such as those made from code, still follow the base class.
    if (event && event->isPointerEvent() && !m_mouseSelects)
        return QItemSelectionModel::NoUpdate;
    return EditTable::selectionCommand(cell, event);
}

} // namespace pelmo
