#pragma once

#include "core/support/panel_key.h"
#include "ui/widgets/choice_controls.h"
#include "ui/widgets/ok_cancel_dialog.h"

namespace pelmo {

/// Asks which key a new chief button is to act on.
class CChiefKeyTypeDlg : public OkCancelDialog
{
public:
    /// There has to be at least one key; the first is preselected.
    CChiefKeyTypeDlg(const std::vector<PanelKeyCode>& keys, QWidget* parent);

    PanelKeyCode GetKey() const { return m_key->GetValue(); }

private:
    ChoiceCombo<PanelKeyCode>* m_key;
};

} // namespace pelmo
