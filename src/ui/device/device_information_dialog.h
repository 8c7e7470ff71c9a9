#pragma once

#include "core/device/device.h"
#include "core/support/file_system.h"
#include "ui/widgets/choice_controls.h"
#include "ui/widgets/ok_cancel_dialog.h"

namespace pelmo {

class NumberField;
class TextField;

/// Creates a device: OK writes its first, empty address list.
class CDeviceInformationDlg : public OkCancelDialog
{
public:
    /// The plug-in is offered first.
    CDeviceInformationDlg(FileSystem& files, const BareName& protocolDll,
                          QWidget* parent = nullptr);

    /// The new device, after OK.
    const Device& GetDevice() const { return m_device; }

protected:
    void OnOK() override;

private:
    void FillProtocols(const BareName& protocolDll);

    FileSystem& m_files;
    TextField* m_name;
    ChoiceCombo<std::string>* m_protocol;
    NumberField* m_bufferLength;
    RadioGroup<bool>* m_highFront;
    Device m_device;
};

} // namespace pelmo
