#pragma once

#include "core/model/project.h"

#include <deque>
#include <functional>

namespace pelmo {

/// Undo covers the screens only, not the device, the tables or the settings. Snapshots share the
/// screens in which they do not differ, so a step takes the memory of only those that it changed.
struct UndoSnapshot
{
    std::vector<std::shared_ptr<ScreenRecord>> screens;
    int curScreen = 1;
};

/// The last states of a project's screens. One of them is the present; those after it were undone.
class UndoHistory
{
public:
    static constexpr std::size_t kMaxSnapshots = 32;

    explicit UndoHistory(const Project& project);

    /// Adds a state and forgets those that were undone.
    void Record(const Project& project);
    /// Corrects the present state's screens after a change that is no step of its own.
    void Amend(const Project& project);
    /// Corrects every screen of every state.
    void AmendAll(const std::function<void(ScreenRecord&)>& amend);

    bool CanUndo() const { return m_present > 0; }
    bool CanRedo() const { return m_present + 1 < m_snapshots.size(); }
    void Undo(Project& project);
    void Redo(Project& project);

private:
    std::deque<UndoSnapshot> m_snapshots;
    std::size_t m_present = 0;
};

} // namespace pelmo
