/*
 * Draws the program's icons with painter calls instead of loading pictures. MakeIcon and
 * MakeToolIcon look up a drawing function and wrap it in a DrawnIconEngine, which runs it on a
 * pixmap of the size asked for. The engine scales the painter beforehand, so the drawing functions
 * work in grid units whatever that size is. Each run gets a new painter, so a drawing may change
 * the transform without restoring it.
 */
#include "ui/app/icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <map>

namespace pelmo {

namespace {

/// Every drawing is laid out on a square of this many units, with lines on the half units.
constexpr double kGrid = 24;

constexpr QColor kOutline(0x37, 0x41, 0x4B);
constexpr QColor kPaper(0xFF, 0xFF, 0xFF);
constexpr QColor kBlue(0x2F, 0x7B, 0xC8);
constexpr QColor kAmber(0xF7, 0xC0, 0x45);
constexpr QColor kSilver(0xD5, 0xDA, 0xE0);
// Taken from the panel's LCD colour, so the icons follow a change of it.
constexpr QColor kDisplay(kLcd.red, kLcd.green, kLcd.blue);

using Drawing = void (*)(QPainter&);

// Draws anew for each size instead of scaling a stored picture, so edges stay sharp. Its one field
// is a function pointer, which makes a clone cheap and independent.
class DrawnIconEngine : public QIconEngine
{
public:
    explicit DrawnIconEngine(Drawing drawing) : m_drawing(drawing) {}

    QIconEngine* clone() const override { return new DrawnIconEngine(m_drawing); }

    // These give one and two pixels to a grid unit. Other sizes are still drawn when asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{24, 24}, {48, 48}}; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The rectangle is in logical units. At a pixel ratio of 2, an icon of 24 is drawn with 48
        // pixels and placed in the same rectangle, which keeps it sharp.
        const QSize size = rect.size() * painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap picture(size);
        // A new pixmap's contents are undefined, so it must be cleared before drawing.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size.width() / kGrid, size.height() / kGrid);
        m_drawing(painter);
        if (mode == QIcon::Disabled) {
            // This mode keeps the colours drawn so far and multiplies their opacity by that of the
            // fill: 80 of 255 leaves about 31 percent.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            // The rectangle below is in pixels. Under the grid's scale, a 12-pixel icon would be
            // faded over 6 by 6 pixels only.
            painter.resetTransform();
            painter.fillRect(picture.rect(), QColor(0, 0, 0, 80));
        }
        return picture;
    }

private:
    Drawing m_drawing;
};

// Sets pen and brush together, so nothing carries over from the step before.
void Use(QPainter& painter, const QBrush& fill, QColor line = kOutline, double width = 1)
{
    painter.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
}

void Shape(QPainter& painter, QColor fill, const QList<QPointF>& corners)
{
    Use(painter, fill);
    painter.drawPolygon(corners);
}

void Box(QPainter& painter, QColor fill, QRectF rect, double radius = 1)
{
    Use(painter, fill);
    painter.drawRoundedRect(rect, radius, radius);
}

void Stroke(QPainter& painter, QColor color, double width, const QList<QPointF>& points)
{
    Use(painter, Qt::NoBrush, color, width);
    painter.drawPolyline(points);
}

void DrawProgram(QPainter& painter)
{
    Box(painter, kOutline, {1.5, 2.5, 21, 19}, 2);
    painter.fillRect(QRectF(4, 5, 16, 7), kDisplay);
    // Four keys of width 3 are spread from 4 to 20, the same span as the display above them.
    for (const double y : {14, 17}) {
        for (const double x : {4.0, 8.33, 12.67, 17.0})
            painter.fillRect(QRectF(x, y, 3, 2), kSilver);
    }
}

void DrawNew(QPainter& painter)
{
    // A line one unit wide centred on 2.5 covers 2 to 3, so at 24 pixels it fills whole pixels.
    Shape(painter, kPaper, {{5.5, 2.5}, {14.5, 2.5}, {19.5, 7.5}, {19.5, 21.5}, {5.5, 21.5}});
    Shape(painter, kSilver, {{14.5, 2.5}, {19.5, 7.5}, {14.5, 7.5}});
}

void DrawOpen(QPainter& painter)
{
    // The darker back goes first, because the front flap covers part of it.
    Shape(painter, kAmber.darker(115),
          {{2.5, 4.5}, {8.5, 4.5}, {10.5, 6.5}, {19.5, 6.5}, {19.5, 19.5}, {2.5, 19.5}});
    Shape(painter, kAmber, {{5.5, 10.5}, {22.5, 10.5}, {19.5, 19.5}, {2.5, 19.5}});
}

void DrawSave(QPainter& painter)
{
    Shape(painter, kBlue, {{3.5, 3.5}, {17.5, 3.5}, {20.5, 6.5}, {20.5, 20.5}, {3.5, 20.5}});
    Box(painter, kSilver, {7.5, 3.5, 8, 5}, 0);
    // Ends at 12.5 + 8 = 20.5, on the bottom edge of the body.
    Box(painter, kPaper, {6.5, 12.5, 11, 8}, 0);
}

void DrawUndo(QPainter& painter)
{
    QPainterPath bend({5, 9});
    // Starts at the top of the circle, (15, 9), and runs clockwise to its bottom, (15, 19). arcTo
    // also draws the straight line from (5, 9) to that start.
    bend.arcTo(QRectF(10, 9, 10, 10), 90, -180);
    bend.lineTo(9, 19);
    Use(painter, Qt::NoBrush, kBlue, 2);
    painter.drawPath(bend);
    Stroke(painter, kBlue, 2, {{9, 4}, {4, 9}, {9, 14}});
}

void DrawRedo(QPainter& painter)
{
    // Mirrors the undo drawing, as x becomes 24 - x: the arrow's tip moves from 4 to 20.
    painter.translate(kGrid, 0);
    painter.scale(-1, 1);
    DrawUndo(painter);
}

void DrawLight(QPainter& painter)
{
    // The larger disc goes first; the smaller one leaves a rim 3 units wide.
    Use(painter, kSilver);
    painter.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    Use(painter, kAmber);
    painter.drawEllipse(QPointF(12, 12), 6.5, 6.5);
    Stroke(painter, kPaper, 1.5, {{8.5, 11.5}, {9.3, 9.5}, {11.3, 8.5}});
}

void DrawFunctionKey(QPainter& painter)
{
    // Three units taller than the paper box over it, so a strip shows below as the side of the
    // key.
    Box(painter, kSilver, {2.5, 3.5, 19, 18}, 3);
    Box(painter, kPaper, {2.5, 3.5, 19, 15}, 3);
    // The strokes form "F1".
    Stroke(painter, kBlue, 2, {{11, 7}, {7, 7}, {7, 15}});
    Stroke(painter, kBlue, 2, {{7, 11}, {10, 11}});
    Stroke(painter, kBlue, 2, {{15, 9}, {17, 7}, {17, 15}});
}

void DrawStaticText(QPainter& painter)
{
    Stroke(painter, kOutline, 2, {{5, 20}, {12, 4}, {19, 20}});
    Stroke(painter, kOutline, 2, {{8, 15}, {16, 15}});
}

void DrawDynamicText(QPainter& painter)
{
    Stroke(painter, kBlue, 2, {{17, 9}, {20, 6}, {23, 9}});
    Stroke(painter, kBlue, 2, {{17, 14}, {20, 17}, {23, 14}});
    // The arrows are already drawn, so only the letter shrinks. Its right foot moves from 19 to 19
    // * 0.85 - 2 = 14.15, clear of the arrows that begin at 17.
    painter.translate(-2, 2);
    painter.scale(0.85, 0.85);
    DrawStaticText(painter);
}

void DrawRegister(QPainter& painter)
{
    Box(painter, kDisplay, {0.5, 4.5, 23, 15}, 2);
    // The strokes form the digits 1, 2 and 3.
    Stroke(painter, kOutline, 1, {{3.5, 9.5}, {5.5, 7.5}, {5.5, 16.5}});
    Stroke(painter, kOutline, 1,
           {{8.5, 7.5}, {12.5, 7.5}, {12.5, 11.5}, {8.5, 11.5}, {8.5, 16.5}, {12.5, 16.5}});
    Stroke(painter, kOutline, 1, {{15.5, 7.5}, {19.5, 7.5}, {19.5, 16.5}, {15.5, 16.5}});
    Stroke(painter, kOutline, 1, {{16.5, 11.5}, {19.5, 11.5}});
}

void DrawHistogram(QPainter& painter)
{
    Box(painter, kPaper, {6.5, 2.5, 9, 19}, 0);
    // Shares its bottom edge with the column, at 21.5, and fills 12 of its 19 units.
    Box(painter, kBlue, {6.5, 9.5, 9, 12}, 0);
    for (const double y : {2.5, 8.5, 15.5, 21.5})
        Stroke(painter, kOutline, 1, {{17.5, y}, {19.5, y}});
}

void DrawGraph(QPainter& painter)
{
    Stroke(painter, kOutline, 1, {{2.5, 3.5}, {2.5, 20.5}, {22.5, 20.5}});
    Stroke(painter, kBlue, 2, {{5, 17}, {10, 9}, {15, 14}, {21, 5}});
}

void DrawBitmap(QPainter& painter)
{
    Box(painter, kPaper, {2.5, 4.5, 19, 15});
    // The hills stand on the bottom edge of the frame, at 4.5 + 15 = 19.5.
    Shape(painter, kDisplay, {{2.5, 19.5}, {9, 10.5}, {13, 16}, {16, 13.5}, {21.5, 19.5}});
    Use(painter, kAmber);
    painter.drawEllipse(QPointF(16.5, 8.5), 2, 2);
}

} // namespace

QIcon MakeIcon(Icon icon)
{
    // A new Icon value needs an entry here, since at() throws for a missing one.
    static const std::map<Icon, Drawing> kDrawings = {
        {Icon::Program, DrawProgram}, {Icon::New, DrawNew},   {Icon::Open, DrawOpen},
        {Icon::Save, DrawSave},       {Icon::Undo, DrawUndo}, {Icon::Redo, DrawRedo}};
    // The QIcon takes ownership of the engine.
    return QIcon(new DrawnIconEngine(kDrawings.at(icon)));
}

QIcon MakeToolIcon(ElementKind kind)
{
    // Element kinds need their entries here in the same way, or at() throws when the tool's icon
    // is made.
    static const std::map<ElementKind, Drawing> kDrawings = {
        {ElementKind::FunctionKey, DrawFunctionKey},
        {ElementKind::Light, DrawLight},
        {ElementKind::Register, DrawRegister},
        {ElementKind::StaticText, DrawStaticText},
        {ElementKind::DynamicText, DrawDynamicText},
        {ElementKind::Histogram, DrawHistogram},
        {ElementKind::Graph, DrawGraph},
        {ElementKind::Bitmap, DrawBitmap}};
    return QIcon(new DrawnIconEngine(kDrawings.at(kind)));
}

} // namespace pelmo
