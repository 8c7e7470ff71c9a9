/*
 * Drives the main window with mouse, keys, commands and dialog answers, then checks the document,
 * the saved file and the device's address list. The fixture's helpers turn panel points into
 * canvas pixels and place elements through the same tools a user would choose. An answer to a
 * dialog or question is queued before the action that raises it.
 */
#include "support/app/frame_test.h"

#include "core/model/edit/selection.h"
#include "core/model/element/text_element.h"
#include "support/core/placed_elements.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMenu>
#include <QProcess>

namespace pelmo::test {
namespace {

using testing::ElementsAre;

/// Works through the whole window as a new user would. Points are the panel's.
class FirstProjectTest : public FrameTest
{
protected:
    /// What the build and the installation do to a program folder.
    void LayOutProgramFolder()
    {
        // CMake defines variables in the order of its arguments, so FOLDER has to stand before -P.
        // A script that cannot be started gives a negative result, so 0 also proves that CMake
        // ran.
        ASSERT_EQ(
            QProcess::execute(PELMO_CMAKE, {"-DFOLDER=" + folder.path(), "-P", PELMO_LAY_OUT}), 0);
    }

    QPoint At(Point point) const
    {
        // The scale follows the present width: on a canvas twice as wide as the panel, {8, 8}
        // becomes pixel (16, 16).
        return QPoint(point.x, point.y) * (canvas.width() / kPanelWidth);
    }

    void ClickAt(Point point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(&canvas, button, {}, At(point));
    }

    void Drag(Point from, Point to)
    {
        QTest::mousePress(&canvas, Qt::LeftButton, {}, At(from));
        QTest::mouseMove(&canvas, At(to));
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, At(to));
    }

    void PlaceWith(const QString& tool, Point point)
    {
        Use(tool);
        ClickAt(point);
        // A tool is put down after one element, so the next placement has to choose its tool
        // again.
        EXPECT_FALSE(Action(tool).isChecked());
    }

    // The order fixes the indexes used later: the light is element 0, the function key 1 and the
    // static text 2.
    void PlaceAllKinds()
    {
        QImage logo(16, 8, QImage::Format_RGB32);
        logo.fill(Qt::black);
        ASSERT_TRUE(logo.save(folder.filePath("logo.bmp")));

        PlaceWith("toolLight", {8, 8});
        // The light just placed is the element being edited, so it gets the binding to Coil M3.
        Choose(Find<QComboBox>(frame, "group"), "Coil");
        Choose(Find<QComboBox>(frame, "element"), "M3");
        PlaceWith("toolFunctionKey", {32, 8});
        PlaceWith("toolStaticText", {64, 8});
        Type(Find(frame, "textContent"), "水泵");
        PlaceWith("toolDynamicText", {0, 48});
        PlaceWith("toolRegister", {56, 30});
        PlaceWith("toolHistogram", {110, 0});
        PlaceWith("toolGraph", {130, 0});
        ExpectFile(folder.filePath("logo.bmp"));
        PlaceWith("toolBitmap", {150, 54});
    }

    const ElementList& Elements() const { return document.GetCurElements(); }

    QWidget& canvas = Find(frame, "canvas");
};

TEST_F(FirstProjectTest, IsDrawnSavedAndOpenedAgain)
{
    LayOutProgramFolder();
    ExpectOk([](QDialog& dialog) { Choose(Find<QComboBox>(dialog, "device"), "Modbus"); });
    Use("new");
    PlaceAllKinds();
    ASSERT_EQ(Elements().size(), 8);

    // The rectangle starts on an empty spot and takes in the light at {8, 8} and the key at {32,
    // 8}. The static text begins at x = 64, outside it.
    Drag({2, 2}, {54, 28});
    EXPECT_THAT(SelectedIndexes(Elements()), ElementsAre(0, 1));
    // The drag starts on the light and moves both elements by (4, -2). The key goes from {32, 8}
    // to {36, 6}, and the arrow key then adds 1 to x.
    Drag({12, 12}, {16, 10});
    Press(Qt::Key_Right);
    EXPECT_EQ(Elements()[1]->GetPosition(), (Point{37, 6}));

    Press(Qt::Key_C, Qt::ControlModifier);
    Use("pasteElem");
    // The two pasted copies go to the back and become elements 0 and 1. Deleting them gives the
    // originals their old indexes again.
    Use("sendToBack");
    EXPECT_THAT(SelectedIndexes(Elements()), ElementsAre(0, 1));
    Press(Qt::Key_Delete);
    Use("undo");
    EXPECT_EQ(Elements().size(), 10);
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Elements().size(), 8);

    ExpectOk();
    Use("copyScreen");
    ExpectOk();
    Use("newScreen");
    ClickTreeItem("screen3");
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Elements().size(), 2);

    const QString path = folder.filePath("first.opf");
    // Closing first asks whether to save. The project has no file yet, so a Yes leads on to the
    // file dialog.
    user.ExpectQuestion(QMessageBox::Yes);
    ExpectFile(path);
    ASSERT_TRUE(frame.close());

    CRZ42TextDoc reopened(files);
    CMainFrame(reopened).OpenProject(path);
    EXPECT_EQ(reopened.GetProject(), document.GetProject());
    const ElementList& copy = reopened.GetScreens().at(1).elements;
    ASSERT_EQ(copy.size(), 8);
    EXPECT_EQ(*copy[0]->GetBinding(), (DeviceBinding{ElementWidth::Bit, "Coil", "M3"}));
    // The two characters typed in the pane are stored in GBK, two bytes each.
    EXPECT_EQ(copy[2].As<CTextElement>()->GetText(), Hex("CB AE B1 C3"));
}

TEST_F(FirstProjectTest, TheCanvasMenuAndTheKeysActOnTheSelectionAfterAnUndo)
{
    Start();
    PlaceWith("toolLight", {8, 8});
    Click(Find<QAbstractButton>(frame, "double"));
    Use("undo");
    // The key press comes after a click in the pane and an undo, and must still move the light,
    // from y = 8 to 9.
    Press(Qt::Key_Down);
    EXPECT_THAT(PositionsOf(Elements()), ElementsAre(Point{8, 9}));

    ClickAt({10, 10}, Qt::RightButton);
    auto& menu = Find<QMenu>(frame, "canvasMenu");
    ASSERT_TRUE(menu.isVisible());
    QTest::keyClick(&menu, 'd');
    EXPECT_TRUE(Elements().empty());
}

TEST_F(FirstProjectTest, TheShippedDeviceHasEveryKindOfGroupAndNeverReplacesTheUsersFile)
{
    const BareName name = *BareName::From("Modbus");
    LayOutProgramFolder();
    Device device = ReadAddressListFile(files, name).device;
    const auto addressOf = [&](const DeviceBinding& binding) {
        const DeviceAddress found = device.m_addressGroups.Resolve(binding).value();
        return std::tuple(found.address, found.bit, found.accessCode);
    };
    using enum ElementWidth;
    using enum AccessCode;
    EXPECT_EQ(device.m_protocolDll.Text(), kModbusProtocolDll);
    EXPECT_EQ(addressOf({Bit, "Coil", "M511"}), std::tuple(511, 0, Plain));
    EXPECT_EQ(addressOf({Word, "Register", "D100"}), std::tuple(100, 0, SingleWrite));
    EXPECT_EQ(addressOf({Bit, "RegisterBit", "D31.15"}), std::tuple(31, 15, SingleWrite));
    EXPECT_EQ(addressOf({Dword, "DoubleRegister", "DD510"}), std::tuple(510, 0, Plain));

    device.m_highFront = true;
    WriteAddressListFile(files, device);
    // A second installation must leave the changed list in place.
    LayOutProgramFolder();
    EXPECT_EQ(ReadAddressListFile(files, name).device, device);
}

} // namespace
} // namespace pelmo::test
