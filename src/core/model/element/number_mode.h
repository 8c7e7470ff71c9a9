#pragma once

#include "core/support/number_text.h"

namespace pelmo {

/// A number format as element records hold it: two flags, of which HEX/BCD prevails.
struct NumberMode
{
    bool hex = false;
    bool isSigned = false;

    static NumberMode Of(NumberFormat format)
    {
        return {format == NumberFormat::Hex, format == NumberFormat::Signed};
    }

    NumberFormat Format() const
    {
        if (hex)
            return NumberFormat::Hex;
        return isSigned ? NumberFormat::Signed : NumberFormat::Unsigned;
    }

    bool operator==(const NumberMode&) const = default;
};

} // namespace pelmo
