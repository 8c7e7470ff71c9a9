#include "ui/settings/chief_key_type_dialog.h"

#include "ui/widgets/key_function_field.h"

#include <QFormLayout>
#include <QGroupBox>

namespace pelmo {

CChiefKeyTypeDlg::CChiefKeyTypeDlg(const std::vector<PanelKeyCode>& keys, QWidget* parent)
    : OkCancelDialog("Chief Button Key Type", parent),
      m_key(new ChoiceCombo<PanelKeyCode>("key", KeyChoices(keys)))
{
    m_key->SetIndex(0);
    auto* box = new QGroupBox("Key Select", this);
    (new QFormLayout(box))->addRow("&KEY:", m_key);

    auto* rows = new QVBoxLayout;
    rows->addStrut(280); // room for the title
    rows->addWidget(box);
    SetContents(rows);
}

} // namespace pelmo
