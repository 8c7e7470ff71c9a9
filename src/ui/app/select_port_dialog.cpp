/*
 * Offers the ports as rows of a combo box and turns the chosen row back into a number.
 */
#include "ui/app/select_port_dialog.h"

#include <QComboBox>
#include <QFormLayout>

namespace pelmo {

namespace {

constexpr int kLastPort = 32;

} // namespace

CSelectPortDlg::CSelectPortDlg(int port, QWidget* parent)
    : OkCancelDialog("Select Port", parent),
      m_ports(new QComboBox)
{
    m_ports->setObjectName("port");
    m_ports->setMinimumWidth(180);
    for (int number = 1; number <= kLastPort; ++number)
        m_ports->addItem(QString("COM%1").arg(number));
    // A port beyond the list leaves the first row, COM1, selected.
    if (port <= kLastPort)
        m_ports->setCurrentIndex(port - 1);

    auto* form = new QFormLayout;
    form->addRow("&Port:", m_ports);
    SetContents(form);
}

int CSelectPortDlg::GetPort() const
{
    // Rows count from 0, so COM5 is row 4.
    return m_ports->currentIndex() + 1;
}

} // namespace pelmo
