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

bool ProgramFolder::Exists(const std::filesystem::path& path) const
{
    // A link that leads nowhere is something too.
    const QFileInfo file(FromPath(path));
    return file.exists() || file.isSymLink();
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

namespace {

/// A write that the disk takes only in part gives no reason, so the rest is written again until
/// a write takes nothing and says why.
bool WriteAll(QSaveFile& file, ByteView contents)
{
    while (!contents.empty()) {
        const qint64 written = file.write(contents.data(), std::ssize(contents));
        if (written <= 0)
            return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

void ProgramFolder::Replace(const std::filesystem::path& path, ByteView contents,
                            std::string_view failure)
{
    QSaveFile file(FromPath(path));
    // Unbuffered, because neither a flush nor commit() gives the reason of a write in part.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAll(file, contents) &&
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
