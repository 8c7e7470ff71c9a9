#pragma once

#include "core/device/device_files.h"
#include "platform/device_connection.h"
#include "platform/program_folder.h"
#include "platform/text.h"
#include "support/core/samples.h"
#include "support/device/modbus_server.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace pelmo::test {

/// A program folder with the Modbus plug-in, whose COM1 leads to the stations 1 and 2.
class LineTest : public testing::Test
{
protected:
    LineTest()
    {
        files.MakeFolder(kProtocolFolder);
        std::filesystem::copy_file(MODBUS_PLUGIN,
                                   files.PathOf(kProtocolFolder, kModbusProtocolDll));
    }

    QTemporaryDir folder;
    ProgramFolder files{folder.path()};
    ModbusServer server{ToPath(folder.filePath("COM1")), {1, 2}};
    Project project = SampleProject();
};

} // namespace pelmo::test
