#pragma once

#include "core/model/element/key_function.h"

namespace pelmo {

/// What an Increase or Degression key makes of the device's value. Nothing when the result would
/// pass the key's limit or wrap around.
std::optional<std::uint32_t> SteppedValue(const KeyFunction& function, std::uint32_t current);

} // namespace pelmo
