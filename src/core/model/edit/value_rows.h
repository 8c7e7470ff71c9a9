#pragma once

#include "core/model/element/text_element.h"

namespace pelmo {

/// The VALUE / CONTENT table of a dynamic text or of a preset. It has any number of rows; those
/// behind the items are empty.
struct ValueRows
{
    /// A bit has two rows, whose values are given.
    static constexpr std::size_t kBitRows = 2;

    std::vector<DynamicTextItem> items;
    bool bit = false;

    /// An empty row of a bit already shows the value that its content will get.
    DynamicTextItem At(std::size_t row) const;

    bool IsRepeated(std::size_t row) const;
    bool HasRepeatedValue() const;

    /// A repeated value has to be changed before anything else, and a content needs a value.
    bool CanEditValue(std::size_t row) const;
    bool CanEditContent(std::size_t row) const;

    /// A row that has a content keeps its value rather than have none.
    void SetValue(std::size_t row, std::optional<std::uint16_t> value);
    void SetContent(std::size_t row, std::string content);

    bool operator==(const ValueRows&) const = default;
};

} // namespace pelmo
