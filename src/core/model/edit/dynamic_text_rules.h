#pragma once

#include "core/device/device.h"
#include "core/model/edit/value_rows.h"

namespace pelmo {

inline constexpr std::size_t kMaxDynamicTextRows = 128;

ValueRows GetValueRows(const CTextElement& element);

/// Takes the table after a cell was edited. A changed content makes the element as wide as its
/// longest one. Emptying the last content is refused.
void ChangeValueRows(CTextElement& element, const ValueRows& rows);

/// Takes the texts and their size from the preset of the element's address, if it has one.
void ApplyTextPreset(CTextElement& element, const Device& device);

/// Binds the element and applies the preset. As a bit it keeps two rows, for 0 and for 1.
void ChangeBinding(CTextElement& element, const DeviceBinding& binding, const Device& device);

} // namespace pelmo
