#include "ui/pages/chart_property_dlg.h"

#include "core/model/edit/chart_rules.h"

namespace pelmo {

ChartPane::ChartPane(CRZ42TextDoc& document, const QString& title, QWidget* parent)
    : NumberPane(document, title, parent)
{
    AddCoordinates();
    AddSize(kMinChartSize, ChangeSize);

    AddColumn();
    AddRegister(
        [](CChartElement& chart, const DeviceBinding& binding) { ChangeBinding(chart, binding); });
    AddStationId();
    m_registerCount = AddRegisterCount();

    AddColumn();
    AddNumberFormat();

    AddColumn();
    AddGroup("Show");
    const auto addEnd = [this](const QString& label, std::uint32_t CChartElement::*value) {
        return AddValue(label, &CChartElement::GetNumberType, value, Assign(value));
    };
    m_fullValue = addEnd("F&ull Value:", &CChartElement::m_fullValue);
    m_zeroValue = addEnd("&Zero Value:", &CChartElement::m_zeroValue);
}

CHistogramPropertyDlg::CHistogramPropertyDlg(CRZ42TextDoc& document, QWidget* parent)
    : ChartPane(document, "Histogram Property", parent)
{
    m_registerCount->SetRangeMessage("Please enter an integer between 1 and 2.");
    AddChoice<BarDirection>("&Direction:",
                            {{BarDirection::Upwards, "Upwards"},
                             {BarDirection::Downwards, "Downwards"},
                             {BarDirection::Leftwards, "Leftwards"},
                             {BarDirection::Rightwards, "Rightwards"}},
                            &CChartElement::GetDirection, ChangeDirection);
    AddLoader([this] {
        m_fullValue->SetStepFloor(m_zeroValue->GetValue());
        m_zeroValue->SetStepCeiling(m_fullValue->GetValue());
    });
}

CGraphPropertyDlg::CGraphPropertyDlg(CRZ42TextDoc& document, QWidget* parent)
    : ChartPane(document, "Graph Property", parent)
{
    NumberField* points = AddMeasure("Data &Collection:", "Point", kMinGraphPoints, kPanelWidth,
                                     &CChartElement::m_points, ChangePoints);
    OnLoad([points](const CChartElement& graph) {
        points->SetRange(kMinGraphPoints, MostPoints(graph));
    });
    AddMeasure("Timing Interva&l:", "Second", 1, kMaxTimingInterval,
               &CChartElement::m_timingInterval, Assign(&CChartElement::m_timingInterval));
}

/// A number with its unit behind it.
NumberField* CGraphPropertyDlg::AddMeasure(const QString& label, const QString& unit, int min,
                                           int max, int CChartElement::*field,
                                           const std::function<void(CChartElement&, int)>& set)
{
    auto* number = new NumberField(NameOf(label), min, max);
    AddRow(label, WithUnit(number, unit));
    return Bind(number, field, set);
}

} // namespace pelmo
