#pragma once

#include "core/model/project.h"

namespace pelmo {

/// The chief buttons while they are being edited, and which of them is the current one.
class ChiefButtonList
{
public:
    /// Starts on the button that was edited last, or on the first if that one is gone.
    explicit ChiefButtonList(const Project& project);

    const std::vector<ChiefButtonEntry>& GetButtons() const { return m_buttons; }
    bool IsEmpty() const { return m_buttons.empty(); }
    bool IsFull() const { return m_buttons.size() >= ChiefButtonEntry::kMaxCount; }

    std::size_t GetIndex() const { return m_index; }
    void Select(std::size_t index) { m_index = index; }
    /// Not for an empty list.
    ChiefButtonEntry& GetCurrent() { return m_buttons.at(m_index); }

    /// The new button becomes the current one.
    void Append(ChiefButtonEntry button);
    /// The next button becomes the current one, or else the last. Not for an empty list.
    void DeleteCurrent();

    void StoreIn(Project& project) const;

private:
    std::vector<ChiefButtonEntry> m_buttons;
    std::size_t m_index;
};

/// Sets the device's first coil, on the project's default station and port.
ChiefButtonEntry NewChiefButton(PanelKeyCode key, const Project& project);

} // namespace pelmo
