/*
 * Holds the panel's modes and the project copy that the poll and the keys work on, and composes
 * from them what the display shows. Changing the screen replaces the poll plan and ends whatever
 * was being typed on the old one. The display is derived afresh at each request, with a password
 * taking precedence over the alarm page, and the alarm page over the normal elements.
 */
#include "core/sim/panel_state.h"

#include "core/model/element/chart_element.h"
#include "core/support/messages.h"

#include <algorithm>
#include <array>

namespace pelmo {

namespace {

constexpr int kMaxGraphPointsPerScreen = 384;

struct ErrorRows
{
    std::string_view timeout;
    std::string_view dataError;
};

ErrorRows ErrorRowsOf(std::string_view deviceName)
{
    // Names are compared by content and in full, so a name in neither list gets the general link
    // wording.
    constexpr std::array kControllers{"KX07", "Tarnel", "TarnelModBus", "TarnelV3",
                                      "TarnelV3ModBus"};
    constexpr std::array kInverters{"QM520", "Mauvex"};
    if (std::ranges::count(kControllers, deviceName) > 0)
        return {" PLC   TIMEOUT  ", " PLC  DATA ERROR"};
    if (std::ranges::count(kInverters, deviceName) > 0)
        return {" INV   TIMEOUT  ", " INV  DATA ERROR"};
    return {"  LINK    ERROR ", "  LINK    ERROR "};
}

// Gives registers a formatted zero to show until the first poll, and limits the graph points of
// one screen: a sum of 384 passes, 385 throws.
void PrepareScreen(ScreenRecord& screen)
{
    int graphPoints = 0;
    for (ElementRef& element : screen.elements) {
        if (auto* number = element.As<CRegisterElement>())
            number->FormatValue(0);
        if (const auto* chart = element.As<CChartElement>(); chart && chart->IsGraph())
            graphPoints += chart->m_points;
    }
    if (graphPoints > kMaxGraphPointsPerScreen)
        throw Error(msg::kTooManyGraphPoints);
}

} // namespace

// The alarm blocks are built before the project is moved from. This relies on m_alarms being
// declared ahead of m_project, since members are initialised in the order of their declaration.
PanelState::PanelState(Project project, const DeviceLink& link)
    : m_alarms(BuildAlarmBlocks(project.m_alarmSections, project.GetAddressList())),
      m_project(std::move(project)),
      m_link(link)
{
    // Without a chief screen the project's current screen is used, and ChangeScreen throws if that
    // is missing too.
    const int chief = m_project.m_settings.m_chiefScreenNumber;
    ChangeScreen(m_project.FindScreen(chief) ? chief : m_project.m_curScreen);
    std::ranges::for_each(m_project.m_screens, PrepareScreen);
}

ElementRef& PanelState::GetElement(const RamAddressRecord& record)
{
    return m_project.m_screens.at(record.screenIndex).elements.at(record.elementIndex);
}

void PanelState::ChangeScreen(int number)
{
    const auto index = m_project.FindScreen(number);
    if (!index)
        throw Error(msg::kElementAddressMissing);
    // Everything that can throw for a bad screen or address comes before the first change to the
    // panel's modes, so a failure leaves the old screen, its plan and its entry in place.
    m_pollPlan =
        BuildReadCommands(CheckScreenAddresses(m_project, *index), m_project.m_device, m_link);
    // The edited register is stored as an index into the current screen, so its entry must end
    // before m_curScreen changes. Afterwards the same index would name an element of the new
    // screen.
    EndRegisterEntry();
    m_password.reset();
    m_unlockedLevel = 0;
    m_project.m_curScreen = number;
}

DeviceAddress PanelState::Resolve(const DeviceBinding& binding) const
{
    const auto address = m_project.GetAddressList().Resolve(binding);
    if (!address || !address->FitsFrame())
        throw Error(msg::kElementAddressMissing);
    return *address;
}

RegisterTarget PanelState::TargetOf(int stationId, const DeviceAddress& address, bool wide) const
{
    return {stationId, address.address, address.accessCode, wide, m_project.m_device.m_highFront};
}

CRegisterElement* PanelState::GetEditedRegister()
{
    if (!m_editedRegister)
        return nullptr;
    return m_project.GetCurScreen().elements.at(*m_editedRegister).As<CRegisterElement>();
}

void PanelState::EndRegisterEntry()
{
    if (CRegisterElement* edited = GetEditedRegister())
        edited->EndEntry();
    m_editedRegister.reset();
}

PanelDisplay PanelState::GetDisplay() const
{
    const ElementList& elements = GetCurScreen().elements;
    PanelDisplay display;
    // A password request hides the alarm page and the other elements; only the element that waits
    // for it stays in view.
    if (m_password) {
        display.passwordLine = {static_cast<int>(m_password->digits.size()), PasswordRow()};
        if (m_password->element)
            display.elements.push_back(elements.at(*m_password->element));
    } else if (m_alarmScreen && !m_timeout) {
        // A timeout brings the normal elements back in place of the alarm page. The early return
        // means that a data error is not shown over the alarms.
        display.alarmLines = m_alarms.GetPage();
        if (display.alarmLines.empty())
            display.alarmLines = {"No Alarm!"};
        return display;
    } else {
        display.elements = elements;
    }
    // Once more, so that nothing covers the digits being typed.
    if (m_editedRegister && elements[*m_editedRegister].As<CRegisterElement>()->IsEntryActive())
        display.elements.push_back(elements[*m_editedRegister]);
    display.errorRow = ErrorRow();
    return display;
}

/// The line keeps clear of the element that waits.
int PanelState::PasswordRow() const
{
    if (!m_password || !m_password->element)
        return 1;
    const CScreenElement& waiting = *GetCurScreen().elements.at(*m_password->element);
    // An element centred in the lower half of the panel sends the line to row 0, any other to row
    // 3, the bottom one.
    const int centre = waiting.GetPosition().y + waiting.GetSize().height / 2;
    return centre > kPanelHeight / 2 ? 0 : 3;
}

// The view refers to string literals, so it stays valid in a display that has been handed to
// another thread.
std::string_view PanelState::ErrorRow() const
{
    const ErrorRows rows = ErrorRowsOf(m_project.m_device.m_deviceName.Text());
    // A timeout hides a data error of the same pass.
    if (m_timeout)
        return rows.timeout;
    return m_dataError ? rows.dataError : "";
}

} // namespace pelmo
