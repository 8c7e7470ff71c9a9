#pragma once

#include "core/support/bytes.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace pelmo {

/// The files that the core asks of the machine. Folders are those beside the program, such as
/// "Device"; file names are GBK.
class FileSystem
{
public:
    virtual ~FileSystem() = default;

    virtual std::filesystem::path PathOf(std::string_view folder, std::string_view name) const = 0;
    virtual std::vector<std::string> ListFolder(std::string_view folder) const = 0;
    /// A failure shows when a file is put into the folder.
    virtual void MakeFolder(std::string_view folder) = 0;

    /// Whether anything, readable or not, has the path.
    virtual bool Exists(const std::filesystem::path& path) const = 0;
    /// The whole file, or nothing when it cannot be read.
    virtual std::optional<Bytes> Read(const std::filesystem::path& path) const = 0;
    /// Replaces the file in one step, or leaves it as it was and throws an Error that begins
    /// with `failure`.
    virtual void Replace(const std::filesystem::path& path, ByteView contents,
                         std::string_view failure) = 0;
};

} // namespace pelmo
