/*
 * Checks the chart pane for both kinds of chart, a histogram and a graph, which the flag given to
 * ShowChart selects. Values are typed or stepped with the arrow keys, and the stored chart is read
 * back through Chart. The chart starts at x 136, which leaves 192 - 136 = 56 for its width, and
 * the graph's limits follow from that.
 */
#include "core/model/element/chart_element.h"
#include "pane_test.h"

#include <QTest>

namespace pelmo::test {
namespace {

class ChartPanesTest : public PaneTest
{
protected:
    void ShowChart(bool graph)
    {
        CChartElement chart(graph);
        chart.m_binding = {ElementWidth::Word, "D", "D0"};
        chart.SetPosition({136, 8});
        chart.SetSize({40, 20});
        Show(chart);
    }

    const CChartElement& Chart() const { return Stored<CChartElement>(); }

    // Two presses, so that the second shows whether a value goes on past a bound or stops there.
    void Step(const QString& name, Qt::Key key)
    {
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(&Number(name), key);
    }
};

TEST_F(ChartPanesTest, EveryChangeOfAHistogramIsOneStepAndComesBackFromTheFile)
{
    ShowChart(false);
    Type(Number("height"), "30");
    Choose(Combo("direction"), "Rightwards");
    Choose(Combo("element"), "D9");
    Type(Number("stationId"), "4");
    Click(Button("HEX/BCD"));
    Click(Button("DECIMALIST"));
    Click(Button("signed"));
    Type(Number("zeroValue"), "-5");
    Type(Number("fullValue"), "8");

    const CChartElement edited = Chart();
    // Typing the height gives 40 by 30, and turning the bar sideways swaps the two sides.
    EXPECT_EQ(edited.GetSize(), (Size{30, 40}));
    document.SaveProject(files.PathOf("", "a.opf"));
    // The minus of -5 stores 0, which the zero value already was, so it adds no step to the nine
    // edits.
    EXPECT_EQ(UndoAll(), 9);

    document.LoadProject(files.PathOf("", "a.opf"));
    document.SelectElements({0}, 0);
    EXPECT_EQ(Chart(), edited);
    Type(Number("registerNum"), "2");
    // The -5 typed for one register is kept as a 32-bit number, so it still reads as -5 with two
    // registers.
    EXPECT_EQ(Chart().m_zeroValue, 0xFFFFFFFB);
    Choose(Combo("element"), "D63");
    EXPECT_EQ(Combo("element").currentText(), "D9") << "D63 has no next address";
}

TEST_F(ChartPanesTest, OnlyAGraphsValuesCanBeSteppedPastEachOther)
{
    for (const bool graph : {false, true}) {
        ShowChart(graph);
        Type(Number("zeroValue"), "5");
        Type(Number("fullValue"), "6");
        Step("fullValue", Qt::Key_Down);
        Step("zeroValue", Qt::Key_Up);
        // From 6, two steps down reach 4 in a graph, but a histogram stops at its zero value 5.
        // Stepping is bounded, while typing is not: the 1 below is taken for both kinds.
        EXPECT_EQ(Chart().m_fullValue, graph ? 4U : 5U);
        EXPECT_EQ(Chart().m_zeroValue, graph ? 7U : 5U);
        Type(Number("fullValue"), "1");
        EXPECT_EQ(Chart().m_fullValue, 1U);
    }
}

TEST_F(ChartPanesTest, AGraphsWidthAndPointsFollowEachOther)
{
    ShowChart(true);
    Type(Number("dataCollection"), "54");
    // The width is the number of points plus 2, so 54 points already fill the 56 that are free and
    // the steps change nothing.
    Step("dataCollection", Qt::Key_Up);
    EXPECT_EQ(Number("width").text(), "56");
    Type(Number("width"), "57");
    Type(Number("timingInterval"), "65535");
    Step("timingInterval", Qt::Key_Up);
    EXPECT_EQ(Number("width").text(), "56");
    EXPECT_EQ(Chart().m_timingInterval, 65535);

    Type(Number("width"), "40");
    EXPECT_EQ(Number("dataCollection").text(), "38");
}

} // namespace
} // namespace pelmo::test
