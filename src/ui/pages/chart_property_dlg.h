#pragma once

#include "core/model/element/chart_element.h"
#include "ui/pages/number_pane.h"

namespace pelmo {

/// What histograms and graphs have in common. It ends in the box "Show", for each to go on from.
class ChartPane : public NumberPane<CChartElement>
{
protected:
    ChartPane(CRZ42TextDoc& document, const QString& title, QWidget* parent);

    NumberField* m_registerCount = nullptr;
    NumberField* m_fullValue = nullptr;
    NumberField* m_zeroValue = nullptr;
};

class CHistogramPropertyDlg : public ChartPane
{
public:
    CHistogramPropertyDlg(CRZ42TextDoc& document, QWidget* parent);
};

class CGraphPropertyDlg : public ChartPane
{
public:
    CGraphPropertyDlg(CRZ42TextDoc& document, QWidget* parent);

private:
    NumberField* AddMeasure(const QString& label, const QString& unit, int min, int max,
                            int CChartElement::*field,
                            const std::function<void(CChartElement&, int)>& set);
};

} // namespace pelmo
