#pragma once

#include "core/model/project.h"

namespace pelmo {

/// Holds copies of elements. Pasted into the same screen again and again, they land 8 pixels
/// further each time and bounce off the panel's edges.
class ElementClipboard
{
public:
    bool IsEmpty() const { return m_elements.empty(); }

    /// Both replace the contents with the selected elements, even with none.
    void CopyElements(const ScreenRecord& screen);
    void CutElements(ScreenRecord& screen);
    /// The copies become the selection. Function keys that the screen has no room for are left out.
    void PasteElements(ScreenRecord& screen, const Project& project);

private:
    void OffsetPastePositions(const ElementList& target);
    void RestoreClipboardPositions();

    ElementList m_elements;         ///< where they were pasted last
    std::vector<Point> m_positions; ///< where they were copied
    /// The screen that has the elements at their present positions; none after a cut.
    std::optional<int> m_lastScreen;
    bool m_movingLeft = false;
    bool m_movingUp = false;
};

} // namespace pelmo
