/*
 * Converts a pair of limits through their 64-bit numeric values, then moves limits that stand at
 * the ends of endsOf out to the ends of the new type.
 */
#include "core/device/value_range.h"

namespace pelmo {

RangeConversion RangeConversion::Reformat(NumberType from, NumberFormat format, Stretch stretch)
{
    return {.from = from, .to = {format, from.wide}, .endsOf = from, .stretch = stretch};
}

RangeConversion RangeConversion::Resize(NumberType from, bool wide, Stretch stretch)
{
    return {.from = from,
            .to = {from.format, wide},
            .endsOf = {from.format, false},
            .stretch = stretch};
}

ValueRange RangeConversion::Apply(ValueRange range) const
{
    const std::int64_t lower = from.Value(range.lower);
    const std::int64_t upper = from.Value(range.upper);
    ValueRange converted{to.Clamp(lower), to.Clamp(upper)};

    // Widening 0 to 65535 unsigned gives an upper limit of 4294967295; with a lower limit of 10 it
    // stays 65535, unless the stretch is Upper or BothEnds.
    const bool heldByLower = (stretch == Stretch::UpperIfLowerIsZero && converted.lower != 0) ||
                             (stretch == Stretch::UpperIfLowerWasZero && lower != 0);
    if (upper == endsOf.Max() && !heldByLower)
        converted.upper = to.Clamp(to.Max());
    if (lower == endsOf.Min() && stretch == Stretch::BothEnds)
        converted.lower = to.Clamp(to.Min());
    return converted;
}

} // namespace pelmo
