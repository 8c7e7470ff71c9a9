/*
 * Edits the settings of one serial port through four radio groups. The constructor brings data
 * bits, stop bits and parity to a value on offer, and GetParameters() builds a new set from the
 * groups, leaving the caller's own untouched.
 */
#include "ui/device/comm_param_dialog.h"

#include "ui/widgets/form_rows.h"

#include <QGridLayout>

namespace pelmo {

namespace {

Choices<std::uint32_t> BaudRates()
{
    Choices<std::uint32_t> rates;
    for (const std::uint32_t baud : {4800U, 9600U, 19200U, 38400U, 57600U, 115200U})
        rates.push_back({baud, QString::number(baud)});
    return rates;
}

} // namespace

CCommParamDlg::CCommParamDlg(const SerialParameters& parameters, QWidget* parent)
    : OkCancelDialog("Communication Parameter Setting", parent),
      m_baud(new RadioGroup<std::uint32_t>("baud", BaudRates(), Qt::Vertical)),
      m_dataBits(new RadioGroup<int>("dataBits", {{7, "7Bit"}, {8, "8Bit"}}, Qt::Horizontal)),
      m_stopBits(new RadioGroup<int>("stopBits", {{1, "1Bit"}, {2, "2Bit"}}, Qt::Horizontal)),
      m_parity(new RadioGroup<Parity>(
          "parity", {{Parity::None, "None"}, {Parity::Odd, "Odd"}, {Parity::Even, "Even"}},
          Qt::Horizontal))
{
    auto* grid = new QGridLayout;
    // Spans three rows, to stand beside the three smaller boxes.
    grid->addWidget(Boxed("&Baud Rate", m_baud), 0, 0, 3, 1);
    grid->addWidget(Boxed("&DataBit", m_dataBits), 0, 1);
    grid->addWidget(Boxed("&Stop Bit", m_stopBits), 1, 1);
    grid->addWidget(Boxed("&Parity Bit", m_parity), 2, 1);
    grid->setColumnMinimumWidth(0, fontMetrics().averageCharWidth() * 22); // room for the caption
    SetContents(grid);

    m_baud->SetValue(parameters.baud);
    // Values without a button fall to the second one: 5 data bits become 8, and 0 stop bits become
    // 2.
    m_dataBits->SetValue(parameters.dataBits == 7 ? 7 : 8);
    m_stopBits->SetValue(parameters.stopBits == 1 ? 1 : 2);
    // Relies on Even being the highest parity offered; anything above it becomes Even.
    m_parity->SetValue(std::min(parameters.parity, Parity::Even));
}

SerialParameters CCommParamDlg::GetParameters() const
{
    // Parity comes second in the structure, unlike on screen.
    return {m_baud->GetValue(), m_parity->GetValue(), m_dataBits->GetValue(),
            m_stopBits->GetValue()};
}

} // namespace pelmo
