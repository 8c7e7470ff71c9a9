#pragma once

#include "core/model/document.h"
#include "core/model/edit/placement.h"

#include <QWidget>

namespace pelmo {

/// The canvas: draws the current screen, and places, selects and drags its elements with the mouse.
class CPaneCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CPaneCtrl(CRZ42TextDoc& document, QWidget* parent = nullptr);

    /// How many pixels of the window make one of the panel, along each side.
    void SetZoom(int zoom);

    bool IsShowingGrids() const { return m_showGrids; }
    void ShowGrids(bool show);

    /// Nothing for the select tool, which comes back after each placement.
    const std::optional<ElementTool>& GetTool() const { return m_tool; }
    void SetTool(std::optional<ElementTool> tool);

signals:
    void ToolChanged();
    void ContextMenuRequested(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    /// The selection follows the pointer, which holds one of its elements.
    struct Drag
    {
        std::size_t held = 0;
        QPoint grip; ///< from that element's corner to the pointer
        bool moved = false;
    };

    struct Band
    {
        QPoint start;
        std::optional<Rect> rect; ///< once the pointer has left the start
    };

    void OnDocumentChange();
    void Place(const ElementTool& tool, Point point);
    void BeginSelecting(QPoint pointer, bool toggle);
    void ContinueDrag(Drag drag, QPoint pointer);
    void EndGesture();

    Point ToPanel(QPoint point) const;
    QRect ToClient(Rect rect) const;
    void DrawGrid(QPainter& painter) const;

    CRZ42TextDoc& m_document;
    CRZ42TextDoc::Subscription m_subscription;
    int m_zoom = 1;
    bool m_showGrids = true;
    std::optional<ElementTool> m_tool;
    std::optional<Point> m_pointer; ///< while it is over the canvas
    std::optional<Drag> m_drag;
    std::optional<Band> m_band;
};

} // namespace pelmo
