/*
 * Checks how the elements of a screen are given places in the panel's RAM and sorted into words,
 * bits and coils. Check puts the elements on the first screen of a sample project, and Summary
 * reduces each resulting record to address, RAM code, RAM position and element index. The
 * remaining tests cover the failures: too many elements, and an address that the device's list
 * lacks.
 */
#include "core/model/address_check.h"
#include "core/model/element/light_element.h"
#include "core/model/element/register_element.h"
#include "core/support/messages.h"
#include "support/core/samples.h"

#include <gtest/gtest.h>

namespace pelmo::test {

namespace {

CLightElement Light(const char* group, const char* element)
{
    CLightElement light;
    light.m_binding = {ElementWidth::Bit, group, element};
    return light;
}

CRegisterElement Register(const char* element, int count = 1)
{
    CRegisterElement field;
    field.m_binding = {ElementWidth::Word, "D", element};
    field.m_registerCount = count;
    return field;
}

ScreenAddresses Check(const ElementList& elements)
{
    Project project = SampleProject();
    project.m_screens[0].elements = elements;
    return CheckScreenAddresses(project, 0);
}

auto Summary(const std::vector<RamAddressRecord>& records)
{
    std::vector<std::array<int, 4>> rows;
    for (const RamAddressRecord& record : records)
        rows.push_back({record.address, record.ramCode, record.ramPosition,
                        static_cast<int>(record.elementIndex)});
    return rows;
}

} // namespace

TEST(AddressCheck, AssignsRamAndOrdersByAddress)
{
    // An element of station 0 needs no address: "missing" raises no error and leads to no record.
    CRegisterElement offline = Register("missing");
    offline.SetStationId(0);
    const auto found = Check({Register("D9", 2), Light("B", "B100.7"), Light("M", "M3"),
                              Register("D2"), Light("B", "B100.2"), offline});
    using Rows = std::vector<std::array<int, 4>>;
    // Places are given in element order, and only then are the records sorted by address. D9 comes
    // first and takes positions 2 and 3, so D2 gets 4 although it is listed first.
    EXPECT_EQ(Summary(found.words), (Rows{{2, 0x20, 4, 3}, {9, 0x30, 2, 0}}));
    // Each light takes 16 bits of RAM, whether it shows a bit or a coil. The third light therefore
    // starts at 32, and its bit 2 lands at 34. Within register 100, bit 2 is listed before bit 7.
    EXPECT_EQ(Summary(found.bits), (Rows{{100, 17, 34, 4}, {100, 17, 7, 1}}));
    EXPECT_EQ(Summary(found.coils), (Rows{{3, 1, 16, 2}}));
}

TEST(AddressCheck, KnowsTheSizeOfThePanelsRam)
{
    for (const auto& [element, most] :
         {std::pair<ElementRef, int>(Light("M", "M0"), 240), {Register("D0"), 98}}) {
        // The parentheses matter: they ask for that many copies of the element, and the next one
        // added has to be refused.
        ElementList elements(most, element);
        EXPECT_NO_THROW(Check(elements));
        elements.push_back(element);
        EXPECT_EQ(ErrorOf([&] { Check(elements); }), msg::kTooManyElements);
    }
}

TEST(AddressCheck, PointsAtTheElementWhoseAddressIsMissing)
{
    try {
        Check({Register("D0"), Light("M", "gone")});
        // Reached only if no error was thrown, which would otherwise let the test pass unnoticed.
        FAIL();
    } catch (const AddressError& error) {
        EXPECT_STREQ(error.what(), "screen1's address of light don't exist!");
        EXPECT_EQ(error.elementIndex, 1U);
    }
}

} // namespace pelmo::test
