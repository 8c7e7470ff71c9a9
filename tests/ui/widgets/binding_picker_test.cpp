/*
 * Tests the picker that combines a type, a group and an element combo into one binding. The
 * fixture starts it on D5 and notes the value as "group/element" on each Changed signal, so
 * `stored` shows both what was stored and how often. Typing goes key by key through Press(),
 * because the element's list opens while a name is typed and then takes the keyboard.
 */
#include "ui/widgets/binding_picker.h"

#include "support/core/samples.h"
#include "support/ui/user.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include <gmock/gmock.h>

namespace pelmo::test {
namespace {

using testing::ElementsAre;
using enum ElementWidth;

class BindingPickerTest : public testing::Test
{
protected:
    BindingPickerTest()
    {
        // Set before the signal is connected, so the starting value can't appear in `stored`.
        picker.SetValue({Word, "D", "D5"});
        QObject::connect(&picker, &BindingPicker::Changed, [this] {
            stored.push_back(picker.GetValue().groupName + "/" + picker.GetValue().elementName);
        });
        ShowWindow(picker);
    }

    /// Keys go to the list once it is open, as those of a real keyboard do.
    void Press(Qt::Key key, const QString& text = {})
    {
        // The target is looked up anew for each key, since the key before may have opened or
        // closed the list.
        QWidget* target = element.view()->isVisible() ? element.view() : picker.focusWidget();
        QTest::sendKeyEvent(QTest::Click, target, key, text, Qt::NoModifier);
        QCoreApplication::processEvents();
    }

    void TypeName(const QString& name)
    {
        Type(element, "");
        for (const QChar character : name)
            Press(static_cast<Qt::Key>(character.toUpper().unicode()), character);
    }

    // Declared before the picker, which keeps using it: tests change groups here after the picker
    // was built and expect it to notice.
    Device device = SampleDevice();
    BindingPicker picker{device, {.widths = {Bit, Word}, .warnOfModelSpecificGroups = true}};
    QComboBox& type = Find<QComboBox>(picker, "type");
    QComboBox& group = Find<QComboBox>(picker, "group");
    QComboBox& element = Find<QComboBox>(picker, "element");
    std::vector<std::string> stored;
    User user;
};

TEST_F(BindingPickerTest, TypeAndGroupTakeTheirFirstElementOrNone)
{
    // A group without elements, to show that choosing it stores an empty element name, "N/".
    device.m_addressGroups.SetGroup(5, {"N", Bit});
    device.m_protocolDll = *BareName::From("Tarnel-232.dll");
    // Word and D are already set, so these two choices store nothing; the first entry comes from
    // the change to bits, "M/M0".
    Choose(type, "Word Element");
    Choose(group, "D");
    Choose(type, "Bit Element");
    Choose(group, "B");
    Choose(element, "B101.3");
    EXPECT_THAT(user.TakeMessages(), ElementsAre());
    Choose(group, "N");
    EXPECT_THAT(stored, ElementsAre("M/M0", "B/B100.0", "B/B101.3", "N/"));
    EXPECT_THAT(user.TakeMessages(), ElementsAre("The element is only matchable with TarnelFBD!"));
    // Choosing the same group again changes no value but must still warn.
    Choose(group, "N");
    EXPECT_EQ(user.TakeMessages().size(), 1) << "each time it is chosen";
}

TEST_F(BindingPickerTest, TypedNameIsStoredOnceHoweverTheListCloses)
{
    TypeName("D10");
    EXPECT_TRUE(element.view()->isVisible());
    // The list starts at D0, so D10 is row 10.
    EXPECT_EQ(element.view()->currentIndex().row(), 10);
    Press(Qt::Key_Return);
    TypeName("D21");
    Press(Qt::Key_Tab);
    TypeName("D32");
    element.hidePopup();
    QCoreApplication::processEvents();
    TypeName("D40");
    // Down moves the list from D40 to D41, and Return stores the row reached, not the text typed.
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    TypeName("D50");
    Choose(element, "D52");
    // Gives a delayed second store the chance to happen, so that the check below would catch it.
    QCoreApplication::processEvents();
    EXPECT_THAT(stored, ElementsAre("D/D10", "D/D21", "D/D32", "D/D41", "D/D52"));
}

TEST_F(BindingPickerTest, OtherTextsGiveWayToTheStoredName)
{
    // The binding now covers two registers: D63 would need D64 as well and is refused, while D62
    // with D63 still fits. The other names are incomplete, in the wrong case or unknown.
    picker.SetRegisterCount(2);
    for (const QString name : {"D", "d1", "D999", "D63"}) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
            TypeName(name);
            Press(key);
            EXPECT_EQ(element.currentText(), "D5") << name.toStdString();
        }
    }
    Choose(element, "D63");
    Choose(element, "D62");
    EXPECT_THAT(stored, ElementsAre("D/D62"));
}

TEST_F(BindingPickerTest, SurvivesAReplacedListAndShowsWhatNoLongerResolves)
{
    device.m_addressGroups = AddressList({{"W", Word, AccessCode::Plain, 1, {{"W0", 0}}}});
    // Showing and painting the list after its groups were replaced would expose any use of the old
    // entries.
    element.showPopup();
    element.view()->grab();
    element.hidePopup();

    picker.SetValue({Word, "D", "D5"});
    // The lost group can't be selected, so its name appears as the placeholder, and the element's
    // name stays as text over an empty list.
    EXPECT_EQ(group.currentIndex(), -1);
    EXPECT_EQ(group.placeholderText(), "D");
    EXPECT_EQ(element.currentText(), "D5");
    EXPECT_EQ(element.count(), 0);
    Choose(group, "W");
    EXPECT_THAT(stored, ElementsAre("W/W0"));
}

} // namespace
} // namespace pelmo::test
