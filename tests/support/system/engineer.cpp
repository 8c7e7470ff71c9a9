/*
 * Works the program from outside with keys and clicks, and finds its way by window titles and by
 * searching screenshots for icons and the empty canvas. m_windows is a stack of window ids:
 * TurnToNew pushes a window that is not yet on it, Close pops one, and the visible windows are
 * counted against it. SitDown has to come first, since it puts the main window at the bottom.
 */
#include "support/system/engineer.h"

#include "ui/app/icons.h"
#include "ui/widgets/message_box.h"

#include <QRegularExpression>

namespace pelmo::test {

namespace {

constexpr int kIconSize = 24;
/// The menus and the toolbar end above this line in any usual font.
constexpr int kBarsHeight = 100;

/// Only the icon's opaque pixels count, since the rest depends on what lies behind.
bool ShowsIconAt(const QImage& screen, const QImage& icon, QPoint corner)
{
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) == 255 && !LookAlike(pixel, screen.pixel(corner + QPoint(x, y))))
                return false;
        }
    }
    return true;
}

// Tries corners row by row. An icon 24 pixels high is tried at y from 0 to 75, so it stays within
// the bars. An invalid rectangle means that it was not found.
QRect FindIcon(const QImage& screen, const QImage& icon)
{
    for (int y = 0; y < kBarsHeight - icon.height(); ++y) {
        for (int x = 0; x < screen.width() - icon.width(); ++x) {
            if (ShowsIconAt(screen, icon, {x, y}))
                return {QPoint(x, y), icon.size()};
        }
    }
    return {};
}

/// How many white pixels follow one another from the start.
int WhiteRun(const QImage& screen, QPoint start, QPoint step)
{
    int length = 0;
    for (QPoint at = start; screen.valid(at) && screen.pixel(at) == qRgb(255, 255, 255); at += step)
        ++length;
    return length;
}

/// The white rectangle that has the panel's proportions.
QRect FindEmptyCanvas(const QImage& screen)
{
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const int width = WhiteRun(screen, {x, y}, {1, 0});
            const QSize size = QSize(kPanelWidth, kPanelHeight) * (width / kPanelWidth);
            // A run of 2 * kPanelWidth needs a white column of 2 * kPanelHeight; one pixel more
            // still gives the factor 2, but no match. Without the check for 0, a pixel that is not
            // white would match as an empty size.
            if (width > 0 && size == QSize(width, WhiteRun(screen, {x, y}, {0, 1})))
                return {QPoint(x, y), size};
            // The loop's own step then passes the pixel that ended the run.
            x += width;
        }
    }
    return {};
}

} // namespace

void Engineer::SitDown()
{
    m_windows.clear();
    TurnToNew(kProgramTitle);
}

void Engineer::Fill(const QString& keys, const QString& text) const
{
    Press(keys + " ctrl+a");
    Type(text);
}

void Engineer::Pick(const QString& keys, const QString& element) const
{
    Fill(keys, element);
    // The dropped list counts as a window, so Return waits until it is there.
    AwaitWindowCount(m_windows.size() + 1);
    Press("Return");
    AwaitWindowCount(m_windows.size());
}

void Engineer::Open(const QString& keys, const QString& title)
{
    Press(keys);
    TurnToNew(title);
}

void Engineer::Close(const QString& keys)
{
    Press(keys);
    m_windows.removeLast();
    AwaitWindowCount(m_windows.size());
    Await("the keyboard", [&] { return m_desktop.Focus(m_windows.back()); });
}

void Engineer::GoOn(const QString& keys, const QString& title)
{
    Open(keys, title);
    // The stack goes from main, A over main, A, B to main, B. A stays on it during the search, so
    // that it is not taken for the new window.
    m_windows.removeAt(m_windows.size() - 2);
}

void Engineer::Place(ElementKind kind, Point point)
{
    ClickTool(kind);
    ClickPanel(point);
}

void Engineer::PlaceBitmap(const QString& file, Point point)
{
    ClickTool(ElementKind::Bitmap);
    TurnToNew("Open");
    Type(file);
    Close();
    ClickPanel(point);
}

void Engineer::TurnToNew(const QString& title)
{
    const QString wholeTitle = "^" + QRegularExpression::escape(title) + "$";
    QStringList ids;
    Await("the window " + title, [&] {
        ids = m_desktop.FindWindowIds(wholeTitle);
        // A message has the same title as the main window of an unsaved project.
        ids.removeIf([this](const QString& id) { return m_windows.contains(id); });
        return !ids.isEmpty() && m_desktop.Focus(ids.front());
    });
    m_windows.append(ids.front());
}

void Engineer::AwaitWindowCount(qsizetype count) const
{
    Await(QString("%1 open windows").arg(count), [&] { return m_desktop.CountWindows() == count; });
}

void Engineer::ClickTool(ElementKind kind) const
{
    const QImage icon = MakeToolIcon(kind).pixmap(kIconSize).toImage();
    QRect tool;
    Await("the tool", [&] {
        tool = FindIcon(m_desktop.Grab(), icon);
        return tool.isValid();
    });
    m_desktop.Click(tool.center());
}

void Engineer::ClickPanel(Point point)
{
    Await("the canvas", [&] {
        if (!m_canvas.isValid())
            m_canvas = FindEmptyCanvas(m_desktop.Grab());
        return m_canvas.isValid();
    });
    // FindEmptyCanvas accepts whole multiples only, so the division is exact. At zoom 2 the point
    // (10, 5) lies 20 pixels right of the corner and 10 below it.
    const int zoom = m_canvas.width() / kPanelWidth;
    m_desktop.Click(m_canvas.topLeft() + QPoint(point.x, point.y) * zoom);
}

} // namespace pelmo::test
