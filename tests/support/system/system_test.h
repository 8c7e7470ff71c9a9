#pragma once

#include "core/sim/panel_display.h"
#include "platform/program_folder.h"
#include "platform/text.h"
#include "support/core/samples.h"
#include "support/device/modbus_server.h"
#include "support/system/desktop.h"

#include <gmock/gmock.h>

namespace pelmo::test {

/// The built program in a program folder of its own, on a real X server, with a Modbus device on
/// its COM1. The test sees only what a user and the device see.
class SystemTest : public testing::Test
{
protected:
    SystemTest();
    ~SystemTest() override;
    void TearDown() override;

    /// Starts the program and waits for its window.
    void Launch(const QStringList& arguments = {});
    /// Saves the project as "project.opf", installs its device, and returns the file's path.
    QString Save(const Project& project);
    /// The same, and starts the program on that file.
    QString LaunchWith(const Project& project);
    /// File/Exit. True when the program then ends without a fault.
    [[nodiscard]] bool Exit();

    /// Option/Simulate, up to the moment when the keypad is there, or gone again.
    void StartSimulation();
    void StopSimulation();
    /// Clicks keys of the drawn keypad: "SET 1 2 ENT".
    void ClickKeys(const std::string& legends);
    void HoldKey(PanelKeyCode key);

    /// Waits until the simulated display looks like this, pixel by pixel.
    testing::AssertionResult Shows(const PanelDisplay& expected);
    /// Waits until the device has had so many writes, and compares them.
    testing::AssertionResult Receives(const std::vector<DeviceRequest>& expected);
    /// Waits until the device's register has this value.
    testing::AssertionResult Holds(int address, int value);

    QTemporaryDir folder;
    /// Where the file dialogs start. A typed path would race with their completion of its folders.
    QTemporaryDir documents;
    ProgramFolder files{folder.path()};
    ModbusServer server{ToPath(folder.filePath("COM1"))};
    Desktop desktop;

private:
    bool FindDisplay();

    QProcess m_program;
    QRect m_display; ///< on the desktop
};

} // namespace pelmo::test
