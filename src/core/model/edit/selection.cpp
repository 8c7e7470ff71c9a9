/*
 * Works out which elements of a list are selected, hit by a point or covered by a band, and moves
 * or deletes the selected ones. The queries share IndexesWhere, whose results ascend, so the last
 * hit is the topmost element. SelectionAfterPress only computes a result; the m_selected flags
 * stay as they are.
 */
#include "core/model/edit/selection.h"

#include "core/model/edit/element_bounds.h"

#include <algorithm>

namespace pelmo {

namespace {

template <class Predicate>
ElementIndexes IndexesWhere(const ElementList& elements, Predicate holds)
{
    ElementIndexes indexes;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (holds(elements[i]))
            indexes.push_back(i);
    }
    return indexes;
}

ElementIndexes ElementsAt(const ElementList& elements, Point point)
{
    return IndexesWhere(elements, [&](const ElementRef& element) {
        return element->GetPanelRect().Contains(point);
    });
}

} // namespace

ElementIndexes SelectedIndexes(const ElementList& elements)
{
    return IndexesWhere(elements, IsSelected);
}

std::size_t CountSelectedElements(const ElementList& elements)
{
    return std::ranges::count_if(elements, IsSelected);
}

void DeselectAll(ElementList& elements)
{
    for (ElementRef& element : elements)
        element->m_selected = false;
}

std::optional<std::size_t> HitTest(const ElementList& elements, Point point)
{
    const ElementIndexes hits = ElementsAt(elements, point);
    return hits.empty() ? std::nullopt : std::optional(hits.back());
}

Selection SelectionAfterPress(const ElementList& elements, Point point, bool toggle)
{
    // A press on an empty spot gives an empty selection, even with toggle.
    const ElementIndexes hits = ElementsAt(elements, point);
    if (hits.empty())
        return {};
    const ElementRef& hit = elements[hits.back()];

    Selection selection;
    // With toggle, the hit element flips and the others keep their state. Without it, the hit
    // element is always in, and the others stay only if it was already selected.
    selection.indexes = IndexesWhere(elements, [&](const ElementRef& element) {
        if (&element == &hit)
            return !toggle || !IsSelected(hit);
        return IsSelected(element) && (toggle || IsSelected(hit));
    });
    // The active element is the lowest one under the point that is selected: hits 1 and 4, both
    // selected, give 1. If none is, a sole remaining element becomes active; otherwise there is no
    // active one.
    if (const auto lowest = std::ranges::find_first_of(hits, selection.indexes);
        lowest != hits.end())
        selection.active = *lowest;
    else if (selection.indexes.size() == 1)
        selection.active = selection.indexes.front();
    return selection;
}

Rect BandBetween(Point from, Point to)
{
    const Point a = KeepOnPanel(from, {1, 1});
    const Point b = KeepOnPanel(to, {1, 1});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

ElementIndexes ElementsInBand(const ElementList& elements, Rect band)
{
    constexpr int kSlack = 2;
    return IndexesWhere(elements, [&](const ElementRef& element) {
        const Rect rect = element->GetPanelRect();
        return band.Contains({rect.left + kSlack, rect.top + kSlack}) &&
               band.Contains({rect.right - kSlack, rect.bottom - kSlack});
    });
}

void MoveSelection(ElementList& elements, Point step)
{
    // Captures step by reference, so each call sees the step as narrowed so far.
    const auto destination = [&step](const ElementRef& element) {
        return KeepOnPanel(element->GetPosition() + step, element->GetSize());
    };
    // The first pass shortens the step to what every selected element can make, and only the
    // second moves them. If one can go 4 of 10 pixels, all go 4; moving in a single pass would
    // pull the block apart.
    const ElementIndexes selected = SelectedIndexes(elements);
    for (const std::size_t i : selected)
        step = destination(elements[i]) - elements[i]->GetPosition();
    for (const std::size_t i : selected)
        elements[i]->SetPosition(destination(elements[i]));
}

void DeleteSelectedElements(ElementList& elements)
{
    std::erase_if(elements, IsSelected);
}

} // namespace pelmo
