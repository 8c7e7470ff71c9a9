/*
 * Carries out poll passes over the device link and puts the results into the panel. A pass follows
 * the alternation register, reports the screen number, reads the elements of the poll plan and
 * then the alarm blocks. Proceed gives the keys their turn before these parts, and Note collects
 * the link's status and decides whether the pass may go on. Link errors are gathered during the
 * pass and reach the panel only when it is complete.
 */
#include "core/sim/poller.h"

#include "core/model/element/chart_element.h"
#include "core/model/element/light_element.h"
#include "core/model/element/text_element.h"

#include <utility>

namespace pelmo {

namespace {

constexpr int kTicksPerTimingUnit = 5;

/// The read that covers an alarm block, in whole words.
struct AlarmRead
{
    explicit AlarmRead(const AlarmTextBlock& block) : alarmCount(block.texts.size())
    {
        const int alarms = static_cast<int>(alarmCount);
        if (block.accessCode == AccessCode::Plain) {
            kind = ReadKind::Bits;
            // Bit reads are widened to whole registers at both ends. With 16 bits to a register,
            // 20 alarms from address 35 give firstBit 3, address 32 and a count of (3 + 20 + 15) /
            // 16 * 16 = 32.
            firstBit = block.startAddress % kBitsPerRegister;
            address = block.startAddress - firstBit;
            count =
                (firstBit + alarms + kBitsPerRegister - 1) / kBitsPerRegister * kBitsPerRegister;
        } else {
            kind = ReadKind::Registers;
            firstBit = block.bit;
            address = block.startAddress;
            // Here the count is in registers: 20 alarms from bit 3 give 23 / 16 + 1 = 2.
            count = (firstBit + alarms) / kBitsPerRegister + 1;
        }
    }

    std::vector<bool> StatesIn(const std::vector<std::uint32_t>& values) const
    {
        // A bit read yields one value for each bit, a register read one for each register. In the
        // latter, bit 18 is bit 2 of values[1].
        const std::size_t bitsPerValue = kind == ReadKind::Bits ? 1 : kBitsPerRegister;
        std::vector<bool> states;
        // Yields exactly alarmCount states, whatever the length of the answer; those beyond its
        // end count as off.
        for (std::size_t bit = firstBit; states.size() < alarmCount; ++bit) {
            const std::size_t index = bit / bitsPerValue;
            states.push_back(index < values.size() &&
                             HasBit(values[index], static_cast<int>(bit % bitsPerValue)));
        }
        return states;
    }

    std::size_t alarmCount;
    ReadKind kind;
    int address;
    int count;
    int firstBit;
};

} // namespace

Poller::Poller(PanelState& panel, DeviceLink& link, const SimulationHost& host,
               std::function<void()> pause)
    : m_panel(panel),
      m_link(link),
      m_host(host),
      m_pause(std::move(pause))
{
}

bool Poller::RunPass()
{
    m_timeout = false;
    m_dataError = false;
    // The alternation comes first, so that the report and the element reads already use the screen
    // it chose. The first part that returns false ends the pass, and the panel keeps the flags of
    // the last complete one.
    if (!FollowAlternation() || !ReportScreen() || !ReadElements() || !ReadAlarms())
        return false;
    m_panel.m_timeout = m_timeout;
    m_panel.m_dataError = m_dataError;
    return true;
}

bool Poller::Proceed()
{
    // The stop is checked after the pause, so one requested while keys are served prevents the
    // exchange that would follow.
    m_pause();
    return !m_host.IsStopRequested();
}

bool Poller::Note(ExchangeStatus status)
{
    m_timeout = m_timeout || status == ExchangeStatus::Timeout;
    m_dataError = m_dataError || status == ExchangeStatus::BadCheck;
    // A timeout or a bad check is only remembered, and the pass goes on; a command that cannot be
    // built ends it.
    return status != ExchangeStatus::NotBuilt && !m_host.IsStopRequested();
}

bool Poller::FollowAlternation()
{
    const PanelSystemSettings& settings = m_panel.GetProject().m_settings;
    if (!settings.m_autoChangeScreen)
        return true;
    if (!Proceed())
        return false;

    const RegisterTarget target =
        m_panel.TargetOf(settings.m_altStationId, m_panel.Resolve(settings.m_altRegister));
    const Reading reading = m_link.ReadValue(target);
    if (!Note(reading.status))
        return false;
    if (!reading.IsOk())
        return true;

    const int wanted = static_cast<int>(reading.values.front());
    // Only a change of the register counts, and the first reading is merely remembered. Readings
    // of 3, 3 and 5 act once, at the 5.
    if (std::exchange(m_lastAlternation, wanted).value_or(wanted) == wanted)
        return true;
    if (wanted != m_panel.GetCurScreen().number && m_panel.GetProject().FindScreen(wanted))
        m_panel.ChangeScreen(wanted);
    // The register is cleared even if no screen has the wanted number. No pause lies between the
    // read and this write, so no key is served in between. A later reading of 0 is a change in
    // itself, after which the same screen number can be asked for again.
    return !settings.m_clearAfterChange || Note(m_link.WriteValue(target, 0));
}

bool Poller::ReportScreen()
{
    const PanelSystemSettings& settings = m_panel.GetProject().m_settings;
    const auto address = settings.FindReportRegister(m_panel.GetProject().GetAddressList());
    if (!settings.m_reportCurScreen || !address)
        return true;
    const RegisterTarget target = m_panel.TargetOf(settings.m_altStationId, *address);
    // The screen number is fetched after the pause, so a change made there by a key is what gets
    // reported. It is written in each pass, changed or not.
    return Proceed() && Note(m_link.WriteValue(target, m_panel.GetCurScreen().number));
}

bool Poller::ReadElements()
{
    // A key may replace the plan meanwhile. These records still name their own screen's elements.
    const std::vector<ReadCommand> plan = m_panel.GetPollPlan();
    for (const ReadCommand& command : plan) {
        if (!Proceed())
            return false;
        const Reading reading =
            RunReadCommand(m_link, command, m_panel.GetProject().m_device.m_highFront);
        if (!Note(reading.status))
            return false;
        // Values and records are matched by position, so a command needs a record for each value
        // that comes back. A reading without values leaves its elements as they were.
        for (std::size_t i = 0; i < reading.values.size(); ++i)
            Deliver(command.records[i], reading.values[i]);
    }
    return true;
}

bool Poller::ReadAlarms()
{
    AlarmList& alarms = m_panel.m_alarms;
    bool newAlarm = false;
    for (std::size_t index = 0; index < alarms.GetBlocks().size(); ++index) {
        if (!Proceed())
            return false;
        const AlarmTextBlock& block = alarms.GetBlocks()[index];
        const AlarmRead read(block);
        const Reading reading = m_link.Read(read.kind, block.stationId, read.address, read.count);
        // Coils that cannot be asked for count as unanswered, and the pass goes on.
        const bool unasked =
            read.kind == ReadKind::Bits && reading.status == ExchangeStatus::NotBuilt;
        if (!Note(unasked ? ExchangeStatus::Timeout : reading.status))
            return false;
        if (reading.values.empty())
            continue;

        const bool risen = alarms.Update(index, read.StatesIn(reading.values));
        // An alarm that rises while the alarm screen is up or muted does not turn the page. Once
        // the screen has been opened in this pass, newAlarm stays set, so the blocks read later
        // move it on to what is then the last page.
        if (risen && !m_panel.m_alarmScreen && !m_panel.m_alarmsMuted)
            m_panel.m_alarmScreen = newAlarm = true;
        if (newAlarm)
            alarms.ShowLastPage();
    }
    return true;
}

void Poller::Deliver(const RamAddressRecord& record, std::uint32_t value)
{
    // An element takes the first branch that fits its type. Texts receive only the low 16 bits of
    // the value, and lights treat anything but zero as on.
    ElementRef& element = m_panel.GetElement(record);
    if (auto* number = element.As<CRegisterElement>())
        number->FormatValue(value);
    else if (auto* light = element.As<CLightElement>())
        light->SetState(value != 0);
    else if (auto* text = element.As<CTextElement>())
        text->SetValue(static_cast<std::uint16_t>(value));
    else if (auto* chart = element.As<CChartElement>())
        chart->IsGraph() ? Sample(*chart, value) : chart->SetValue(value);
}

void Poller::Sample(CChartElement& graph, std::uint32_t value)
{
    // A graph starts with a zero point and a last sample at tick 0, so its first real value also
    // waits for the interval. The entry outlives a change of screen, and the zero is not repeated
    // on return.
    const auto [last, isFirst] = m_lastSampleTicks.try_emplace(&graph, 0);
    if (isFirst)
        graph.SetValue(0);
    const std::int64_t now = m_host.GetTick();
    // A timing unit is 5 ticks of 50 ms, so an interval of 4 takes a sample once 20 ticks, or one
    // second, have passed. Values polled in between are dropped.
    if (now - last->second >= kTicksPerTimingUnit * graph.m_timingInterval) {
        last->second = now;
        graph.SetValue(value);
    }
}

} // namespace pelmo
