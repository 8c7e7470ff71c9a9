#pragma once

#include "core/support/picture.h"

#include <QString>

namespace pelmo {

/// A "*.bmp" file as a picture for the panel. Throws an Error when it cannot be read as one.
Picture LoadBitmapFile(const QString& path);

} // namespace pelmo
