/*
 * Keeps a short list of paths in QSettings; each change reads the list, alters it and writes it
 * back.
 */
#include "ui/app/recent_files.h"

#include <QSettings>

namespace pelmo {

namespace {

constexpr char kKey[] = "RecentFiles";

QStringList RecentFilesWithout(const QString& path)
{
    QStringList files = RecentFiles();
    files.removeAll(path);
    return files;
}

} // namespace

QStringList RecentFiles()
{
    return QSettings().value(kKey).toStringList().mid(0, kRecentFileCount);
}

void AddRecentFile(const QString& path)
{
    // From A, B, C, D, adding C gives C, A, B, D, while adding E drops D.
    const QStringList files = QStringList(path) + RecentFilesWithout(path);
    QSettings().setValue(kKey, files.mid(0, kRecentFileCount));
}

void RemoveRecentFile(const QString& path)
{
    QSettings().setValue(kKey, RecentFilesWithout(path));
}

} // namespace pelmo
