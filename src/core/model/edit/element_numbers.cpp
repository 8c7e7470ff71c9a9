/*
 * Gives elements their numbers, counted separately for each kind, and builds the labels that show
 * them. The number 0 marks an element that has none yet. NumberElements fills in whole lists,
 * while LowestFreeNumber finds a number for a single element and also helps out when the counting
 * runs too high.
 */
#include "core/model/edit/element_numbers.h"

#include "core/model/element/function_key_element.h"
#include "core/model/element/text_element.h"
#include "core/support/number_text.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace pelmo {

namespace {

constexpr int kMaxElementNumber = 65535;

/// In the order of ElementKind.
constexpr std::array kLabelPrefixes{"B_", "L_", "R_", "T_", "DT_", "H_", "G_", "P_"};

// The order of the tests matters: a function key goes by its key's name even if it has a binding,
// and a text shows its wording only without one. What remains is named by position and size, such
// as "(10,20,56,48)".
std::string NameOf(const CScreenElement& element)
{
    if (const auto* key = dynamic_cast<const CFunctionKeyElement*>(&element))
        return std::string(KeyOf(key->GetKey()).name);
    if (const DeviceBinding* binding = element.GetBinding())
        return binding->elementName;
    if (const auto* text = dynamic_cast<const CTextElement*>(&element))
        return text->GetText();

    const auto [x, y] = element.GetPosition();
    const auto [width, height] = element.GetSize();
    return "(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(width) + "," +
           std::to_string(height) + ")";
}

} // namespace

int LowestFreeNumber(const ElementList& elements, ElementKind kind)
{
    std::set<int> taken;
    for (const ElementRef& element : elements) {
        if (element->GetKind() == kind)
            taken.insert(element->m_number);
    }
    int number = 1;
    while (taken.contains(number))
        ++number;
    return number;
}

bool HasUnnumberedElements(const ElementList& elements)
{
    return std::ranges::any_of(elements,
                               [](const auto& element) { return element->m_number == 0; });
}

void NumberElements(ElementList& elements)
{
    // The forward pass only finds where each kind's count ends; the backward pass hands the
    // numbers out, counting down. For one kind numbered 0, 5, 0, 0 the count ends at 7, and the
    // result is 4, 5, 6, 7.
    std::map<ElementKind, int> counters;
    for (const ElementRef& element : elements) {
        int& counter = counters[element->GetKind()];
        counter = element->m_number != 0 ? element->m_number : counter + 1;
    }
    for (auto place = elements.rbegin(); place != elements.rend(); ++place) {
        CScreenElement& element = **place;
        int& counter = counters[element.GetKind()];
        if (element.m_number == 0) {
            // An element that follows number 65535 would get 65536, so it takes the lowest gap
            // instead.
            element.m_number = counter <= kMaxElementNumber
                                   ? counter
                                   : LowestFreeNumber(elements, element.GetKind());
        }
        // Stops at 1, as 0 would leave the next element unnumbered.
        counter = std::max(counter - 1, 1);
    }
}

std::string ElementLabel(const CScreenElement& element)
{
    const std::string number = ZeroPadded(std::to_string(element.m_number), 3);
    return kLabelPrefixes.at(static_cast<std::size_t>(element.GetKind())) + number + " " +
           NameOf(element);
}

} // namespace pelmo
