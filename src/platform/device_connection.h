#pragma once

#include "core/link/device_link.h"
#include "core/model/project.h"
#include "core/support/file_system.h"
#include "platform/pc_serial_port.h"

namespace pelmo {

/// What opens the link to the project's device: it loads the device's plug-in and opens the PC's
/// port with the panel's COM1 settings, or throws "DLL file error!" or "Open Port Failed!". It
/// keeps no reference to the arguments. The port calls `onPortOpened` whenever it opens.
DeviceLinkOpener MakeDeviceLinkOpener(const FileSystem& files, const Project& project,
                                      int portNumber,
                                      const PcSerialPort::OpenedCallback& onPortOpened = {});

} // namespace pelmo
