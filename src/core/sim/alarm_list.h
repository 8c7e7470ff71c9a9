#pragma once

#include "core/model/tables.h"

namespace pelmo {

/// Which alarms are active, and the page of them that the alarm screen shows.
class AlarmList
{
public:
    static constexpr std::size_t kLinesPerPage = 4;

    /// Blocks beyond the panel's eight are left out.
    explicit AlarmList(std::vector<AlarmTextBlock> blocks);

    const std::vector<AlarmTextBlock>& GetBlocks() const { return m_blocks; }
    /// Whether the address lies in a block or just behind one.
    bool Covers(int address) const;

    /// Takes a state for each alarm of a block. True when one of them has just come.
    bool Update(std::size_t blockIndex, std::vector<bool> states);

    void PageUp();
    void PageDown();
    void ShowLastPage() { m_topLine = LastPageTop(); }
    /// The texts of the page; none when no alarm is active.
    std::vector<std::string> GetPage() const;

private:
    std::vector<std::string> ActiveTexts() const;
    std::size_t LastPageTop() const;

    std::vector<AlarmTextBlock> m_blocks;
    std::vector<std::vector<bool>> m_states;
    std::size_t m_topLine = 0;
};

} // namespace pelmo
