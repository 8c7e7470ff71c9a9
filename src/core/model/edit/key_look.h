#pragma once

#include "core/model/element/function_key_element.h"

namespace pelmo {

// A key that grows is pulled back inside the panel.
void SetKeyHand(CFunctionKeyElement& key, bool hand);
void SetKeyDouble(CFunctionKeyElement& key, bool doubleSize);
/// Hiding also takes off Hand, Double and Reverse.
void SetKeyHide(CFunctionKeyElement& key, bool hide);

} // namespace pelmo
