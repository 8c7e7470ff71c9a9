/*
 * Builds key functions, screen elements and alarm sections for tests from short names. Bound()
 * turns a name into a binding, and Placed() gives an element its natural size, so it is called
 * once the contents are set. Charts get a fixed size instead.
 */
#include "support/core/panel_parts.h"

#include "support/core/samples.h"

#include <algorithm>
#include <sstream>

namespace pelmo::test {

namespace {

template <class Element>
Element Placed(Element element, Point position)
{
    element.SetPosition(position);
    element.SetSize(element.GetNaturalSize());
    return element;
}

} // namespace

DeviceBinding Bound(const std::string& element)
{
    // The letters before the first digit name the group: "B100.2" gives "B", a bit; "D7" gives
    // "D", a word; "DD1" gives "DD", a double word. Any group that does not start with D is taken
    // as bits.
    const std::string group = element.substr(0, element.find_first_of("0123456789"));
    const ElementWidth wordWidth = group == "DD" ? ElementWidth::Dword : ElementWidth::Word;
    return {group.starts_with('D') ? wordWidth : ElementWidth::Bit, group, element};
}

std::vector<PanelKeyCode> Keys(const std::string& legends)
{
    std::vector<PanelKeyCode> keys;
    std::istringstream words(legends);
    // Splits at white space, so an empty string gives no keys. An unknown legend throws, since
    // skipping it would change the sequence unnoticed.
    for (std::string legend; words >> legend;) {
        const auto all = PanelKeys();
        const auto key = std::ranges::find(all, legend, &PanelKey::legend);
        if (key == all.end())
            throw std::invalid_argument("no key " + legend);
        keys.push_back(key->code);
    }
    return keys;
}

KeyFunction CoilFunction(const std::string& element, CoilAction action)
{
    // The fields not named here keep their defaults.
    return {.kind = FunctionKind::Coil, .coilAction = action, .binding = Bound(element)};
}

KeyFunction SetFunction(const std::string& element, std::uint32_t value)
{
    return {.kind = FunctionKind::Register, .binding = Bound(element), .setValue = value};
}

KeyFunction StepFunction(FunctionKind kind, const std::string& element, std::uint32_t step,
                         std::uint32_t limit)
{
    return {.kind = kind, .binding = Bound(element), .stepValue = step, .limitValue = limit};
}

KeyFunction JumpFunction(int screen)
{
    return {.kind = FunctionKind::Screen, .jumpScreen = screen};
}

// Wraps a function that another helper made, as in Locked(JumpFunction(2), 1), and replaces its
// access as a whole.
KeyFunction Locked(KeyFunction function, int keyLevel)
{
    function.access = {true, keyLevel};
    return function;
}

CFunctionKeyElement FunctionKey(PanelKeyCode key, KeyFunction function, Point position)
{
    CFunctionKeyElement element;
    element.SetKey(key);
    element.m_function = std::move(function);
    return Placed(element, position);
}

CRegisterElement Register(const std::string& element, Point position)
{
    CRegisterElement number;
    number.m_binding = Bound(element);
    // Asked once the binding is set, since the element's width decides the digits and the range.
    const NumberType type = number.GetNumberType();
    number.m_inputDigits = type.MaxDigits();
    number.m_limits.upper = number.m_limits.projectUpper = type.Clamp(type.Max());
    // The text has to be in place before Placed() asks for the natural size.
    number.SetText(number.BuildSampleText());
    return Placed(number, position);
}

CRegisterElement SettableRegister(const std::string& element, Point position, AccessLevel access)
{
    // The size is taken here, before the number becomes settable.
    CRegisterElement number = Register(element, position);
    number.SetSettable(true);
    number.m_access = access;
    return number;
}

CLightElement Light(const std::string& element, Point position)
{
    CLightElement light;
    light.m_binding = Bound(element);
    return Placed(light, position);
}

CTextElement Label(const std::string& text, Point position)
{
    CTextElement label;
    label.SetText(text);
    return Placed(label, position);
}

CTextElement DynamicText(const std::string& element, const std::vector<std::string>& texts,
                         Point position)
{
    CTextElement text(true);
    text.m_binding = Bound(element);
    // The size is read before the item is added, so the values count up from 0.
    for (const std::string& content : texts)
        text.m_items.push_back({content, static_cast<std::uint16_t>(text.m_items.size())});
    return Placed(text, position);
}

CChartElement Chart(bool graph, const std::string& element, Point position)
{
    CChartElement chart(graph);
    chart.m_binding = Bound(element);
    chart.m_fullValue = 100;
    chart.SetPosition(position);
    chart.SetSize({graph ? 56 : 16, 48});
    return chart;
}

AlarmSection Alarms(const std::string& firstElement, std::size_t count)
{
    // A copy that must live to the end of the function, because group and name refer into it.
    const AddressList list = SampleDevice().m_addressGroups;
    const DeviceAddress first = list.Resolve(Bound(firstElement)).value();
    const ElementGroup& group = list.Groups()[first.groupIndex];
    AlarmSection section{.groupName = group.name, .startIndex = first.elementIndex};
    for (std::size_t i = 0; i < count; ++i) {
        // With at(), a count that runs past the end of the group throws instead of reading beyond
        // it.
        const std::string& name = group.items.at(first.elementIndex + i).name;
        section.rows.push_back({name, name});
    }
    return section;
}

} // namespace pelmo::test
