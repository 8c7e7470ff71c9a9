/*
 * Lays out a property pane as columns of titled boxes and reloads its controls after each edit.
 * m_column and m_rows mark where the next item goes: a new column clears m_rows and a new box sets
 * it, so AddGroup has to be called before the first row of a column.
 */
#include "ui/pages/property_dlg.h"

#include "ui/widgets/message_box.h"

#include <QEvent>
#include <QFormLayout>
#include <QRegularExpression>

namespace pelmo {

namespace {

constexpr int kMinColumnWidth = 160;
/// Against the 1 of the empty room behind the last column.
constexpr int kWideStretch = 1000;

} // namespace

CPropertyDlg::CPropertyDlg(CRZ42TextDoc& document, const QString& title, QWidget* parent)
    : QGroupBox(title, parent),
      m_document(document),
      m_columns(new QHBoxLayout(this))
{
    setObjectName(NameOf(title));
    m_columns->setAlignment(Qt::AlignTop);
    // This stretch stays the last item, as StartColumn inserts in front of it. It takes up the
    // spare width, so that narrow columns gather at the left.
    m_columns->addStretch(1);
}

void CPropertyDlg::RefreshFromElement()
{
    for (const auto& load : m_loaders)
        load();
}

void CPropertyDlg::AddColumn()
{
    StartColumn(0);
}

void CPropertyDlg::AddWideColumn()
{
    StartColumn(kWideStretch);
}

QGroupBox* CPropertyDlg::AddGroup(const QString& title)
{
    if (!m_column)
        AddColumn();
    // Only a column's last box grows, so that the others stand alike on every pane.
    if (m_rows)
        m_rows->parentWidget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* group = new QGroupBox(title, this);
    group->setObjectName(NameOf(title + " Box"));
    m_rows = new QFormLayout(group);
    m_column->addWidget(group);
    return group;
}

QString CPropertyDlg::NameOf(const QString& label)
{
    static const QRegularExpression kSeparators("\\W+");
    QString name;
    // The & is removed before the split, or one inside a word would cut it in two. "'&Up'Key To
    // Screen:" gives "upKeyToScreen".
    for (const QString& word : label.toLower().remove('&').split(kSeparators, Qt::SkipEmptyParts))
        name += name.isEmpty() ? word : word.front().toUpper() + word.mid(1);
    return name;
}

void CPropertyDlg::Apply(const std::function<void()>& edit)
{
    Attempt(this, edit);
    RefreshFromElement();
}

bool CPropertyDlg::event(QEvent* event)
{
    // Polish comes before the first showing, when the derived constructors have added all their
    // boxes. Boxes nested inside a row are not direct children and are left alone.
    if (event->type() == QEvent::Polish) {
        for (QGroupBox* group : findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
            AlignLabels(*group);
    }
    return QGroupBox::event(event);
}

void CPropertyDlg::StartColumn(int stretch)
{
    m_column = new QVBoxLayout;
    // Without this, the next AddGroup would fix the height of the previous column's last box,
    // which is the one meant to grow.
    m_rows = nullptr;
    m_column->addStrut(kMinColumnWidth);
    m_columns->insertLayout(m_columns->count() - 1, m_column, stretch);
}

void CPropertyDlg::PlaceRow(const QString& label, QWidget* control)
{
    if (label.isEmpty())
        m_rows->addRow(control);
    else
        m_rows->addRow(label, control);
}

} // namespace pelmo
