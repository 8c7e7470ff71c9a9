/*
 * Changes which elements cover others by reordering the list, whose start is the back and whose
 * end is the front. Moves to the front run the same algorithms over reverse iterators.
 */
#include "core/model/edit/z_order.h"

#include "core/model/edit/selection.h"

#include <algorithm>

namespace pelmo {

namespace {

template <class Iterator>
void MoveOneTowards(Iterator first, Iterator last)
{
    if (first == last || IsSelected(*first))
        return;
    // The element before the current one is never selected here, so selected ones do not overtake
    // each other: x, s1, s2 becomes s1, x, s2 and then s1, s2, x.
    for (Iterator element = first + 1; element != last; ++element) {
        if (IsSelected(*element))
            std::iter_swap(element, element - 1);
    }
}

} // namespace

void SendToBack(ElementList& elements)
{
    std::stable_partition(elements.begin(), elements.end(), IsSelected);
}

void BringToFront(ElementList& elements)
{
    if (!elements.empty() && !IsSelected(elements.back()))
        std::stable_partition(elements.rbegin(), elements.rend(), IsSelected);
}

void MoveDownOneFloor(ElementList& elements)
{
    MoveOneTowards(elements.begin(), elements.end());
}

void MoveUpOneFloor(ElementList& elements)
{
    MoveOneTowards(elements.rbegin(), elements.rend());
}

} // namespace pelmo
