#pragma once

#include "core/model/tables.h"
#include "ui/widgets/choice_controls.h"
#include "ui/widgets/ok_cancel_dialog.h"

namespace pelmo {

/// Edits the serial parameters of one of the panel's ports.
class CCommParamDlg : public OkCancelDialog
{
public:
    explicit CCommParamDlg(const SerialParameters& parameters, QWidget* parent = nullptr);

    /// A baud rate that is not offered stays until another one is chosen.
    SerialParameters GetParameters() const;

private:
    RadioGroup<std::uint32_t>* m_baud;
    RadioGroup<int>* m_dataBits;
    RadioGroup<int>* m_stopBits;
    RadioGroup<Parity>* m_parity;
};

} // namespace pelmo
