#pragma once

#include "core/device/bare_name.h"
#include "core/support/file_system.h"
#include "ui/widgets/ok_cancel_dialog.h"

namespace pelmo {

class TextField;

/// Asks for a name that no device has yet.
class CDeviceNameDlg : public OkCancelDialog
{
public:
    CDeviceNameDlg(const FileSystem& files, const BareName& current, QWidget* parent = nullptr);

    /// After OK.
    const BareName& GetName() const { return m_name; }

protected:
    void OnOK() override;

private:
    const FileSystem& m_files;
    TextField* m_field;
    BareName m_name;
};

} // namespace pelmo
