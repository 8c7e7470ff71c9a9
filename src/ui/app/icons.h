#pragma once

#include "core/model/element/screen_element.h"

#include <QIcon>

namespace pelmo {

enum class Icon { Program, New, Open, Save, Undo, Redo };

/// The icons are drawn anew at every size that is asked for, so they are sharp at any scale.
QIcon MakeIcon(Icon icon);
QIcon MakeToolIcon(ElementKind kind);

} // namespace pelmo
