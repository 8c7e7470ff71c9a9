/*
 * Carries the panel through password entry and register entry, whose state lives in PanelState.
 * Choosing a register either begins its entry or, when it is locked, leaves a password request
 * over it. A sufficient password then begins that entry or runs the key that was held back. A
 * value that was written ends the entry and moves the search on from m_setIndex, the index just
 * behind the last chosen register.
 */
#include "core/sim/entry_modes.h"

#include "core/model/edit/passwords.h"
#include "core/sim/entry_value.h"
#include "core/support/messages.h"

namespace pelmo {

namespace {

char DigitOf(PanelKeyCode key)
{
    return KeyOf(key).legend.front();
}

} // namespace

EntryModes::EntryModes(PanelState& panel, KeyProcessor& processor, KeyLine& line,
                       SimulationHost& host)
    : m_panel(panel),
      m_processor(processor),
      m_line(line),
      m_host(host)
{
}

void EntryModes::TypePassword(PasswordRequest& request, PanelKeyCode key)
{
    std::string& digits = request.digits;
    // CLR on an empty password does nothing, and digits beyond the full length are dropped.
    if (key == PanelKeyCode::Clr && !digits.empty())
        digits.pop_back();
    else if (key != PanelKeyCode::Clr && digits.size() < kPasswordLength)
        digits += DigitOf(key);
}

void EntryModes::CommitPassword(const PasswordRequest& request)
{
    if (request.digits.size() != kPasswordLength)
        return;
    std::optional<int> level;
    for (const PasswordEntry& entry : m_panel.GetProject().m_passwords) {
        // There is no break, so the last matching entry decides the level.
        if (LeadingInt(entry.password) == LeadingInt(request.digits))
            level = entry.level;
    }
    if (!level)
        return;
    // The level is taken over even when it turns out too low for this request.
    m_panel.m_unlockedLevel = *level;

    CRegisterElement* edited = m_panel.GetEditedRegister();
    // The level must be strictly higher: level 2 does not open keyLevel 2, and the request stays
    // open with its digits. A chosen register's own level goes before the one in the request.
    if (*level <= (edited ? edited->m_access.keyLevel : request.keyLevel))
        return;
    // The request may be the very object that reset() destroys, so its key is copied first.
    const std::optional<PanelKeyCode> key = request.key;
    m_panel.m_password.reset();
    if (edited)
        edited->BeginEntry(std::chrono::steady_clock::now());
    else if (key)
        m_processor.ProcessKey(*key);
}

void EntryModes::ChooseNextRegister()
{
    m_panel.EndRegisterEntry();
    m_panel.m_password.reset();
    // The second search starts at the front and may find the same register again. If it finds
    // none, entry simply stays ended.
    if (!ChooseRegisterFrom(m_setIndex))
        ChooseRegisterFrom(0);
}

bool EntryModes::ChooseRegisterFrom(std::size_t first)
{
    const ElementList& elements = m_panel.GetCurScreen().elements;
    for (std::size_t index = first; index < elements.size(); ++index) {
        const auto* candidate = elements[index].As<CRegisterElement>();
        if (!candidate || !candidate->IsSettable())
            continue;
        m_setIndex = index + 1;
        m_panel.ChooseEditedRegister(index);
        // A locked register is already chosen here, which is how CommitPassword knows what to
        // begin.
        if (m_panel.IsLocked(candidate->m_access))
            m_panel.m_password = {.keyLevel = candidate->m_access.keyLevel, .element = index};
        else
            m_panel.GetEditedRegister()->BeginEntry(std::chrono::steady_clock::now());
        return true;
    }
    return false;
}

void EntryModes::TypeValue(CRegisterElement& edited, PanelKeyCode key)
{
    switch (key) {
    case PanelKeyCode::Left:
        return edited.CursorLeft();
    case PanelKeyCode::Right:
        return edited.CursorRight();
    case PanelKeyCode::Up:
        return edited.IncrementDigit();
    case PanelKeyCode::Down:
        return edited.DecrementDigit();
    case PanelKeyCode::Sign:
        return edited.ToggleSign();
    case PanelKeyCode::Clr:
        // Beginning anew takes the cursor back to the last digit.
        edited.BeginEntry(std::chrono::steady_clock::now());
        return edited.ClearEntry();
    default:
        return edited.EnterDigit(DigitOf(key));
    }
}

void EntryModes::CommitRegister(const CRegisterElement& edited)
{
    const RegisterTarget target = m_panel.TargetOf(
        edited.GetStationId(), m_panel.Resolve(edited.m_binding), edited.GetNumberType().wide);
    const auto value = EnteredValue(edited);
    // A value that cannot be written leaves the entry open for correction.
    if (!value)
        return;
    const ExchangeStatus status = m_line.WriteValue(target, *value);
    if (status == ExchangeStatus::NotBuilt)
        m_host.Warn(msg::kWriteRegisterError);
    if (status != ExchangeStatus::Ok)
        return;
    m_panel.EndRegisterEntry();
    // Unlike ChooseNextRegister this does not wrap, so entry ends after the screen's last settable
    // register.
    ChooseRegisterFrom(m_setIndex);
}

void EntryModes::RewindRegisters()
{
    m_panel.EndRegisterEntry();
    m_setIndex = 0;
}

} // namespace pelmo
