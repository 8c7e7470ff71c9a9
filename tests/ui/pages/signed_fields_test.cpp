/*
 * Checks how a signed number field treats a minus typed on its own, for a histogram, a graph, a
 * register and a function key. The three helpers build elements whose tested value is not zero,
 * and one loop runs the same keys on all of them. A case names the field and says how to read its
 * stored value, so the text shown and the number kept can be compared after each key.
 */
#include "core/model/element/chart_element.h"
#include "core/model/element/function_key_element.h"
#include "core/model/element/register_element.h"
#include "pane_test.h"

#include <QTest>

namespace pelmo::test {
namespace {

using SignedFieldsTest = PaneTest;

CChartElement SignedChart(bool graph)
{
    CChartElement chart(graph);
    chart.m_binding = {ElementWidth::Word, "D", "D0"};
    chart.SetNumberFormat(NumberFormat::Signed);
    // The 7 differs from the 0 that a lone minus stores, so that the minus counts as a change.
    chart.m_zeroValue = 7;
    chart.m_fullValue = 9;
    return chart;
}

CRegisterElement SignedRegister()
{
    CRegisterElement element;
    element.m_binding = {ElementWidth::Word, "D", "D0"};
    element.SetNumberFormat(NumberFormat::Signed);
    // The lower limit is disabled in a register that can neither be set nor uses project data, and
    // could not be typed into.
    element.SetSettable(true);
    element.m_limits.lower = 7;
    return element;
}

CFunctionKeyElement SignedKey()
{
    CFunctionKeyElement key;
    key.SetSize({16, 16});
    // The kind matters: the parameter field is shown for Register.
    key.m_function = {.kind = FunctionKind::Register,
                      .binding = {ElementWidth::Word, "D", "D0"},
                      .numberFormat = NumberFormat::Signed,
                      .setValue = 7};
    return key;
}

TEST_F(SignedFieldsTest, ALoneMinusStaysAndStoresZeroUntilADigitFollows)
{
    const struct
    {
        ElementRef element;
        QString field;
        std::function<std::uint32_t(const CScreenElement&)> stored;
    } cases[] = {
        {SignedChart(false), "zeroValue",
         [](const auto& element) {
             // A cast to a reference throws when the type is wrong, so a mismatched case fails
             // instead of reading something else.
             return dynamic_cast<const CChartElement&>(element).m_zeroValue;
         }},
        {SignedChart(true), "fullValue",
         [](const auto& element) {
             return dynamic_cast<const CChartElement&>(element).m_fullValue;
         }},
        {SignedRegister(), "lowerLimit",
         [](const auto& element) {
             return dynamic_cast<const CRegisterElement&>(element).m_limits.lower;
         }},
        {SignedKey(), "parameter",
         [](const auto& element) {
             return dynamic_cast<const CFunctionKeyElement&>(element).m_function.setValue;
         }},
    };
    for (const auto& [element, name, stored] : cases) {
        SCOPED_TRACE(name.toStdString());
        // This starts a new project without history, so the step count below belongs to this case
        // alone.
        Show(element);
        QAbstractSpinBox& field = Number(name);
        Type(field, "-");
        // The field must not be rewritten as 0 here, or the next digit would give 5 and not -5.
        EXPECT_EQ(field.text(), "-");
        EXPECT_EQ(stored(*document.GetCurElements().at(0)), 0U);
        EXPECT_TRUE(document.IsModified());

        QTest::keyClick(&field, Qt::Key_5);
        EXPECT_EQ(field.text(), "-5");
        // This is -5 in 32 bits, although the value is bound to a single 16-bit register.
        EXPECT_EQ(stored(*document.GetCurElements().at(0)), 0xFFFFFFFB);
        // The steps are 7 to 0 for the minus and 0 to -5 for the digit.
        EXPECT_EQ(UndoAll(), 2);
    }
}

} // namespace
} // namespace pelmo::test
