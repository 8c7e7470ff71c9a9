/*
 * Lets the user pick or create a device and set its ports, working on copies until OK. The
 * controls write to m_settings as they change, while m_project is touched only in OnOK(), which
 * chooses the device and then applies the settings. The list box and m_deviceNames share one
 * order, so an index into one serves for the other.
 */
#include "ui/device/new_and_select_device_dialog.h"

#include "core/device/device_files.h"
#include "core/support/error.h"
#include "core/support/messages.h"
#include "platform/text.h"
#include "ui/device/address_list_dialog.h"
#include "ui/device/comm_param_dialog.h"
#include "ui/device/device_information_dialog.h"
#include "ui/widgets/form_rows.h"
#include "ui/widgets/list_notices.h"
#include "ui/widgets/number_field.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace pelmo {

namespace {

// Selected when the project names no device, provided that it is in the list.
constexpr std::string_view kDefaultDevice = "Mauvex";

/// The place in the list of the device that was selected last, for as long as the program runs.
int& LastDeviceIndex()
{
    static int index = 0;
    return index;
}

/// "19200, 8, None, 1"
QString Summary(const SerialParameters& parameters)
{
    // The order must match the values of Parity, which index it. A value past the end reads as
    // "Even", the same as in CCommParamDlg.
    const QStringList parities{"None", "Odd", "Even"};
    return QString("%1, %2, %3, %4")
        .arg(parameters.baud)
        .arg(parameters.dataBits)
        .arg(parities.value(static_cast<int>(parameters.parity), parities.back()))
        .arg(parameters.stopBits);
}

// The button's handler keeps a reference to the parameters, so they must outlive the row; here
// they are members of the dialog that owns it. The summary label is the connection's context,
// which ends the connection when the label goes.
void AddPortRow(QGridLayout& grid, int row, const QString& port, SerialParameters& parameters)
{
    // The ampersand makes the port's first letter a shortcut, and the buddy set below passes it on
    // to the button.
    auto* label = new QLabel("&" + port + ":");
    auto* summary = new QLabel(Summary(parameters));
    QPushButton* set = CreateButton("set" + port, "Set. . .");
    label->setBuddy(set);
    grid.addWidget(label, row, 0);
    grid.addWidget(summary, row, 1);
    grid.addWidget(set, row, 2);
    QObject::connect(set, &QPushButton::clicked, summary, [summary, &parameters] {
        CCommParamDlg dialog(parameters, summary->window());
        if (dialog.exec() == QDialog::Accepted)
            parameters = dialog.GetParameters();
        summary->setText(Summary(parameters));
    });
}

} // namespace

CNewAndSelectDeviceDlg::CNewAndSelectDeviceDlg(const Project& start, FileSystem& files,
                                               QWidget* parent)
    : OkCancelDialog("New And Select Device", parent),
      m_files(files),
      m_project(start),
      m_settings(PendingDeviceSettings::Of(start)),
      m_device(new IndexCombo("device")),
      m_defaultPort(new PortRadios),
      m_defaultStationId(new StationIdField)
{
    auto* deviceLabel = new QLabel("&Device:");
    deviceLabel->setBuddy(m_device);
    QPushButton* newDevice = CreateButton("newDevice", "&New Device. . .");
    auto* deviceRow = new QHBoxLayout;
    deviceRow->addWidget(deviceLabel);
    deviceRow->addWidget(m_device, 1);
    deviceRow->addWidget(newDevice);

    auto* grid = new QGridLayout;
    grid->addLayout(deviceRow, 0, 0, 1, 2);
    grid->addWidget(CreatePortBox(), 1, 0, 1, 2);
    grid->addWidget(Boxed("Default &option", m_defaultPort), 2, 0);
    grid->addWidget(Boxed("Default &ID", WithUnit(m_defaultStationId, "1-255")), 2, 1);
    SetContents(grid);

    AddUnlistedDevices();
    // The remembered place may lie past the end of a shorter list: place 5 among 3 devices falls
    // back to 0.
    m_device->SetIndex(LastDeviceIndex() < m_device->count() ? LastDeviceIndex() : 0);
    const BareName& current = start.m_device.m_deviceName;
    // Comes after the remembered place, which therefore counts only when this name is not listed.
    SelectDevice(current.IsEmpty() ? kDefaultDevice : current.Text());
    m_defaultPort->SetValue(m_settings.defaultPort);
    m_defaultStationId->SetValue(m_settings.defaultStationId);

    // Connected after the controls are filled, so setting their first values does not run these
    // handlers.
    connect(newDevice, &QPushButton::clicked, this, &CNewAndSelectDeviceDlg::OnNewDevice);
    connect(m_device, &IndexCombo::Changed, this,
            [this] { LastDeviceIndex() = m_device->GetIndex(); });
    connect(m_defaultPort, &PortRadios::Changed, this,
            [this] { m_settings.defaultPort = m_defaultPort->GetValue(); });
    connect(m_defaultStationId, &NumberField::Changed, this,
            [this] { m_settings.defaultStationId = m_defaultStationId->GetInt(); });
}

void CNewAndSelectDeviceDlg::OnOK()
{
    const int index = m_device->GetIndex();
    // No device is selected, as happens with an empty list.
    if (index < 0)
        throw Error(msg::kAddressListError);
    // If this throws, neither the settings nor the remembered place is changed.
    const auto notice = ChooseDevice(m_project, m_files, m_deviceNames[index]);
    ApplyDeviceSettings(m_project, m_settings);
    LastDeviceIndex() = index;
    // Shown last, when the project is already complete.
    if (notice)
        ShowListNotices(this, {*notice});
}

QGroupBox* CNewAndSelectDeviceDlg::CreatePortBox()
{
    auto* box = new QGroupBox("Set Parameter of Communication with Device:");
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    AddPortRow(*grid, 0, "RS485", m_settings.rs485);
    AddPortRow(*grid, 1, "COM1", m_settings.com1);
    return box;
}

// New names go to the end and known ones keep their places, so indexes taken earlier stay valid.
// If A and C are listed and B turns up, the order becomes A, C, B. Called on an empty list, it
// does the first filling too.
void CNewAndSelectDeviceDlg::AddUnlistedDevices()
{
    for (const BareName& name : ListDevices(m_files)) {
        if (std::ranges::count(m_deviceNames, name) == 0)
            m_deviceNames.push_back(name);
    }
    QStringList texts;
    for (const BareName& name : m_deviceNames)
        texts.append(FromGbk(name.Text()));
    m_device->SetTexts(texts);
}

void CNewAndSelectDeviceDlg::SelectDevice(std::string_view name)
{
    // An unknown name leaves the selection as it is.
    const auto found = std::ranges::find(m_deviceNames, name, &BareName::Text);
    if (found != m_deviceNames.end())
        m_device->SetIndex(static_cast<int>(found - m_deviceNames.begin()));
}

void CNewAndSelectDeviceDlg::OnNewDevice()
{
    CDeviceInformationDlg information(m_files, m_project.m_device.m_protocolDll, this);
    if (information.exec() != QDialog::Accepted)
        return;
    const Device& device = information.GetDevice();
    // The device already exists at this point, so cancelling its address list still leaves it to
    // be listed and selected below. The project does not take it until OK.
    CAddressListDlg(device, m_files, CAddressListDlg::Purpose::NewDevice, this).exec();
    // The name has to be in the list before SelectDevice() can find it.
    AddUnlistedDevices();
    SelectDevice(device.m_deviceName.Text());
}

} // namespace pelmo
