/*
 * Builds the outlines of keys, hand and lamps as paths to be filled, never stroked, in a square of
 * kSymbolSide units. A key is a face from KeyFace with an arrow or lettering added to it. Rings
 * come from nesting a smaller shape in a larger one, which relies on the odd-even rule that a new
 * QPainterPath starts with.
 */
#include "platform/panel_symbols.h"

#include "platform/text.h"

#include <QFont>
#include <QPen>
#include <QTransform>

namespace pelmo {

namespace {

constexpr QPointF kMiddle(kSymbolSide / 2, kSymbolSide / 2);
/// One pixel of the panel.
constexpr double kLine = 3;

QPainterPath Outline(const QPainterPath& shape, const QPen& pen)
{
    return QPainterPathStroker(pen).createStroke(shape);
}

QRectF Inset(double margin)
{
    return {margin, margin, kSymbolSide - 2 * margin, kSymbolSide - 2 * margin};
}

/// Shapes that are added to one another cut holes where they overlap.
QPainterPath KeyCap(double margin)
{
    // The radius shrinks with the margin so that nested caps keep parallel corners: margins of 1.5
    // and 4.5 give radii of 7.5 and 4.5.
    const double radius = 9 - margin;
    QPainterPath cap;
    cap.addRoundedRect(Inset(margin), radius, radius);
    return cap;
}

QPainterPath Arrow(double degreesFromRight)
{
    QPainterPath arrow;
    arrow.addPolygon(
        QPolygonF({{14, 0}, {0, 12}, {0, 4.5}, {-13, 4.5}, {-13, -4.5}, {0, -4.5}, {0, -12}}));
    arrow.closeSubpath();
    // The arrow is drawn around the origin, so it must turn before it moves to the middle. With y
    // growing downwards, angles run clockwise and 90 points down.
    return QTransform().rotate(degreesFromRight).map(arrow).translated(kMiddle);
}

/// Long legends are narrowed to fit the key.
QPainterPath Lettering(std::string_view legend)
{
    constexpr double kMostWidth = 33;
    QFont font;
    font.setFamilies({"Arial", "Liberation Sans"});
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    // The size goes by bytes, not characters, so a single two-byte character gets 29.
    font.setPixelSize(legend.size() == 1 ? 36 : legend.size() == 2 ? 29 : 24);

    QPainterPath letters;
    letters.addText(0, 0, font, FromGbk(legend));
    const QRectF bounds = letters.boundingRect();
    // Centring the ink on the origin first keeps it centred when it is narrowed.
    letters.translate(-bounds.center());
    // Never above 1: a legend 66 wide is halved, while one 20 wide gives 33 / 33 and keeps its
    // shape.
    const double narrowing = kMostWidth / std::max(kMostWidth, bounds.width());
    return QTransform::fromScale(narrowing, 1).map(letters).translated(kMiddle);
}

QPainterPath Legend(PanelKeyCode key)
{
    switch (key) {
    case PanelKeyCode::Right:
        return Arrow(0);
    case PanelKeyCode::Down:
        return Arrow(90);
    case PanelKeyCode::Left:
        return Arrow(180);
    case PanelKeyCode::Up:
        return Arrow(270);
    default:
        return Lettering(KeyOf(key).legend);
    }
}

QPainterPath KeyFace(KeyLook look)
{
    if (look == KeyLook::Hidden) {
        QPen dashes(Qt::black, kLine / 2, Qt::SolidLine, Qt::FlatCap);
        // Dash lengths count in pen widths: 2.5 times 1.5 gives dashes and gaps of 3.75. Flat caps
        // keep the dashes from growing into the gaps.
        dashes.setDashPattern({2.5, 2.5});
        return Outline(KeyCap(kLine * 0.75), dashes);
    }
    // Caps at margins 1.5 and 4.5 leave a ring 3 wide for the normal look. Without the inner cap
    // the face is solid.
    QPainterPath face = KeyCap(kLine / 2);
    if (look == KeyLook::Normal)
        face.addPath(KeyCap(kLine / 2 + kLine));
    return face;
}

} // namespace

QPainterPath KeySymbol(PanelKeyCode key, KeyLook look)
{
    QPainterPath symbol = KeyFace(look);
    // A stroker's path comes with the winding rule, so the rule is set for each look. On a solid
    // face the legend becomes a hole; inside a ring or dashes it is filled.
    symbol.setFillRule(Qt::OddEvenFill);
    symbol.addPath(Legend(key));
    return symbol;
}

QPainterPath HandSymbol()
{
    QPainterPath hand({9, 19});
    hand.cubicTo({13, 18}, {16, 10}, {21, 9}); // the thumb
    hand.cubicTo({26, 8}, {26, 13}, {22, 17});
    hand.lineTo(42, 17); // the forefinger
    hand.cubicTo({46.5, 17}, {46.5, 23}, {42, 23});
    hand.lineTo(25, 23);
    // Each finger is a line of its own that starts at its knuckle. The last one ends at (22,
    // 39.5), where the curve after the loop carries on to the wrist.
    for (const QPointF knuckle : {QPointF(30, 23), QPointF(28.5, 28.5), QPointF(27, 34)}) {
        hand.moveTo(knuckle);
        hand.cubicTo(knuckle + QPointF(4, 0), knuckle + QPointF(4, 5.5), knuckle + QPointF(0, 5.5));
        hand.lineTo(knuckle + QPointF(-5, 5.5));
    }
    hand.cubicTo({15, 39.5}, {13, 36}, {9, 35.5});

    QPainterPath symbol =
        Outline(hand, QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath cuff;
    cuff.addRoundedRect(QRectF(1.5, 16, 6, 22.5), 1.5, 1.5);
    symbol.addPath(cuff);
    return symbol;
}

QPainterPath LampSymbol(LampShape shape, bool filled)
{
    QPainterPath symbol;
    const auto add = [&](double margin) {
        if (shape == LampShape::Round)
            symbol.addEllipse(Inset(margin));
        else
            symbol.addRect(Inset(margin));
    };
    // An unfilled lamp is a ring 3 wide, between margins 3 and 6.
    add(kLine);
    if (!filled)
        add(2 * kLine);
    return symbol;
}

} // namespace pelmo
