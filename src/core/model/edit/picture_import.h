#pragma once

#include "core/support/surface.h"

#include <functional>

namespace pelmo {

/// Reduces an image to black and white. A side that is longer than the panel's is shrunk to it.
Picture ImportPicture(Size size, const std::function<Color(Point)>& colorAt);

} // namespace pelmo
