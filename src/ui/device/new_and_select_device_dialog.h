#pragma once

#include "core/model/edit/device_choice.h"
#include "ui/widgets/ok_cancel_dialog.h"

class QGroupBox;

namespace pelmo {

class IndexCombo;
class PortRadios;
class StationIdField;

/// Chooses a project's device, the parameters of the panel's two ports, and the default port and
/// station ID. It works on a copy of the project.
class CNewAndSelectDeviceDlg : public OkCancelDialog
{
public:
    CNewAndSelectDeviceDlg(const Project& start, FileSystem& files, QWidget* parent = nullptr);

    /// After OK, the project with everything applied.
    const Project& GetProject() const { return m_project; }

protected:
    void OnOK() override;

private:
    QGroupBox* CreatePortBox();
    void AddUnlistedDevices();
    void SelectDevice(std::string_view name);
    void OnNewDevice();

    FileSystem& m_files;
    Project m_project;
    PendingDeviceSettings m_settings;
    std::vector<BareName> m_deviceNames;
    IndexCombo* m_device;
    PortRadios* m_defaultPort;
    StationIdField* m_defaultStationId;
};

} // namespace pelmo
