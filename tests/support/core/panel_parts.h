#pragma once

#include "core/model/element/chart_element.h"
#include "core/model/element/function_key_element.h"
#include "core/model/element/light_element.h"
#include "core/model/element/register_element.h"
#include "core/model/element/text_element.h"
#include "core/model/project.h"

/// Short ways to put together a project that runs on the sample device.
namespace pelmo::test {

/// "M3", "D7", "B100.2" or "DD1", in the group that its letters name.
DeviceBinding Bound(const std::string& element);

/// Keys by their legends: "SET 1 2 ENT".
std::vector<PanelKeyCode> Keys(const std::string& legends);

KeyFunction CoilFunction(const std::string& element, CoilAction action);
KeyFunction SetFunction(const std::string& element, std::uint32_t value);
KeyFunction StepFunction(FunctionKind kind, const std::string& element, std::uint32_t step,
                         std::uint32_t limit);
KeyFunction JumpFunction(int screen);
KeyFunction Locked(KeyFunction function, int keyLevel);

CFunctionKeyElement FunctionKey(PanelKeyCode key, KeyFunction function, Point position = {});
/// Unsigned, with all the digits and the whole range of its width.
CRegisterElement Register(const std::string& element, Point position = {});
CRegisterElement SettableRegister(const std::string& element, Point position = {},
                                  AccessLevel access = {});
CLightElement Light(const std::string& element, Point position = {});
CTextElement Label(const std::string& text, Point position = {});
/// Shows the first text for the value 0, the second for 1, and so on.
CTextElement DynamicText(const std::string& element, const std::vector<std::string>& texts,
                         Point position = {});
/// From 0 to 100.
CChartElement Chart(bool graph, const std::string& element, Point position = {});

/// Alarms on consecutive elements. Each has its element's name as its text.
AlarmSection Alarms(const std::string& firstElement, std::size_t count);

} // namespace pelmo::test
