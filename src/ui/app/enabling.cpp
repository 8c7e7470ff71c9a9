/*
 * Answers whether a command is enabled by reading the view, the document and the alarm list flag.
 * The functions change nothing, so they can be asked again after any command.
 */
#include "ui/app/enabling.h"

#include "core/model/edit/free_keys.h"
#include "ui/workspace/view.h"

namespace pelmo {

bool OnUpdateAlwaysEnabled(const FrameState&)
{
    return true;
}

bool OnUpdateWorkspaceCommand(const FrameState& state)
{
    return state.view.CanEdit();
}

// Does not ask CanEdit, so it also holds when there is no project yet.
bool OnUpdateOtherProject(const FrameState& state)
{
    return !state.view.IsSimulating() && !state.alarmListOpen;
}

bool OnUpdateDeviceCommand(const FrameState& state)
{
    return state.view.CanEdit() && !state.alarmListOpen;
}

bool OnUpdateUndo(const FrameState& state)
{
    return state.view.CanEdit() && state.document.CanUndo();
}

bool OnUpdateRedo(const FrameState& state)
{
    return state.view.CanEdit() && state.document.CanRedo();
}

bool OnUpdateSelectionCommand(const FrameState& state)
{
    return state.view.CanEditSelection();
}

bool OnUpdatePasteElem(const FrameState& state)
{
    return state.view.CanPaste();
}

// An open alarm list does not matter here, nor does a missing project.
bool OnUpdateRead(const FrameState& state)
{
    return !state.view.IsSimulating();
}

// Does not look at IsSimulating, so a running simulation does not disable the command by itself.
bool OnUpdateSimulate(const FrameState& state)
{
    return state.document.IsDeviceChosen() && !state.alarmListOpen;
}

// Builds on the preset test, so a change there changes this one as well.
bool OnUpdateAlarmList(const FrameState& state)
{
    return OnUpdatePresetCommand(state) && !state.alarmListOpen &&
           !IsAlarmKeyTaken(state.document.GetProject());
}

bool OnUpdateCopyRegister(const FrameState& state)
{
    return state.view.CanEdit() &&
           state.document.GetDevice().m_protocolDll.Text() == kModbusProtocolDll;
}

// A device without a name counts as none.
bool OnUpdatePresetCommand(const FrameState& state)
{
    return state.view.CanEdit() && !state.document.GetDevice().m_deviceName.IsEmpty();
}

} // namespace pelmo
