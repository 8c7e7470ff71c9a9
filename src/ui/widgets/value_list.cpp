#include "ui/widgets/value_list.h"

#include "ui/widgets/filter_validator.h"
#include "ui/widgets/message_box.h"

#include <QScopedValueRollback>

namespace pelmo {

namespace {

constexpr QColor kUnusedCell(213, 210, 205);

} // namespace

/// The list's rows as cells.
class ValueListModel : public EditTableModel
{
public:
    ValueListModel(CValueListCtrl* list, std::size_t rowCount)
        : EditTableModel({"VALUE", "CONTENT"}),
          m_list(list),
          m_rowCount(static_cast<int>(rowCount))
    {
    }

    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& /*parent*/) const override { return m_rowCount; }

    QVariant data(const QModelIndex& cell, int role) const override
    {
        if (role == Qt::BackgroundRole && Rows().bit && !IsEditable(cell))
            return kUnusedCell;
        if (role == Qt::ForegroundRole && IsValue(cell) && Rows().IsRepeated(cell.row()))
            return QColor(Qt::red);
        return EditTableModel::data(cell, role);
    }

    std::string GetCell(const QModelIndex& cell) const override
    {
        const DynamicTextItem item = Rows().At(cell.row());
        if (!IsValue(cell))
            return item.content;
        return item.value ? m_list->m_type.Text(*item.value) : std::string();
    }

    bool IsEditable(const QModelIndex& cell) const override
    {
        return IsValue(cell) ? Rows().CanEditValue(cell.row()) : Rows().CanEditContent(cell.row());
    }

    std::unique_ptr<QValidator> CreateValidator(const QModelIndex& cell) const override
    {
        if (!IsValue(cell))
            return std::make_unique<GbkValidator>(m_list->m_maxContentBytes);
        const auto leadsToValue = [type = m_list->m_type](const std::string& text) {
            return text.empty() || type.Parse(text) || (type.IsSigned() && text == "-");
        };
        return std::make_unique<FilterValidator>(leadsToValue, FilterValidator::Letters::UpperCase);
    }

    void SetCell(const QModelIndex& cell, const std::string& text) override
    {
        ValueRows rows = Rows();
        if (IsValue(cell))
            rows.SetValue(cell.row(), m_list->m_type.Parse(text));
        else
            rows.SetContent(cell.row(), text);
        m_list->Store(rows);
    }

    void CommitCell(const QModelIndex& /*cell*/, const std::string& /*textBefore*/) override
    {
        m_list->OnEditEnded();
    }

    void CancelCell(const QModelIndex& /*cell*/, const std::string& /*textBefore*/) override
    {
        m_list->OnEditEnded();
    }

private:
    static bool IsValue(const QModelIndex& cell) { return cell.column() == CValueListCtrl::kValue; }
    const ValueRows& Rows() const { return m_list->m_rows; }

    CValueListCtrl* m_list;
    int m_rowCount;
};

CValueListCtrl::CValueListCtrl(std::size_t rowCount, QWidget* parent)
    : EditTable("valueList", new ValueListModel(this, rowCount), parent),
      m_model(static_cast<ValueListModel*>(model()))
{
    KeepEditorInColumn();
    setColumnWidth(kValue, fontMetrics().horizontalAdvance('0') * 11);
}

void CValueListCtrl::SetFormat(NumberFormat format)
{
    if (std::exchange(m_type.format, format) != format)
        Reload();
}

void CValueListCtrl::SetMaxContentBytes(std::size_t maxBytes)
{
    if (std::exchange(m_maxContentBytes, maxBytes) != maxBytes)
        Reload();
}

void CValueListCtrl::SetValue(const ValueRows& rows)
{
    if (std::exchange(m_rows, rows) != rows)
        Reload();
}

void CValueListCtrl::Store(const ValueRows& rows)
{
    if (rows == m_rows)
        return;
    const QScopedValueRollback storing(m_storing, true);
    m_rows = rows;
    emit Changed();
}

/// Shows what the owner has set. While it answers a keystroke, the editor stays open.
void CValueListCtrl::Reload()
{
    auto* editor = qobject_cast<QLineEdit*>(indexWidget(currentIndex()));
    if (m_storing && editor)
        editor->setText(currentIndex().data().toString());
    else
        m_model->Reset();
}

void CValueListCtrl::OnEditEnded()
{
    if (!m_rows.HasRepeatedValue() || std::exchange(m_reportingRepeat, true))
        return;
    // Later, because no window may open while the focus is under way.
    const auto report = [this] {
        CancelCellEdit();
        ShowError(this, "The value of \"dynamic text\" can't repeat!");
        m_reportingRepeat = false;
    };
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}

} // namespace pelmo
