#pragma once

#include "core/model/edit/element_bounds.h"
#include "core/model/element/light_element.h"

namespace pelmo {

/// The width decides, whatever the flag in a file says.
inline bool IsDoubleLight(const CLightElement& light)
{
    return light.GetSize().width == 32;
}

inline void ChangeLightDouble(CLightElement& light, bool doubleSize)
{
    light.SetDouble(doubleSize);
    Resize(light, light.GetNaturalSize());
}

} // namespace pelmo
