#pragma once

#include "core/model/edit/selection.h"
#include "support/core/placed_elements.h"
#include "support/ui/window_test.h"
#include "ui/workspace/view.h"

#include <QTest>

namespace pelmo::test {

/// The view at the size that it has on a screen of 1366 x 768. Points are the panel's.
class ViewTest : public WindowTest
{
protected:
    ViewTest()
    {
        view.resize(1240, 660);
        ShowWindow(view);
    }

    QPoint At(Point point) const
    {
        return QPoint(point.x, point.y) * (canvas.width() / kPanelWidth);
    }

    void ClickAt(Point point, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(&canvas, Qt::LeftButton, modifiers, At(point));
    }
    void Press(Point point) { QTest::mousePress(&canvas, Qt::LeftButton, {}, At(point)); }
    void Move(Point point) { QTest::mouseMove(&canvas, At(point)); }
    void Release(Point point) { QTest::mouseRelease(&canvas, Qt::LeftButton, {}, At(point)); }

    /// Presses at the first point, moves through the others and lets go.
    void DragThrough(const std::vector<Point>& points)
    {
        Press(points.front());
        for (const Point point : points)
            Move(point);
        Release(points.back());
    }

    /// Goes to whichever control has the keyboard.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(view.windowHandle(), key, modifiers);
    }

    void PlaceAt(ElementKind kind, Point point)
    {
        view.SetTool(kind);
        ClickAt(point);
    }

    /// Starts afresh, unmodified, with lights at these points and nothing selected.
    void StartWithLights(const std::vector<Point>& points)
    {
        Project project = SampleProject();
        for (const Point point : points)
            Place(project, ElementKind::Light, point)->m_selected = false;
        document.NewProject(project);
    }

    std::vector<Point> Positions() const { return PositionsOf(document.GetCurElements()); }
    ElementIndexes Selected() const { return SelectedIndexes(document.GetCurElements()); }

    int UndoAll()
    {
        int steps = 0;
        for (; document.CanUndo(); ++steps)
            document.OnUndo();
        return steps;
    }

    CRZ42TextView view{document};
    QWidget& canvas = Find(view, "canvas");
};

} // namespace pelmo::test
