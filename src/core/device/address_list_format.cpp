#include "core/device/address_list_format.h"

#include "core/support/error.h"
#include "core/support/messages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pelmo {

namespace {

constexpr std::string_view kVersionLine = "\xB0\xE6\xB1\xBE\xBA\xC5:1;";
constexpr std::string_view kDllNameKey = "DLLNAME:";
constexpr std::string_view kCanEditKey = "CANEDIT:";
constexpr std::string_view kBufferLengthKey = "COMMBUFFLTH:";
constexpr std::string_view kHighFrontKey = "HIGHFRONT:";
constexpr std::string_view kAddressPart = "[ADDRESS]";
constexpr std::string_view kGroupStart = "LIST:";
constexpr std::string_view kGroupEnd = "END:";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kItemsPerLine = 100;

/// Takes the text up to the separator, or all of it, and the separator with it.
std::string_view TakeUntil(std::string_view& text, char separator)
{
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::string_view TakeLine(std::string_view& text)
{
    return Trimmed(TakeUntil(text, '\n'));
}

/// The value of a line that begins with the key. Without a closing ";" it is empty.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key)
{
    if (!line.starts_with(key))
        return std::nullopt;
    line.remove_prefix(key.size());
    return line.find(';') == std::string_view::npos ? "" : TakeUntil(line, ';');
}

AddressElement ParseItem(std::string_view name, std::string_view value)
{
    value = Trimmed(value);
    const auto address = HexTextToInt(TakeUntil(value, '.'));
    if (!address)
        throw Error(msg::kAddressListError);
    const auto bit = HexTextToInt(value);
    return {std::string(Trimmed(name)), static_cast<int>(*address),
            bit ? static_cast<int>(*bit) : -1};
}

bool IsKnownWidth(ElementWidth width)
{
    using enum ElementWidth;
    return width == Bit || width == Word || width == Dword || width == Placeholder;
}

/// Whether any of the ";"-separated pieces holds more than blanks.
bool HoldsText(std::string_view pieces)
{
    while (!pieces.empty()) {
        if (!Trimmed(TakeUntil(pieces, ';')).empty())
            return true;
    }
    return false;
}

/// Collects the groups from the lines of the address part, and notes whatever it has to pass
/// over: such a text is no longer the list that was written.
class GroupReader
{
public:
    void ReadLine(std::string_view line)
    {
        if (line.starts_with(kGroupStart)) {
            // A group still open has lost its "END:", and its items go to this one.
            m_whole = m_whole && !m_open;
            OpenGroup(line.substr(kGroupStart.size()));
        } else if (m_open && line.starts_with(kGroupEnd)) {
            DropCarry();
            m_groups.push_back(std::exchange(m_group, {}));
            m_open = false;
        } else if (m_open) {
            ReadItems(line);
        } else if (line.starts_with(kGroupEnd)) {
            m_whole = false; // the group's "LIST:" line is gone
        }
    }

    DecodedAddressList Finish() { return {AddressList(std::move(m_groups)), m_whole && !m_open}; }

private:
    void OpenGroup(std::string_view fields)
    {
        DropCarry();
        m_group.name = Trimmed(TakeUntil(fields, ';'));
        m_group.width = static_cast<ElementWidth>(LeadingInt(TakeUntil(fields, ';')));
        m_group.accessCode = static_cast<AccessCode>(LeadingInt(TakeUntil(fields, ';')));
        m_group.interval = LeadingInt(TakeUntil(fields, ';'));
        m_whole = m_whole && IsKnownWidth(m_group.width) && Trimmed(fields).empty();
        m_open = true;
    }

    /// What follows a line's last ";" is the start of an item that the next line completes.
    void ReadItems(std::string_view line)
    {
        const std::size_t last = line.rfind(';');
        if (last == std::string_view::npos) {
            m_carry += line;
            return;
        }
        const std::string items = m_carry.append(line.substr(0, last + 1));
        m_carry = Trimmed(line.substr(last + 1));
        std::string_view rest = items;
        while (rest.find('=') != std::string_view::npos) {
            const std::string_view name = TakeUntil(rest, '=');
            // Such as "a;b" of "a;b=1;", where a piece without its "=" ran into the next item.
            m_whole = m_whole && IsElementNameText(Trimmed(name));
            m_group.items.push_back(ParseItem(name, TakeUntil(rest, ';')));
        }
        m_whole = m_whole && !HoldsText(rest);
    }

    /// An item is never carried into another group, where it would rename the first element.
    void DropCarry()
    {
        m_whole = m_whole && m_carry.empty();
        m_carry.clear();
    }

    std::vector<ElementGroup> m_groups;
    ElementGroup m_group;
    bool m_open = false;
    bool m_whole = true;
    std::string m_carry;
};

DecodedAddressList ReadGroups(std::string_view text)
{
    GroupReader reader;
    bool inAddressPart = false;
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        if (line.starts_with(kAddressPart))
            inAddressPart = true;
        else if (inAddressPart)
            reader.ReadLine(line);
    }
    if (!inAddressPart)
        throw Error(msg::kAddressListError);
    return reader.Finish();
}

void WriteLine(Bytes& text, std::string_view start, std::initializer_list<std::string> fields = {})
{
    text += start;
    for (const std::string& field : fields)
        text.append(field).append(";");
    text += kLineEnd;
}

void WriteGroup(Bytes& text, const ElementGroup& group)
{
    WriteLine(text, kGroupStart,
              {group.name, std::to_string(static_cast<int>(group.width)),
               std::to_string(static_cast<int>(group.accessCode)), std::to_string(group.interval)});
    for (std::size_t i = 0; i < group.items.size(); ++i) {
        const AddressElement& item = group.items[i];
        text.append(item.name).append("=").append(LowerHexText(item.address));
        if (group.HoldsRegisterBits() || item.bit != 0)
            text.append(".").append(LowerHexText(item.bit));
        text += ';';
        if (i > 0 && i % kItemsPerLine == 0)
            text += kLineEnd;
    }
    text += kLineEnd;
    WriteLine(text, kGroupEnd);
}

} // namespace

bool IsElementNameText(std::string_view text)
{
    constexpr std::array kKeywords{kDllNameKey,  kCanEditKey, kBufferLengthKey, kHighFrontKey,
                                   kAddressPart, kGroupStart, kGroupEnd};
    const auto begins = [&](std::string_view key) { return Trimmed(text).starts_with(key); };
    return text.size() <= kMaxListNameBytes && text.find_first_of(";=") == std::string_view::npos &&
           std::ranges::none_of(kKeywords, begins);
}

void ReadAddressListHeader(ByteView text, Device& device)
{
    std::string_view plugIn;
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        if (const auto name = ValueOf(line, kDllNameKey))
            plugIn = *name;
        else if (const auto canEdit = ValueOf(line, kCanEditKey))
            device.m_embedAddressList = LeadingInt(*canEdit) != 0;
        else if (const auto length = ValueOf(line, kBufferLengthKey))
            device.m_commBufferLength = LeadingInt(*length);
        else if (const auto highFront = ValueOf(line, kHighFrontKey))
            device.m_highFront = LeadingInt(*highFront) != 0;
    }
    const auto bareName = BareName::From(plugIn);
    if (!bareName || bareName->IsEmpty())
        throw Error(msg::kAddressListError);
    device.m_protocolDll = *bareName;
}

DecodedAddressList DecodeAddressList(ByteView text)
{
    return ReadGroups(text);
}

Bytes EncodeAddressList(const Device& device)
{
    Bytes text;
    WriteLine(text, kVersionLine);
    WriteLine(text, kDllNameKey, {device.m_protocolDll.Text()});
    WriteLine(text, kCanEditKey, {"1"});
    WriteLine(text, kBufferLengthKey, {std::to_string(device.m_commBufferLength)});
    WriteLine(text, kHighFrontKey, {device.m_highFront ? "1" : "0"});
    WriteLine(text, kAddressPart);
    for (const ElementGroup& group : device.m_addressGroups.Groups())
        WriteGroup(text, group);

    // The format has no escapes, so the only sure test of the names is to read them back.
    if (!DescribesDevice(text, device))
        throw Error(msg::kSaveAddressListFailed,
                    "A name holds a separator or begins with one of the file's keywords.");
    return text;
}

namespace {

std::optional<bool> ReadWholeAsDevice(ByteView text, const Device& device)
{
    try {
        Device described{.m_commBufferLength = device.m_commBufferLength};
        ReadAddressListHeader(text, described);
        const DecodedAddressList list = ReadGroups(text);
        if (described.m_protocolDll == device.m_protocolDll &&
            (described.m_embedAddressList || !device.m_embedAddressList) &&
            described.m_commBufferLength == device.m_commBufferLength &&
            described.m_highFront == device.m_highFront && list.groups == device.m_addressGroups)
            return list.whole;
    } catch (const Error&) {
    }
    return std::nullopt;
}

} // namespace

bool DescribesDevice(ByteView text, const Device& device)
{
    return ReadWholeAsDevice(text, device).value_or(false);
}

bool ReadsAsDevice(ByteView text, const Device& device)
{
    return ReadWholeAsDevice(text, device).has_value();
}

} // namespace pelmo
