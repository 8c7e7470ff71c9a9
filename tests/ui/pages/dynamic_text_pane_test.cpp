/*
 * Checks the value list of a dynamic text, in which a row pairs a register or bit value with the
 * content shown for it. ShowText puts such a text on the screen and returns the list from the
 * pane; the tests then open cell editors and type into them. ClickCell gives null where no editor
 * opens, so its result tells whether a cell can be edited. Accepted keys go straight to the stored
 * items, without waiting for the editor to close.
 */
#include "pane_test.h"
#include "support/ui/value_list_user.h"

namespace pelmo::test {
namespace {

using testing::ElementsAre;
using Items = std::vector<DynamicTextItem>;
using enum CValueListCtrl::Column;

class DynamicTextPaneTest : public PaneTest
{
protected:
    CValueListCtrl& ShowText(const DeviceBinding& binding, Items items,
                             Project project = SampleProject())
    {
        CTextElement text(true);
        text.SetNumberFormat(NumberFormat::Unsigned);
        text.m_binding = binding;
        text.m_items = std::move(items);
        text.SetPosition({160, 0});
        // The natural size depends on the content, so it is taken after the items are set.
        text.SetSize(text.GetNaturalSize());
        Show(text, std::move(project));
        return Find<CValueListCtrl>(panes, "valueList");
    }

    const CTextElement& Text() const { return Stored<CTextElement>(); }

    const DeviceBinding word{ElementWidth::Word, "D", "D0"};
};

TEST_F(DynamicTextPaneTest, ValuesAreTypedAndShownInTheNumberMode)
{
    auto& list = ShowText(word, {{"a", 0}});
    // In an unsigned value the minus and the x are dropped, and 70000 exceeds 16 bits, so 7000
    // stays. Row 1 did not exist either and is created with an empty content.
    TypeInCell(list, 2, kValue, "-70000x");
    Click(Button("HEX/BCD"));
    // The leading zeros do not count against the width: FFFF is reached, and the final 1 would
    // exceed 16 bits.
    TypeInCell(list, 0, kValue, "00ffff1");
    EXPECT_EQ(CellText(list, 0, kValue), "FFFF");
    Click(Button("DECIMALIST"));
    Click(Button("signed"));
    EXPECT_EQ(CellText(list, 0, kValue), "-1");
    TypeInCell(list, 1, kValue, "-32768");
    EXPECT_EQ(Text().m_items, (Items{{"a", 0xFFFF}, {"", 0x8000}, {"", 7000}}));
}

TEST_F(DynamicTextPaneTest, AContentIsShownOnTheCanvasAndSizesTheElement)
{
    auto& list = ShowText(word, {{"a", 0}, {"", 1}});
    // Row 2 has no item yet, so there is no content to edit.
    EXPECT_FALSE(ClickCell(list, 2, kContent));
    QLineEdit* editor = ClickCell(list, 1, kContent);
    EXPECT_EQ(Text().GetShownItem(), 1U);
    EXPECT_FALSE(document.IsModified());

    Type(*editor, QString(25, 'x'));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(Text().m_items[1].content, std::string(24, 'x'));
    EXPECT_EQ(Text().GetSize().width, 192);
    EXPECT_EQ(Number("x").text(), "0");
    // Each accepted character was a step of its own. The 25th was refused, and Escape does not
    // take the others back.
    EXPECT_EQ(UndoAll(), 24);
}

TEST_F(DynamicTextPaneTest, OnlyTheArrowsMoveTheEditor)
{
    auto& list = ShowText(word, {{"a", 0}, {"b", 1}});
    ClickCell(list, 0, kValue);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Down, Qt::Key_7})
        QTest::keyClick(panes.windowHandle(), key);
    EXPECT_EQ(Text().m_items, (Items{{"a", 0}, {"b", 7}}));
}

TEST_F(DynamicTextPaneTest, TheLastContentCannotBeEmptied)
{
    auto& list = ShowText(word, {{"a", 0}, {"b", 1}});
    TypeInCell(list, 0, kContent, "");
    TypeInCell(list, 1, kContent, "");
    EXPECT_EQ(Find<QLineEdit>(list, "cellEditor").text(), "b");
    EXPECT_EQ(Text().m_items, (Items{{"", 0}, {"b", 1}}));
}

TEST_F(DynamicTextPaneTest, ARepeatedValueIsReportedOnceAndHasToBeChanged)
{
    auto& list = ShowText(word, {{"a", 5}});
    TypeInCell(list, 1, kValue, "5");
    EXPECT_FALSE(ClickCell(list, 1, kContent));
    EXPECT_FALSE(ClickCell(list, 0, kContent));
    // The first key gives 5 again on the way to 56, which must not bring up a second message.
    TypeInCell(list, 1, kValue, "56");
    EXPECT_TRUE(ClickCell(list, 1, kContent));
    EXPECT_THAT(user.TakeMessages(), ElementsAre("The value of \"dynamic text\" can't repeat!"));
}

TEST_F(DynamicTextPaneTest, ABitHasTwoContentsAndNothingElseToEdit)
{
    auto& list = ShowText({ElementWidth::Bit, "M", "M0"}, {{"off", 0}});
    EXPECT_FALSE(ClickCell(list, 0, kValue));
    EXPECT_FALSE(ClickCell(list, 2, kContent));
    QTest::keyClick(ClickCell(list, 0, kContent), Qt::Key_Down);
    // The arrow has moved the editor to row 1, so the widget with the focus is the one to type
    // into.
    Type(*panes.focusWidget(), "on");
    EXPECT_EQ(Text().m_items, (Items{{"off", 0}, {"on", 1}}));
}

TEST_F(DynamicTextPaneTest, APresetIsPartOfTheBindingsStepAndUndoClosesTheEditor)
{
    Project project = SampleProject();
    project.m_device.m_presetDynamicTexts = {{"D", 3, 0, {}, {{4, "preset"}}}};
    auto& list = ShowText(word, {{"own", 0}}, project);
    Choose(Combo("element"), "D3");
    EXPECT_EQ(CellText(list, 0, kContent), "preset");

    ClickCell(list, 0, kContent);
    // The new address and the items of its preset are undone together, and opening the editor
    // added no step.
    EXPECT_EQ(UndoAll(), 1);
    document.SelectElements({0}, 0);
    EXPECT_FALSE(list.IsEditing());
    EXPECT_EQ(CellText(list, 0, kContent), "own");
}

} // namespace
} // namespace pelmo::test
