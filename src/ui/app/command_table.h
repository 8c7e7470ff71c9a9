#pragma once

#include "ui/app/enabling.h"

#include <QAction>

namespace pelmo {

/// One item of a menu or the toolbar.
struct Command
{
    QString name; ///< the action's object name
    QString text;
    std::function<void()> run;
    std::function<bool(const FrameState&)> enabled = OnUpdateWorkspaceCommand;
    /// Given for a command that carries a check mark.
    std::function<bool()> checked;
};

/// Turns commands into actions, and keeps those in step with the state of the frame.
class CommandTable
{
public:
    explicit CommandTable(const FrameState& state) : m_state(state) {}

    /// Appends an action to a menu or a toolbar, which owns it.
    QAction* Add(QWidget* place, Command command, const QKeySequence& shortcut = {},
                 const QIcon& icon = {});
    void Update();

private:
    const FrameState& m_state;
    std::vector<std::pair<QAction*, Command>> m_entries;
};

} // namespace pelmo
