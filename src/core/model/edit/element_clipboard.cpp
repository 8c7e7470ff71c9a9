/*
 * Copies, cuts and pastes the selected elements of a screen. The clipboard's own elements carry
 * the positions of the latest paste, while a second list keeps the positions at copy time. A paste
 * into the screen used last moves the group one step on from where it is; a paste into another
 * screen starts again from the copied positions.
 */
#include "core/model/edit/element_clipboard.h"

#include "core/model/edit/placement.h"
#include "core/model/edit/selection.h"

#include <algorithm>

namespace pelmo {

namespace {

constexpr int kPasteStep = 8;

/// Only function keys are limited here: the limit on graphs is their tool's.
bool CanPaste(const ElementRef& element, const ElementList& target)
{
    return element->GetKind() != ElementKind::FunctionKey ||
           HasRoomFor(ElementKind::FunctionKey, target);
}

/// The next step along one axis, for a group that lies from `low` to `high`.
int BouncingStep(int low, int high, int limit, bool& backwards)
{
    // With a limit of 100, a forward group from 70 to 95 moves only 5, to touch the edge, and
    // turns; the next step is -8. A backward group at 5 moves -5 and turns forward. A group that
    // fills the whole axis gets 0.
    if (low == 0)
        backwards = false;
    else if (high == limit)
        backwards = true;

    if (!backwards && high < limit) {
        backwards = high + kPasteStep > limit;
        return std::min(kPasteStep, limit - high);
    }
    const int step = backwards ? -std::min(kPasteStep, low) : 0;
    backwards = low >= kPasteStep;
    return step;
}

} // namespace

void ElementClipboard::CopyElements(const ScreenRecord& screen)
{
    *this = {};
    for (const std::size_t i : SelectedIndexes(screen.elements)) {
        m_elements.push_back(screen.elements[i]);
        m_positions.push_back(screen.elements[i]->GetPosition());
    }
    m_lastScreen = screen.number;
}

void ElementClipboard::CutElements(ScreenRecord& screen)
{
    CopyElements(screen);
    DeleteSelectedElements(screen.elements);
    // With no last screen, the first paste after a cut puts the elements back exactly where they
    // were, even on the same screen.
    m_lastScreen.reset();
}

void ElementClipboard::PasteElements(ScreenRecord& screen, const Project& project)
{
    const auto fits = [&](const ElementRef& element) { return CanPaste(element, screen.elements); };
    // When nothing can be pasted, or the clipboard is empty, the screen's selection and the stored
    // positions stay untouched.
    if (std::ranges::none_of(m_elements, fits))
        return;

    if (m_lastScreen == screen.number)
        OffsetPastePositions(screen.elements);
    else
        RestoreClipboardPositions();
    m_lastScreen = screen.number;

    DeselectAll(screen.elements);
    for (const ElementRef& element : m_elements) {
        // Asked again for each element, because every key appended uses up room for the next one.
        if (fits(element))
            AppendElement(screen.elements, element, project);
    }
}

void ElementClipboard::OffsetPastePositions(const ElementList& target)
{
    // Starts inside out, so that the first rectangle replaces all four sides. PasteElements has
    // made sure that at least one element counts.
    Rect box{kPanelWidth, kPanelHeight, 0, 0};
    for (const ElementRef& element : m_elements) {
        if (!CanPaste(element, target))
            continue;
        const Rect rect = element->GetPanelRect();
        box = {std::min(box.left, rect.left), std::min(box.top, rect.top),
               std::max(box.right, rect.right), std::max(box.bottom, rect.bottom)};
    }

    const Point step{BouncingStep(box.left, box.right, kPanelWidth, m_movingLeft),
                     BouncingStep(box.top, box.bottom, kPanelHeight, m_movingUp)};
    for (ElementRef& element : m_elements) {
        if (CanPaste(element, target))
            element->SetPosition(element->GetPosition() + step);
    }
}

void ElementClipboard::RestoreClipboardPositions()
{
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        m_elements[i]->SetPosition(m_positions[i]);
    m_movingLeft = false;
    m_movingUp = false;
}

} // namespace pelmo
