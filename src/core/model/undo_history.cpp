/*
 * Keeps snapshots of a project's screens and an index to the present one. Recording compares
 * screens by value with that snapshot and reuses the pointers of equal ones, so one record may
 * belong to several snapshots. Undo and redo move the index, then copy the snapshot found there
 * into the project.
 */
#include "core/model/undo_history.h"

#include <algorithm>
#include <set>

namespace pelmo {

namespace {

/// Copies only the screens that the earlier snapshot does not hold.
UndoSnapshot TakeSnapshot(const Project& project, const UndoSnapshot& earlier)
{
    UndoSnapshot snapshot{.curScreen = project.m_curScreen};
    for (const ScreenRecord& screen : project.m_screens) {
        const auto same = std::ranges::find_if(earlier.screens,
                                               [&](const auto& held) { return *held == screen; });
        snapshot.screens.push_back(
            same != earlier.screens.end() ? *same : std::make_shared<ScreenRecord>(screen));
    }
    return snapshot;
}

void Restore(const UndoSnapshot& snapshot, Project& project)
{
    project.m_screens.resize(snapshot.screens.size());
    for (std::size_t i = 0; i < snapshot.screens.size(); ++i) {
        // Comparing is far cheaper than copying.
        if (project.m_screens[i] != *snapshot.screens[i])
            project.m_screens[i] = *snapshot.screens[i];
    }
    project.m_curScreen = snapshot.curScreen;
}

} // namespace

UndoHistory::UndoHistory(const Project& project) : m_snapshots{TakeSnapshot(project, {})} {}

void UndoHistory::Record(const Project& project)
{
    // With index 2 present among five states, three stay and the new one lands at index 3.
    m_snapshots.resize(m_present + 1);
    m_snapshots.push_back(TakeSnapshot(project, m_snapshots.back()));
    // The 33rd state pushes out the oldest, which leaves at most 31 steps to undo.
    if (m_snapshots.size() > kMaxSnapshots)
        m_snapshots.pop_front();
    m_present = m_snapshots.size() - 1;
}

void UndoHistory::Amend(const Project& project)
{
    UndoSnapshot& present = m_snapshots[m_present];
    // Changed screens get new records, so older snapshots keep theirs; curScreen stays as
    // recorded.
    present.screens = TakeSnapshot(project, present).screens;
}

void UndoHistory::AmendAll(const std::function<void(ScreenRecord&)>& amend)
{
    std::set<const ScreenRecord*> amended;
    for (const UndoSnapshot& snapshot : m_snapshots) {
        for (const auto& screen : snapshot.screens) {
            // A shared record is amended once, or a relative change would add up.
            if (amended.insert(screen.get()).second)
                amend(*screen);
        }
    }
}

void UndoHistory::Undo(Project& project)
{
    Restore(m_snapshots.at(--m_present), project);
}

void UndoHistory::Redo(Project& project)
{
    Restore(m_snapshots.at(++m_present), project);
}

} // namespace pelmo
