#pragma once

#include <QPainterPath>
#include <QString>

namespace pelmo {

/// The outline of a character of the panel's font, in a cell that is the unit square. A wide
/// character is one that takes two columns.
QPainterPath CellGlyph(const QString& character, bool wide);

} // namespace pelmo
