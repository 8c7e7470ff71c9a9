#pragma once

#include "core/model/element/screen_element.h"

namespace pelmo {

/// The largest X and Y at which something of this size lies inside the panel; never below 0.
Point MaxPosition(Size size);
/// The nearest position between 0 and that.
Point KeepOnPanel(Point position, Size size);

/// Moves an element that reaches past the right or bottom edge back into the panel.
void PullBack(CScreenElement& element);

/// A larger size is never refused for the position: the element is pulled back instead.
void Resize(CScreenElement& element, Size size);

} // namespace pelmo
