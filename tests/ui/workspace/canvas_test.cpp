/*
 * Works the editor's canvas with mouse and keyboard and checks positions, selection, appearance
 * and undo steps. Points are given in panel pixels, which At() converts to canvas pixels. Much of
 * it is about the bounds of an undo step: a whole drag is one step, an action without effect is
 * none, and a command given during a drag ends it. UndoAll() returns how many steps it took back,
 * so its result serves as the count.
 */
#include "core/model/element/bitmap_element.h"
#include "view_fixture.h"

#include <QFileDialog>
#include <QSignalSpy>

namespace pelmo::test {
namespace {

using enum ElementKind;
using testing::ElementsAre;
using testing::IsEmpty;

class Canvas : public ViewTest
{
protected:
    void ChooseBitmapFile(const QString& path)
    {
        // Choosing the bitmap tool opens the file dialog by itself, so the answer has to be
        // registered before SetTool().
        user.ExpectDialog([&](QDialog& dialog) {
            Type(Find(dialog, "fileNameEdit"), path);
            dialog.accept();
        });
        view.SetTool(Bitmap);
    }

    QImage Look() { return canvas.grab().toImage(); }
};

TEST_F(Canvas, AToolPlacesOneElementInOneStep)
{
    for (const auto kind :
         {Light, FunctionKey, StaticText, DynamicText, Register, Histogram, Graph}) {
        document.NewProject(SampleProject());
        PlaceAt(kind, {20, 9});
        ASSERT_TRUE(document.GetActiveElement());
        EXPECT_EQ(document.GetActiveElement()->GetKind(), kind);
        EXPECT_TRUE(document.IsModified());
        EXPECT_FALSE(view.GetTool());

        // The tool was dropped after the first click, so a second one must place nothing.
        ClickAt({150, 60});
        EXPECT_THAT(Positions(), ElementsAre(Point{20, 9}));
        EXPECT_EQ(UndoAll(), 1);
    }
}

TEST_F(Canvas, ARightClickDropsTheToolAndAsksForTheMenu)
{
    view.SetTool(Light);
    // Created after SetTool(), so the one change counted is the tool being dropped.
    const QSignalSpy changes(&view, &CRZ42TextView::StateChanged);
    const QSignalSpy menus(&view, &CRZ42TextView::ContextMenuRequested);
    QTest::mouseClick(&canvas, Qt::RightButton);
    EXPECT_FALSE(view.GetTool());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(menus.count(), 1);
    EXPECT_THAT(Positions(), IsEmpty());
}

TEST_F(Canvas, AToolGivesWayWhenTheScreenFillsUp)
{
    // Nine graphs leave room for one more, so the tool can still be chosen. The paste takes that
    // place while the tool is active, and the tool has to go.
    for (int i = 0; i < 9; ++i)
        PlaceAt(Graph, {i, 0});
    view.OnCopyElem();
    view.SetTool(Graph);
    view.OnPasteElem();
    EXPECT_FALSE(view.GetTool());
    EXPECT_FALSE(view.CanUseTool(Graph));

    // The pasted graph is the one selected; deleting it makes room again.
    view.OnDeleteElem();
    EXPECT_TRUE(view.CanUseTool(Graph));
}

TEST_F(Canvas, TheBitmapToolImportsAFileFromAnyFolder)
{
    QImage image(300, 20, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    // A single red row at the top over yellow: red must become black and yellow must not, which
    // rows 0 and 1 of the result tell apart.
    for (int x = 0; x < image.width(); ++x)
        image.setPixelColor(x, 0, Qt::red);
    ASSERT_TRUE(image.save(folder.filePath("logo.bmp")));

    ChooseBitmapFile(folder.filePath("logo.bmp"));
    ClickAt({50, 10});
    // The picture comes out 192 pixels wide, the full width of the screen, so a click at x = 50
    // can place it at x = 0 and nowhere else.
    ASSERT_THAT(Positions(), ElementsAre(Point{0, 10}));
    const Picture& picture = document.GetCurElements()[0].As<CBitmapElement>()->m_picture;
    EXPECT_EQ(picture.GetSize(), (Size{192, 20}));
    EXPECT_TRUE(picture.IsBlack(191, 0));
    EXPECT_FALSE(picture.IsBlack(191, 1));
}

TEST_F(Canvas, TheBitmapToolNeedsAReadableFile)
{
    // Begins like a bitmap but ends before its header is complete, so loading fails on the content
    // and not on a missing file.
    files.Replace(folder.filePath("bad.bmp").toStdString(), "BM but no more", "");
    view.SetTool(Light);
    ChooseBitmapFile(folder.filePath("bad.bmp"));
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Load bitmap failed!"));
    EXPECT_FALSE(view.GetTool());

    // Choosing a tool first shows that a cancelled file dialog leaves no tool, not the one before.
    view.SetTool(Light);
    user.ExpectDialog(&QDialog::reject);
    view.SetTool(Bitmap);
    EXPECT_FALSE(view.GetTool());
}

TEST_F(Canvas, ClicksAndBandsSelectWithoutModifying)
{
    StartWithLights({{10, 10}, {40, 10}, {70, 10}});
    ClickAt({12, 12});
    ClickAt({72, 12}, Qt::ControlModifier);
    EXPECT_THAT(Selected(), ElementsAre(0, 2));
    EXPECT_EQ(document.GetActiveElement()->m_number, 3);
    ClickAt({12, 12});
    EXPECT_THAT(Selected(), ElementsAre(0));

    // The band covers x = 15 to 100. The light at x = 10 is cut by it and stays out, so an element
    // must lie wholly inside to be selected.
    DragThrough({{100, 40}, {15, 5}});
    EXPECT_THAT(Selected(), ElementsAre(1, 2));
    // A band that selects several elements makes none of them the active one.
    EXPECT_FALSE(document.GetActiveElement());
    ClickAt({100, 40});
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_FALSE(document.IsModified() || document.CanUndo());
}

TEST_F(Canvas, ADragMovesTheWholeSelectionInOneStep)
{
    StartWithLights({{10, 10}, {40, 20}, {70, 10}});
    DragThrough({{1, 1}, {60, 50}});
    // The pointer ends 125 to the left and 3 down. The group stops when its leftmost light reaches
    // x = 0, so both lights move by -10 and +3 and keep their distance.
    DragThrough({{45, 25}, {50, 30}, {-80, 28}});
    EXPECT_THAT(Positions(), ElementsAre(Point{0, 13}, Point{30, 23}, Point{70, 10}));
    EXPECT_THAT(Selected(), ElementsAre(0, 1));
    EXPECT_TRUE(document.IsModified());

    EXPECT_EQ(UndoAll(), 1);
    EXPECT_THAT(Positions(), ElementsAre(Point{10, 10}, Point{40, 20}, Point{70, 10}));
    document.OnRedo();
    EXPECT_EQ(Positions()[0], (Point{0, 13}));
}

TEST_F(Canvas, ADragThatStartsAgainstTheEdgeLeavesTheStepBeforeAlone)
{
    PlaceAt(Light, {0, 10});
    // The first move pushes against the edge and changes nothing; the second does move the light.
    // Undo must take back this drag alone and not merge it with the placing before.
    DragThrough({{8, 12}, {2, 12}, {20, 12}});
    document.OnUndo();
    EXPECT_THAT(Positions(), ElementsAre(Point{0, 10}));
}

TEST_F(Canvas, ACommandEndsADragWhichStaysAStepOfItsOwn)
{
    StartWithLights({{70, 10}, {10, 10}});
    // Two moves carry the second light from x = 10 to 30. Delete then ends the drag, and the moves
    // that follow must have no effect although the button is still down.
    Press({12, 12});
    Move({22, 12});
    Move({32, 12});
    EXPECT_TRUE(document.IsModified());
    PressKey(Qt::Key_Delete);
    Move({42, 12});
    // Takes back the deletion alone, so the light returns at x = 30; the drag remains as the one
    // step that UndoAll() finds.
    document.OnUndo();
    Move({52, 12});
    Release({52, 12});
    EXPECT_THAT(Positions(), ElementsAre(Point{70, 10}, Point{30, 10}));
    EXPECT_EQ(UndoAll(), 1);
}

TEST_F(Canvas, ArrowsNudgeUpToTheEdge)
{
    StartWithLights({{1, 10}});
    ClickAt({5, 15});
    // The second Left meets the edge and makes no step. Left, two Ups and Down, with the Right
    // below, give the five that are counted.
    for (const auto key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down})
        PressKey(key);
    EXPECT_THAT(Positions(), ElementsAre(Point{0, 9}));
    PressKey(Qt::Key_Right);
    EXPECT_THAT(Positions(), ElementsAre(Point{1, 9}));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(UndoAll(), 5);
}

TEST_F(Canvas, ClipboardKeysAndDrawingOrderAreStepsToo)
{
    StartWithLights({{10, 10}, {40, 10}});
    EXPECT_FALSE(view.CanPaste() || view.CanEditSelection());
    ClickAt({12, 12});
    // The copy lands 8 pixels right and down of the original. Cutting it and pasting again puts it
    // at the same place, so the offset doesn't add up.
    for (const auto key : {Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_V})
        PressKey(key, Qt::ControlModifier);
    const Point a{10, 10}, b{40, 10}, copy{18, 18};
    EXPECT_THAT(Positions(), ElementsAre(a, b, copy));

    view.OnSendToBack();
    EXPECT_THAT(Positions(), ElementsAre(copy, a, b));
    view.OnUpOneFloor();
    EXPECT_THAT(Positions(), ElementsAre(a, copy, b));
    view.OnDownOneFloor();
    view.OnBringToFront();
    view.OnBringToFront();
    EXPECT_THAT(Positions(), ElementsAre(a, b, copy));
    // Paste, cut and paste make three steps and the changes of order four; the second
    // OnBringToFront() finds the element in front already and adds none.
    EXPECT_EQ(UndoAll(), 7);
}

TEST_F(Canvas, KeysTypedInAPaneStayThere)
{
    PlaceAt(StaticText, {10, 10});
    view.OnCopyElem();
    // On the canvas these keys would delete, paste or move the element, and each would alter the
    // positions checked at the end.
    for (const auto& [key, modifier] : {std::pair(Qt::Key_Delete, Qt::NoModifier),
                                        {Qt::Key_V, Qt::ControlModifier},
                                        {Qt::Key_Left, Qt::NoModifier}}) {
        Find(view, "reverse").setFocus(); // a check box has no use for them
        PressKey(key, modifier);
    }
    EXPECT_THAT(Positions(), ElementsAre(Point{10, 10}));
}

TEST_F(Canvas, ShowsTheGridTheSelectionAndTheToolsOutline)
{
    const QImage withGrid = Look();
    EXPECT_EQ(withGrid.pixelColor(At({184, 56})), QColor(0x32, 0x32, 0x32));
    view.OnShowGrids();
    // The grid setting belongs to the document, so switching it counts as a change.
    EXPECT_TRUE(document.IsModified());
    const QImage blank = Look();
    EXPECT_EQ(blank.pixelColor(At({184, 56})), Qt::white);

    // The outline of the element to come is the frame that it has once it is there.
    const QRect topEdge(At({176, 48}), QSize(At({16, 0}).x(), 1));
    view.SetTool(Light);
    // The last point is so near the corner that the outline is held back to (176, 48), where 16
    // pixels of width just reach the edge at 192. The move before it makes the outline travel
    // there.
    for (const Point point : {Point{100, 30}, Point{190, 60}})
        QTest::mouseMove(view.windowHandle(), canvas.mapTo(&view, At(point)));
    const QImage outline = Look().copy(topEdge);
    EXPECT_NE(outline, blank.copy(topEdge));
    ClickAt({190, 60});
    EXPECT_EQ(Look().copy(topEdge), outline);
    // A click on an empty spot deselects the light, and its frame has to vanish without a trace.
    ClickAt({0, 1});
    EXPECT_EQ(Look().copy(topEdge), blank.copy(topEdge));
}

} // namespace
} // namespace pelmo::test
