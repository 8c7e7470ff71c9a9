#pragma once

#include "core/model/element/element_ref.h"

#include <string>

namespace pelmo {

/// The lowest number from 1 that no element of this kind has.
int LowestFreeNumber(const ElementList& elements, ElementKind kind);

/// Old project files hold no element numbers.
bool HasUnnumberedElements(const ElementList& elements);
/// Their numbers continue after the last numbered element of their kind.
void NumberElements(ElementList& elements);

/// How the Screen Data window lists an element: "R_001 D20".
std::string ElementLabel(const CScreenElement& element);

} // namespace pelmo
