/*
 * Fills the dialog with a single place field, which starts from a target derived from the device's
 * address groups. Its station ID is selected, ready to be typed over.
 */
#include "ui/settings/add_register_dialog.h"

#include "core/model/edit/copy_registers.h"

#include <QBoxLayout>

namespace pelmo {

CAddRegisterDlg::CAddRegisterDlg(const Device& device, QWidget* parent)
    : OkCancelDialog("Add Register", parent),
      m_target(new CopyPlaceField("newTarget", device, nullptr, this))
{
    m_target->SetValue(NewCopyTarget(device.m_addressGroups));
    m_target->SelectStationId();
    auto* contents = new QVBoxLayout;
    contents->addWidget(m_target);
    SetContents(contents);
}

} // namespace pelmo
