/*
 * Works out which panel keys can still be assigned. Both lists start from a fixed order of
 * offering, lose ALM if the project yields alarm blocks, and then lose the keys already in use.
 * Function keys are compared with one screen's elements, chief buttons only with each other.
 * IsAlarmKeyTaken looks from the other side, across the whole project.
 */
#include "core/model/edit/free_keys.h"

#include "core/model/element/register_element.h"

#include <algorithm>
#include <array>

namespace pelmo {

namespace {

using enum PanelKeyCode;
using KeyOrder = std::array<PanelKeyCode, kPanelKeyCount>;

// Each order has to list every key once: a key left out is never offered, and the array would be
// filled up with the enumerator of value 0.
constexpr KeyOrder kFunctionKeyOrder{Left,   Right,  Down,   Up,     Digit0, Digit1, Digit2, Digit3,
                                     Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, F1,     F2,
                                     F3,     F4,     Set,    Ent,    Sign,   Clr,    Esc,    Alm};
constexpr KeyOrder kChiefKeyOrder{F1,     F2,     F3,     F4,     Digit0, Digit1, Digit2, Digit3,
                                  Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Left,   Right,
                                  Up,     Down,   Set,    Ent,    Clr,    Sign,   Esc,    Alm};

/// While there are alarms, ALM belongs to the alarm screen.
std::vector<PanelKeyCode> AssignableKeys(const KeyOrder& order, const Project& project)
{
    std::vector<PanelKeyCode> keys(order.begin(), order.end());
    if (!BuildAlarmBlocks(project.m_alarmSections, project.GetAddressList()).empty())
        std::erase(keys, Alm);
    return keys;
}

} // namespace

std::vector<PanelKeyCode> FreeFunctionKeys(const CFunctionKeyElement& key,
                                           const ElementList& elements, const Project& project)
{
    std::vector<PanelKeyCode> keys = AssignableKeys(kFunctionKeyOrder, project);
    for (const ElementRef& element : elements) {
        // Compared by address, so a key that is already on the screen does not block itself and
        // its present key stays in the list.
        if (const auto* other = element.As<CFunctionKeyElement>(); other && other != &key)
            std::erase(keys, other->GetKey());
        if (const auto* field = element.As<CRegisterElement>(); field && field->IsSettable())
            std::erase(keys, Set);
    }
    return keys;
}

void TakeFreeKey(CFunctionKeyElement& key, const ElementList& elements, const Project& project)
{
    // With LEFT and RIGHT used by others, a new key set to LEFT gets DOWN, the next in the order.
    // A key set to F1 keeps it if F1 is free.
    const std::vector<PanelKeyCode> keys = FreeFunctionKeys(key, elements, project);
    if (!keys.empty() && std::ranges::find(keys, key.GetKey()) == keys.end())
        key.SetKey(keys.front());
}

std::vector<PanelKeyCode> FreeChiefKeys(const std::vector<ChiefButtonEntry>& buttons,
                                        const Project& project)
{
    std::vector<PanelKeyCode> keys = AssignableKeys(kChiefKeyOrder, project);
    for (const ChiefButtonEntry& button : buttons)
        std::erase(keys, button.key);
    return keys;
}

bool IsAlarmKeyTaken(const Project& project)
{
    const auto isAlarmKey = [](const ElementRef& element) {
        const auto* key = element.As<CFunctionKeyElement>();
        return key && key->GetKey() == Alm;
    };
    const auto hasAlarmKey = [&](const ScreenRecord& screen) {
        return std::ranges::any_of(screen.elements, isAlarmKey);
    };
    // The chief buttons belong to the project rather than to a screen, so they are searched
    // separately.
    return std::ranges::count(project.m_chiefButtons, Alm, &ChiefButtonEntry::key) > 0 ||
           std::ranges::any_of(project.m_screens, hasAlarmKey);
}

} // namespace pelmo
