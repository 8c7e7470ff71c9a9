#pragma once

#include <QString>

#include <utility>
#include <vector>

class QWidget;

namespace pelmo {

/// A label and its field. One without a label takes the whole row.
using FormRow = std::pair<QString, QWidget*>;

/// The rows that say where a device value lies, with the box "Port" beside them.
QWidget* BesidePort(const std::vector<FormRow>& rows, QWidget* port);

} // namespace pelmo
