#include "ui/workspace/project_tree.h"

#include "core/model/edit/screens.h"
#include "platform/text.h"
#include "ui/widgets/message_box.h"
#include "ui/workspace/screen_property_dialog.h"

#include <QKeyEvent>

namespace pelmo {

namespace {

constexpr int kNumberRole = Qt::UserRole;

int NumberOf(const QTreeWidgetItem& item)
{
    return item.data(0, kNumberRole).toInt();
}

void ShowScreen(QTreeWidgetItem& item, const ScreenRecord& screen)
{
    const QString title = FromGbk(ScreenTitle(screen));
    item.setData(0, kNumberRole, screen.number);
    item.setText(0, title);
    // The panel is too narrow for long descriptions.
    item.setToolTip(0,
                    QString("<nobr>%1: %2</nobr>").arg(screen.number).arg(title.toHtmlEscaped()));
}

} // namespace

CProjectTreeCtrl::CProjectTreeCtrl(CRZ42TextDoc& document, QWidget* parent)
    : QTreeWidget(parent),
      m_document(document),
      m_screenRoot(new QTreeWidgetItem(this, {"Screen"})),
      m_addressList(new QTreeWidgetItem(this, {"AddressList"}))
{
    setObjectName("projectTree");
    setHeaderHidden(true);
    setFrameShape(QFrame::NoFrame);
    setIndentation(12);
    setUniformRowHeights(true);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    m_screenRoot->setFlags(Qt::ItemIsEnabled);

    connect(this, &QTreeWidget::currentItemChanged, this, &CProjectTreeCtrl::OnTreeSelect);
    connect(this, &QTreeWidget::itemClicked, this, [this](const QTreeWidgetItem* item) {
        if (item == m_addressList)
            OnAddressList();
        else if (item->parent())
            m_document.SelectScreen(NumberOf(*item));
        else
            SelectCurScreen();
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](const QTreeWidgetItem* item) {
        if (item->parent())
            OnScreenDescription();
    });
    m_subscription = m_document.Subscribe([this](Change change) {
        if (change == Change::Project)
            RebuildProjectTree();
        else if (QTreeWidgetItem* item = FindItemByData(m_document.GetCurScreen().number))
            ShowScreen(*item, m_document.GetCurScreen());
    });
    RebuildProjectTree();
}

void CProjectTreeCtrl::OnNewScreen()
{
    AskForScreen("New Screen", NewScreen);
}

void CProjectTreeCtrl::OnCopyScreen()
{
    AskForScreen("Copy Screen", CopyScreen);
}

void CProjectTreeCtrl::OnDeleteScreen()
{
    Attempt(this, [this] {
        RequireSpareScreen(m_document.GetProject());
        const ScreenRecord& screen = m_document.GetCurScreen();
        const QString question = QString("Do you want to delete screen %1, \"%2\"?")
                                     .arg(screen.number)
                                     .arg(FromGbk(ScreenTitle(screen)));
        if (Confirm(this, question))
            m_document.EditProject(DeleteScreen);
    });
}

void CProjectTreeCtrl::OnScreenDescription()
{
    if (CScreenPropertyDlg(m_document, window()).exec() != QDialog::Accepted)
        return;
    const ScreenRecord& screen = m_document.GetCurScreen();
    if (screen.description.empty())
        FindItemByData(screen.number)->setText(0, QString::number(screen.number));
}

void CProjectTreeCtrl::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && currentItem() == m_addressList)
        OnAddressList();
    else
        QTreeWidget::keyPressEvent(event);
}

void CProjectTreeCtrl::RebuildProjectTree()
{
    if (!m_document.IsDeviceChosen())
        return;
    // The items are reused, since this may run while the user is clicking one of them.
    const QSignalBlocker blocker(this);
    int row = 0;
    for (const ScreenRecord* screen : ScreensByNumber(m_document.GetProject())) {
        QTreeWidgetItem* item = m_screenRoot->child(row++);
        ShowScreen(item ? *item : *new QTreeWidgetItem(m_screenRoot), *screen);
    }
    while (m_screenRoot->childCount() > row)
        delete m_screenRoot->takeChild(row);
    m_screenRoot->setExpanded(true);
    SelectCurScreen();
}

void CProjectTreeCtrl::SelectCurScreen()
{
    setCurrentItem(FindItemByData(m_document.GetCurScreen().number), 0,
                   QItemSelectionModel::ClearAndSelect);
}

QTreeWidgetItem* CProjectTreeCtrl::FindItemByData(int screenNumber) const
{
    for (int row = 0; row < m_screenRoot->childCount(); ++row) {
        if (NumberOf(*m_screenRoot->child(row)) == screenNumber)
            return m_screenRoot->child(row);
    }
    return nullptr;
}

void CProjectTreeCtrl::OnTreeSelect(const QTreeWidgetItem* item)
{
    if (item && item->parent() && NumberOf(*item) != m_document.GetCurScreen().number)
        m_document.SelectScreen(NumberOf(*item));
}

void CProjectTreeCtrl::OnAddressList()
{
    if (!m_addressList->isDisabled())
        emit AddressListChosen();
    SelectCurScreen();
}

void CProjectTreeCtrl::AskForScreen(const QString& caption, CNewScreenDlg::AddScreen add)
{
    if (Attempt(this, [this] { RequireRoomForScreen(m_document.GetProject()); }))
        CNewScreenDlg(m_document, caption, add, window()).exec();
}

} // namespace pelmo
