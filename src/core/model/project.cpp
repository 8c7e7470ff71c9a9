/*
 * Finds screens by their number rather than their position, and resets the access of keys,
 * registers and chief buttons whose level no password opens.
 */
#include "core/model/project.h"

#include "core/model/element/function_key_element.h"
#include "core/model/element/register_element.h"

#include <algorithm>

namespace pelmo {

std::optional<std::size_t> Project::FindScreen(int number) const
{
    const auto screen = std::ranges::find(m_screens, number, &ScreenRecord::number);
    if (screen == m_screens.end())
        return std::nullopt;
    return screen - m_screens.begin();
}

ScreenRecord& Project::GetCurScreen()
{
    // value() throws std::bad_optional_access when no screen has the number m_curScreen, so code
    // that removes or renumbers screens must keep the two in step.
    return m_screens[FindScreen(m_curScreen).value()];
}

const ScreenRecord& Project::GetCurScreen() const
{
    return m_screens[FindScreen(m_curScreen).value()];
}

int Project::GetPasswordLevelCount() const
{
    int count = 0;
    for (const PasswordEntry& entry : m_passwords)
        count = std::max(count, entry.level);
    return count;
}

void Project::ApplyPasswordLevels()
{
    // Key levels count from 0 but password levels from 1: with a highest password level of 2, key
    // levels 0 and 1 stay and 2 is reset. Without passwords the count is 0, so level 0 is reset as
    // well.
    const auto apply = [count = GetPasswordLevelCount()](AccessLevel& access) {
        if (access.keyLevel >= count)
            access = {};
    };
    for (ScreenRecord& screen : m_screens) {
        for (ElementRef& element : screen.elements) {
            if (auto* key = element.As<CFunctionKeyElement>())
                apply(key->m_function.access);
            else if (auto* field = element.As<CRegisterElement>())
                apply(field->m_access);
        }
    }
    for (ChiefButtonEntry& button : m_chiefButtons)
        apply(button.function.access);
}

} // namespace pelmo
