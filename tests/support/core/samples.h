#pragma once

#include "core/model/project.h"

#include <functional>

namespace pelmo::test {

/// The Modbus device "Plc", with these groups in this order:
///   "M"  coils M0..M63 at 0..63
///   "D"  words D0..D63 at 0..63, written with 06H
///   "B"  bits B100.0..B101.15 inside the registers 100 and 101
///   "DD" double words DD0..DD7 at 200, 202, ...
Device SampleDevice();

/// One empty screen on the sample device.
Project SampleProject();

/// "01 FF" as two bytes. Anything between single quotes is taken as text.
Bytes Hex(std::string_view text);

/// The text of the Error that the action throws, or "no error".
std::string ErrorOf(const std::function<void()>& action);

} // namespace pelmo::test
