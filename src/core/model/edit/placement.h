#pragma once

#include "core/model/project.h"

namespace pelmo {

/// What the next click on the canvas places.
struct ElementTool
{
    ElementKind kind = ElementKind::Light;
    Picture picture; ///< the Bitmap tool's, no larger than the panel
};

/// A screen takes 24 function keys and 10 graphs.
bool HasRoomFor(ElementKind kind, const ElementList& elements);

/// Where a click at this point puts the tool's element: there, or as near as it fits.
Rect PlacementRect(const ElementTool& tool, Point point);

/// Puts a new element on top as the only selected one. It is bound to the first address that
/// suits it, and takes that address's preset.
void PlaceElement(ElementList& elements, const ElementTool& tool, Point point,
                  const Project& project);

/// Puts an element on top, selected, with a free number and, for a function key, a free key.
void AppendElement(ElementList& elements, ElementRef element, const Project& project);

} // namespace pelmo
