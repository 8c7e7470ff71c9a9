#pragma once

#include "core/model/element/register_element.h"

namespace pelmo {

/// The device value that a register's text stands for, on its way back through the indent, the
/// limits and the project scaling. Nothing when that value may not be written.
std::optional<std::uint32_t> EnteredValue(const CRegisterElement& element);

} // namespace pelmo
