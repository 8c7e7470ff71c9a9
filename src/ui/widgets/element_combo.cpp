#include "ui/widgets/element_combo.h"

#include "platform/text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

namespace pelmo {

/// The names of one group, read from the address list as they are needed.
class ElementNameModel : public QAbstractListModel
{
public:
    ElementNameModel(const AddressList& list, QObject* parent)
        : QAbstractListModel(parent),
          m_list(list)
    {
    }

    void SetGroup(const std::string& groupName)
    {
        const ElementGroup* group = m_list.GetGroup(groupName);
        const int rows = group ? static_cast<int>(group->items.size()) : 0;
        if (groupName == m_groupName && rows == m_rows)
            return;
        beginResetModel();
        m_groupName = groupName;
        m_rows = rows;
        endResetModel();
    }

    /// Empty for a row that the group does not have, or no longer has.
    std::string NameAt(int row) const
    {
        const ElementGroup* group = m_list.GetGroup(m_groupName);
        const bool exists = group && row >= 0 && row < std::ssize(group->items);
        return exists ? group->items[row].name : std::string();
    }

    /// -1 for a name that the group lacks.
    int RowOf(const std::string& name) const
    {
        const auto group = m_list.FindAddressGroup(m_groupName);
        const auto row = group ? m_list.FindElement(*group, name) : std::nullopt;
        return row ? static_cast<int>(*row) : -1;
    }

    int RowOf(const QString& text) const { return RowOf(ToGbk(text).value_or("")); }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_rows; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return FromGbk(NameAt(index.row()));
    }

private:
    const AddressList& m_list;
    std::string m_groupName;
    int m_rows = 0;
};

ElementCombo::ElementCombo(const QString& name, const AddressList& list, QWidget* parent)
    : WheelNeedsFocus(parent),
      m_names(new ElementNameModel(list, this))
{
    setObjectName(name);
    setEditable(true);
    setFocusPolicy(Qt::StrongFocus); // setEditable lets the wheel take the focus
    setMaxVisibleItems(16);

    // Each of these would otherwise look at every name.
    setCompleter(nullptr);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
    static_cast<QListView*>(view())->setUniformItemSizes(true);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);

    setModel(m_names);
    view()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, &ElementCombo::Store);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ElementCombo::OnElementNameEditChange);
    connect(lineEdit(), &QLineEdit::returnPressed, this, &ElementCombo::OnElementNameCloseUp);
}

void ElementCombo::SetValue(const std::string& groupName, const std::string& elementName)
{
    m_names->SetGroup(groupName);
    m_elementName = elementName;
    ShowStored();
}

bool ElementCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return OnKeyInOpenList(static_cast<QKeyEvent&>(*event));
    // The list closes before it reports a pick, and a pick prevails over the typed text.
    if (event->type() == QEvent::Hide)
        QMetaObject::invokeMethod(this, &ElementCombo::OnElementNameCloseUp, Qt::QueuedConnection);
    return QComboBox::eventFilter(watched, event);
}

void ElementCombo::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        OnElementNameCloseUp();
}

/// The open list has the keyboard, but typing has to go on. True for a key that is dealt with.
bool ElementCombo::OnKeyInOpenList(QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
    case Qt::Key_F4:
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The combo box may have seen the key first: then it has closed the list and reported
        // the pick already, and a second report would refuse a refused name twice.
        if (view()->isVisible()) {
            hidePopup();
            Store(view()->currentIndex().row());
        }
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        hidePopup();
        Store(view()->currentIndex().row());
        focusNextPrevChild(key.key() == Qt::Key_Tab);
        return true;
    default:
        lineEdit()->event(&key);
        return true;
    }
}

void ElementCombo::OnElementNameEditChange(const QString& text)
{
    m_typed = true;
    const int row = m_names->RowOf(text);
    if (row >= 0) {
        setCurrentIndex(row);
        if (!view()->isVisible())
            showPopup();
    }
    view()->setCurrentIndex(m_names->index(row));
}

void ElementCombo::OnElementNameCloseUp()
{
    if (m_typed && !view()->isVisible())
        Store(m_names->RowOf(currentText()));
}

void ElementCombo::Store(int row)
{
    m_typed = false;
    const std::string name = m_names->NameAt(row);
    const bool accepted = !name.empty() && name != m_elementName && (!m_guard || m_guard(name));
    if (accepted)
        m_elementName = name;
    ShowStored();
    if (accepted)
        emit Changed();
}

void ElementCombo::ShowStored()
{
    m_typed = false;
    const int row = m_names->RowOf(m_elementName);
    setCurrentIndex(row);
    setEditText(FromGbk(m_elementName));

    const bool missing = row < 0 && !m_elementName.empty();
    QPalette colors;
    if (missing)
        colors.setColor(QPalette::Text, Qt::red);
    lineEdit()->setPalette(colors);
    setToolTip(missing ? "Not in the address list" : "");
}

} // namespace pelmo
