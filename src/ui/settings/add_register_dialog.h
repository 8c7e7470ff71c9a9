#pragma once

#include "ui/settings/copy_place_field.h"
#include "ui/widgets/ok_cancel_dialog.h"

namespace pelmo {

/// Asks for one more target of a copy group.
class CAddRegisterDlg : public OkCancelDialog
{
public:
    explicit CAddRegisterDlg(const Device& device, QWidget* parent = nullptr);

    CopyRegisterTarget GetTarget() const { return m_target->GetValue(); }

private:
    CopyPlaceField* m_target;
};

} // namespace pelmo
