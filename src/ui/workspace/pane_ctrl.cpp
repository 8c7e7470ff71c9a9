#include "ui/workspace/pane_ctrl.h"

#include "core/model/edit/selection.h"
#include "platform/painter_surface.h"

#include <QApplication>
#include <QMouseEvent>

namespace pelmo {

namespace {

constexpr int kGridCell = 8;

/// Dots of one colour with gaps of another, so that the frame shows on any background.
void DrawDottedFrame(QPainter& painter, QRect rect, Color dots, Color gaps)
{
    const QRect outline = rect.adjusted(0, 0, -1, -1);
    painter.setPen(ToQt(gaps));
    painter.drawRect(outline);
    QPen dotted(ToQt(dots), 1, Qt::CustomDashLine, Qt::FlatCap);
    dotted.setDashPattern({3, 3});
    painter.setPen(dotted);
    painter.drawRect(outline);
}

void DrawSelectionFrame(QPainter& painter, QRect rect)
{
    DrawDottedFrame(painter, rect, kWhite, kInk);
}

} // namespace

CPaneCtrl::CPaneCtrl(CRZ42TextDoc& document, QWidget* parent)
    : QWidget(parent),
      m_document(document),
      m_subscription(document.Subscribe([this](Change) { OnDocumentChange(); }))
{
    setObjectName("canvas");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void CPaneCtrl::SetZoom(int zoom)
{
    m_zoom = zoom;
    setFixedSize(QSize(kPanelWidth, kPanelHeight) * zoom);
}

void CPaneCtrl::ShowGrids(bool show)
{
    m_showGrids = show;
    update();
}

void CPaneCtrl::SetTool(std::optional<ElementTool> tool)
{
    m_tool = std::move(tool);
    setCursor(m_tool ? Qt::CrossCursor : Qt::ArrowCursor);
    update();
    emit ToolChanged();
}

void CPaneCtrl::OnDocumentChange()
{
    // A command in the middle of a drag ends it: what was held may be gone.
    m_drag.reset();
    if (m_tool && !HasRoomFor(m_tool->kind, m_document.GetCurElements()))
        SetTool(std::nullopt);
    update();
}

void CPaneCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PainterSurface surface(painter);
    const PanelView view{.size = {width(), height()}};
    const ElementList& elements = m_document.GetCurElements();

    painter.fillRect(rect(), ToQt(view.Paper()));
    if (m_showGrids)
        DrawGrid(painter);
    for (const ElementRef& element : elements)
        element->Draw(surface, view);
    for (const std::size_t i : SelectedIndexes(elements))
        DrawSelectionFrame(painter, ToClient(elements[i]->GetPanelRect()));
    if (m_band && m_band->rect && !ToQt(*m_band->rect).isEmpty())
        DrawDottedFrame(painter, ToClient(*m_band->rect), kBlack, kWhite);
    if (m_tool && m_pointer)
        DrawSelectionFrame(painter, ToClient(PlacementRect(*m_tool, *m_pointer)));
}

void CPaneCtrl::DrawGrid(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ToQt(kInk), 3, Qt::SolidLine, Qt::RoundCap));
    for (int y = kGridCell; y < kPanelHeight; y += kGridCell) {
        for (int x = kGridCell; x < kPanelWidth; x += kGridCell)
            painter.drawPoint(QPointF(x * m_zoom + 0.5, y * m_zoom + 0.5));
    }
    painter.restore();
}

void CPaneCtrl::mousePressEvent(QMouseEvent* event)
{
    EndGesture();
    if (event->button() == Qt::RightButton) {
        SetTool(std::nullopt);
        emit ContextMenuRequested(event->globalPosition().toPoint());
    } else if (event->button() == Qt::LeftButton) {
        if (m_tool)
            Place(*m_tool, ToPanel(event->pos()));
        else
            BeginSelecting(event->pos(), event->modifiers().testFlag(Qt::ControlModifier));
    }
}

void CPaneCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pointer = event->pos();
    m_pointer = ToPanel(pointer);
    // A window that opened meanwhile may have had the button's release.
    if (!event->buttons().testFlag(Qt::LeftButton))
        EndGesture();

    if (m_drag)
        ContinueDrag(*m_drag, pointer);
    if (m_band && (m_band->rect || (pointer - m_band->start).manhattanLength() >=
                                       QApplication::startDragDistance()))
        m_band->rect = BandBetween(ToPanel(m_band->start), *m_pointer);
    if (m_band || m_tool)
        update();
}

void CPaneCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_band && m_band->rect)
        m_document.SelectElements(ElementsInBand(m_document.GetCurElements(), *m_band->rect), {});
    else if (m_drag && !m_drag->moved && event->modifiers() == Qt::NoModifier)
        m_document.SelectElements({m_drag->held}, m_drag->held);
    EndGesture();
}

void CPaneCtrl::leaveEvent(QEvent*)
{
    m_pointer.reset();
    if (m_tool)
        update();
}

void CPaneCtrl::Place(const ElementTool& tool, Point point)
{
    m_document.EditScreen([&](ScreenRecord& screen) {
        PlaceElement(screen.elements, tool, point, m_document.GetProject());
    });
    const std::size_t placed = m_document.GetCurElements().size() - 1;
    m_document.SelectElements({placed}, placed);
    SetTool(std::nullopt);
}

void CPaneCtrl::BeginSelecting(QPoint pointer, bool toggle)
{
    const Point point = ToPanel(pointer);
    const Selection selection = SelectionAfterPress(m_document.GetCurElements(), point, toggle);
    m_document.SelectElements(selection.indexes, selection.active);

    const ElementList& elements = m_document.GetCurElements();
    if (const auto hit = HitTest(elements, point); hit && !toggle)
        m_drag = Drag{*hit, pointer - ToClient(elements[*hit]->GetPanelRect()).topLeft()};
    else
        m_band = Band{pointer};
}

void CPaneCtrl::ContinueDrag(Drag drag, QPoint pointer)
{
    const auto position = [&] { return m_document.GetCurElements()[drag.held]->GetPosition(); };
    const Point from = position();
    const Point step = ToPanel(pointer - drag.grip) - from;
    if (step == Point{})
        return;

    // The first move is the undo step and the others correct it, so the drag may end at any moment.
    const auto move = [step](ScreenRecord& screen) { MoveSelection(screen.elements, step); };
    if (drag.moved)
        m_document.ExtendLastEdit(move);
    else
        m_document.EditScreen(move);
    drag.moved = drag.moved || position() != from;
    m_drag = drag;
}

void CPaneCtrl::EndGesture()
{
    if (m_band)
        update();
    m_band.reset();
    m_drag.reset();
}

Point CPaneCtrl::ToPanel(QPoint point) const
{
    return {point.x() / m_zoom, point.y() / m_zoom};
}

QRect CPaneCtrl::ToClient(Rect rect) const
{
    const QRect panel = ToQt(rect);
    return {panel.topLeft() * m_zoom, panel.size() * m_zoom};
}

} // namespace pelmo
