/*
 * Covers the rows of a dynamic text, each a value and the content shown for it, and the presets a
 * device keeps for them by group, address and bit. Binding or placing a text copies a matching
 * preset into it. DraftTextPreset turns a preset into editable rows, and StoreTextPreset writes
 * them back into the list.
 */
#include "core/model/edit/dynamic_text_rules.h"
#include "core/model/edit/placement.h"
#include "core/model/edit/text_presets.h"
#include "core/model/edit/text_rules.h"
#include "support/core/samples.h"

#include <gmock/gmock.h>

namespace pelmo::test {
namespace {

using Items = std::vector<DynamicTextItem>;
using Pairs = std::vector<PresetTextPair>;
using enum ElementWidth;

CTextElement DynamicText(Items items, ElementWidth width = Word)
{
    CTextElement text(true);
    text.m_binding = {width};
    text.m_items = std::move(items);
    // The natural size depends on the items, so they have to be set first.
    text.SetSize(text.GetNaturalSize());
    return text;
}

TEST(ValueRows, AContentNeedsAValueAndARepeatBlocksEverythingElse)
{
    ValueRows rows{{{"a", 5}}};
    EXPECT_FALSE(rows.CanEditContent(2));
    // Refused, because row 0 has a content that would lose its value. The next call fills the
    // skipped row 1 with an empty item and makes 5 a repeat.
    rows.SetValue(0, std::nullopt);
    rows.SetValue(2, 5);
    EXPECT_EQ(rows.items, (Items{{"a", 5}, {}, {"", 5}}));
    EXPECT_TRUE(rows.CanEditValue(0) && rows.CanEditValue(2));
    EXPECT_FALSE(rows.CanEditValue(1) || rows.CanEditContent(0));

    rows.SetValue(2, std::nullopt);
    EXPECT_FALSE(rows.HasRepeatedValue());
    EXPECT_TRUE(rows.CanEditValue(1) && rows.CanEditContent(0));
}

TEST(ValueRows, ABitsSecondTextTakesTheValueThatIsLeft)
{
    for (const std::uint16_t first : {0, 1}) {
        ValueRows rows{{{"first", first}}, true};
        EXPECT_FALSE(rows.CanEditValue(0) || rows.CanEditContent(2));
        rows.SetContent(1, "second");
        EXPECT_EQ(rows.items, (Items{{"first", first}, {"second", 1 - first}}));
    }
}

TEST(DynamicText, DoubleCutsEveryContentBetweenCharacters)
{
    // Doubled characters are 16 dots wide, so 12 fill the panel of 192. In the second content byte
    // 12 is the first half of a two-byte character, which is dropped whole and leaves 11.
    CTextElement text = DynamicText({{"1234567890123", 0}, {"12345678901\xD6\xD0", 1}});
    text.SetPosition({80, 48});
    ChangeTextDouble(text, true);
    EXPECT_EQ(text.m_items, (Items{{"123456789012", 0}, {"12345678901", 1}}));
    EXPECT_EQ(text.GetSize(), (Size{192, 32}));
    EXPECT_EQ(text.GetPosition(), (Point{0, 32}));
}

TEST(DynamicText, BecomingABitKeepsTwoRows)
{
    CTextElement text = DynamicText({{"a", 7}, {"b", 8}, {"c", 9}});
    text.SetShownItem(2);
    // The third row, the one shown, has no place in a bit, so the shown item goes back to 0; the
    // values 7 and 8 become 0 and 1.
    ChangeBinding(text, {Bit, "M", "M0"}, SampleDevice());
    EXPECT_EQ(text.m_items, (Items{{"a", 0}, {"b", 1}}));
    EXPECT_EQ(text.GetShownItem(), 0U);
}

TEST(DynamicText, TakesOnlyThePresetOfItsOwnGroupAddressAndBit)
{
    Device device = SampleDevice();
    // Of the two presets for B100.3 the later one is taken. The bindings tried first miss it by
    // bit, address or group, or have no element name.
    device.m_presetDynamicTexts = {{"B", 100, 3, {}, {{0, "old"}}},
                                   {"B", 100, 3, {}, {{0, "shut"}, {1, "wide open valve"}}},
                                   {"D", 1, 0, {}, {{0, "word"}}}};
    CTextElement text = DynamicText({{"own", 0}}, Bit);
    ChangeTextDouble(text, true);
    text.SetPosition({100, 0});
    for (const DeviceBinding& other : std::vector<DeviceBinding>{
             {Bit, "B", "B100.4"}, {Bit, "B", "B101.3"}, {Bit, "M", "M1"}, {Bit, "B", ""}})
        ChangeBinding(text, other, device);
    EXPECT_EQ(text.m_items, (Items{{"own", 0}}));

    ChangeBinding(text, {Bit, "B", "B100.3"}, device);
    EXPECT_EQ(text.m_items, (Items{{"shut", 0}, {"wide open va", 1}}));
    EXPECT_EQ(text.GetSize(), (Size{192, 32}));
    EXPECT_EQ(text.GetPosition(), (Point{0, 0}));
}

TEST(DynamicText, TakesThePresetOfTheFirstAddressWhenPlaced)
{
    Project project = SampleProject();
    project.m_device.m_presetDynamicTexts = {{"M", 0, 0, {}, {{0, "off"}, {1, "on"}}}};
    ElementList elements;
    PlaceElement(elements, {ElementKind::DynamicText}, {8, 8}, project);
    EXPECT_EQ(elements.at(0).As<CTextElement>()->m_items, (Items{{"off", 0}, {"on", 1}}));
    EXPECT_EQ(elements[0]->GetSize(), (Size{24, 16}));
}

TEST(TextPresets, ABitsTextsArePlacedByValue)
{
    const AddressList list = SampleDevice().m_addressGroups;
    const DeviceBinding binding{Bit, "M", "M2"};
    TextPresets presets{{"M", 2, 0, {}, {{1, "on"}, {9, "odd"}}}};
    // The draft has a row for 0 although the preset has none; the pair for 9 gets no row, yet it
    // is still there after storing.
    TextPresetDraft draft = DraftTextPreset(presets, binding, list);
    EXPECT_EQ(draft.rows.At(0), (DynamicTextItem{"", 0}));
    draft.rows.SetContent(0, "off");
    StoreTextPreset(presets, binding, list, draft);
    EXPECT_EQ(presets.at(0).pairs, (Pairs{{0, "off"}, {1, "on"}, {9, "odd"}}));
}

TEST(TextPresets, StoringKeepsTheOrderAndThePairsWithoutARow)
{
    const AddressList list = SampleDevice().m_addressGroups;
    const DeviceBinding first{Word, "D", "D1"};
    TextPresets presets{{"D", 1}, {"D", 2, 0, {}, {{1, "other"}}}};
    for (std::uint16_t value = 0; value < 50; ++value)
        presets[0].pairs.push_back({value, "text"});
    TextPresets expected = presets;

    // The draft shows 32 of the 50 pairs. Storing drops pair 3, whose content is now empty, and
    // keeps the 18 pairs beyond the rows.
    TextPresetDraft draft = DraftTextPreset(presets, first, list);
    EXPECT_EQ(draft.rows.items.size(), 32U);
    draft.rows.SetContent(3, "");
    StoreTextPreset(presets, first, list, draft);
    expected[0].pairs.erase(expected[0].pairs.begin() + 3);
    EXPECT_EQ(presets, expected);

    StoreTextPreset(presets, {Word, "D", "missing"}, list, draft);
    // An empty draft removes the preset, including the pairs beyond the rows, while the unknown
    // name before it changes nothing.
    StoreTextPreset(presets, first, list, {});
    EXPECT_EQ(presets, TextPresets{expected[1]});
}

} // namespace
} // namespace pelmo::test
