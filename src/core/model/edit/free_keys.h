#pragma once

#include "core/model/element/function_key_element.h"
#include "core/model/project.h"

namespace pelmo {

/// The keys that a function key may take among a screen's elements, in the order in which they
/// are offered: not another function key's, not SET beside a settable register, and not ALM in a
/// project with alarms. `key` may be one of `elements`, or about to join them.
std::vector<PanelKeyCode> FreeFunctionKeys(const CFunctionKeyElement& key,
                                           const ElementList& elements, const Project& project);

/// For a placed or pasted function key: unless its own key is free, it gets the first that is.
/// It keeps its own when none is left.
void TakeFreeKey(CFunctionKeyElement& key, const ElementList& elements, const Project& project);

/// The keys that a new chief button may take beside `buttons`, in the order in which they are
/// offered.
std::vector<PanelKeyCode> FreeChiefKeys(const std::vector<ChiefButtonEntry>& buttons,
                                        const Project& project);

/// Whether a function key on any screen, or a chief button, has the key that alarms need.
bool IsAlarmKeyTaken(const Project& project);

} // namespace pelmo
