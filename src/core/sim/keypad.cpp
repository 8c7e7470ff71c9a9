/*
 * Takes key events from the host and gives each key its meaning by the panel's state: alarm
 * screen, password request, register entry or plain screen. Typing goes to EntryModes and bound
 * functions to KeyProcessor, over one shared KeyLine. A key pressed while the alarm screen shows
 * is parked until RunParkedKey. Several handlers run the bound function first and fall back on the
 * built-in meaning only if it was not taken.
 */
#include "core/sim/keypad.h"

#include <utility>

namespace pelmo {

using enum PanelKeyCode;

Keypad::Keypad(PanelState& panel, DeviceLink& link, SimulationHost& host)
    : m_panel(panel),
      m_host(host),
      m_line(link),
      m_processor(panel, link, m_line),
      m_entry(panel, m_processor, m_line, host)
{
}

void Keypad::ServeKeys()
{
    while (const auto event = m_host.TakeKeyEvent()) {
        // A press, too, ends whatever was held before it.
        OnRelease();
        if (event->down)
            OnPress(event->key);
    }
    // Failures last for one run through the queue, so a given-up station gets a new chance with
    // the next call.
    m_line.ForgetFailures();
}

void Keypad::RunParkedKey()
{
    // The parked key is cleared before it runs, so it runs once even if the handler throws.
    if (const auto key = std::exchange(m_parkedKey, std::nullopt))
        OnKey(*key);
    // Its release may have come while it was parked.
    if (!m_buttonDown)
        OnRelease();
}

void Keypad::OnRelease()
{
    m_buttonDown = false;
    m_processor.CompleteMomentary();
}

void Keypad::OnPress(std::optional<PanelKeyCode> key)
{
    // This comes before the key runs, because an InstantaneousOn function mutes the alarms again.
    m_panel.m_alarmsMuted = false;
    if (!key)
        return;
    m_buttonDown = true;
    if (m_panel.m_alarmScreen)
        m_parkedKey = key;
    else
        OnKey(*key);
}

void Keypad::OnKey(PanelKeyCode key)
{
    m_host.Beep();
    switch (key) {
    case Up:
    case Down:
        return OnKeyUpOrDown(key);
    case Esc:
        return OnKeyEsc();
    case Alm:
        return OnKeyAlm();
    case Set:
        return OnKeySet();
    case Ent:
        return OnKeyEnt();
    case F1:
    case F2:
    case F3:
    case F4:
        return OnFKey(key);
    default:
        return OnTypingKey(key);
    }
}

void Keypad::OnFKey(PanelKeyCode key)
{
    if (m_panel.m_alarmScreen || !m_panel.m_password)
        m_processor.ProcessKey(key);
}

/// The digits, CLR, LEFT, RIGHT and the sign.
void Keypad::OnTypingKey(PanelKeyCode key)
{
    // Remembered first, because running a chief button can close the alarm screen.
    const bool overAlarms = m_panel.m_alarmScreen;
    if (overAlarms && IsTaken(key))
        return;
    // LEFT, RIGHT and the sign never go into a password. The sign still reaches a chosen register
    // behind the request, while the arrows do not.
    const bool typesPassword = key != Left && key != Right && key != Sign;
    CRegisterElement* edited = m_panel.GetEditedRegister();
    if (m_panel.m_password && typesPassword)
        EntryModes::TypePassword(*m_panel.m_password, key);
    else if (edited && (!m_panel.m_password || key == Sign))
        EntryModes::TypeValue(*edited, key);
    else if (!edited && !overAlarms)
        m_processor.ProcessKey(key);
}

void Keypad::OnKeyUpOrDown(PanelKeyCode key)
{
    if (m_panel.m_password)
        return;
    const ScreenRecord& screen = m_panel.GetCurScreen();
    if (m_panel.m_alarmScreen)
        key == Up ? m_panel.m_alarms.PageUp() : m_panel.m_alarms.PageDown();
    else if (CRegisterElement* edited = m_panel.GetEditedRegister())
        EntryModes::TypeValue(*edited, key);
    else if (!IsTaken(key))
        m_panel.ChangeScreen(key == Up ? screen.upScreen : screen.downScreen);
}

void Keypad::OnKeyEsc()
{
    // Each press undoes one layer: first the alarm screen, then password and register entry
    // together.
    if (m_panel.m_alarmScreen) {
        m_panel.m_alarmScreen = false;
    } else if (m_panel.m_password || m_panel.GetEditedRegister()) {
        m_panel.m_password.reset();
        m_panel.EndRegisterEntry();
    } else if (m_processor.ProcessKey(Esc) == KeyOutcome::NoFunction) {
        GotoChiefScreen();
    }
}

void Keypad::GotoChiefScreen()
{
    m_panel.ChangeScreen(m_panel.GetProject().m_settings.m_chiefScreenNumber);
}

void Keypad::OnKeyAlm()
{
    if (m_panel.m_password)
        return;
    m_entry.RewindRegisters();
    if (!IsTaken(Alm) && !m_panel.m_alarms.GetBlocks().empty())
        m_panel.m_alarmScreen = true;
}

void Keypad::OnKeySet()
{
    const bool overAlarms = m_panel.m_alarmScreen;
    // The function is tried even over the alarms, where SET then does nothing else.
    if (IsTaken(Set) || overAlarms)
        return;
    // A request without a chosen register belongs to a key, perhaps to SET itself just now, and
    // must not be discarded. One for a locked register may be skipped by moving on.
    const bool keyAwaitsPassword = m_panel.m_password && !m_panel.GetEditedRegister();
    if (!keyAwaitsPassword)
        m_entry.ChooseNextRegister();
}

void Keypad::OnKeyEnt()
{
    const bool overAlarms = m_panel.m_alarmScreen;
    if (overAlarms && IsTaken(Ent))
        return;
    // A locked register has both a request and a chosen element, so the password must be tested
    // first.
    if (m_panel.m_password)
        m_entry.CommitPassword(*m_panel.m_password);
    else if (const CRegisterElement* edited = m_panel.GetEditedRegister())
        m_entry.CommitRegister(*edited);
    else if (!overAlarms)
        m_processor.ProcessKey(Ent);
}

bool Keypad::IsTaken(PanelKeyCode key)
{
    // Asking runs the function, so a handler must ask at most once per press.
    return m_processor.ProcessKey(key) == KeyOutcome::Taken;
}

} // namespace pelmo
