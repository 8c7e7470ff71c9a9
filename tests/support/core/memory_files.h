/*
 * Keeps a whole file system in public containers, so that a test can put files in contents
 * beforehand, look at them afterwards, and make reads or writes fail by path.
 */
#pragma once

#include "core/support/error.h"
#include "core/support/file_system.h"

#include <map>
#include <set>

namespace pelmo::test {

/// Files that live in a map, under paths such as "Device/PlcCommunication.add".
class MemoryFiles : public FileSystem
{
public:
    std::filesystem::path PathOf(std::string_view folder, std::string_view name) const override
    {
        return std::string(folder) + "/" + std::string(name);
    }

    std::vector<std::string> ListFolder(std::string_view folder) const override
    {
        std::vector<std::string> names;
        for (const auto& [path, bytes] : contents) {
            // The slash keeps "Device" from matching "Devices/x". Of "Device/a.add" the first 7
            // characters are cut off, and the map yields the names in sorted order.
            if (path.starts_with(std::string(folder) + "/"))
                names.push_back(path.substr(folder.size() + 1));
        }
        return names;
    }

    // A folder exists only as the front part of a path.
    void MakeFolder(std::string_view) override {}

    bool Exists(const std::filesystem::path& path) const override
    {
        return contents.contains(path.string());
    }

    std::optional<Bytes> Read(const std::filesystem::path& path) const override
    {
        // Asked first, because such a file may well be in contents, where Exists() finds it.
        if (unreadable.contains(path.string()))
            return std::nullopt;
        const auto file = contents.find(path.string());
        return file == contents.end() ? std::nullopt : std::optional(file->second);
    }

    void Replace(const std::filesystem::path& path, ByteView bytes,
                 std::string_view failure) override
    {
        // Thrown before anything changes, so the old bytes stay.
        if (readOnly || locked.contains(path.string()))
            throw Error(failure);
        contents[path.string()] = bytes;
        // The new contents can be read even where the old could not.
        unreadable.erase(path.string());
    }

    std::map<std::string, Bytes> contents;
    /// Files that are there but cannot be read.
    std::set<std::string> unreadable;
    /// Files that cannot be written, or none at all.
    std::set<std::string> locked;
    bool readOnly = false;
};

} // namespace pelmo::test
