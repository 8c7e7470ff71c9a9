#pragma once

#include "core/model/screen.h"

#include <deque>
#include <functional>

namespace pelmo {

/// Undo covers the screens only, not the device, the tables or the settings.
struct UndoSnapshot
{
    std::vector<ScreenRecord> screens;
    int curScreen = 1;
};

/// The last states of the screens. One of them is the present; those after it were undone.
class UndoHistory
{
public:
    static constexpr std::size_t kMaxSnapshots = 32;

    explicit UndoHistory(UndoSnapshot first) { m_snapshots.push_back(std::move(first)); }

    /// Adds a state and forgets those that were undone.
    void Record(UndoSnapshot snapshot);
    /// Corrects the present state after a change that is no step of its own.
    void Amend(std::vector<ScreenRecord> screens);
    /// Corrects every state.
    void AmendAll(const std::function<void(std::vector<ScreenRecord>&)>& amend);

    bool CanUndo() const { return m_present > 0; }
    bool CanRedo() const { return m_present + 1 < m_snapshots.size(); }
    const UndoSnapshot& Undo() { return m_snapshots.at(--m_present); }
    const UndoSnapshot& Redo() { return m_snapshots.at(++m_present); }

private:
    std::deque<UndoSnapshot> m_snapshots;
    std::size_t m_present = 0;
};

} // namespace pelmo
