/*
 * Changes how a function key looks and then refits it, flags first, because the natural size is
 * asked for only after they are set.
 */
#include "core/model/edit/key_look.h"

#include "core/model/edit/element_bounds.h"

namespace pelmo {

void ChangeKeyHand(CFunctionKeyElement& key, bool hand)
{
    key.SetHand(hand);
    Resize(key, key.GetNaturalSize());
}

void ChangeKeyDouble(CFunctionKeyElement& key, bool doubleSize)
{
    key.SetDouble(doubleSize);
    Resize(key, key.GetNaturalSize());
}

void ChangeKeyHide(CFunctionKeyElement& key, bool hide)
{
    key.SetHide(hide);
    // Showing a key again does not bring back the flags that hiding took off.
    if (!hide)
        return;
    key.SetHand(false);
    key.SetDouble(false);
    key.SetReverse(false);
    Resize(key, key.GetNaturalSize());
}

} // namespace pelmo
