#pragma once

#include "core/model/project.h"

namespace pelmo {

/// The description, or "screen" and the number for a screen that has none.
std::string ScreenTitle(const ScreenRecord& screen);

/// The project keeps its screens in the order of their making; the user sees them in this one.
std::vector<const ScreenRecord*> ScreensByNumber(const Project& project);

int LowestFreeScreenNumber(const Project& project);

/// Each throws the Error that refuses.
void RequireRoomForScreen(const Project& project);
void RequireScreenNumber(int number);
void RequireShortDescription(std::string_view description);

/// Adds an empty screen, whose 'Up' and 'Down' keys stay on it, and makes it current. Throws an
/// Error for a number that is taken or out of range, a long description or a full project.
void NewScreen(Project& project, int number, std::string description);
/// The same with the elements, the links and the port of the current screen.
void CopyScreen(Project& project, int number, std::string description);

/// Throws the Error that refuses to delete the last screen.
void RequireSpareScreen(const Project& project);
/// Removes the current screen. The next higher one takes over, or else the highest.
void DeleteScreen(Project& project);

} // namespace pelmo
