/*
 * Turns the elements of one screen into sorted lists of device addresses, each with a place in the
 * panel's RAM. CheckScreenAddresses walks the elements in order, skips those that are not polled,
 * resolves the bindings of the others and hands their records to RamAllocator as register words or
 * as bits. Register places stay provisional until Finish, because the words that hold bits come
 * first and their number is known only at the end.
 */
#include "core/model/address_check.h"

#include "core/model/element/chart_element.h"
#include "core/model/element/register_element.h"
#include "core/support/messages.h"

#include <algorithm>

namespace pelmo {

namespace {

constexpr int kSlotsPerWord = 16;
constexpr int kFirstBitWord = 17;
constexpr int kMaxBitSlots = 15 * kSlotsPerWord;
constexpr int kLastRegisterWord = 98;

/// The message for an element whose address is missing; null for one that is not polled.
const char* MissingAddressText(const CScreenElement& element)
{
    switch (element.GetKind()) {
    case ElementKind::Light:
        return msg::kLightAddressMissing;
    case ElementKind::Register:
        // A register with station 0 is not polled, so its binding is never resolved and cannot
        // fail the check.
        return element.GetStationId() == 0 ? nullptr : msg::kRegisterAddressMissing;
    case ElementKind::DynamicText:
        return msg::kDynamicTextAddressMissing;
    case ElementKind::Histogram:
    case ElementKind::Graph:
        return msg::kChartAddressMissing;
    default:
        return nullptr;
    }
}

/// 0 for an element that shows a bit.
int RegistersOf(const ElementRef& element)
{
    // Fields and charts go by their number type, whatever the width of their binding.
    if (const auto* field = element.As<CRegisterElement>())
        return field->GetNumberType().wide ? 2 : 1;
    if (const auto* chart = element.As<CChartElement>())
        return chart->GetNumberType().wide ? 2 : 1;
    const ElementWidth width = element->GetBinding()->width;
    // A light takes a bit slot even when its binding is wider than a bit.
    if (element->GetKind() == ElementKind::Light || width == ElementWidth::Bit)
        return 0;
    return width == ElementWidth::Word ? 1 : 2;
}

/// Hands out the panel's RAM to the values of one screen.
class RamAllocator
{
public:
    void AddWord(RamAddressRecord record)
    {
        record.ramCode = record.registerCount == 1 ? 0x20 : 0x30;
        record.ramPosition = m_registerWord;
        m_registerWord += record.registerCount;
        m_addresses.words.push_back(record);
    }

    void AddBit(RamAddressRecord record, const DeviceAddress& address)
    {
        if (m_bitSlots == kMaxBitSlots)
            throw AddressError(msg::kTooManyElements, record.screenIndex, std::nullopt);
        // Bits and coils share one run of slots. Slot 17 is the second of word 1: a coil there
        // gets code 2, a register bit gets code 18, and bit 5 of a register gets position 1 x 16 +
        // 5 = 21.
        const int word = m_bitSlots / kSlotsPerWord;
        const bool coil = address.accessCode == AccessCode::Plain;
        record.bit = coil ? 0 : address.bit;
        record.ramCode = word + (coil ? 1 : kFirstBitWord);
        record.ramPosition = m_bitSlots % kSlotsPerWord * 16 + (record.bit & 0xF);
        (coil ? m_addresses.coils : m_addresses.bits).push_back(record);
        ++m_bitSlots;
    }

    ScreenAddresses Finish()
    {
        // The register words follow the bit words.
        for (RamAddressRecord& record : m_addresses.words) {
            // A word begun counts whole: 20 slots take (20 + 15) / 16 = 2 words, so the first
            // register moves from 1 to 3. A second call of Finish would shift the records again.
            record.ramPosition += (m_bitSlots + kSlotsPerWord - 1) / kSlotsPerWord;
            if (record.ramPosition > kLastRegisterWord)
                throw AddressError(msg::kTooManyElements, record.screenIndex, std::nullopt);
        }
        // The places are fixed by now, so sorting moves nothing in RAM. Records with equal address
        // and bit keep the order of their elements.
        for (auto* records : {&m_addresses.words, &m_addresses.coils, &m_addresses.bits}) {
            std::ranges::stable_sort(*records, {}, [](const RamAddressRecord& record) {
                return std::pair(record.address, record.bit);
            });
        }
        return std::move(m_addresses);
    }

private:
    ScreenAddresses m_addresses;
    int m_bitSlots = 0;
    int m_registerWord = 1;
};

} // namespace

ScreenAddresses CheckScreenAddresses(const Project& project, std::size_t screenIndex)
{
    const ScreenRecord& screen = project.m_screens.at(screenIndex);
    RamAllocator ram;
    for (std::size_t i = 0; i < screen.elements.size(); ++i) {
        const ElementRef& element = screen.elements[i];
        const char* missing = MissingAddressText(*element);
        if (!missing)
            continue;
        // The kinds that reach this line must have a binding.
        const auto address = project.GetAddressList().Resolve(*element->GetBinding());
        if (!address || !address->FitsFrame())
            throw AddressError(screen.description + missing, screenIndex, i);

        const RamAddressRecord record{.address = address->address,
                                      .stationId = element->GetStationId(),
                                      .registerCount = RegistersOf(element),
                                      .screenIndex = screenIndex,
                                      .elementIndex = i,
                                      .groupIndex = address->groupIndex};
        if (record.registerCount > 0)
            ram.AddWord(record);
        else
            ram.AddBit(record, *address);
    }
    return ram.Finish();
}

} // namespace pelmo
