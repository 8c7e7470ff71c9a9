#include "core/model/edit/element_bounds.h"

#include <algorithm>

namespace pelmo {

Point MaxPosition(Size size)
{
    return {std::max(0, kPanelWidth - size.width), std::max(0, kPanelHeight - size.height)};
}

void PullBack(CScreenElement& element)
{
    const Point position = element.GetPosition();
    const Point max = MaxPosition(element.GetSize());
    element.SetPosition({std::min(position.x, max.x), std::min(position.y, max.y)});
}

void Resize(CScreenElement& element, Size size)
{
    element.SetSize(size);
    PullBack(element);
}

} // namespace pelmo
