/*
 * Builds a program folder with plug-in, address lists and ports that lead to the test device,
 * shows the main window in it, and answers whatever opens by itself. The event filter sees the
 * events of the whole application and queues a reply to each modal dialog and context menu. The
 * replies go to onMessage, useDialog and useMenu, so these must be set before such a window opens.
 */
#include "monkey/installation.h"

#include "core/device/device_files.h"
#include "monkey/dice.h"
#include "monkey/hands.h"
#include "platform/text.h"
#include "support/core/samples.h"
#include "support/ui/user.h"
#include "ui/app/select_port_dialog.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace pelmo::test {

namespace {

using namespace std::chrono_literals;

constexpr int kPatienceMs = 120'000;

// Tells whether the event comes from a timer with a real interval. Those with interval zero merely
// defer work to the event loop.
bool IsDelayed(QObject& owner, const QTimerEvent& event)
{
    return std::ranges::any_of(
        QAbstractEventDispatcher::instance()->registeredTimers(&owner),
        [&](const auto& timer) { return timer.timerId == event.timerId() && timer.interval > 0; });
}

/// Leaves out the remarks on what the offscreen platform lacks, and on drags that leave a window.
void PrintWarning(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (!text.startsWith("This plugin does not support") && !text.startsWith("Mouse event at"))
        std::cerr << text.toStdString() << '\n';
}

} // namespace

Installation::Installation() : server(ToPath(folder.filePath("COM1")))
{
    // Without its link, a port's name would stand for one of the machine's own.
    const CSelectPortDlg portDialog(1, nullptr);
    // Each further name becomes a link to COM1, resolved within the folder, so whichever port is
    // chosen leads to the server.
    const auto& ports = Find<QComboBox>(portDialog, "port");
    for (int row = 1; row < ports.count(); ++row)
        std::filesystem::create_symlink("COM1", ToPath(folder.filePath(ports.itemText(row))));

    files.MakeFolder(kProtocolFolder);
    std::filesystem::create_symlink(MODBUS_PLUGIN,
                                    files.PathOf(kProtocolFolder, kModbusProtocolDll));
    files.MakeFolder(kDeviceFolder);
    Device device = SampleDevice();
    WriteAddressListFile(files, device);
    // The same device under a second name, with m_embedAddressList off, so that both settings
    // occur.
    device.m_deviceName = *BareName::From("Locked");
    device.m_embedAddressList = false;
    WriteAddressListFile(files, device);

    qInstallMessageHandler(PrintWarning);
    // Settings kept from an earlier run would change what the same seed leads to.
    QSettings().clear();
    // Letters typed into a list never add up to a word, as they would if they came fast enough.
    QApplication::setKeyboardInputInterval(0);
    // Installed before the window is shown, so that timers and dialogs started by showing it are
    // covered.
    qApp->installEventFilter(this);
    // A fixed size makes a random point mean the same place in every run.
    frame.resize(1366, 768);
    ShowWindow(frame);
}

QString Installation::AddFile(const QString& name, ByteView contents)
{
    files.Replace(ToPath(folder.filePath(name)), contents, "cannot add a file");
    return folder.filePath(name);
}

QAction& Installation::GetCommand(const QString& name) const
{
    return Find<QAction>(frame, name);
}

QList<QDialog*> Installation::GetModelessDialogs() const
{
    QList<QDialog*> dialogs = frame.findChildren<QDialog*>();
    // Modal dialogs are left out because the event filter has them answered.
    dialogs.removeIf([](const QDialog* dialog) {
        return !dialog->isWindow() || !dialog->isVisible() || dialog->isModal();
    });
    return dialogs;
}

void Installation::PlayWithSimulation(unsigned seed, int clicks)
{
    Dice dice(seed);
    QWidget& keypad = Find(frame, "keypad");
    // A click may end the simulation, and the loop then stops early.
    for (int click = 0; click < clicks && IsSimulating(); ++click) {
        server.SetCoil(dice.Below(32), dice.Percent(50));
        // Half of the values are 0 to 3, the others spread over all 16 bits.
        server.SetRegister(dice.Below(32), dice.Below(dice.Percent(50) ? 4 : 0x10000));
        hands::Click(keypad, dice.In(keypad.rect()));
        std::this_thread::sleep_for(2ms);
        hands::Settle();
    }
    // The command is a switch, so triggering it after the simulation has ended would start it
    // again.
    if (IsSimulating())
        GetCommand("simulate").trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !IsSimulating(); }, kPatienceMs))
        << "the simulation does not stop";
}

bool Installation::eventFilter(QObject* watched, QEvent* event)
{
    // True swallows the event: delayed timers never reach their owners, and the clock has less say
    // in a run.
    if (event->type() == QEvent::Timer)
        return IsDelayed(*watched, *static_cast<QTimerEvent*>(event));

    if (event->type() == QEvent::ContextMenu) {
        const auto choose = [this] {
            // Looked up when the queued call runs, since the menu is not open yet at this point.
            if (QWidget* menu = QApplication::activePopupWidget())
                useMenu(*menu);
        };
        QMetaObject::invokeMethod(this, choose, Qt::QueuedConnection);
    }
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    if (dialog && dialog->isModal()) {
        // The dialog may be closed or destroyed before the call runs, hence the QPointer and the
        // test.
        const auto answer = [this, dialog = QPointer(dialog)] {
            if (dialog && dialog->isVisible())
                Answer(*dialog);
        };
        // Queued because a modal dialog holds up its caller; the call then runs in the dialog's
        // own event loop.
        QMetaObject::invokeMethod(this, answer, Qt::QueuedConnection);
    }
    return false;
}

void Installation::Answer(QDialog& dialog)
{
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (box)
        onMessage(box->text());
    // One button leaves no choice, so it is clicked directly. Boxes with several go the way of
    // other dialogs.
    if (box && box->buttons().size() == 1)
        box->buttons().front()->click();
    else
        useDialog(dialog);
}

} // namespace pelmo::test
