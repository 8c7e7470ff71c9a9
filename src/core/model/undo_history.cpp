#include "core/model/undo_history.h"

namespace pelmo {

void UndoHistory::Record(UndoSnapshot snapshot)
{
    m_snapshots.resize(m_present + 1);
    if (m_snapshots.size() == kMaxSnapshots)
        m_snapshots.pop_front();
    m_snapshots.push_back(std::move(snapshot));
    m_present = m_snapshots.size() - 1;
}

void UndoHistory::Amend(std::vector<ScreenRecord> screens)
{
    m_snapshots[m_present].screens = std::move(screens);
}

void UndoHistory::AmendAll(const std::function<void(std::vector<ScreenRecord>&)>& amend)
{
    for (UndoSnapshot& snapshot : m_snapshots)
        amend(snapshot.screens);
}

} // namespace pelmo
