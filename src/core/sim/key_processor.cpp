/*
 * Finds the function bound to a key, checks its access level and runs it on the panel or the
 * device. A function key element of the current screen goes before the project's chief buttons. A
 * locked function leaves a password request that names the key, so that the key can be processed
 * again once the level is unlocked. Momentary bit actions also leave a held bit, which
 * CompleteMomentary writes back later. The outcome tells the caller whether the key's built-in
 * meaning should still apply.
 */
#include "core/sim/key_processor.h"

#include "core/model/element/function_key_element.h"
#include "core/sim/step_rule.h"

namespace pelmo {

namespace {

bool NewBit(CoilAction action, bool current)
{
    // Only Reverse looks at the current state; the other actions give a fixed result.
    if (action == CoilAction::Reverse)
        return !current;
    return action == CoilAction::SetOn || action == CoilAction::InstantaneousOn;
}

std::uint32_t WithBit(std::uint32_t word, int bit, bool on)
{
    // For word 5 and bit 1 the mask is 2: on gives 7, off leaves 5.
    const std::uint32_t mask = 1U << bit;
    return on ? word | mask : word & ~mask;
}

} // namespace

KeyProcessor::KeyProcessor(PanelState& panel, DeviceLink& link, KeyLine& line)
    : m_panel(panel),
      m_link(link),
      m_line(line)
{
}

KeyOutcome KeyProcessor::ProcessKey(PanelKeyCode key)
{
    const ElementList& elements = m_panel.GetCurScreen().elements;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        const auto* element = elements[index].As<CFunctionKeyElement>();
        if (!element || element->GetKey() != key)
            continue;
        // The first element on the key settles the matter, even when it may not run, so chief
        // buttons are not tried. The alarm screen is tested first so that no password is asked for
        // behind it.
        if (m_panel.m_alarmScreen || !PassGate(element->m_function.access, key, index))
            return KeyOutcome::NoFunction;
        return Run(element->m_function, element->GetStationId());
    }
    return ProcessChiefButtons(key);
}

/// Of several buttons on one key the last runs, once all of them have passed their gates.
KeyOutcome KeyProcessor::ProcessChiefButtons(PanelKeyCode key)
{
    const ChiefButtonEntry* found = nullptr;
    for (const ChiefButtonEntry& button : m_panel.GetProject().m_chiefButtons) {
        if (button.key != key)
            continue;
        // A locked button stops the search, and an earlier one that had passed does not run
        // either. That case is Failed, so ESC does not go to the chief screen.
        if (!PassGate(button.function.access, key, std::nullopt))
            return found ? KeyOutcome::Failed : KeyOutcome::NoFunction;
        // The alarm screen closes before the function runs, and stays closed if that fails.
        m_panel.m_alarmScreen = false;
        found = &button;
    }
    return found ? Run(found->function, found->stationId) : KeyOutcome::NoFunction;
}

bool KeyProcessor::PassGate(AccessLevel access, PanelKeyCode key,
                            std::optional<std::size_t> element)
{
    if (!m_panel.IsLocked(access))
        return true;
    m_panel.m_password = {.keyLevel = access.keyLevel, .key = key, .element = element};
    return false;
}

KeyOutcome KeyProcessor::Run(const KeyFunction& function, int stationId)
{
    if (m_panel.m_timeout)
        return KeyOutcome::Failed;
    // The target is worked out only for the kinds that use it, since resolving an address may
    // throw and a screen jump needs none.
    const auto target = [&] {
        return m_panel.TargetOf(stationId, m_panel.Resolve(function.binding),
                                function.GetNumberType().wide);
    };

    bool reached = true;
    switch (function.kind) {
    case FunctionKind::Screen:
        m_panel.ChangeScreen(function.jumpScreen);
        break;
    case FunctionKind::Coil:
        reached = SwitchBit(function, stationId);
        break;
    case FunctionKind::Register:
        reached = m_line.WriteValue(target(), function.setValue) == ExchangeStatus::Ok;
        break;
    case FunctionKind::Increase:
    case FunctionKind::Degression:
        reached = Step(function, target());
        break;
    }
    return reached ? KeyOutcome::Taken : KeyOutcome::Failed;
}

/// An action, access code or bit number that only a foreign file can hold sends nothing.
bool KeyProcessor::SwitchBit(const KeyFunction& function, int stationId)
{
    const DeviceAddress address = m_panel.Resolve(function.binding);
    const RegisterTarget target = m_panel.TargetOf(stationId, address);
    if (function.coilAction > CoilAction::InstantaneousOff)
        return true;
    if (address.accessCode == AccessCode::Plain)
        return SwitchCoil(function.coilAction, target);
    if (HasBitNumbers(address.accessCode) && address.bit >= 0 && address.bit < kBitsPerRegister)
        return SwitchRegisterBit(function.coilAction, target, address.bit);
    return true;
}

bool KeyProcessor::SwitchCoil(CoilAction action, const RegisterTarget& target)
{
    bool current = false;
    // The other actions need no read, so they cost one exchange instead of two.
    if (action == CoilAction::Reverse) {
        const Reading reading = m_line.ReadCoil(target.stationId, target.address);
        // This one failure counts as taken, so the key's built-in meaning does not run.
        if (!reading.IsOk())
            return reading.status != ExchangeStatus::NotBuilt;
        current = reading.values.front() != 0;
    }
    const bool on = NewBit(action, current);
    // The release writes the opposite of the press, not the earlier state: InstantaneousOn on a
    // coil that was already on still leaves it off.
    HoldIfMomentary({target, action, on ? 0U : 1U});
    return m_line.WriteCoil(target.stationId, target.address, on) == ExchangeStatus::Ok;
}

bool KeyProcessor::SwitchRegisterBit(CoilAction action, const RegisterTarget& target, int bit)
{
    const Reading reading = m_line.ReadValue(target);
    if (!reading.IsOk())
        return false;
    // A register is written whole, so the other bits come from this read. With word 4, bit 0 and
    // InstantaneousOn, the press writes 5 and the release 4.
    const std::uint32_t word = reading.values.front();
    const bool on = NewBit(action, HasBit(word, bit));
    HoldIfMomentary({target, action, WithBit(word, bit, !on)});
    return m_line.WriteValue(target, WithBit(word, bit, on)) == ExchangeStatus::Ok;
}

bool KeyProcessor::Step(const KeyFunction& function, const RegisterTarget& target)
{
    const Reading reading = m_line.ReadValue(target);
    if (!reading.IsOk())
        return false;
    const auto next = SteppedValue(function, reading.values.front());
    // No next value means that nothing is to be written, which counts as success.
    return !next || m_line.WriteValue(target, *next) == ExchangeStatus::Ok;
}

/// The bit counts as held from before its write, which may act although its reply is lost.
void KeyProcessor::HoldIfMomentary(const HeldBit& held)
{
    const bool momentary =
        held.action == CoilAction::InstantaneousOn || held.action == CoilAction::InstantaneousOff;
    // The press will not be sent to a station that was given up, so there is nothing to put back.
    if (!momentary || m_line.HasGivenUp(held.target.stationId))
        return;
    m_held = held;
    m_panel.m_alarmsMuted = held.action == CoilAction::InstantaneousOn;
}

void KeyProcessor::CompleteMomentary()
{
    if (!m_held)
        return;
    // The held bit is cleared before the write, so a failed restore is not repeated by the next
    // release.
    const auto [target, action, restoreValue] = *m_held;
    m_held.reset();
    // Straight on the link: this write is tried even on a station that has just been given up.
    const ExchangeStatus status =
        target.accessCode == AccessCode::Plain
            ? m_link.WriteCoil(target.stationId, target.address, restoreValue != 0)
            : m_link.WriteValue(target, restoreValue);
    // Releasing an InstantaneousOff bit in the alarm range opens the alarm screen, but only once
    // the device has taken the write.
    if (status == ExchangeStatus::Ok && action == CoilAction::InstantaneousOff &&
        m_panel.m_alarms.Covers(target.address))
        m_panel.m_alarmScreen = true;
}

} // namespace pelmo
