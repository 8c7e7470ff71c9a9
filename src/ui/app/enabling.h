#pragma once

#include "core/model/document.h"

namespace pelmo {

class CRZ42TextView;

/// What decides whether a command is enabled.
struct FrameState
{
    const CRZ42TextDoc& document;
    const CRZ42TextView& view;
    /// The Alarm List is modeless, and its OK must find the project and the device it began with.
    bool alarmListOpen = false;
};

bool OnUpdateAlwaysEnabled(const FrameState& state);
/// There is a project and it is not being simulated.
bool OnUpdateWorkspaceCommand(const FrameState& state);
/// New and Open.
bool OnUpdateOtherProject(const FrameState& state);
/// File/Device and the address list.
bool OnUpdateDeviceCommand(const FrameState& state);
bool OnUpdateUndo(const FrameState& state);
bool OnUpdateRedo(const FrameState& state);
bool OnUpdateSelectionCommand(const FrameState& state);
bool OnUpdatePasteElem(const FrameState& state);
bool OnUpdateRead(const FrameState& state);
bool OnUpdateSimulate(const FrameState& state);
bool OnUpdateAlarmList(const FrameState& state);
bool OnUpdateCopyRegister(const FrameState& state);
bool OnUpdatePresetCommand(const FrameState& state);

} // namespace pelmo
