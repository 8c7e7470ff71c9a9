/*
 * Drives the panes of lights, bitmaps, static texts and the screen with typed text, clicks and
 * choices, then compares what the controls show with what the document holds. The element tests
 * start from Show, which leaves an unmodified document with one active element and no history, so
 * IsModified and UndoAll measure that test's own edits. Typing is judged key by key: a key that
 * would give a refused value is dropped, and the value before it stays.
 */
#include "core/model/element/bitmap_element.h"
#include "core/model/element/light_element.h"
#include "core/model/element/text_element.h"
#include "core/support/messages.h"
#include "pane_test.h"

#include <QGroupBox>
#include <QLineEdit>

namespace pelmo::test {
namespace {

using BasicPanesTest = PaneTest;

template <class Element>
Element Placed(Element element, Point position, Size size)
{
    element.SetPosition(position);
    element.SetSize(size);
    return element;
}

TEST_F(BasicPanesTest, ThePaneFollowsTheActiveElementAndNeverOutlivesIt)
{
    Show(Placed(CLightElement(), {8, 8}, {16, 16}));
    EXPECT_TRUE(Find(panes, "lightProperty").isVisible());
    EXPECT_FALSE(Find(panes, "screenProperty").isVisible());

    document.PreviewScreen([](ScreenRecord& screen) { screen.elements[0]->SetPosition({40, 8}); });
    EXPECT_EQ(Number("x").text(), "40");

    // M7 is typed but not yet chosen when its element is deleted. Closing the popup afterwards
    // must not write to the missing element, so one undo step is left in the end: the deletion, as
    // the preview adds none either.
    Type(Combo("element"), "M7");
    document.EditScreen([](ScreenRecord& screen) { screen.elements.clear(); });
    Combo("element").hidePopup();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Find(panes, "screenProperty").isVisible());
    EXPECT_FALSE(Find(panes, "lightProperty").isVisible());
    EXPECT_EQ(UndoAll(), 1);
}

TEST_F(BasicPanesTest, ShowingOddValuesFromAFileChangesNothing)
{
    // The light lies outside the 192 by 64 panel, and its station 0 is a value the pane refuses
    // when it is typed for a light.
    auto light = Placed(CLightElement(), {250, 70}, {32, 16});
    light.SetStationId(0);
    light.m_binding = {ElementWidth::Word, "gone", "X1"};
    Show(light);
    // Moving the focus along also ends the editing of the fields it leaves, which must not write a
    // corrected value back.
    for (const char* name : {"x", "y", "stationId", "element", "double"})
        Find(panes, name).setFocus();

    EXPECT_EQ(Number("x").text(), "250");
    EXPECT_EQ(Number("stationId").text(), "0");
    EXPECT_EQ(Combo("element").currentText(), "X1");
    EXPECT_TRUE(Button("double").isChecked());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(BasicPanesTest, EveryChangeOfALightIsOneStep)
{
    Show(Placed(CLightElement(), {170, 40}, {16, 16}));
    Click(Button("double"));
    // Doubling makes the light 32 by 32. From 170 it would end at 202 and from 40 at 72, so it is
    // pulled back to 192 - 32 = 160 and 64 - 32 = 32 within the same step.
    EXPECT_EQ(Number("x").text() + "," + Number("y").text(), "160,32");
    Choose(Combo("group"), "B");
    Choose(Combo("element"), "B101.2");
    // The leading 0 is refused with the message, then 9 is stored, so this counts as one step.
    // Choosing the same shape twice also counts once, which gives six in total.
    Type(Number("stationId"), "09");
    EXPECT_EQ(user.TakeMessages(), QStringList(msg::kStationIdRange));
    Choose(Combo("shape"), "Squareness");
    Choose(Combo("shape"), "Squareness");
    Choose(Combo("logic"), "Negative Logic");

    const auto& light = Stored<CLightElement>();
    EXPECT_TRUE(light.IsDouble());
    EXPECT_EQ(light.GetSize(), (Size{32, 32}));
    EXPECT_EQ(light.m_binding, (DeviceBinding{ElementWidth::Bit, "B", "B101.2"}));
    EXPECT_EQ(light.GetStationId(), 9);
    EXPECT_EQ(light.GetShape(), LampShape::Square);
    EXPECT_EQ(light.GetLogic(), LampLogic::Negative);
    EXPECT_EQ(UndoAll(), 6);
}

TEST_F(BasicPanesTest, ABitmapStaysInsideThePanel)
{
    Show(Placed(CBitmapElement(), {100, 0}, {64, 32}));
    // A bitmap 64 wide can start at 128 at most. The keys give 1, 12 and 129, and the last is
    // refused.
    Type(Number("x"), "129");
    EXPECT_EQ(Number("x").text(), "12");
    Type(Number("x"), "128");
    Type(Number("y"), "-32");
    EXPECT_EQ(Stored<CBitmapElement>().GetPosition(), (Point{128, 32}));

    Type(Number("width"), "150");
    Type(Number("height"), "0");
    // Leaving the height field makes it show the stored 32 again in place of the refused 0.
    Number("x").setFocus();
    EXPECT_EQ(Stored<CBitmapElement>().GetSize(), (Size{150, 32}));
    EXPECT_EQ(Number("x").text(), "42");
    EXPECT_EQ(Number("height").text(), "32");
}

TEST_F(BasicPanesTest, AStaticTextHoldsOneLineAtEitherSize)
{
    Show(Placed(CTextElement(), {180, 48}, {0, 16}));
    auto& content = Find<QLineEdit>(panes, "textContent");
    Type(content, "abc");
    EXPECT_EQ(Stored<CTextElement>().GetPosition(), (Point{168, 48}));
    Type(content, "abcdefghijk中lmnopqrstuvwxyz");
    EXPECT_EQ(Stored<CTextElement>().GetText().size(), 24U);

    // Doubled characters are 16 wide, so the line has room for 12 narrow ones. The wide character
    // would take the 12th and 13th places and is dropped whole, leaving 11 * 16 = 176.
    Click(Button("double"));
    EXPECT_EQ(content.text(), "abcdefghijk");
    EXPECT_EQ(Stored<CTextElement>().GetSize(), (Size{176, 32}));
    EXPECT_EQ(Stored<CTextElement>().GetPosition(), (Point{0, 32}));
    Type(content, "1234567890123");
    Click(Button("double"));
    Click(Button("reverse"));
    EXPECT_EQ(Stored<CTextElement>().GetText(), "123456789012");
    EXPECT_EQ(Stored<CTextElement>().GetSize(), (Size{96, 16}));
    EXPECT_TRUE(Stored<CTextElement>().IsReverse());
}

TEST_F(BasicPanesTest, TheScreenPaneEditsTheCurrentScreen)
{
    document.EditProject([](Project& project) { project.m_screens.push_back({.number = 7}); });
    document.SelectScreen(7);
    EXPECT_EQ(Find<QGroupBox>(panes, "screenBox").title(), "Screen Num:7");

    Type(Find(panes, "screenDescription"), "123456789012345678901");
    Type(Number("upKeyToScreen"), "65535");
    Type(Number("downKeyToScreen"), "0");
    EXPECT_EQ(user.TakeMessages(), QStringList(msg::kScreenNumberRange));
    Click(Button("COM1"));
    EXPECT_EQ(document.GetCurScreen(),
              (ScreenRecord{7, "12345678901234567890", 65535, 1, Port::Com1}));
    EXPECT_EQ(document.GetScreens()[0], SampleProject().m_screens[0]);
}

} // namespace
} // namespace pelmo::test
