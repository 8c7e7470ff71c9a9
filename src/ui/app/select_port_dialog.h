#pragma once

#include "ui/widgets/ok_cancel_dialog.h"

class QComboBox;

namespace pelmo {

/// Chooses the PC's serial port, "COM1" to "COM32".
class CSelectPortDlg : public OkCancelDialog
{
public:
    CSelectPortDlg(int port, QWidget* parent);

    int GetPort() const;

private:
    QComboBox* m_ports;
};

} // namespace pelmo
