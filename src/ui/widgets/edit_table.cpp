#include "ui/widgets/edit_table.h"

#include "platform/text.h"
#include "ui/widgets/message_box.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace pelmo {

namespace {

/// Only makes and places the editor. The table fills it and ends it, since an end can be refused.
class CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                          const QModelIndex& /*cell*/) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setObjectName("cellEditor");
        return editor;
    }
    void setEditorData(QWidget* /*editor*/, const QModelIndex& /*cell*/) const override {}
    void setModelData(QWidget* /*editor*/, QAbstractItemModel* /*model*/,
                      const QModelIndex& /*cell*/) const override
    {
    }

protected:
    bool eventFilter(QObject* /*editor*/, QEvent* /*event*/) override { return false; }
};

} // namespace

EditTableModel::EditTableModel(QStringList headings, QObject* parent)
    : QAbstractTableModel(parent),
      m_headings(std::move(headings))
{
}

void EditTableModel::CommitCell(const QModelIndex& /*cell*/, const std::string& /*textBefore*/) {}

void EditTableModel::CancelCell(const QModelIndex& cell, const std::string& textBefore)
{
    if (GetCell(cell) != textBefore)
        SetCell(cell, textBefore);
}

int EditTableModel::columnCount(const QModelIndex& /*parent*/) const
{
    return static_cast<int>(m_headings.size());
}

QVariant EditTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headings.value(section);
    return {};
}

QVariant EditTableModel::data(const QModelIndex& cell, int role) const
{
    return role == Qt::DisplayRole ? FromGbk(GetCell(cell)) : QVariant();
}

Qt::ItemFlags EditTableModel::flags(const QModelIndex& cell) const
{
    return QAbstractTableModel::flags(cell).setFlag(Qt::ItemIsEditable,
                                                    cell.isValid() && IsEditable(cell));
}

EditTable::EditTable(const QString& name, EditTableModel* model, QWidget* parent)
    : QTableView(parent),
      m_model(model)
{
    setObjectName(name);
    if (!model->QObject::parent())
        model->setParent(this);
    setModel(model);
    setItemDelegate(new CellDelegate(this));
    setEditTriggers(EditKeyPressed | AnyKeyPressed);
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
}

bool EditTable::BeginCellEdit(int row, int column)
{
    return EndCellEdit() && OpenEditor(row, column);
}

bool EditTable::EndCellEdit()
{
    if (!Commit())
        return false;
    CloseEditor();
    return true;
}

void EditTable::CancelCellEdit()
{
    m_refusal.reset();
    const QPersistentModelIndex cell = m_cell;
    CloseEditor();
    if (cell.isValid())
        m_model->CancelCell(cell, m_textBefore);
    viewport()->update();
}

void EditTable::reset()
{
    CloseEditor();
    QTableView::reset();
}

bool EditTable::edit(const QModelIndex& cell, EditTrigger trigger, QEvent* event)
{
    // A key for which the editor has no use comes back here, and must not be sent to it again.
    if (IsEditing() || !editTriggers().testAnyFlag(trigger) ||
        !BeginCellEdit(cell.row(), cell.column()))
        return false;
    if (trigger == AnyKeyPressed && m_editor)
        QApplication::sendEvent(m_editor, event);
    return true;
}

bool EditTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor || !IsEditing())
        return QTableView::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut)
        OnEditorFocusOut(static_cast<QFocusEvent*>(event)->reason());
    return event->type() == QEvent::KeyPress && OnEditorKey(*static_cast<QKeyEvent*>(event));
}

void EditTable::focusInEvent(QFocusEvent* event)
{
    // Whoever comes by the keyboard starts on a cell that takes what is typed.
    if (!currentIndex().isValid() && event->reason() != Qt::MouseFocusReason) {
        QModelIndex cell = m_model->index(0, 0);
        while (cell.isValid() && !m_model->IsEditable(cell))
            cell = cell.siblingAtColumn(cell.column() + 1);
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    }
    QTableView::focusInEvent(event);
}

void EditTable::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex cell = indexAt(event->pos());
    if (event->button() == Qt::LeftButton && EndCellEdit() &&
        !OpenEditor(cell.row(), cell.column()))
        QTableView::mousePressEvent(event);
}

void EditTable::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void EditTable::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (m_cell.row() >= first && m_cell.row() <= last)
        CloseEditor();
    QTableView::rowsAboutToBeRemoved(parent, first, last);
}

bool EditTable::OnEditorKey(const QKeyEvent& key)
{
    const int page = viewport()->height() / verticalHeader()->defaultSectionSize();
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        MoveByRows(key.key() == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        MoveByRows(key.key() == Qt::Key_PageUp ? -page : page);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (m_movesByCell)
            MoveByCell(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier) ? 1 : -1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_movesByCell)
            MoveByCell(1);
        else
            Commit();
        return true;
    case Qt::Key_Escape:
        CancelCellEdit();
        return true;
    default:
        return false;
    }
}

void EditTable::OnEditorFocusOut(Qt::FocusReason reason)
{
    // A menu or another window only borrows the keyboard.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
        reason == Qt::MenuBarFocusReason || m_refusal)
        return;
    if (TryCommit())
        CloseEditor();
    else // no window may open while the focus is under way
        QMetaObject::invokeMethod(this, &EditTable::ShowRefusal, Qt::QueuedConnection);
}

void EditTable::OnTextEdited(QString text)
{
    // A text from a file that breaks the rules can be edited freely, but is not stored like that.
    int position = 0;
    if (!IsEditing() || m_editor->validator()->validate(text, position) == QValidator::Invalid)
        return;
    if (const auto bytes = ToGbk(text))
        m_model->SetCell(m_cell, *bytes);
    viewport()->update();
}

void EditTable::MoveByRows(int rows)
{
    const QModelIndex from = m_cell;
    if (!Commit())
        return;
    const int step = rows < 0 ? -1 : 1;
    const int farthest = std::max(0, std::min(from.row() + rows, m_model->rowCount() - 1));
    for (int row = farthest; (row - from.row()) * step > 0; row -= step) {
        if (OpenEditor(row, from.column()))
            return;
    }
}

void EditTable::MoveByCell(int step)
{
    const int columns = m_model->columnCount();
    const int from = m_cell.row() * columns + m_cell.column();
    if (!Commit())
        return;
    for (int distance = 1; distance <= columns; ++distance) {
        const int to = from + distance * step;
        if (to >= 0 && OpenEditor(to / columns, to % columns))
            return;
    }
}

bool EditTable::OpenEditor(int row, int column)
{
    const QPersistentModelIndex cell = m_model->index(row, column);
    if (!cell.flags().testFlag(Qt::ItemIsEditable))
        return false;
    CloseEditor();
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::Clear);
    scrollTo(cell);
    openPersistentEditor(cell);
    m_cell = cell;
    m_textBefore = m_model->GetCell(cell);
    m_editor = qobject_cast<QLineEdit*>(indexWidget(cell));

    QValidator* validator = m_model->CreateValidator(cell).release();
    validator->setParent(m_editor);
    m_editor->setValidator(validator);
    m_editor->setText(FromGbk(m_textBefore));
    m_editor->selectAll();
    m_editor->setFocus();
    m_editor->installEventFilter(this);
    connect(m_editor, &QLineEdit::textEdited, this, &EditTable::OnTextEdited);
    emit EditBegan(row, column);
    return true;
}

void EditTable::CloseEditor()
{
    const QPointer<QLineEdit> editor = std::exchange(m_editor, nullptr);
    const QPersistentModelIndex cell = std::exchange(m_cell, {});
    if (editor && editor->hasFocus())
        setFocus();
    if (cell.isValid())
        closePersistentEditor(cell);
}

bool EditTable::TryCommit()
{
    if (!IsEditing())
        return true;
    try {
        m_model->CommitCell(m_cell, m_textBefore);
        if (IsEditing())
            m_textBefore = m_model->GetCell(m_cell);
    } catch (const Error& error) {
        m_refusal = error.what();
    }
    viewport()->update();
    return !m_refusal;
}

bool EditTable::Commit()
{
    // A click that took the focus from the editor may already have been refused.
    if (!m_refusal && TryCommit())
        return true;
    ShowRefusal();
    return false;
}

void EditTable::ShowRefusal()
{
    const auto message = std::exchange(m_refusal, std::nullopt);
    if (!message || !isVisible())
        return;
    if (IsEditing()) {
        m_editor->setText(FromGbk(m_model->GetCell(m_cell)));
        m_editor->selectAll();
        m_editor->setFocus();
    }
    ShowError(this, *message);
}

} // namespace pelmo
