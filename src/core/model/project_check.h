#pragma once

#include "core/model/address_check.h"

namespace pelmo {

/// Throws for the first thing that would keep a panel from running the project: an AddressError
/// for a screen, or an Error for a chief button.
void CheckProject(const Project& project);

} // namespace pelmo
