#pragma once

#include "core/device/device_files.h"
#include "core/model/document.h"
#include "platform/program_folder.h"
#include "support/core/samples.h"
#include "support/ui/user.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace pelmo::test {

/// A new project on the sample device, in a program folder of its own, and a user to answer.
class WindowTest : public testing::Test
{
protected:
    WindowTest()
    {
        files.MakeFolder(kDeviceFolder);
        WriteAddressListFile(files, SampleDevice());
        document.NewProject(SampleProject());
    }

    QTemporaryDir folder;
    ProgramFolder files{folder.path()};
    CRZ42TextDoc document{files};
    User user;
};

} // namespace pelmo::test
