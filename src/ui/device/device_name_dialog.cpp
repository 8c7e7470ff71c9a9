/*
 * Asks for a device name, starting from the current one, and on OK keeps what CheckNewDeviceName()
 * returns.
 */
#include "ui/device/device_name_dialog.h"

#include "core/device/new_device.h"
#include "ui/widgets/form_rows.h"
#include "ui/widgets/text_field.h"

#include <QVBoxLayout>

namespace pelmo {

namespace {

/// Leaves room in a file name for the rest of it.
constexpr std::size_t kMaxNameBytes = 128;

} // namespace

CDeviceNameDlg::CDeviceNameDlg(const FileSystem& files, const BareName& current, QWidget* parent)
    : OkCancelDialog("Save as", parent),
      m_files(files),
      m_field(new TextField("deviceName", kMaxNameBytes))
{
    auto* column = new QVBoxLayout;
    column->addWidget(Boxed("Please input device name", m_field));
    SetContents(column);

    m_field->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    m_field->SetValue(current.Text());
    // Typing then replaces the old name at once.
    m_field->selectAll();
}

void CDeviceNameDlg::OnOK()
{
    // If the check throws, m_name is not assigned and keeps its former value.
    m_name = CheckNewDeviceName(m_files, m_field->GetValue());
}

} // namespace pelmo
