#pragma once

#include "core/model/project.h"
#include "core/support/bytes.h"

#include <functional>

namespace pelmo {

/// Told how many of the screens are done.
using Progress = std::function<void(int done, int total)>;

/// Gives the address list that is installed for a device, if there is one.
using InstalledList = std::function<std::optional<Bytes>(const BareName& deviceName)>;

struct DecodedProject
{
    Project project; ///< without the device's presets, which have files of their own
    /// The list that goes with the project: its own copy, or the list with the names that had to
    /// be made up. When `listWhole`, the device's address list file should hold it from now on.
    std::optional<Bytes> addressList;
    /// Whether the project was read with its own copy of the list rather than the device's file.
    bool listEmbedded = false;
    /// False when part of the list that the project was read with had to be passed over. Names
    /// that are made up then stay in the project, so that no list is written over, and a damaged
    /// copy of the project's own is embedded anew whatever its "CANEDIT:" says.
    bool listWhole = true;
};

/// Reads a "*.opf" file of versions 1 to 11, or throws an Error.
DecodedProject DecodeProject(ByteView bytes, const InstalledList& installedList,
                             const Progress& progress = {});

/// The project as a version 11 file, which embeds `addressList` when the device asks for that.
/// Throws an Error that names a value which the file cannot hold.
Bytes EncodeProject(const Project& project, ByteView addressList, const Progress& progress = {});

} // namespace pelmo
