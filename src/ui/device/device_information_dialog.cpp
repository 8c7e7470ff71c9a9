/*
 * Collects a name, protocol, buffer length and word order, and creates a device from them on OK.
 * The constructor fills the fields with defaults and lists the protocols found through the file
 * system; OnOK() hands the values to CreateDevice() and keeps the device for GetDevice().
 */
#include "ui/device/device_information_dialog.h"

#include "core/device/new_device.h"
#include "platform/text.h"
#include "ui/widgets/form_rows.h"
#include "ui/widgets/number_field.h"
#include "ui/widgets/text_field.h"

#include <QFormLayout>

namespace pelmo {

CDeviceInformationDlg::CDeviceInformationDlg(FileSystem& files, const BareName& protocolDll,
                                             QWidget* parent)
    : OkCancelDialog("Device Information", parent),
      m_files(files),
      m_name(new TextField("deviceName", DeviceInformation::kMaxNameBytes)),
      m_protocol(new ChoiceCombo<std::string>("protocol", {})),
      m_bufferLength(new NumberField("bufferLength", 0, DeviceInformation::kMaxBufferLength)),
      m_highFront(new RadioGroup<bool>(
          "wordOrder", {{false, "Low Word Front"}, {true, "High Word Front "}}, Qt::Horizontal))
{
    auto* form = new QFormLayout;
    form->addRow("Device &Name:", m_name);
    form->addRow("&Protocol Select:", m_protocol);
    form->addRow("The size of Commnication &buffer:", WithUnit(m_bufferLength, "Byte"));
    form->addRow(Boxed("Display &Format Of 32Bit--Register", m_highFront));
    SetContents(form);

    // A default-constructed structure supplies the starting values, so they are not repeated here.
    const DeviceInformation defaults;
    m_bufferLength->SetValue(defaults.bufferLength);
    m_highFront->SetValue(defaults.highFront);
    FillProtocols(protocolDll);
}

void CDeviceInformationDlg::OnOK()
{
    const DeviceInformation information{m_name->GetValue(), m_protocol->GetValue(),
                                        m_bufferLength->GetInt(), m_highFront->GetValue()};
    // If this throws, m_device stays as it was.
    m_device = CreateDevice(m_files, information);
}

void CDeviceInformationDlg::FillProtocols(const BareName& protocolDll)
{
    Choices<std::string> choices;
    std::string chosen;
    for (const std::string& protocol : ListProtocols(m_files)) {
        // The first protocol is the fallback, and a later match replaces it. With A, B and C
        // listed and B's plug-in given, the choice goes from A to B and stays there. The list
        // itself keeps its order.
        if (choices.empty() || ProtocolFileName(protocol) == protocolDll.Text())
            chosen = protocol;
        choices.push_back({protocol, FromGbk(protocol)});
    }
    // The choices have to be in place before one can be selected.
    m_protocol->SetChoices(std::move(choices));
    m_protocol->SetValue(chosen);
}

} // namespace pelmo
