#pragma once

#include "core/model/element/key_function.h"
#include "core/model/element/stored_address.h"
#include "core/model/screen.h"

namespace pelmo {

struct AlarmTextPair
{
    std::string elementName;
    std::string alarmText;

    bool operator==(const AlarmTextPair&) const = default;
};

/// Alarms on consecutive bits of one group. The first row's element says where they start.
struct AlarmSection
{
    int stationId = 1;
    Port port = Port::Rs485;
    std::string groupName;
    /// Where in the group the editor starts the rows.
    std::size_t startIndex = 0;
    /// The alarms only: the empty row below them belongs to the editor.
    std::vector<AlarmTextPair> rows;
    /// The file keeps the access code, but not the name, of the group of a section without alarms.
    std::optional<AccessCode> unnamedAccessCode;

    DeviceBinding GetStart() const
    {
        return {ElementWidth::Bit, groupName, rows.empty() ? "" : rows.front().elementName};
    }

    bool operator==(const AlarmSection&) const = default;
};

/// A section with alarms, resolved for polling.
struct AlarmTextBlock
{
    int startAddress = 0;
    int bit = 0;
    int stationId = 1;
    Port port = Port::Rs485;
    AccessCode accessCode = AccessCode::Plain;
    std::size_t groupIndex = 0;
    std::vector<std::string> texts;
};

/// A block for each section that has alarms and whose start is in the list.
std::vector<AlarmTextBlock> BuildAlarmBlocks(const std::vector<AlarmSection>& sections,
                                             const AddressList& list);

/// A key function that acts on every screen.
struct ChiefButtonEntry
{
    static constexpr std::size_t kMaxCount = 16;

    PanelKeyCode key = PanelKeyCode::Esc;
    int stationId = 1;
    Port port = Port::Rs485;
    KeyFunction function;

    bool operator==(const ChiefButtonEntry&) const = default;
};

struct PasswordEntry
{
    static constexpr std::size_t kSlotCount = 6;
    static constexpr int kMaxLevel = 3;

    int slot = 0;
    int level = 1;
    std::string password; ///< four digits

    bool operator==(const PasswordEntry&) const = default;
};

struct CopyRegisterTarget
{
    int stationId = 1;
    Port port = Port::Rs485;
    DeviceBinding start;

    bool operator==(const CopyRegisterTarget&) const = default;
};

/// Registers that the panel copies to other places.
struct CopyRegisterSource
{
    static constexpr int kGroupCount = 3;
    static constexpr std::size_t kMaxTargets = 5;

    int groupNumber = 0;
    int stationId = 1;
    Port port = Port::Rs485;
    DeviceBinding start;
    int registerCount = 1;
    std::vector<CopyRegisterTarget> targets;

    bool operator==(const CopyRegisterSource&) const = default;
};

enum class Parity : std::uint8_t { None = 0, Odd = 1, Even = 2 };

struct SerialParameters
{
    std::uint32_t baud = 19200;
    Parity parity = Parity::None;
    int dataBits = 8;
    int stopBits = 1;

    bool operator==(const SerialParameters&) const = default;
};

struct PanelSystemSettings
{
    static constexpr int kLastScreenProtectIndex = 8;

    int m_screenProtectIndex = 0; ///< 0 for none
    bool m_showScreenOnProtect = false;
    bool m_backlightOff = false;
    int m_showScreenNumber = 1;
    int m_chiefScreenNumber = 1;
    bool m_encryptProject = false;
    int m_commTimeMs = 20;
    int m_overtimeMs = 300;

    // The device chooses the screen through the alternation register, and is told the current
    // screen in the element that follows it.
    bool m_autoChangeScreen = false;
    bool m_clearAfterChange = false;
    bool m_reportCurScreen = false;
    int m_altStationId = 1;
    Port m_altPort = Port::Rs485;
    DeviceBinding m_altRegister;
    /// While alternation is off, an address that names nothing is kept as the file had it.
    StoredAddress m_unusedAltAddress;

    bool UsesAlternation() const { return m_autoChangeScreen || m_reportCurScreen; }
    /// The element that follows the alternation register in its group.
    std::optional<DeviceAddress> FindReportRegister(const AddressList& list) const;

    bool operator==(const PanelSystemSettings&) const = default;
};

} // namespace pelmo
