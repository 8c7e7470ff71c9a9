#include "ui/app/command_table.h"

#include <QWidget>

namespace pelmo {

QAction* CommandTable::Add(QWidget* place, Command command, const QKeySequence& shortcut,
                           const QIcon& icon)
{
    QAction* action = place->addAction(icon, command.text, shortcut);
    action->setObjectName(command.name);
    action->setCheckable(command.checked != nullptr);
    // A click flips the check mark even when the command then fails or is cancelled.
    QObject::connect(action, &QAction::triggered, action, [this, run = command.run] {
        run();
        Update();
    });
    m_entries.emplace_back(action, std::move(command));
    return action;
}

void CommandTable::Update()
{
    for (const auto& [action, command] : m_entries) {
        action->setEnabled(command.enabled(m_state));
        if (command.checked)
            action->setChecked(command.checked());
    }
}

} // namespace pelmo
