#include "platform/text.h"

#include "core/support/gbk.h"

#include <QTextCodec>

#include <algorithm>

namespace pelmo {

namespace {

const QTextCodec& Gbk()
{
    static const QTextCodec* codec = QTextCodec::codecForName("GBK");
    return *codec;
}

bool IsAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

} // namespace

QString FromGbk(std::string_view text)
{
    if (IsAscii(text))
        return QString::fromLatin1(text.data(), std::ssize(text));

    // Character by character, so that the trail byte of an unassigned pair never comes out as
    // ASCII, and a stray lead byte never swallows what follows it.
    QString result;
    while (!text.empty()) {
        const std::size_t size = GbkCharacterSize(text);
        const QString character = Gbk().toUnicode(text.data(), static_cast<int>(size));
        result += character.size() == 1 ? character.front() : QChar(QChar::ReplacementCharacter);
        text.remove_prefix(size);
    }
    return result;
}

std::optional<std::string> ToGbk(const QString& text)
{
    std::string bytes = Gbk().fromUnicode(text).toStdString();
    if (FromGbk(bytes) != text)
        return std::nullopt;
    return bytes;
}

QString FromPath(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

std::filesystem::path ToPath(const QString& path)
{
    return path.toStdU16String();
}

} // namespace pelmo
