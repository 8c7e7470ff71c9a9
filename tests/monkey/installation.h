#pragma once

#include "platform/program_folder.h"
#include "support/device/modbus_server.h"
#include "ui/app/main_frame.h"

#include <QDialog>
#include <QTemporaryDir>

namespace pelmo::test {

/// The whole program in a folder of its own, with devices, the Modbus plug-in, and a Modbus
/// server behind every port that can be chosen. Its windows' timers stand still, so that the
/// same input leads to the same state however slow the machine is.
class Installation : public QObject
{
public:
    Installation();

    /// Puts a file into the folder, and returns its path.
    QString AddFile(const QString& name, ByteView contents);

    QAction& GetCommand(const QString& name) const;
    /// The windows that are open beside the frame.
    QList<QDialog*> GetModelessDialogs() const;

    bool IsSimulating() const { return GetCommand("simulate").isChecked(); }
    /// Clicks about on the keypad while the device's values change, then stops the simulation.
    void PlayWithSimulation(unsigned seed, int clicks);

    QTemporaryDir folder;
    ProgramFolder files{folder.path()};
    ModbusServer server;
    CRZ42TextDoc document{files};
    CMainFrame frame{document};

    /// Called inside each modal dialog, which it has to close. A message box with a single button
    /// is closed without it.
    std::function<void(QDialog&)> useDialog;
    /// The same for a context menu.
    std::function<void(QWidget&)> useMenu;
    std::function<void(const QString&)> onMessage;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer(QDialog& dialog);
};

} // namespace pelmo::test
