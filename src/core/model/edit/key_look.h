#pragma once

#include "core/model/element/function_key_element.h"

namespace pelmo {

// A key that grows is pulled back inside the panel.
void ChangeKeyHand(CFunctionKeyElement& key, bool hand);
void ChangeKeyDouble(CFunctionKeyElement& key, bool doubleSize);
/// Hiding also takes off Hand, Double and Reverse.
void ChangeKeyHide(CFunctionKeyElement& key, bool hide);

} // namespace pelmo
