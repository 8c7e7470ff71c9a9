#pragma once

#include "core/support/number_text.h"

namespace pelmo {

/// A pair of limits, or a chart's zero and full value.
struct ValueRange
{
    std::uint32_t lower = 0;
    std::uint32_t upper = 0;

    bool operator==(const ValueRange&) const = default;
};

/// A limit that stands at the very end of a type means "no limit", and may move out to the end of
/// the next type. This says which limits do.
enum class Stretch { Upper, UpperIfLowerIsZero, UpperIfLowerWasZero, BothEnds };

/// Carries ranges over from one number type to another.
struct RangeConversion
{
    NumberType from;
    NumberType to;
    /// The type whose ends are stretched.
    NumberType endsOf;
    Stretch stretch = Stretch::Upper;

    /// To another format of the same size.
    static RangeConversion Reformat(NumberType from, NumberFormat format, Stretch stretch);
    /// To another size of the same format. It is always the ends of 16 bits that are stretched.
    static RangeConversion Resize(NumberType from, bool wide, Stretch stretch);

    /// A limit that is not stretched keeps its number, or takes the nearest one that fits.
    ValueRange Apply(ValueRange range) const;
};

} // namespace pelmo
