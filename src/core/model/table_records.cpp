/*
 * Reads and writes the tables that follow the screens: alarms, chief buttons, passwords, settings,
 * copy registers and timing. Each table has a decoder and an encoder that must name the same
 * fields in the same order, because nothing in the stream marks where a field begins. Decoders
 * test the file version for fields that came later, while encoders write the newest layout
 * throughout. Addresses become group and element names through the reader's AddressNames, which
 * may make up names on the way and so change the address list; the writer's Store goes the other
 * way. Some values therefore can be settled only after a whole table, or all of them, have been
 * read.
 */
#include "core/model/table_records.h"

#include <algorithm>
#include <array>

namespace pelmo {

namespace {

constexpr ByteOrder kOrder = ByteOrder::LowFirst;

constexpr int kFirstVersionWithChiefPort = 2;
constexpr int kFirstVersionWithEncryptFlag = 3;
constexpr int kFirstVersionWithCom1 = 4;
constexpr int kFirstVersionWithTiming = 5;
constexpr int kFirstVersionWithBacklight = 7;

// Written in place of an access code when a section has none.
constexpr int kNoAccessCode = 0xFF;

/// The function kinds as chief buttons number them.
constexpr std::array kChiefFunctionKinds{FunctionKind::Screen, FunctionKind::Coil,
                                         FunctionKind::Register, FunctionKind::Increase,
                                         FunctionKind::Degression};

Port DecodePort(RecordReader& in)
{
    return static_cast<Port>(in.U8());
}

/// Which entry an editor showed last. It means nothing while the table is empty.
void EncodeShownIndex(RecordWriter& out, std::size_t index, std::size_t count)
{
    // The index may be out of date after entries were removed, and the decoders reject one past
    // the end. Index 5 with 3 entries is therefore written as 2.
    out.Code(count == 0 ? index : std::min(index, count - 1));
}

AlarmSection DecodeAlarmSection(RecordReader& in)
{
    AlarmSection section;
    StoredAddress start{.address = in.U16(kOrder)};
    const int alarmCount = in.U8() - 1; // the editor's empty row is counted too
    // A section without alarms is stored with a count of 1. A count of 0 would give -1 alarms and
    // is rejected.
    RequireIntact(alarmCount >= 0);
    section.stationId = in.U8();
    section.port = DecodePort(in);
    const int accessCode = in.U8();
    start.groupIndex = in.U8();
    start.SetBitByte(in.U8());

    // The run is bound as a whole from the start address, then one text is read for each binding,
    // so the first text goes with the start element. All rows lie in one group, so it doesn't
    // matter which binding leaves its group name in the section.
    if (alarmCount > 0) {
        for (DeviceBinding& binding : in.GetNames().BindRun(start, alarmCount)) {
            section.groupName = std::move(binding.groupName);
            section.rows.push_back({std::move(binding.elementName), in.CountedText()});
        }
    }
    // Without alarms nothing was bound and the group name is empty, so the code is kept aside for
    // EncodeAlarmSection to write back.
    if (section.groupName.empty() && accessCode != kNoAccessCode)
        section.unnamedAccessCode = static_cast<AccessCode>(accessCode);
    return section;
}

void EncodeAlarmSection(RecordWriter& out, const AlarmSection& section)
{
    // A named group's code is looked up in the list; the code kept from the file serves only a
    // section without a group name.
    const auto accessCode = section.groupName.empty()
                                ? section.unnamedAccessCode
                                : out.GetAddressList().GetGroupAccessCode(section.groupName);
    StoredAddress start = out.Store(section.GetStart());
    // Set from the access code before BitByte writes `start`, as the code tells whether the group
    // has bit numbers.
    start.inRegister = accessCode && HasBitNumbers(*accessCode);

    out.U16(start.address, kOrder, "address");
    // Counts the editor's empty row, which the decoder takes off again: 3 alarms are stored as 4.
    out.U8(std::ssize(section.rows) + 1, "number of rows");
    out.StationId(section.stationId);
    out.Code(section.port);
    out.Code(accessCode ? static_cast<int>(*accessCode) : kNoAccessCode);
    out.Code(start.groupIndex);
    out.BitByte(start);
    for (const AlarmTextPair& row : section.rows)
        out.CountedText(row.alarmText, "length of an alarm text");
}

void DecodeAlarms(RecordReader& in, Project& project)
{
    const std::size_t count = in.U8();
    project.m_alarmSectionIndex = in.U8();
    // With 3 sections, indexes 0 to 2 pass. An empty table accepts whatever index is there.
    RequireIntact(count == 0 || project.m_alarmSectionIndex < count);
    for (std::size_t i = 0; i < count; ++i)
        project.m_alarmSections.push_back(DecodeAlarmSection(in));

    // Only now, because the names made up for one section can move another's start.
    for (AlarmSection& section : project.m_alarmSections) {
        // A start that isn't in the list, as for a section without alarms, leaves startIndex at 0.
        if (const auto start = project.GetAddressList().Resolve(section.GetStart()))
            section.startIndex = start->elementIndex;
    }
}

void EncodeAlarms(RecordWriter& out, const Project& project)
{
    out.SetPlace("alarm list");
    out.U8(std::ssize(project.m_alarmSections), "number of sections");
    EncodeShownIndex(out, project.m_alarmSectionIndex, project.m_alarmSections.size());
    for (const AlarmSection& section : project.m_alarmSections)
        EncodeAlarmSection(out, section);
}

void DecodeChiefButtons(RecordReader& in, Project& project)
{
    const bool hasPort = in.GetFileVersion() >= kFirstVersionWithChiefPort;
    project.m_chiefButtons.resize(in.UpTo(ChiefButtonEntry::kMaxCount));
    for (ChiefButtonEntry& button : project.m_chiefButtons) {
        KeyFunction& function = button.function;
        const int kindAndAction = in.U8();
        // Bits 2 to 4 hold the place in kChiefFunctionKinds and bits 5 to 7 the coil action. For
        // 40, (40 >> 2) & 7 is 2, which is Register, and 40 >> 5 is 1. The kind can be as high as
        // 7, so it is checked before it is used as an index.
        const std::size_t kind = (kindAndAction >> 2) & 7;
        function.coilAction = static_cast<CoilAction>(kindAndAction >> 5);
        RequireIntact(kind < kChiefFunctionKinds.size() &&
                      function.coilAction <= CoilAction::InstantaneousOff);
        function.kind = kChiefFunctionKinds[kind];
        // The first two flags are passed over here, and the encoder writes them as false.
        in.Flags({nullptr, nullptr, &function.access.encrypt});
        button.stationId = in.U8();
        function.registerCount = in.U8();
        // Version 1 has one byte for the screen and no port; later versions have two bytes and a
        // port. DecodeTables fills in the missing port.
        function.jumpScreen = hasPort ? in.U16(kOrder) : in.U8();
        if (hasPort)
            button.port = DecodePort(in);
        const ElementWidth width = in.Width();
        function.access.keyLevel = in.U8();
        function.numberFormat = in.UpTo(NumberFormat::Signed);
        button.key = KeyOfNumber(in.UpTo(kPanelKeyCount - 1)).value();
        // The width was read further up but is needed here, as it is part of the binding.
        function.binding = in.GetNames().Bind(in.BitAddress(kOrder), width, NameStyle::ChiefButton);
        // Each button's record repeats the index that the editor showed last, so the last record
        // decides. Inside the loop there is at least one button, so the subtraction can't wrap.
        project.m_chiefButtonIndex = in.UpTo(project.m_chiefButtons.size() - 1);
        // The three values come last because their number type is asked of the function itself,
        // whose format and binding must be in place by then. Their order is fixed: set value,
        // step, limit.
        for (auto* value : {&function.setValue, &function.stepValue, &function.limitValue})
            *value = in.Value(function.GetNumberType(), kOrder);
    }
}

void EncodeChiefButtons(RecordWriter& out, const Project& project)
{
    out.SetPlace("chief buttons");
    out.Count(project.m_chiefButtons.size(), ChiefButtonEntry::kMaxCount, "number of buttons");
    for (const ChiefButtonEntry& button : project.m_chiefButtons) {
        const KeyFunction& function = button.function;
        const auto kind =
            std::ranges::find(kChiefFunctionKinds, function.kind) - kChiefFunctionKinds.begin();
        // Shifts the parts to where DecodeChiefButtons looks for them: Register (2) with coil
        // action 1 gives 8 | 32 = 40.
        out.Code(kind << 2 | static_cast<int>(function.coilAction) << 5);
        out.Flags({false, false, function.access.encrypt});
        out.StationId(button.stationId);
        out.RegisterCount(function.registerCount);
        out.ScreenNumber(function.jumpScreen);
        out.Code(button.port);
        out.Code(function.binding.width);
        out.U8(function.access.keyLevel, "key level");
        out.Code(function.numberFormat);
        out.Code(KeyOf(button.key).number);
        out.BitAddress(out.Store(function.binding), kOrder);
        EncodeShownIndex(out, project.m_chiefButtonIndex, project.m_chiefButtons.size());
        for (const auto value : {function.setValue, function.stepValue, function.limitValue})
            out.Value(value, function.GetNumberType(), kOrder, "value");
    }
}

void DecodePasswords(RecordReader& in, Project& project)
{
    project.m_passwords.resize(in.UpTo(PasswordEntry::kSlotCount));
    for (PasswordEntry& entry : project.m_passwords) {
        entry.slot = in.U8();
        entry.level = in.UpTo(PasswordEntry::kMaxLevel);
        // UpTo lets 0 through, but password levels start at 1; a 0 would open nothing in
        // GetPasswordLevelCount.
        RequireIntact(entry.level > 0);
        // The file keeps a plain number, so leading zeros have to be restored: 7 becomes "0007".
        entry.password = ZeroPadded(std::to_string(in.U16(kOrder)), 4);
    }
}

void EncodePasswords(RecordWriter& out, const Project& project)
{
    out.SetPlace("passwords");
    out.Count(project.m_passwords.size(), PasswordEntry::kSlotCount, "number of passwords");
    for (const PasswordEntry& entry : project.m_passwords) {
        out.U8(entry.slot, "slot");
        out.U8(entry.level, "level");
        out.U16(LeadingInt(entry.password), kOrder, "password");
    }
}

/// Returns the default port, which shares a byte with the parity.
Port DecodeSerial(RecordReader& in, SerialParameters& serial)
{
    serial.baud = in.U32(kOrder);
    serial.dataBits = in.U8();
    serial.stopBits = in.U8();
    // The port is in the high four bits and the parity in the low four: 18 is Com1 with even
    // parity, as 18 / 16 is 1 and 18 % 16 is 2.
    const int portAndParity = in.U8();
    serial.parity = static_cast<Parity>(portAndParity % 16);
    return static_cast<Port>(portAndParity / 16);
}

void EncodeSerial(RecordWriter& out, const SerialParameters& serial, Port defaultPort)
{
    out.U32(serial.baud, kOrder);
    out.U8(serial.dataBits, "number of data bits");
    out.U8(serial.stopBits, "number of stop bits");
    out.U8(static_cast<int>(defaultPort) * 16 + static_cast<int>(serial.parity), "default port");
}

// Relies on the alternation flags, so DecodeSettings must read those first. An address that the
// list knows becomes a name even while alternation is off. An unknown one is kept raw if nothing
// uses it, so that no name is made up for it.
void DecodeAlternationRegister(RecordReader& in, PanelSystemSettings& settings)
{
    constexpr ElementWidth kWidth = ElementWidth::Word;
    AddressNames& names = in.GetNames();
    StoredAddress stored = in.WordAddress(kOrder);
    // While the list is being rebuilt the lookup is skipped, so an unused address stays raw even
    // if a made-up name happens to cover it.
    if (const auto found = names.IsRebuilding() ? std::nullopt : names.Find(stored, kWidth)) {
        settings.m_altRegister = *found;
    } else if (!settings.UsesAlternation()) {
        settings.m_unusedAltAddress = stored;
    } else {
        settings.m_altRegister = names.Bind(stored, kWidth, NameStyle::TableWord);
        // The current screen is reported in the element after the alternation register, so that
        // one needs a name too: with the register at address 100, 101 is bound as well.
        // FindReportRegister looks for it in the group.
        ++stored.address;
        if (settings.m_reportCurScreen)
            names.Bind(stored, kWidth, NameStyle::TableWord);
    }
}

void DecodeSettings(RecordReader& in, Project& project)
{
    const int version = in.GetFileVersion();
    PanelSystemSettings& settings = project.m_settings;
    // The default port comes from the RS485 record. The COM1 record further down carries one too,
    // but its result is dropped.
    project.m_defaultPort = DecodeSerial(in, project.m_rs485);
    // Before version 7 the bit had the opposite sense, so a clear bit 0 means that the screen is
    // shown. There was no backlight flag, and m_backlightOff keeps its default.
    if (version >= kFirstVersionWithBacklight)
        in.Flags({&settings.m_showScreenOnProtect, &settings.m_backlightOff});
    else
        settings.m_showScreenOnProtect = !HasBit(in.U8(), 0);
    settings.m_screenProtectIndex = in.UpTo(PanelSystemSettings::kLastScreenProtectIndex);
    settings.m_altStationId = in.U8();
    in.Flags({&settings.m_autoChangeScreen, &settings.m_clearAfterChange});
    settings.m_altPort = DecodePort(in);
    settings.m_reportCurScreen = in.U8() != 0;
    settings.m_showScreenNumber = in.U16(kOrder);
    settings.m_chiefScreenNumber = in.U16(kOrder);
    project.m_curScreen = in.U16(kOrder);
    DecodeAlternationRegister(in, settings);
    if (version >= kFirstVersionWithEncryptFlag)
        settings.m_encryptProject = in.U8() != 0;
    if (version >= kFirstVersionWithCom1)
        DecodeSerial(in, project.m_com1);
}

void EncodeSettings(RecordWriter& out, const Project& project)
{
    const PanelSystemSettings& settings = project.m_settings;
    // Mirrors DecodeAlternationRegister: with alternation off and no name bound, the raw address
    // goes back to the file unchanged.
    const bool unused = !settings.UsesAlternation() && settings.m_altRegister.groupName.empty();
    out.SetPlace("settings");
    EncodeSerial(out, project.m_rs485, project.m_defaultPort);
    out.Flags({settings.m_showScreenOnProtect, settings.m_backlightOff});
    out.U8(settings.m_screenProtectIndex, "screen protection time");
    out.StationId(settings.m_altStationId);
    out.Flags({settings.m_autoChangeScreen, settings.m_clearAfterChange});
    out.Code(settings.m_altPort);
    out.Flags({settings.m_reportCurScreen});
    out.ScreenNumber(settings.m_showScreenNumber);
    out.ScreenNumber(settings.m_chiefScreenNumber);
    out.ScreenNumber(project.m_curScreen);
    out.WordAddress(unused ? settings.m_unusedAltAddress : out.Store(settings.m_altRegister),
                    kOrder);
    out.Flags({settings.m_encryptProject});
    EncodeSerial(out, project.m_com1, project.m_defaultPort);
}

void DecodeCopyRegisters(RecordReader& in, Project& project)
{
    const auto decodeStart = [&] {
        // Binds at once, so each call both moves the stream on and may add a name to the list.
        return in.GetNames().Bind(in.WordAddress(kOrder), ElementWidth::Word, NameStyle::TableWord);
    };
    project.m_copyRegisters.resize(in.U8());
    for (CopyRegisterSource& source : project.m_copyRegisters) {
        source.groupNumber = in.UpTo(CopyRegisterSource::kGroupCount - 1);
        source.stationId = in.U8();
        source.registerCount = in.U8();
        source.port = DecodePort(in);
        source.start = decodeStart();
        source.targets.resize(in.UpTo(CopyRegisterSource::kMaxTargets));
        // The elements of a braced list are evaluated from left to right, so station, port and
        // start are read in file order. Ordinary function arguments would give no such guarantee.
        for (CopyRegisterTarget& target : source.targets)
            target = {in.U8(), DecodePort(in), decodeStart()};
    }
}

void EncodeCopyRegisters(RecordWriter& out, const Project& project)
{
    out.SetPlace("copy registers");
    out.U8(std::ssize(project.m_copyRegisters), "number of sources");
    for (const CopyRegisterSource& source : project.m_copyRegisters) {
        out.U8(source.groupNumber, "group number");
        out.StationId(source.stationId);
        out.RegisterCount(source.registerCount);
        out.Code(source.port);
        out.WordAddress(out.Store(source.start), kOrder);
        out.Count(source.targets.size(), CopyRegisterSource::kMaxTargets, "number of targets");
        for (const CopyRegisterTarget& target : source.targets) {
            out.StationId(target.stationId);
            out.Code(target.port);
            out.WordAddress(out.Store(target.start), kOrder);
        }
    }
}

void EncodeTiming(RecordWriter& out, const PanelSystemSettings& settings)
{
    out.SetPlace("settings");
    out.U8(settings.m_commTimeMs, "communication time");
    // High byte first, unlike the other two-byte numbers in these tables.
    out.U16(settings.m_overtimeMs, ByteOrder::HighFirst, "overtime");
}

} // namespace

void DecodeTables(RecordReader& in, Project& project)
{
    DecodeAlarms(in, project);
    DecodeChiefButtons(in, project);
    DecodePasswords(in, project);
    DecodeSettings(in, project);
    // Files before version 4 have no copy registers, and the list stays empty.
    if (in.GetFileVersion() >= kFirstVersionWithCom1)
        DecodeCopyRegisters(in, project);
    if (in.GetFileVersion() >= kFirstVersionWithTiming) {
        project.m_settings.m_commTimeMs = in.U8();
        project.m_settings.m_overtimeMs = in.U16(ByteOrder::HighFirst);
    }
    // Has to wait until here: the default port is part of the settings, which come after the chief
    // buttons in the file.
    if (in.GetFileVersion() < kFirstVersionWithChiefPort) {
        for (ChiefButtonEntry& button : project.m_chiefButtons)
            button.port = project.m_defaultPort;
    }
}

void EncodeTables(RecordWriter& out, const Project& project)
{
    EncodeAlarms(out, project);
    EncodeChiefButtons(out, project);
    EncodePasswords(out, project);
    EncodeSettings(out, project);
    // The copy registers go between settings and timing, where DecodeTables expects them.
    EncodeCopyRegisters(out, project);
    EncodeTiming(out, project.m_settings);

    // A trailer that nothing reads: the timing once more, and seven zeros.
    EncodeTiming(out, project.m_settings);
    out.Append(Bytes(7, '\0'));
}

} // namespace pelmo
