/*
 * Tests the input fields for numbers, texts, choices and access levels inside a small window. A
 * test adds a field with Add(), types or clicks as a user would, and moves the focus to
 * `elsewhere` to make the field settle what was left half typed. Shown text, stored value and
 * Changed signals are checked apart, because they may differ while a value is incomplete, out of
 * range or not among the choices.
 */
#include "support/ui/user.h"
#include "ui/widgets/access_level_field.h"
#include "ui/widgets/number_field.h"
#include "ui/widgets/text_field.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gmock/gmock.h>

namespace pelmo::test {
namespace {

using testing::ElementsAre;

/// A window in which a control can take the keyboard and lose it again.
class FieldTest : public testing::Test
{
protected:
    FieldTest()
    {
        layout.addWidget(&elsewhere);
        ShowWindow(window);
    }

    template <class Control>
    Control& Add(Control* control)
    {
        layout.addWidget(control);
        // The window is already visible, and a control added to it later needs its own show()
        // before it can take the focus.
        control->show();
        // The layout makes the window the control's parent, which deletes it, so callers keep a
        // mere reference.
        return *control;
    }

    // Must stay before `layout` and `elsewhere`: members are destroyed in reverse, so these two
    // leave the window first. Otherwise the window would delete them as its children.
    QWidget window;
    QVBoxLayout layout{&window};
    QLineEdit elsewhere;
    User user;
};

TEST_F(FieldTest, NumberStoresOnlyWhatItsTypeHolds)
{
    using enum NumberFormat;
    // A character that would break the type is refused on its own and typing goes on: 65536 stops
    // at 6553, and "--32769" loses the second minus and the 9. Signed words are extended to 32
    // bits, so -3276 is stored as 0xFFFFF334.
    const struct
    {
        NumberType type;
        QString typed;
        QString shown;
        std::uint32_t bits;
    } cases[] = {
        {{Unsigned}, "65535", "65535", 65535},
        {{Unsigned}, "65536", "6553", 6553},
        {{Unsigned}, "-1a +2", "12", 12},
        {{Unsigned}, "007", "007", 7},
        {{Signed}, "-32768", "-32768", 0xFFFF8000},
        {{Signed}, "--32769", "-3276", 0xFFFFF334},
        {{Signed}, "32768", "3276", 3276},
        {{Hex}, "1fg", "1F", 0x1F},
        {{Hex, true}, "1000000001", "10000000", 0x10000000},
        {{Unsigned, true}, "4294967295", "4294967295", 0xFFFFFFFF},
    };
    auto& field = Add(new NumberField("number"));
    for (const auto& [type, typed, shown, bits] : cases) {
        // Back to 1 before each case, so that no result can be left over from the case before.
        field.SetBits(type, 1);
        Type(field, typed);
        EXPECT_EQ(field.text(), shown);
        EXPECT_EQ(field.GetBits(), bits) << typed.toStdString();
    }
}

TEST_F(FieldTest, NumberOnItsWayStoresNothingAndGivesWayWhenLeft)
{
    auto& field = Add(new NumberField("number", 100, 1000));
    const QSignalSpy changes(&field, &NumberField::Changed);
    field.SetValue(300);
    // Empty and 10 are below 100 but may still grow into a valid number, so they stay visible
    // without being stored.
    for (const QString typed : {"", "10"}) {
        Type(field, typed);
        // Setting the stored value again must not wipe out what the user is typing; leaving the
        // field does bring back 300.
        field.SetValue(300);
        EXPECT_EQ(field.text(), typed);
        elsewhere.setFocus();
        EXPECT_EQ(field.text(), "300");
    }
    EXPECT_EQ(changes.count(), 0);
    // Passes through 1 and 10 silently and signals once, at 100.
    Type(field, "100");
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(FieldTest, NumberStepsWithinItsRangeAndItsOwnerMayRefuse)
{
    auto& field = Add(new NumberField("number", 1, 5));
    // Changes the value from inside its own signal, as an owner that won't accept 3 would.
    QObject::connect(&field, &NumberField::Changed, [&field] {
        if (field.GetValue() == 3)
            field.SetValue(4);
    });
    // A value set by code may lie outside the range and is shown as it is. Down then goes to 5, Up
    // stays at 5, Down gives 4, the next Down reaches 3 and is turned back to 4, and Up gives 5.
    field.SetValue(200);
    EXPECT_EQ(field.text(), "200");
    field.setFocus();
    QStringList shown;
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
        QTest::keyClick(&field, key);
        shown.append(field.text());
    }
    EXPECT_THAT(shown, ElementsAre("5", "5", "4", "4", "5"));
    Type(field, "3");
    EXPECT_EQ(field.text(), "4");
}

TEST_F(FieldTest, WheelTurnsANumberOnlyWhileItHasTheKeyboard)
{
    auto& field = Add(new NumberField("number"));
    for (QWidget* focus : QWidgetList{&elsewhere, &field}) {
        focus->setFocus();
        // 120 is one notch of the wheel. It is sent once with the focus elsewhere and once with it
        // on the field, so a final 1 means that just the second counted.
        QWheelEvent wheel({5, 5}, {}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&field, &wheel);
    }
    EXPECT_EQ(field.GetValue(), 1);
}

TEST_F(FieldTest, TextCountsGbkBytesAndRefusesWhatItCannotHold)
{
    // Five bytes hold "a" and two Chinese characters of two bytes each. The semicolon is
    // forbidden, the Korean letter doesn't exist in GBK, and the last character would need bytes
    // six and seven.
    auto& field = Add(new TextField("text", 5, ";"));
    Type(field, "a;中한文字");
    EXPECT_EQ(field.text(), "a中文");
    EXPECT_EQ(field.GetValue(), "a\xD6\xD0\xCE\xC4");
}

TEST_F(FieldTest, TextBeyondTheLimitStaysUntilItIsEditedIntoIt)
{
    auto& field = Add(new TextField("text", 3));
    field.SetValue("abcde");
    field.setFocus();
    // "abcd" is still over the limit of three, so leaving the field brings back the whole text.
    // Two more deletions in one go reach "abc", which is stored.
    QTest::keyClick(&field, Qt::Key_Backspace);
    elsewhere.setFocus();
    EXPECT_EQ(field.text(), "abcde");
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.GetValue(), "abc");
}

TEST_F(FieldTest, ChoicesSignalOnlyAChangeAndKeepAValueThatIsNotOffered)
{
    const Choices<int> choices{{10, "ten"}, {20, "twenty"}};
    auto& combo = Add(new ChoiceCombo<int>("combo", choices));
    auto& radios = Add(new RadioGroup<int>("radios", choices, Qt::Horizontal));
    const QSignalSpy comboChanges(&combo, &IndexCombo::Changed);
    const QSignalSpy radioChanges(&radios, &IndexRadios::Changed);
    // 7 isn't offered: nothing is selected, but the value is kept. Setting values from code
    // doesn't signal, as the counts below show.
    for (const int value : {20, 7}) {
        combo.SetValue(value);
        radios.SetValue(value);
    }
    EXPECT_EQ(combo.currentText(), "");
    EXPECT_EQ(combo.GetValue(), 7);
    EXPECT_FALSE(Find<QAbstractButton>(radios, "twenty").isChecked());

    // The second round picks what is already chosen and must add no signal.
    for (int i = 0; i < 2; ++i) {
        Choose(combo, "twenty");
        Click(Find<QAbstractButton>(radios, "ten"));
    }
    EXPECT_EQ(combo.GetValue(), 20);
    EXPECT_EQ(radios.GetValue(), 10);
    EXPECT_EQ(comboChanges.count(), 1);
    EXPECT_EQ(radioChanges.count(), 1);
}

TEST_F(FieldTest, EncryptNeedsAPasswordAndKeepsItsLevel)
{
    auto& field = Add(new AccessLevelField("Encrypt"));
    auto& encrypt = Find<QAbstractButton>(field, "encrypt");
    auto& level = Find<QComboBox>(field, "keyLevel");
    Click(encrypt);
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Please set password first!"));
    EXPECT_FALSE(encrypt.isChecked() || level.isEnabled());
    EXPECT_EQ(level.currentText(), "No Password");

    // With two levels available the switch works. Turning it off and on again returns to
    // Mid-Level, which is index 1 counted from 0.
    field.SetLevelCount(2);
    EXPECT_EQ(level.count(), 2);
    Click(encrypt);
    Choose(level, "Mid-Level");
    Click(encrypt);
    Click(encrypt);
    EXPECT_EQ(field.GetValue(), (AccessLevel{true, 1}));
    EXPECT_EQ(level.currentText(), "Mid-Level");
}

} // namespace
} // namespace pelmo::test
