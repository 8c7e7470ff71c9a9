#include "core/sim/step_rule.h"

namespace pelmo {

std::optional<std::uint32_t> SteppedValue(const KeyFunction& function, std::uint32_t current)
{
    const NumberType type = function.GetNumberType();
    const bool increase = function.kind == FunctionKind::Increase;
    const std::int64_t step = type.Value(function.stepValue);
    const std::int64_t limit = type.Value(function.limitValue);
    const std::int64_t next = type.Value(current) + (increase ? step : -step);

    const bool inRange =
        increase ? next >= type.Min() && next <= limit : next >= limit && next <= type.Max();
    // With zero between them the value may only approach the limit, or stay if it has 32 bits.
    const bool strays = (next < 0) != (limit < 0) && (type.wide ? step < 0 : step <= 0);
    if (!inRange || strays)
        return std::nullopt;
    return static_cast<std::uint32_t>(next);
}

} // namespace pelmo
