#include "core/device/address_text.h"

#include "core/support/error.h"
#include "core/support/messages.h"
#include "core/support/number_text.h"

#include <algorithm>

namespace pelmo {

namespace {

constexpr std::size_t kMaxAddressDigits = 4;
constexpr std::size_t kMaxTextLength = 6;

struct AddressParts
{
    std::string_view address;
    std::optional<std::string_view> bit;

    bool HasOneBitDigitAtMost() const { return !bit || bit->size() <= 1; }
};

AddressParts SplitAtPoint(std::string_view text)
{
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return {text, std::nullopt};
    return {text.substr(0, point), text.substr(point + 1)};
}

} // namespace

std::string AddressText(const ElementGroup& group, const AddressElement& element)
{
    std::string text = HexText(static_cast<std::uint32_t>(element.address));
    if (group.HoldsRegisterBits())
        text += "." + HexText(static_cast<std::uint32_t>(element.bit));
    return text;
}

std::optional<AddressElement> ParseAddress(std::string_view text)
{
    const AddressParts parts = SplitAtPoint(text);
    const auto address = HexTextToInt(parts.address);
    const auto bit = HexTextToInt(parts.bit.value_or(""));
    if (!address || *address > kMaxAddress || !bit || !parts.HasOneBitDigitAtMost())
        return std::nullopt;
    return AddressElement{.address = static_cast<int>(*address), .bit = static_cast<int>(*bit)};
}

bool IsAddressCellText(const ElementGroup& group, std::string_view text)
{
    const AddressParts parts = SplitAtPoint(text);
    if (parts.bit && (!group.HoldsRegisterBits() || parts.address.empty()))
        return false;
    return parts.address.size() <= kMaxAddressDigits && ParseAddress(text);
}

bool IsAddressFieldText(std::string_view text)
{
    const auto isAllowed = [](const char& c) { return c == '.' || HexTextToInt({&c, 1}); };
    return text.size() <= kMaxTextLength && std::ranges::all_of(text, isAllowed) &&
           ParseAddress(SplitAtPoint(text).address);
}

AddressElement ParseStartAddress(const ElementGroup& group, std::string_view text)
{
    const AddressParts parts = SplitAtPoint(text);
    if (parts.bit.has_value() != group.HoldsRegisterBits() || !parts.HasOneBitDigitAtMost() ||
        parts.bit == ".")
        throw Error(msg::kAddressFormat);
    const auto start = ParseAddress(text);
    if (!start)
        throw Error(msg::kAddressCharacters);
    return *start;
}

} // namespace pelmo
