#pragma once

#include "core/device/device_files.h"
#include "core/model/document.h"
#include "platform/program_folder.h"
#include "support/core/samples.h"
#include "support/ui/user.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace pelmo::test {

/// A program folder of its own that holds the sample device, and a user to answer.
class ProgramTest : public testing::Test
{
protected:
    ProgramTest()
    {
        files.MakeFolder(kDeviceFolder);
        WriteAddressListFile(files, SampleDevice());
    }

    QTemporaryDir folder;
    ProgramFolder files{folder.path()};
    CRZ42TextDoc document{files};
    User user;
};

/// The same with a new project on that device.
class WindowTest : public ProgramTest
{
protected:
    WindowTest() { document.NewProject(SampleProject()); }
};

} // namespace pelmo::test
