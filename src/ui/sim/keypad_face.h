#pragma once

#include "core/support/panel_key.h"

#include <QRect>

class QPainter;

namespace pelmo {

// The front of the panel, in the pixels of the keypad window.

inline constexpr QRect kDisplayRect{103, 155, 373, 130};

QRect KeyRect(PanelKeyCode key);
std::optional<PanelKeyCode> KeyAt(QPoint point);

/// Everything but what the display shows.
void DrawKeypadFace(QPainter& painter, std::optional<PanelKeyCode> pressed);

} // namespace pelmo
