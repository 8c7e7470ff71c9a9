#pragma once

#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pelmo {

/// Project text is GBK; it becomes Unicode only at the window and in file names.
QString FromGbk(std::string_view text);
/// Nothing when the text holds a character that GBK cannot.
std::optional<std::string> ToGbk(const QString& text);

QString FromPath(const std::filesystem::path& path);
std::filesystem::path ToPath(const QString& path);

} // namespace pelmo
