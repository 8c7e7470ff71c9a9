#pragma once

#include <QStringList>

namespace pelmo {

inline constexpr int kRecentFileCount = 4;

/// The projects last opened or saved, newest first, as the user's profile keeps them.
QStringList RecentFiles();
void AddRecentFile(const QString& path);
void RemoveRecentFile(const QString& path);

} // namespace pelmo
