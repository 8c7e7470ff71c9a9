/*
 * Checks the register pane: edits and their undo steps, a save and load, the enabling of dependent
 * controls, refusals, presets and unusual stored values. The constructor prepares a register on D0
 * without showing it, so a test can first change the element or the project and then call Show.
 * From then on the document holds its own element, and Register reads that one. Several controls
 * depend on the set button or on the data source, so the order of the clicks matters.
 */
#include "core/model/element/function_key_element.h"
#include "core/model/element/register_element.h"
#include "pane_test.h"

#include <QTest>

namespace pelmo::test {
namespace {

using testing::ElementsAre;

class RegisterPaneTest : public PaneTest
{
protected:
    RegisterPaneTest()
    {
        element.m_binding = {ElementWidth::Word, "D", "D0"};
        element.SetSize(element.GetNaturalSize());
    }

    const CRegisterElement& Register() const { return Stored<CRegisterElement>(); }

    QStringList Enabled()
    {
        QStringList names{"encrypt",           "keyLevel", "lowerLimit",
                          "projectLowerLimit", "signed",   "pointDigit"};
        // Removing the disabled names keeps the order of the rest, which ElementsAre relies on.
        names.removeIf([&](const QString& name) { return !Find(panes, name).isEnabled(); });
        return names;
    }

    CRegisterElement element;
};

TEST_F(RegisterPaneTest, EveryChangeIsOneStepAndComesBackFromTheFile)
{
    Show(element);
    Click(Button("double"));
    Click(Button("reverse"));
    Choose(Combo("element"), "D5");
    Click(Button("signed"));
    Type(Number("inputDigit"), "3");
    Type(Number("pointDigit"), "1");
    Click(Button("Left Indent"));
    Click(Button("set"));
    // Station 0 is accepted because set was clicked before; a register that cannot be set refuses
    // it.
    Type(Number("stationId"), "0");
    Choose(Combo("dataSource"), "Project Data");
    Type(Number("upperLimit"), "9");
    Type(Number("lowerLimit"), "-5");
    Type(Number("projectUpperLimit"), "7");
    Type(Number("projectLowerLimit"), "-1");

    const CRegisterElement edited = Register();
    EXPECT_EQ(edited.GetText(), "-34.5");
    // The text has five characters, counting the sign and the point, and doubled ones are 16 wide:
    // 5 * 16 = 80.
    EXPECT_EQ(edited.GetSize(), (Size{80, 32}));
    EXPECT_EQ(edited.m_limits, (RegisterLimits{9, 0xFFFFFFFB, 7, 0xFFFFFFFF}));
    document.SaveProject(files.PathOf("", "a.opf"));
    // Fourteen edits give fourteen steps. The minus of -5 and of -1 stores 0, which those limits
    // already were.
    EXPECT_EQ(UndoAll(), 14);

    document.LoadProject(files.PathOf("", "a.opf"));
    document.SelectElements({0}, 0);
    EXPECT_EQ(Register(), edited);
    Type(Number("registerNum"), "2");
    EXPECT_EQ(Register().m_registerCount, 2);
    EXPECT_EQ(Number("lowerLimit").text(), "-5");
}

TEST_F(RegisterPaneTest, ControlsAreEnabledByWhatTheyDependOn)
{
    Project project = SampleProject();
    project.m_passwords = {{.level = 3, .password = "1234"}};
    Show(element, project);
    EXPECT_THAT(Enabled(), ElementsAre("signed", "pointDigit"));
    Click(Button("HEX/BCD"));
    Click(Button("set"));
    // Hexadecimal has no sign and no decimal point, so those two go off. Set enables encrypt and
    // the lower limit, but the level still waits for encrypt.
    EXPECT_THAT(Enabled(), ElementsAre("encrypt", "lowerLimit"));
    EXPECT_EQ(Number("upperLimit").text(), "FFFF");

    Click(Button("encrypt"));
    Choose(Combo("keyLevel"), "Mid-Level");
    // Switching encrypt off and on again must bring back the level chosen before.
    Click(Button("encrypt"));
    Click(Button("encrypt"));
    EXPECT_EQ(Combo("keyLevel").currentText(), "Mid-Level");
    EXPECT_EQ(Register().m_access, (AccessLevel{true, 1}));

    Choose(Combo("dataSource"), "Project Data");
    Click(Button("set"));
    // Project data needs its limits even when the register cannot be set, so the lower limit stays
    // enabled.
    EXPECT_THAT(Enabled(), ElementsAre("lowerLimit", "projectLowerLimit"));
}

TEST_F(RegisterPaneTest, ClearingEcryptShowsTheFirstLevelTillThePaneIsLoadedAgain)
{
    Project project = SampleProject();
    project.m_passwords = {{.level = 3, .password = "1234"}};
    element.SetSettable(true);
    element.m_access = {true, 2};
    Show(element, project);
    QComboBox& level = Combo("keyLevel");
    EXPECT_EQ(level.currentText(), "High-Level");

    Click(Button("encrypt"));
    EXPECT_EQ(level.currentText(), "Low-Level");
    EXPECT_FALSE(level.isEnabled());
    // The level shown falls back to the first one, but the stored level stays 2. That is why the
    // next edit, which loads the pane again, shows High-Level.
    EXPECT_EQ(Register().m_access, (AccessLevel{false, 2}));
    EXPECT_TRUE(document.IsModified());

    Type(Number("x"), "5");
    EXPECT_EQ(level.currentText(), "High-Level");
    EXPECT_FALSE(level.isEnabled());
    EXPECT_EQ(UndoAll(), 2);
}

TEST_F(RegisterPaneTest, RefusalsLeaveTheProjectUnmodified)
{
    element.m_binding.elementName = "D63";
    element.SetStationId(25);
    CFunctionKeyElement setKey;
    setKey.SetKey(PanelKeyCode::Set);
    Project project = SampleProject();
    project.GetCurScreen().elements = {element, setKey};
    document.NewProject(project);
    document.SelectElements({0}, 0);

    Click(Button("set"));
    EXPECT_FALSE(Button("set").isChecked());
    Type(Number("stationId"), "0");
    // The refused 0 leaves 25 in the field, so a 6 at the end would make 256, which is refused as
    // well. These are the two range messages expected below.
    QTest::keyClick(&Number("stationId"), Qt::Key_End);
    QTest::keyClicks(&Number("stationId"), "6");
    Type(Number("inputDigit"), "6");
    // D63 is the last address, so a second register is refused, this time without a message.
    Type(Number("registerNum"), "2");
    Choose(Combo("type"), "Word Element");
    Click(Button("DECIMALIST"));

    EXPECT_THAT(user.TakeMessages(),
                ElementsAre("In the same screen,SET function key can't exist with register's set!",
                            "Please input an int between 1and 255!",
                            "Please input an int between 1and 255!"));
    EXPECT_EQ(Number("registerNum").text(), "1");
    EXPECT_FALSE(document.IsModified());
}

TEST_F(RegisterPaneTest, BindingToAnAddressWithAPresetIsOneStep)
{
    Project project = SampleProject();
    project.m_device.m_presetRegisters = {
        {PresetMode::DigitsAndLimits, "DD", 200, 1, NumberFormat::Signed, 7, 2, {70000, 5, 10, 1}}};
    Show(element, project);
    // Choosing the type alone binds the register to DD200, whose preset supplies the format, the
    // seven digits with two after the point, and the limits. One undo must take it all back.
    Choose(Combo("type"), "Dword Element");

    EXPECT_EQ(Register().GetText(), "-12345.67");
    EXPECT_EQ(Combo("dataSource").currentText(), "Project Data");
    EXPECT_EQ(Number("upperLimit").text(), "70000");
    EXPECT_EQ(UndoAll(), 1);
}

TEST_F(RegisterPaneTest, OddValuesFromAFileAreShownAndOutliveOtherEdits)
{
    element.m_registerCount = 7;
    element.m_inputDigits = 0;
    element.m_pointDigits = 200;
    element.SetText("??");
    element.SetSettable(true);
    Show(element);
    EXPECT_EQ(Number("pointDigit").text(), "200");
    EXPECT_FALSE(document.IsModified());

    Type(Number("lowerLimit"), "3");
    // The expected element differs from the start in the edited limit and in the selection made by
    // Show; the odd values must come through untouched.
    element.m_limits.lower = 3;
    element.m_selected = true;
    EXPECT_EQ(Register(), element);
}

} // namespace
} // namespace pelmo::test
