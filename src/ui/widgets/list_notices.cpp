/*
 * Turns notices and a backup's path into text for the user, with GBK converted and the platform's
 * own path separators.
 */
#include "ui/widgets/list_notices.h"

#include "platform/text.h"
#include "ui/widgets/message_box.h"

#include <QDir>

namespace pelmo {

namespace {

QString NativePath(const std::filesystem::path& path)
{
    return QDir::toNativeSeparators(FromPath(path));
}

} // namespace

void ShowListNotices(QWidget* parent, const std::vector<ListNotice>& notices)
{
    QStringList texts;
    for (const auto& [message, file] : notices)
        texts.append(FromGbk(message) + "\n" + NativePath(file));
    // Two notices share one box with a blank line between them, and none open no box.
    if (!texts.isEmpty())
        Ask(parent, texts.join("\n\n"), QMessageBox::Ok, QMessageBox::Warning);
}

QString ListKeptText(const std::filesystem::path& backup)
{
    return QString("The previous address list was kept as %1").arg(NativePath(backup));
}

} // namespace pelmo
