#include "ui/app/status_bar.h"

#include "platform/text.h"

#include <QLabel>

namespace pelmo {

namespace {

constexpr char kNoDevice[] = "No Device";
constexpr char kNoProtocol[] = "No Protocol";

} // namespace

StatusBar::StatusBar()
    : m_device(AddPane("devicePane", kNoDevice)),
      m_protocol(AddPane("protocolPane", kNoProtocol))
{
    setObjectName("statusBar");
    AddPane("versionPane", "Version " PELMO_VERSION);
    auto* message = new QLabel("Ready");
    message->setObjectName("messagePane");
    message->setIndent(4);
    addWidget(message, 1);
}

void StatusBar::ShowDevice(const Device& device)
{
    const QString plugIn = FromGbk(device.m_protocolDll.Text());
    m_device->setText(device.m_deviceName.IsEmpty() ? kNoDevice
                                                    : FromGbk(device.m_deviceName.Text()));
    m_protocol->setText(plugIn.isEmpty() ? kNoProtocol : plugIn.left(plugIn.lastIndexOf('.')));
}

QLabel* StatusBar::AddPane(const QString& name, const QString& text)
{
    auto* pane = new QLabel(text);
    pane->setObjectName(name);
    pane->setFrameShape(QFrame::StyledPanel);
    pane->setAlignment(Qt::AlignCenter);
    pane->setMinimumWidth(150);
    addPermanentWidget(pane);
    return pane;
}

} // namespace pelmo
