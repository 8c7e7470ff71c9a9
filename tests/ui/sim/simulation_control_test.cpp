/*
 * Checks the keypad's hit areas, then runs simulations against a fake device on a panel laid over
 * a plain view. Start() puts elements on the current screen and starts the control; Press() and
 * Release() act as the mouse on the panel. What the simulation does shows up later in the device,
 * the display or the messages, so tests wait for it with Await() and don't expect it right after
 * the input. Besides normal runs they cover failed starts, refused writes and the order of
 * messages, stop and signals.
 */
#include "ui/sim/simulation_control.h"

#include "core/support/messages.h"
#include "support/core/fake_device.h"
#include "support/core/panel_parts.h"
#include "support/ui/window_test.h"
#include "ui/sim/keypad_face.h"
#include "ui/sim/sim_panel_dlg.h"

#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

namespace pelmo::test {
namespace {

using enum PanelKeyCode;
using testing::ElementsAre;

TEST(KeypadFace, KeysEndExactlyAtTheirEdges)
{
    // Pairs of neighbouring points fix the borders to the pixel: Digit0 reaches from x = 84 to 120
    // and down to y = 352, while 83, 121 and 353 miss it.
    const std::pair<QPoint, std::optional<PanelKeyCode>> cases[] = {
        {{84, 317}, Digit0}, {{83, 317}, {}},  {{121, 317}, {}},   {{120, 352}, Digit0},
        {{120, 353}, {}},    {{530, 339}, Up}, {{530, 340}, {}},   {{530, 395}, Down},
        {{464, 394}, Ent},   {{464, 395}, {}}, {{484, 332}, Left}, {{605, 367}, Right},
        {{537, 126}, F1},    {{573, 284}, F4}, {{371, 359}, Sign}, {{372, 359}, {}},
    };
    for (const auto& [point, key] : cases)
        EXPECT_EQ(KeyAt(point), key) << point.x() << ", " << point.y();
    // Checks KeyRect() against KeyAt() for each key, which would also reveal a key covered by
    // another at its centre.
    for (const PanelKey& key : PanelKeys())
        EXPECT_EQ(KeyAt(KeyRect(key.code).center()), key.code);
}

class SimulationControlTest : public WindowTest
{
protected:
    SimulationControlTest()
    {
        view.resize(700, 500);
        ShowWindow(view);
    }

    void Start(ElementList elements)
    {
        document.EditScreen([&](ScreenRecord& screen) { screen.elements = elements; });
        control.Start(device.Opener());
    }

    void Press(PanelKeyCode key)
    {
        // The key's panel coordinates are used as window coordinates unchanged, which relies on
        // the view size set in the constructor. The event goes to the window, so Qt itself picks
        // the widget under the point.
        QTest::mousePress(view.windowHandle(), Qt::LeftButton, {}, KeyRect(key).center());
    }

    // The button comes up at (1, 1), away from the key, so a key must not wait for a release over
    // itself.
    void Release() { QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, {}, {1, 1}); }

    static bool Await(const std::function<bool()>& condition)
    {
        // A minute is the upper limit for slow machines; qWaitFor() handles events meanwhile and
        // returns as soon as the condition holds.
        return QTest::qWaitFor(condition, 60'000);
    }

    // The order of these members counts. The control puts the keypad into the bare view, so the
    // lookup of `keypad` has to follow it, and the device, declared first, is destroyed after the
    // control that uses it.
    FakeDevice device;
    QWidget view;
    SimulationControl control{document, view};
    CSimPanelDlg& keypad = Find<CSimPanelDlg>(view, "keypad");
    QSignalSpy changes{&control, &SimulationControl::SimulatingChanged};
};

TEST_F(SimulationControlTest, TheKeypadCoversTheViewFromStartToStop)
{
    EXPECT_FALSE(keypad.isVisible());
    Start({Register("D1")});
    // Taken after Start(), which edits the screen itself; from here on the simulation must leave
    // the project alone.
    const Project before = document.GetProject();
    view.resize(900, 600);
    EXPECT_EQ(keypad.geometry(), view.rect());
    const QImage picture = view.grab().toImage();
    // Column 372 still has the display's colour and 373 no longer does, which pins the picture's
    // place after the resize to one pixel.
    EXPECT_EQ(picture.pixelColor(103 + 372, 155 + 129), QColor(170, 212, 71));
    EXPECT_NE(picture.pixelColor(103 + 373, 155 + 129), QColor(170, 212, 71));

    const PanelDisplay first = keypad.GetDisplay();
    device.SetRegister(1, 5);
    EXPECT_TRUE(Await([&] { return keypad.GetDisplay() != first; }));

    // RequestStop() may return before the simulation has ended, so the end is awaited.
    control.RequestStop();
    EXPECT_TRUE(Await([&] { return !control.IsSimulating(); }));
    EXPECT_FALSE(keypad.isVisible() || device.IsOpen());
    EXPECT_EQ(changes, (QList<QVariantList>{{true}, {false}}));
    EXPECT_EQ(document.GetProject(), before);
}

TEST_F(SimulationControlTest, AHeldKeyLooksPressedAndComesUpHoweverItIsLeft)
{
    QMenu menu;
    menu.addAction("Item");
    // Stop() has to come last, since the loop doesn't start the simulation again.
    const std::function<void()> endings[] = {
        [&] { Release(); },
        [&] { menu.popup({}); },
        [&] { control.Stop(); },
    };
    // This coil is on just while the key is held, so a key that got stuck would leave it on in the
    // device.
    Start({FunctionKey(F1, CoilFunction("M1", CoilAction::InstantaneousOn))});
    const auto look = [&] { return keypad.grab(KeyRect(F1)).toImage(); };
    const QImage up = look();
    for (const auto& end : endings) {
        Press(F1);
        EXPECT_NE(look(), up);
        EXPECT_TRUE(Await([&] { return device.GetCoil(1); }));
        end();
        // The look must change at once, but the coil is written by the running simulation and
        // needs a wait.
        EXPECT_EQ(look(), up);
        EXPECT_TRUE(Await([&] { return !device.GetCoil(1); }));
        // After the menu or Stop() the mouse button is still down, and the menu may be open. Both
        // are reset so that the next press starts afresh.
        menu.close();
        Release();
    }
}

TEST_F(SimulationControlTest, AFailedStartSaysWhyAndLeavesTheEditor)
{
    // An opener that throws stands for a port that can't be opened; its text becomes the message.
    control.Start([](const std::stop_token&) -> std::unique_ptr<DeviceLink> {
        throw Error(msg::kOpenPortFailed);
    });
    EXPECT_THAT(user.TakeMessages(), ElementsAre(msg::kOpenPortFailed));

    Start({Label("Pump"), Light("M64")});
    EXPECT_THAT(user.TakeMessages(), ElementsAre("screen1's address of light don't exist!",
                                                 msg::kElementAddressMissing));
    // The light, element 1, is made active so that the user is taken to the element with the
    // missing address.
    EXPECT_EQ(document.GetActiveElement(), &*document.GetCurElements()[1]);
    EXPECT_FALSE(keypad.isVisible() || control.IsSimulating() || device.IsOpen());
    // The simulation never began, so there is neither a true nor a false signal.
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(SimulationControlTest, ARefusedWriteIsToldAndAMissingScreenStops)
{
    Start({SettableRegister("D1"), FunctionKey(F1, JumpFunction(2))});
    // Set after the start, so that the fault meets the write and not the start.
    device.SetFault(ExchangeStatus::NotBuilt);
    const auto messagesAfter = [&](const std::string& legends) {
        for (const PanelKeyCode key : Keys(legends)) {
            Press(key);
            Release();
        }
        QStringList messages;
        // TakeMessages() empties the record, so each result is added to the list or it would be
        // lost. A timeout needs no check here: the empty list fails the caller's matcher.
        Await([&] { return !(messages += user.TakeMessages()).isEmpty(); });
        return messages;
    };
    EXPECT_THAT(messagesAfter("SET ENT"), ElementsAre(msg::kWriteRegisterError));
    EXPECT_TRUE(control.IsSimulating());
    // Unlike a refused write, a jump to screen 2, which doesn't exist, ends the simulation.
    EXPECT_THAT(messagesAfter("F1"), ElementsAre(msg::kElementAddressMissing));
    EXPECT_FALSE(keypad.isVisible() || control.IsSimulating() || device.IsOpen());
}

/// What was in view whenever a message box opened.
class MessageWatch : public QObject
{
public:
    MessageWatch(const QWidget& keypad, const SimulationControl& control)
        : m_keypad(keypad),
          m_control(control)
    {
        // A filter on the application sees the events of its widgets, including boxes that don't
        // exist yet. Qt drops the filter when this object is destroyed.
        qApp->installEventFilter(this);
    }

    QStringList TakeSeen() { return std::exchange(m_seen, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* box = qobject_cast<QMessageBox*>(watched);
        // The filter runs before the box handles its Show event, so the state is noted as the box
        // opens, not after it closes. The base class returns false, which lets the event go on.
        if (box && event->type() == QEvent::Show) {
            m_seen.append(box->text() + (m_keypad.isVisible() ? " over the panel" : "") +
                          (m_control.IsSimulating() ? " while simulating" : ""));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget& m_keypad;
    const SimulationControl& m_control;
    QStringList m_seen;
};

TEST_F(SimulationControlTest, AMissingAddressIsToldOverThePanelBeforeTheStop)
{
    MessageWatch watch(keypad, control);
    Start({Label("Pump"), Light("M64")});
    // The address is checked with the panel already up but before simulating counts as begun, so
    // the texts lack "while simulating".
    EXPECT_THAT(watch.TakeSeen(),
                ElementsAre("screen1's address of light don't exist! over the panel",
                            QString(msg::kElementAddressMissing) + " over the panel"));
    EXPECT_FALSE(keypad.isVisible() || control.IsSimulating());
    EXPECT_TRUE(changes.isEmpty());

    Start({FunctionKey(F1, JumpFunction(2))});
    // Here the fault turns up during the run: the message comes first and the stop after it.
    Press(F1);
    Release();
    EXPECT_TRUE(Await([&] { return !control.IsSimulating(); }));
    EXPECT_THAT(watch.TakeSeen(), ElementsAre(QString(msg::kElementAddressMissing) +
                                              " over the panel while simulating"));
    EXPECT_FALSE(keypad.isVisible() || device.IsOpen());
    EXPECT_EQ(changes, (QList<QVariantList>{{true}, {false}}));
}

} // namespace
} // namespace pelmo::test
