#include "ui/workspace/screen_data_dlg.h"

#include "core/model/edit/element_numbers.h"
#include "platform/text.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace pelmo {

namespace {

constexpr std::chrono::milliseconds kDragScrollInterval{50};

} // namespace

CScreenDataList::CScreenDataList(QWidget* parent) : QListWidget(parent)
{
    setObjectName("screenDataList");
    setSelectionMode(ExtendedSelection);
    setAlternatingRowColors(true);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_dragTimer.setInterval(kDragScrollInterval);
    connect(&m_dragTimer, &QTimer::timeout, this, &CScreenDataList::OnDragTimer);
}

void CScreenDataList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        break;
    default:
        QListWidget::keyPressEvent(event);
    }
}

void CScreenDataList::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    const bool plain = event->button() == Qt::LeftButton &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
    const int row = indexAt(event->pos()).row();
    m_dragAnchor = plain ? (row >= 0 ? row : count() - 1) : -1;
}

void CScreenDataList::mouseMoveEvent(QMouseEvent* event)
{
    m_pointer = event->pos();
    const bool outside = m_pointer.y() < 0 || m_pointer.y() >= viewport()->height();
    if (m_dragAnchor < 0 || event->buttons() != Qt::LeftButton || !outside) {
        m_dragTimer.stop();
        QListWidget::mouseMoveEvent(event);
        return;
    }
    // As the list does on its own moves, so that letting go keeps the rows dragged over.
    setState(DragSelectingState);
    SelectToPointer();
    if (!m_dragTimer.isActive())
        m_dragTimer.start();
}

void CScreenDataList::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragAnchor = -1;
    m_dragTimer.stop();
    QListWidget::mouseReleaseEvent(event);
}

/// Selects from the anchor to the row under the pointer, or to the last row shown on its side.
void CScreenDataList::SelectToPointer()
{
    if (m_dragAnchor < 0 || m_dragAnchor >= count())
        return;
    const int y = std::clamp(m_pointer.y(), 0, viewport()->height() - 1);
    const QModelIndex under = indexAt({visualItemRect(item(0)).center().x(), y});
    const QModelIndex to = under.isValid() ? under : model()->index(count() - 1, 0);
    selectionModel()->select({model()->index(m_dragAnchor, 0), to},
                             QItemSelectionModel::ClearAndSelect);
}

/// Scrolls one row, which then joins the selection.
void CScreenDataList::OnDragTimer()
{
    verticalScrollBar()->triggerAction(m_pointer.y() < 0 ? QAbstractSlider::SliderSingleStepSub
                                                         : QAbstractSlider::SliderSingleStepAdd);
    SelectToPointer();
}

CScreenDataDlg::CScreenDataDlg(CRZ42TextDoc& document, QWidget* parent)
    : QWidget(parent),
      m_document(document),
      m_list(new CScreenDataList),
      m_subscription(document.Subscribe([this](Change) { FillElementList(); }))
{
    setObjectName("screenData");
    setFocusProxy(m_list);

    auto* title = new QLabel("Screen Data");
    title->setAlignment(Qt::AlignCenter);
    title->setBuddy(m_list);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(title);
    layout->addWidget(m_list);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &CScreenDataDlg::SyncSelection);
    // A row that a rubber band has selected gets its pane, too.
    connect(m_list, &QListWidget::itemClicked, this, &CScreenDataDlg::SyncSelection);
    FillElementList();
}

void CScreenDataDlg::FillElementList()
{
    if (HasUnnumberedElements(m_document.GetCurElements()))
        m_document.PreviewScreen([](ScreenRecord& screen) { NumberElements(screen.elements); });

    // The rows are kept where possible, and with them the scrolling and a selection under way.
    const QSignalBlocker loading(m_list);
    const ElementList& elements = m_document.GetCurElements();
    const int count = static_cast<int>(elements.size());
    while (m_list->count() > count)
        delete m_list->takeItem(m_list->count() - 1);
    while (m_list->count() < count)
        m_list->addItem(QString());
    for (std::size_t i = 0; i < elements.size(); ++i)
        ItemOf(i).setText(FromGbk(ElementLabel(*elements[i])));
    ShowSelection(SelectedIndexes(elements));
}

void CScreenDataDlg::ShowSelection(const ElementIndexes& indexes)
{
    if (indexes == GetListSelection())
        return;
    m_list->clearSelection();
    for (const std::size_t i : indexes)
        ItemOf(i).setSelected(true);
    if (!indexes.empty())
        m_list->setCurrentItem(&ItemOf(indexes.back()), QItemSelectionModel::NoUpdate);
}

void CScreenDataDlg::SyncSelection()
{
    const ElementIndexes indexes = GetListSelection();
    m_document.SelectElements(indexes,
                              indexes.size() == 1 ? std::optional(indexes.front()) : std::nullopt);
}

ElementIndexes CScreenDataDlg::GetListSelection() const
{
    ElementIndexes indexes;
    for (std::size_t i = 0; std::cmp_less(i, m_list->count()); ++i) {
        if (ItemOf(i).isSelected())
            indexes.push_back(i);
    }
    return indexes;
}

QListWidgetItem& CScreenDataDlg::ItemOf(std::size_t index) const
{
    return *m_list->item(m_list->count() - 1 - static_cast<int>(index));
}

} // namespace pelmo
