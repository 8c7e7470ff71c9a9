#pragma once

#include "core/model/element/element_ref.h"

namespace pelmo {

// These move the selected elements, which keep their order among themselves.

void SendToBack(ElementList& elements);
/// Does nothing while the topmost element is selected.
void BringToFront(ElementList& elements);
/// Does nothing while the lowest element is selected.
void MoveDownOneFloor(ElementList& elements);
/// Does nothing while the topmost element is selected.
void MoveUpOneFloor(ElementList& elements);

} // namespace pelmo
