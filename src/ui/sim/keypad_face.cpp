/*
 * Holds the geometry of the panel's front and paints it in fixed pixel coordinates. One table,
 * kKeyCaps, serves KeyRect, KeyAt and DrawKeypadFace, so the painted keys and the areas that the
 * mouse hits stay the same. Painting runs from back to front: DrawHousing lays down the shadow,
 * body, bezel and title, then DrawKeyCap adds the keys one by one.
 */
#include "ui/sim/keypad_face.h"

#include "platform/text.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace pelmo {

namespace {

// Both are written as 0xRRGGBB without an alpha byte. QColor ignores the alpha of a QRgb and makes
// the colour opaque.
struct KeyColors
{
    QRgb cap;
    QRgb legend;
};

constexpr KeyColors kPale{0xE9ECEF, 0x232A31};
constexpr KeyColors kSlate{0x6B7785, 0xFFFFFF};
constexpr KeyColors kBlue{0x2F7CC4, 0xFFFFFF};
constexpr KeyColors kGreen{0x3B9652, 0xFFFFFF};
constexpr KeyColors kRed{0xC9483D, 0xFFFFFF};
constexpr KeyColors kAmber{0xEDB13A, 0x232A31};

struct KeyCap
{
    PanelKeyCode key;
    QRect rect;
    KeyColors colors;
    /// An arrow key shows an arrow, turned this far clockwise from pointing up.
    std::optional<int> arrowDegrees;
};

/// Both ends belong to the key.
constexpr QRect Span(int left, int right, int top, int bottom)
{
    // The two-point form of QRect includes both corners, so Span(84, 120, 317, 352) is 37 pixels
    // wide and 36 high.
    return {QPoint(left, top), QPoint(right, bottom)};
}

// Each key needs exactly one entry, because KeyRect expects to find it. The rectangles must not
// overlap, because KeyAt takes the first hit. Too few entries would still compile and leave
// default ones at the end.
constexpr std::array<KeyCap, kPanelKeyCount> kKeyCaps{{
    {PanelKeyCode::Digit0, Span(84, 120, 317, 352), kPale},
    {PanelKeyCode::Digit1, Span(130, 166, 317, 352), kPale},
    {PanelKeyCode::Digit2, Span(176, 212, 317, 352), kPale},
    {PanelKeyCode::Digit3, Span(222, 258, 317, 352), kPale},
    {PanelKeyCode::Digit4, Span(268, 304, 317, 352), kPale},
    {PanelKeyCode::Esc, Span(332, 371, 317, 352), kRed},
    {PanelKeyCode::Clr, Span(380, 417, 317, 352), kSlate},
    {PanelKeyCode::Set, Span(426, 464, 317, 352), kSlate},
    {PanelKeyCode::Digit5, Span(84, 120, 359, 394), kPale},
    {PanelKeyCode::Digit6, Span(130, 166, 359, 394), kPale},
    {PanelKeyCode::Digit7, Span(176, 212, 359, 394), kPale},
    {PanelKeyCode::Digit8, Span(222, 258, 359, 394), kPale},
    {PanelKeyCode::Digit9, Span(268, 304, 359, 394), kPale},
    {PanelKeyCode::Sign, Span(332, 371, 359, 394), kSlate},
    {PanelKeyCode::Alm, Span(380, 417, 359, 394), kAmber},
    {PanelKeyCode::Ent, Span(426, 464, 359, 394), kGreen},
    {PanelKeyCode::F1, Span(537, 573, 126, 162), kBlue},
    {PanelKeyCode::F2, Span(537, 573, 167, 203), kBlue},
    {PanelKeyCode::F3, Span(537, 573, 207, 243), kBlue},
    {PanelKeyCode::F4, Span(537, 573, 248, 284), kBlue},
    {PanelKeyCode::Up, Span(526, 562, 304, 339), kSlate, 0},
    {PanelKeyCode::Right, Span(569, 605, 332, 367), kSlate, 90},
    {PanelKeyCode::Down, Span(526, 562, 359, 395), kSlate, 180},
    {PanelKeyCode::Left, Span(484, 521, 332, 367), kSlate, 270},
}};

// Given as left, top, width and height, unlike Span, so the housing covers x 36 to 641 and y 66 to
// 431.
constexpr QRect kHousing{36, 66, 606, 366};

void FillRounded(QPainter& painter, const QRectF& rect, double radius, const QBrush& brush)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(rect, radius, radius);
}

// The gradient runs in the painter's coordinates from the top to the bottom of this rectangle, so
// the brush suits only a shape in the same place.
QBrush Shaded(const QRectF& rect, QColor top, QColor bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

void Write(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text,
           int pixelSize, QColor color)
{
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, static_cast<int>(alignment), text);
}

void DrawHousing(QPainter& painter)
{
    // Eight faint layers, each one pixel larger on every side than the last, add up to a shadow
    // that is darkest at the housing and fades outward. The shift of 4 makes more of it show
    // below.
    for (int spread = 1; spread <= 8; ++spread) {
        const QRect shadow = kHousing.translated(0, 4) + QMargins(spread, spread, spread, spread);
        FillRounded(painter, shadow, 22 + spread, QColor(0, 0, 0, 9));
    }
    FillRounded(painter, kHousing, 22, Shaded(kHousing, 0xC9CED4, 0x8D949C));
    const QRect foil = kHousing - QMargins(8, 8, 8, 8);
    FillRounded(painter, foil, 15, Shaded(foil, 0x3A4450, 0x252C35));

    const QRect bezel = kDisplayRect + QMargins(19, 13, 19, 13);
    FillRounded(painter, bezel, 9, Shaded(bezel, 0x0D1014, 0x1A1F26));
    FillRounded(painter, kDisplayRect + QMargins(3, 3, 3, 3), 3, QColor(0x6F8F2A));

    // The title follows the bezel's edges. The bezel starts at x 84, y 142 and is 411 wide, so the
    // title starts at x 86, is 407 wide and ends above it at y 129.
    const QRect title(bezel.left() + 2, 96, bezel.width() - 4, 34);
    Write(painter, title, Qt::AlignLeft | Qt::AlignVCenter, "PELMO", 26, 0xF2F4F6);
    Write(painter, title, Qt::AlignRight | Qt::AlignVCenter, "OPERATOR PANEL", 11, 0x98A4B1);
}

void DrawArrow(QPainter& painter, QPointF centre, int degrees, QColor color)
{
    const QPolygonF arrow{{0, -7}, {8, 5}, {-8, 5}};
    painter.setBrush(color);
    // QTransform applies the last call first, so the arrow turns about its own origin and then
    // moves to the centre. At 90 degrees the tip (0, -7) becomes (7, 0) and points right. The pen
    // is still the NoPen from FillRounded, so there is no outline.
    painter.drawPolygon(QTransform().translate(centre.x(), centre.y()).rotate(degrees).map(arrow));
}

/// A cap stands on its darker side, into which it sinks when it is pressed.
void DrawKeyCap(QPainter& painter, const KeyCap& key, bool pressed)
{
    const QColor color = QColor(key.colors.cap).darker(pressed ? 125 : 100);
    // For a key from y 317 to 352, the cap covers 317 to 349 at rest, with the side visible below
    // it, and 320 to 352 when pressed, with the dark ground above it.
    const QRect top = key.rect - (pressed ? QMargins(1, 3, 1, 0) : QMargins(0, 0, 0, 3));
    FillRounded(painter, key.rect, 6, pressed ? QColor(0x12161B) : color.darker(175));
    FillRounded(painter, top, 6, Shaded(top, color.lighter(112), color.darker(106)));
    if (key.arrowDegrees) {
        DrawArrow(painter, QRectF(top).center(), *key.arrowDegrees, key.colors.legend);
        return;
    }
    const QString legend = FromGbk(KeyOf(key.key).legend);
    // The length is taken after decoding, so it counts characters and not GBK bytes. Longer
    // legends get the smaller size to fit the cap.
    const int pixelSize = legend.size() == 1 ? 19 : 13;
    Write(painter, top, Qt::AlignCenter, legend, pixelSize, key.colors.legend);
}

} // namespace

QRect KeyRect(PanelKeyCode key)
{
    // The iterator is dereferenced at once, so the key must be in the table.
    return std::ranges::find(kKeyCaps, key, &KeyCap::key)->rect;
}

std::optional<PanelKeyCode> KeyAt(QPoint point)
{
    // The edges count as inside: at y 330, x 84 and x 120 both give Digit0, while x 125 lies in a
    // gap and gives no key.
    for (const KeyCap& cap : kKeyCaps) {
        if (cap.rect.contains(point))
            return cap.key;
    }
    return std::nullopt;
}

void DrawKeypadFace(QPainter& painter, std::optional<PanelKeyCode> pressed)
{
    // The helpers change the pen, brush and font freely, and restoring gives the caller its own
    // back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    DrawHousing(painter);
    // An empty optional equals no key, so without a pressed key each cap is drawn at rest.
    for (const KeyCap& cap : kKeyCaps)
        DrawKeyCap(painter, cap, cap.key == pressed);
    painter.restore();
}

} // namespace pelmo
