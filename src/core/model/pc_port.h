#pragma once

#include "core/support/file_system.h"

namespace pelmo {

/// The number n of the PC's serial port "COMn", which "PZ.DAT" keeps beside the program. It is 1
/// when that file is missing or short, or names no port.
int ReadPcPort(const FileSystem& files);
/// Throws an Error.
void WritePcPort(FileSystem& files, int port);

} // namespace pelmo
