#pragma once

#include "core/support/surface.h"

#include <QPainterPath>

namespace pelmo {

/// The panel's own pictures are the outlines of their black parts, in a square of this side.
inline constexpr double kSymbolSide = 48;

QPainterPath KeySymbol(PanelKeyCode key, KeyLook look);
/// Points to the right, at the key beside it.
QPainterPath HandSymbol();
QPainterPath LampSymbol(LampShape shape, bool filled);

} // namespace pelmo
