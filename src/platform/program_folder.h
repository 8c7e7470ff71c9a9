/*
 * Gives access to the machine's files, resolving folder names against one base folder and taking
 * complete paths as they come.
 */
#pragma once

#include "core/support/file_system.h"

#include <QDir>

namespace pelmo {

/// The machine's files, seen from the folder that holds the program.
class ProgramFolder : public FileSystem
{
public:
    explicit ProgramFolder(const QString& folder) : m_folder(folder) {}

    const QDir& GetFolder() const { return m_folder; }

    std::filesystem::path PathOf(std::string_view folder, std::string_view name) const override;
    // Leaves out files whose names GBK cannot hold.
    std::vector<std::string> ListFolder(std::string_view folder) const override;
    void MakeFolder(std::string_view folder) override;
    bool Exists(const std::filesystem::path& path) const override;
    // Nothing when the path is not a file, cannot be opened or yields fewer bytes than its size.
    std::optional<Bytes> Read(const std::filesystem::path& path) const override;
    // The old file stays until the new contents are completely written; a failure throws Error.
    void Replace(const std::filesystem::path& path, ByteView contents,
                 std::string_view failure) override;

private:
    QDir Subfolder(std::string_view folder) const;

    QDir m_folder;
};

} // namespace pelmo
