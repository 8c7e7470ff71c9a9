#pragma once

#include "core/model/edit/placement.h"

#include <ostream>

namespace pelmo {

inline void PrintTo(Point point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

} // namespace pelmo

namespace pelmo::test {

/// Places an element on the current screen, as a click with its tool does.
inline ElementRef& Place(Project& project, ElementKind kind, Point point = {})
{
    ElementList& elements = project.GetCurScreen().elements;
    PlaceElement(elements, {kind, Picture({32, 16})}, point, project);
    return elements.back();
}

inline std::vector<Point> PositionsOf(const ElementList& elements)
{
    std::vector<Point> positions;
    for (const ElementRef& element : elements)
        positions.push_back(element->GetPosition());
    return positions;
}

} // namespace pelmo::test
