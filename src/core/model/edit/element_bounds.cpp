/*
 * Clamps element positions to the range that an element's current size leaves free on the panel,
 * so the size must be set before the pull back.
 */
#include "core/model/edit/element_bounds.h"

#include <algorithm>

namespace pelmo {

Point MaxPosition(Size size)
{
    // Without the floor at 0, an oversized element would give std::clamp an upper bound below its
    // lower one.
    return {std::max(0, kPanelWidth - size.width), std::max(0, kPanelHeight - size.height)};
}

Point KeepOnPanel(Point position, Size size)
{
    const Point max = MaxPosition(size);
    return {std::clamp(position.x, 0, max.x), std::clamp(position.y, 0, max.y)};
}

void PullBack(CScreenElement& element)
{
    element.SetPosition(KeepOnPanel(element.GetPosition(), element.GetSize()));
}

void Resize(CScreenElement& element, Size size)
{
    element.SetSize(size);
    PullBack(element);
}

} // namespace pelmo
