#pragma once

#include "core/model/element/text_element.h"

namespace pelmo {

/// The bytes that fill one line of the panel: 24, or 12 at double size.
std::size_t MaxTextBytes(const CTextElement& element);

/// Makes the element as wide as its text or its longest row, and pulls it back into the panel.
void FitWidthToText(CTextElement& element);

/// What does not fit one line is cut off, between two characters.
void ChangeStaticText(CTextElement& element, std::string_view text);

/// Doubles or halves a static or dynamic text. Texts that no longer fit are cut for good.
void ChangeTextDouble(CTextElement& element, bool doubleSize);

} // namespace pelmo
