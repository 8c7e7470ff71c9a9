#pragma once

#include "core/model/element/element_ref.h"

#include <optional>

namespace pelmo {

/// Places in an element list, in ascending order.
using ElementIndexes = std::vector<std::size_t>;

inline bool IsSelected(const ElementRef& element)
{
    return element->m_selected;
}

ElementIndexes SelectedIndexes(const ElementList& elements);
std::size_t CountSelectedElements(const ElementList& elements);
void DeselectAll(ElementList& elements);

/// The topmost element at a point of the panel.
std::optional<std::size_t> HitTest(const ElementList& elements, Point point);

struct Selection
{
    ElementIndexes indexes;
    std::optional<std::size_t> active; ///< the element whose pane is shown

    bool operator==(const Selection&) const = default;
};

/// What is selected once the button has gone down at a point. The element there joins or leaves
/// the selection with `toggle`; otherwise it replaces the selection, unless it is part of it.
Selection SelectionAfterPress(const ElementList& elements, Point point, bool toggle);

/// The rubber band between two points, which stops at the panel's edges.
Rect BandBetween(Point from, Point to);
/// The elements that a band covers, but for two pixels at each of their edges.
ElementIndexes ElementsInBand(const ElementList& elements, Rect band);

/// Moves the selected elements as one block, which stops at the panel's edges.
void MoveSelection(ElementList& elements, Point step);

void DeleteSelectedElements(ElementList& elements);

} // namespace pelmo
