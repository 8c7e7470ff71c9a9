/*
 * Builds screen elements from the records of a panel image and checks what becomes of packed
 * attributes, sizes and addresses. A record holds numbers, not names, so the builders look up
 * address and group in the sample device's list; a picture is built from its raw bytes instead.
 */
#include "core/model/element/bitmap_element.h"
#include "core/model/element/chart_element.h"
#include "core/model/element/function_key_element.h"
#include "core/model/element/light_element.h"
#include "core/model/element/register_element.h"
#include "core/model/element/text_element.h"
#include "support/core/samples.h"

#include <gtest/gtest.h>

namespace pelmo::test {

namespace {

class PanelImage : public testing::Test
{
protected:
    // In the sample list, group index 1 with address 5 leads to the binding {Word, "D", "D5"}.
    static PanelImageElement OnD5(int attributes)
    {
        return {.attributes = attributes, .address = 5, .groupIndex = 1};
    }

    const AddressList list = SampleDevice().m_addressGroups;
};

} // namespace

TEST_F(PanelImage, BuildsAKey)
{
    // Key level 2 becomes access level 1, one less; in the same way the register below turns level
    // 3 into 2.
    const auto key = CFunctionKeyElement::BuildFromPanelImage(
        {.element = OnD5(0xA5), .keyLevel = 2, .keyNumber = 15, .jumpScreen = 9}, list);
    EXPECT_EQ(key.GetKey(), PanelKeyCode::Sign);
    EXPECT_EQ(key.GetSize(), (Size{64, 32}));
    EXPECT_EQ(key.m_function, (KeyFunction{.binding = {ElementWidth::Word, "D", "D5"},
                                           .numberFormat = NumberFormat::Unsigned,
                                           .access = {true, 1}}));
}

TEST_F(PanelImage, BuildsALightWithoutMakingUpNames)
{
    // Address 999 is not found in the list, so the binding keeps its width and has no names.
    const auto light = CLightElement::BuildFromPanelImage({.attributes = 3, .address = 999}, list);
    EXPECT_EQ(std::tuple(light.GetLogic(), light.GetShape(), light.GetSize()),
              std::tuple(LampLogic::Negative, LampShape::Square, Size{32, 32}));
    EXPECT_EQ(light.m_binding, DeviceBinding{ElementWidth::Bit});
    EXPECT_FALSE(CLightElement::BuildFromPanelImage({.attributes = 9}, list).IsDouble());
}

TEST_F(PanelImage, BuildsARegister)
{
    const auto field = CRegisterElement::BuildFromPanelImage(
        {.element = OnD5(0xA8), .inputDigits = 3, .pointDigits = 1, .keyLevel = 3}, list);
    // Three digits with one behind the point, a sign and the point make five characters; at 8 dots
    // each the field is 40 wide.
    EXPECT_EQ(field.GetText(), "-34.5");
    EXPECT_EQ(field.GetSize(), (Size{40, 16}));
    EXPECT_EQ(field.m_access, (AccessLevel{true, 2}));
    // These are the 16-bit ranges: 0 to 65535 unsigned, and signed from 0xFFFF8000, which is
    // -32768, to 32767.
    EXPECT_EQ(field.m_limits, (RegisterLimits{65535, 0, 32767, 0xFFFF8000}));
}

TEST_F(PanelImage, BuildsTextsChartsAndPictures)
{
    // The longest row sets the width: "abc" takes 3 * 16 = 48 dots at double size. The fixed text
    // "ab" below takes 2 * 8 = 16.
    const auto text =
        CTextElement::BuildFromPanelImage({OnD5(0x41), true, {{"a", 0}, {"abc", 1}}}, list);
    EXPECT_EQ(std::tuple(text.GetSize(), text.GetNumberFormat()),
              std::tuple(Size{48, 32}, NumberFormat::Unsigned));
    EXPECT_EQ(CTextElement::BuildFromPanelImage({OnD5(2), false, {{"ab"}}}, list).GetSize(),
              (Size{16, 16}));

    const auto bar = CChartElement::BuildFromPanelImage({OnD5(0x0A)}, list);
    EXPECT_EQ(std::tuple(bar.GetDirection(), bar.GetNumberFormat()),
              std::tuple(BarDirection::Leftwards, NumberFormat::Signed));
    for (const auto& [code, format] : {std::pair(16, NumberFormat::Hex),
                                       {28, NumberFormat::Signed},
                                       {8, NumberFormat::Unsigned}})
        EXPECT_EQ(CChartElement::BuildFromPanelImage({OnD5(code), true}, list).GetNumberFormat(),
                  format);

    // One byte stands for one dot: FF is white and 00 is black. A picture of 2 by 2 needs four
    // bytes, so two make the builder throw.
    const auto bitmap = CBitmapElement::BuildFromPanelImage({}, {2, 1}, Hex("FF 00"));
    EXPECT_TRUE(!bitmap.m_picture.IsBlack(0, 0) && bitmap.m_picture.IsBlack(1, 0));
    EXPECT_THROW(CBitmapElement::BuildFromPanelImage({}, {2, 2}, Hex("FF 00")), std::runtime_error);
}

} // namespace pelmo::test
