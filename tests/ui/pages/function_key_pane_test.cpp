/*
 * Checks the pane of a function key, whose kind decides which controls are visible and which
 * values are accepted. The constructor shows a plain key bound to a bit; tests that need another
 * start change the key member and call Show again, which replaces the project and its history.
 * Afterwards the stored key, the texts in the controls, the messages and the number of undo steps
 * are compared. A key's place on the panel and the keys already taken on its screen are covered as
 * well.
 */
#include "core/model/element/function_key_element.h"
#include "ui/pages/pane_test.h"

#include <QGroupBox>
#include <QTest>

namespace pelmo::test {
namespace {

class FunctionKeyPane : public PaneTest
{
protected:
    FunctionKeyPane()
    {
        key.SetSize({16, 16});
        key.m_function.binding = {ElementWidth::Bit, "M", "M0"};
        Show(key);
    }

    const CFunctionKeyElement& Key() const { return Stored<CFunctionKeyElement>(); }
    const KeyFunction& Function() const { return Key().m_function; }

    // This is the starting key, not the one being edited: edits go to the document's element,
    // which Key returns.
    CFunctionKeyElement key;
};

TEST_F(FunctionKeyPane, ShowsTheControlsOfEachKind)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Screen", "Screen: jumpScreen"},
        {"Coil", "Coil: binding stationId coilAction"},
        {"Register", "Register: binding stationId numberFormat registerNum parameter"},
        {"Increase", "Increase By Degrees: binding stationId numberFormat registerNum step limit"},
        {"Degression", "Degression: binding stationId numberFormat registerNum step limit"},
    };
    for (const auto& [kind, expected] : cases) {
        Click(Button(kind));
        // The visible controls are joined in the order of the list below, so the expected strings
        // must name them in that same order.
        QString shown = Find<QGroupBox>(panes, "kindBox").title() + ":";
        for (const QString name : {"jumpScreen", "binding", "stationId", "coilAction",
                                   "numberFormat", "registerNum", "parameter", "step", "limit"}) {
            if (Find(panes, name).isVisible())
                shown += " " + name;
        }
        EXPECT_EQ(shown, expected);
    }
    // Five clicks give five steps, so the key did not start as the first kind, Screen.
    EXPECT_EQ(UndoAll(), 5);
}

TEST_F(FunctionKeyPane, StoresEachChangeAsOneStep)
{
    Project project = SampleProject();
    // Without a password in the project the encrypt button is refused with a message, as the next
    // test shows.
    project.m_passwords = {{.level = 2, .password = "1234"}};
    Show(key, project);

    Choose(Combo("key"), "'F3'KEY");
    Click(Button("INSTANTANEOUS OFF"));
    Click(Button("Degression"));
    Choose(Combo("element"), "D7");
    Type(Number("stationId"), "9");
    Choose(Combo("numberFormat"), "SIGNED");
    Type(Number("registerNum"), "2");
    Type(Number("step"), "4");
    Type(Number("limit"), "-5");
    Click(Button("encrypt"));
    Choose(Combo("keyLevel"), "Mid-Level");

    EXPECT_EQ(Key().GetKey(), PanelKeyCode::F3);
    EXPECT_EQ(Key().GetStationId(), 9);
    // The coil action chosen before the kind was changed is kept, although a Degression key does
    // not show it. Mid-Level is stored as 1, since levels count from 0 here.
    EXPECT_EQ(Function(), (KeyFunction{.kind = FunctionKind::Degression,
                                       .coilAction = CoilAction::InstantaneousOff,
                                       .binding = {ElementWidth::Word, "D", "D7"},
                                       .registerCount = 2,
                                       .numberFormat = NumberFormat::Signed,
                                       .stepValue = 4,
                                       .limitValue = static_cast<std::uint32_t>(-5),
                                       .access = {true, 1}}));
    // The limit's "-" was a step of its own: 0 on the way to -5.
    EXPECT_EQ(UndoAll(), 12);
}

TEST_F(FunctionKeyPane, RefusedEntriesChangeNothing)
{
    key.m_function = {.kind = FunctionKind::Increase,
                      .binding = {ElementWidth::Word, "D", "D63"},
                      .stepValue = 3,
                      .limitValue = 0x50};
    Show(key);

    // Two registers would need the address after D63, which does not exist.
    Type(Number("registerNum"), "2");
    // A step of zero in any spelling, an empty field, a lone minus and a letter that is no digit
    // are dropped without a message.
    for (const char* step : {"0", "00", "", "-", "G"})
        Type(Number("step"), step);
    Type(Number("stationId"), "0");
    // Choosing the kind and the type that are already set must not make a step.
    Click(Button("Increase"));
    Choose(Combo("type"), "Word Element");
    Click(Button("encrypt"));

    EXPECT_THAT(user.TakeMessages(), testing::ElementsAre("Please input an int between 1and 255!",
                                                          "Please set password first!"));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(Number("registerNum").text(), "1");
    EXPECT_EQ(Number("step").text(), "3");
    EXPECT_EQ(Number("stationId").text(), "1");
}

TEST_F(FunctionKeyPane, TakesStationZeroAndScreensOnlyInRange)
{
    // The fixture's bit key takes station 0, which the Increase key above refuses.
    Type(Number("stationId"), "0");
    EXPECT_EQ(Key().GetStationId(), 0);

    Click(Button("Screen"));
    Type(Number("jumpScreen"), "65535");
    // Stepping up at the limit does nothing and stays silent, while typing past it brings up the
    // message.
    QTest::keyClick(&Number("jumpScreen"), Qt::Key_Up);
    EXPECT_THAT(user.TakeMessages(), testing::IsEmpty());
    Type(Number("jumpScreen"), "65536");
    EXPECT_THAT(user.TakeMessages(),
                testing::ElementsAre("Please input an int between 0 and 65535!"));
    // The keys up to 6553 were accepted one after another; the last 6 would give 65536 and is
    // dropped.
    EXPECT_EQ(Function().jumpScreen, 6553);
    EXPECT_EQ(Number("jumpScreen").text(), "6553");
}

TEST_F(FunctionKeyPane, AGrowingKeyIsPulledBackAndAHiddenOneLosesItsLook)
{
    key.SetPosition({176, 40});
    Show(key);
    Click(Button("double"));
    // The doubled key is 32 by 32, so x goes from 176 to 192 - 32 = 160 and y from 40 to 64 - 32 =
    // 32. The hand makes it 64 wide, which moves x on to 128.
    EXPECT_EQ(Key().GetPosition(), (Point{160, 32}));
    Click(Button("hand"));
    EXPECT_EQ(Key().GetSize(), (Size{64, 32}));
    EXPECT_EQ(Number("x").text(), "128");
    Click(Button("reverse"));

    Click(Button("hide"));
    EXPECT_EQ(Key().GetSize(), (Size{16, 16}));
    EXPECT_FALSE(Key().IsHand() || Key().IsDouble() || Key().IsReverse());
    EXPECT_FALSE(Button("hand").isEnabled());
    Click(Button("hide"));
    EXPECT_TRUE(Button("hand").isEnabled());
}

TEST_F(FunctionKeyPane, ShowingAKeyThatIsTakenLeavesItAlone)
{
    Project project = SampleProject();
    // Both keys hold the same code. Show puts a single element on the screen, so the project is
    // set up by hand.
    project.GetCurScreen().elements = {key, key};
    document.NewProject(project);
    document.SelectElements({1}, 1);

    // The list leaves out a code that another key on the screen has. The placeholder shows it
    // instead, so no selection has to be changed and nothing is written.
    EXPECT_EQ(Combo("key").findText("'ESC'KEY"), -1);
    EXPECT_EQ(Combo("key").placeholderText(), "'ESC'KEY");
    EXPECT_EQ(document.GetCurElements()[1].As<CFunctionKeyElement>()->GetKey(), PanelKeyCode::Esc);
    EXPECT_FALSE(document.IsModified());
}

} // namespace
} // namespace pelmo::test
