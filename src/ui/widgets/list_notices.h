#pragma once

#include "core/device/device_files.h"

#include <QString>

class QWidget;

namespace pelmo {

/// Shows the notices, if any, in one warning box, each followed by the file that it is about.
void ShowListNotices(QWidget* parent, const std::vector<ListNotice>& notices);

/// "The previous address list was kept as ..."
QString ListKeptText(const std::filesystem::path& backup);

} // namespace pelmo
