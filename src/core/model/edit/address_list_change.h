#pragma once

#include "core/model/project.h"

namespace pelmo {

/// Gives the project an edited list of its device. A binding follows an element that was only
/// renamed. It keeps the names of one that was deleted, for the address check to report, unless
/// they now stand for a value of another width.
void ReplaceAddressList(Project& project, AddressList list);

/// The same for one screen.
void CarryBindings(ScreenRecord& screen, const AddressList& before, const AddressList& after);

} // namespace pelmo
