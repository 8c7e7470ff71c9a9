/*
 * Implements the Surface drawing calls on a QPainter, with the conversions from the project's
 * colours and rectangles to Qt's.
 */
#pragma once

#include "core/support/surface.h"

#include <QPainter>

namespace pelmo {

inline QColor ToQt(Color color)
{
    return {color.red, color.green, color.blue};
}

// Passes the size rather than the far corner, because QRect's own right() is left + width - 1.
inline QRect ToQt(Rect rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

/// Draws with a QPainter, whose state it leaves as it found it.
class PainterSurface : public Surface
{
public:
    explicit PainterSurface(QPainter& painter) : m_painter(painter) {}

    void FillRect(Rect rect, Color color) override;
    void FrameRect(Rect rect, Color color, int penWidth) override;
    void DrawLine(Point from, Point to, Color color, int penWidth) override;
    // The cell width is that of one byte of text, so a two-byte character is twice as wide.
    void DrawText(Rect rect, std::string_view text, double cellWidth, Color color) override;

    void DrawPicture(Rect rect, const Picture& picture, Color paper) override;
    void DrawKey(Rect rect, PanelKeyCode key, KeyLook look, Color paper) override;
    void DrawHand(Rect rect, Color paper) override;
    void DrawLamp(Rect rect, LampShape shape, bool filled, Color paper) override;

private:
    void FillShape(const QPainterPath& shape, const QTransform& placement, Rect clip, Color color);
    void DrawSymbol(Rect rect, const QPainterPath& symbol, Color paper);

    // Borrowed, so the painter must outlive this object.
    QPainter& m_painter;
};

} // namespace pelmo
