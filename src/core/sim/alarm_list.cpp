/*
 * Holds one active flag per alarm text and derives the visible page from them. Update replaces a
 * block's flags, and GetPage gathers the active texts afresh in block order and cuts four lines
 * from m_topLine on. Updating and paging down both keep m_topLine within the last page, on which
 * GetPage relies.
 */
#include "core/sim/alarm_list.h"

#include "core/model/edit/alarm_sections.h"

#include <algorithm>

namespace pelmo {

AlarmList::AlarmList(std::vector<AlarmTextBlock> blocks) : m_blocks(std::move(blocks))
{
    // Cutting comes before the states are built, so that both vectors keep the same indexes.
    m_blocks.resize(std::min(m_blocks.size(), kAlarmSectionCount));
    for (const AlarmTextBlock& block : m_blocks)
        m_states.emplace_back(block.texts.size());
}

bool AlarmList::Covers(int address) const
{
    // The end is inclusive: eight texts from address 100 cover 100 to 108.
    return std::ranges::any_of(m_blocks, [&](const AlarmTextBlock& block) {
        return address >= block.startAddress &&
               address <= block.startAddress + std::ssize(block.texts);
    });
}

bool AlarmList::Update(std::size_t blockIndex, std::vector<bool> states)
{
    std::vector<bool>& known = m_states.at(blockIndex);
    bool risen = false;
    // A list shorter than the block makes at() throw before the known states change.
    for (std::size_t i = 0; i < known.size(); ++i)
        risen = risen || (states.at(i) && !known[i]);
    known = std::move(states);
    // A page whose alarms have all gone would hide those that are still active.
    m_topLine = std::min(m_topLine, LastPageTop());
    return risen;
}

void AlarmList::PageUp()
{
    // The subtraction is capped because the unsigned line number would wrap below zero.
    m_topLine -= std::min(m_topLine, kLinesPerPage);
}

void AlarmList::PageDown()
{
    m_topLine = std::min(m_topLine + kLinesPerPage, LastPageTop());
}

std::vector<std::string> AlarmList::GetPage() const
{
    std::vector<std::string> texts = ActiveTexts();
    texts.erase(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(m_topLine));
    texts.resize(std::min(texts.size(), kLinesPerPage));
    return texts;
}

std::vector<std::string> AlarmList::ActiveTexts() const
{
    std::vector<std::string> texts;
    for (std::size_t block = 0; block < m_blocks.size(); ++block) {
        for (std::size_t alarm = 0; alarm < m_blocks[block].texts.size(); ++alarm) {
            if (m_states[block][alarm])
                texts.push_back(m_blocks[block].texts[alarm]);
        }
    }
    return texts;
}

std::size_t AlarmList::LastPageTop() const
{
    const std::size_t count = ActiveTexts().size();
    // Nine active alarms give 8 / 4 * 4 = 8, but eight give 7 / 4 * 4 = 4, so a full last page is
    // not followed by an empty one.
    return count == 0 ? 0 : (count - 1) / kLinesPerPage * kLinesPerPage;
}

} // namespace pelmo
