#include "platform/program_folder.h"

#include "core/support/error.h"
#include "platform/text.h"

#include <QSaveFile>

namespace pelmo {

std::filesystem::path ProgramFolder::PathOf(std::string_view folder, std::string_view name) const
{
    return ToPath(Subfolder(folder).absoluteFilePath(FromGbk(name)));
}

std::vector<std::string> ProgramFolder::ListFolder(std::string_view folder) const
{
    std::vector<std::string> names;
    for (const QString& entry : Subfolder(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (auto name = ToGbk(entry))
            names.push_back(std::move(*name));
    }
    return names;
}

void ProgramFolder::MakeFolder(std::string_view folder)
{
    m_folder.mkdir(FromGbk(folder));
}

std::optional<Bytes> ProgramFolder::Read(const std::filesystem::path& path) const
{
    QFile file(FromPath(path));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Bytes contents(static_cast<std::size_t>(file.size()), '\0');
    if (file.read(contents.data(), std::ssize(contents)) != std::ssize(contents))
        return std::nullopt;
    return contents;
}

void ProgramFolder::Replace(const std::filesystem::path& path, ByteView contents,
                            std::string_view failure)
{
    QSaveFile file(FromPath(path));
    // The flush is ours because commit() does not notice when its own fails.
    if (file.open(QIODevice::WriteOnly) &&
        file.write(contents.data(), std::ssize(contents)) == std::ssize(contents) && file.flush() &&
        file.commit())
        return;
    const auto name = ToGbk(QDir::toNativeSeparators(file.fileName()) + ": ");
    throw Error(failure, name.value_or("") + ToGbk(file.errorString()).value_or(""));
}

QDir ProgramFolder::Subfolder(std::string_view folder) const
{
    return {m_folder.filePath(FromGbk(folder))};
}

} // namespace pelmo
