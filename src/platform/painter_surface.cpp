/*
 * Paints panel graphics through a borrowed QPainter. Fills and frames go straight to fillRect,
 * while text and symbols are outlines that FillShape stretches into place and fills inside a clip.
 * DrawKey, DrawHand and DrawLamp differ only in the outline they pass to DrawSymbol, which lays
 * the paper first and the black on top. Changes to the painter's state stay between save and
 * restore, so one call does not affect the next.
 */
#include "platform/painter_surface.h"

#include "core/support/gbk.h"
#include "platform/cell_font.h"
#include "platform/panel_symbols.h"
#include "platform/text.h"

namespace pelmo {

void PainterSurface::FillRect(Rect rect, Color color)
{
    m_painter.fillRect(ToQt(rect), ToQt(color));
}

void PainterSurface::FrameRect(Rect rect, Color color, int penWidth)
{
    // Each strip is clamped to the opposite edge, so a pen wider than the rectangle fills it
    // without spilling out. With left 10, right 20 and a pen of 2, the side strips cover 10 to 12
    // and 18 to 20.
    const auto [left, top, right, bottom] = rect;
    FillRect({left, top, right, std::min(top + penWidth, bottom)}, color);
    FillRect({left, std::max(bottom - penWidth, top), right, bottom}, color);
    FillRect({left, top, std::min(left + penWidth, right), bottom}, color);
    FillRect({std::max(right - penWidth, left), top, right, bottom}, color);
}

void PainterSurface::DrawLine(Point from, Point to, Color color, int penWidth)
{
    // A pen of odd width covers whole pixels only along their middles.
    const double middle = penWidth % 2 * 0.5;
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(QPen(ToQt(color), penWidth, Qt::SolidLine, Qt::RoundCap));
    // Pens of 1 or 3 shift the line by 0.5 both ways; a pen of 2 leaves it in place.
    m_painter.drawLine(QLineF(from.x, from.y, to.x, to.y).translated(middle, middle));
    m_painter.restore();
}

void PainterSurface::DrawText(Rect rect, std::string_view text, double cellWidth, Color color)
{
    double left = rect.left;
    // A character that starts before the right edge is still drawn and cut by the clip; the first
    // one that would start at or past it ends the text.
    while (!text.empty() && left < rect.right) {
        const std::size_t bytes = GbkCharacterSize(text);
        // A character takes one cell for each of its bytes: with cells 8 wide, a two-byte
        // character is 16 wide.
        const double width = cellWidth * static_cast<double>(bytes);
        // The transform stretches a unit square over the character's cell, so glyph outlines have
        // to be laid out in that square.
        FillShape(CellGlyph(FromGbk(text.substr(0, bytes)), bytes > 1),
                  QTransform(width, 0, 0, rect.Height(), left, rect.top), rect, color);
        left += width;
        text.remove_prefix(bytes);
    }
}

void PainterSurface::DrawPicture(Rect rect, const Picture& picture, Color paper)
{
    const auto [width, height] = picture.GetSize();
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, ToQt(picture.IsBlack(x, y) ? kBlack : paper));
    }
    m_painter.save();
    // Without smoothing, an enlarged dot stays a hard-edged block instead of blending into the
    // paper.
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_painter.drawImage(ToQt(rect), image);
    m_painter.restore();
}

void PainterSurface::DrawKey(Rect rect, PanelKeyCode key, KeyLook look, Color paper)
{
    DrawSymbol(rect, KeySymbol(key, look), paper);
}

void PainterSurface::DrawHand(Rect rect, Color paper)
{
    DrawSymbol(rect, HandSymbol(), paper);
}

void PainterSurface::DrawLamp(Rect rect, LampShape shape, bool filled, Color paper)
{
    DrawSymbol(rect, LampSymbol(shape, filled), paper);
}

void PainterSurface::FillShape(const QPainterPath& shape, const QTransform& placement, Rect clip,
                               Color color)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    // Intersecting keeps a clip that the caller has already set on the painter.
    m_painter.setClipRect(ToQt(clip), Qt::IntersectClip);
    m_painter.fillPath(placement.map(shape), ToQt(color));
    m_painter.restore();
}

void PainterSurface::DrawSymbol(Rect rect, const QPainterPath& symbol, Color paper)
{
    // Stretches each axis on its own: a rectangle of 96 by 48 doubles the symbol's width and keeps
    // its height.
    const QTransform placement(rect.Width() / kSymbolSide, 0, 0, rect.Height() / kSymbolSide,
                               rect.left, rect.top);
    FillRect(rect, paper);
    FillShape(symbol, placement, rect, kBlack);
}

} // namespace pelmo
