/*
 * Edits a copy of the project's chief buttons, which reaches the project only through StoreIn. The
 * current index stays below the number of buttons through appending and deleting, and is 0 for an
 * empty list.
 */
#include "core/model/edit/chief_buttons.h"

#include "core/model/edit/binding.h"
#include "core/model/edit/key_settings.h"

namespace pelmo {

// A stored index of 5 with 3 buttons left starts on 0.
ChiefButtonList::ChiefButtonList(const Project& project)
    : m_buttons(project.m_chiefButtons),
      m_index(project.m_chiefButtonIndex < m_buttons.size() ? project.m_chiefButtonIndex : 0)
{
}

void ChiefButtonList::Append(ChiefButtonEntry button)
{
    // The old size is the position that the new button gets.
    m_index = m_buttons.size();
    m_buttons.push_back(std::move(button));
}

void ChiefButtonList::DeleteCurrent()
{
    m_buttons.erase(m_buttons.begin() + static_cast<std::ptrdiff_t>(m_index));
    // Deleting the last of 3 buttons moves the index from 2 to 1; deleting an earlier one leaves
    // it on the next button.
    if (m_index == m_buttons.size() && m_index > 0)
        --m_index;
}

void ChiefButtonList::StoreIn(Project& project) const
{
    project.m_chiefButtons = m_buttons;
    project.m_chiefButtonIndex = m_index;
}

ChiefButtonEntry NewChiefButton(PanelKeyCode key, const Project& project)
{
    return {.key = key,
            .stationId = project.m_defaultStationId,
            .port = project.m_defaultPort,
            .function = {.binding = FirstBinding(project.GetAddressList(), ElementWidth::Bit),
                         .numberFormat = NumberFormat::Unsigned,
                         .setValue = kChiefDefaultParameter,
                         .stepValue = 0}};
}

} // namespace pelmo
