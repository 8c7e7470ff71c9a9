/*
 * Shows the device, its protocol and the version in fixed panes beside one stretching message
 * pane. That pane serves two uses: lasting messages and a passing port text. While a port text is
 * on show, m_textBeforePort holds the message to return to, so ShowMessage() updates that copy and
 * leaves the pane alone.
 */
#include "ui/app/status_bar.h"

#include "platform/text.h"

#include <QLabel>

#include <utility>

namespace pelmo {

namespace {

constexpr char kNoDevice[] = "No Device";
constexpr char kNoProtocol[] = "No Protocol";
constexpr char kReady[] = "Ready";

} // namespace

StatusBar::StatusBar()
    : m_message(new QLabel(kReady)),
      m_device(AddPane("devicePane", kNoDevice)),
      m_protocol(AddPane("protocolPane", kNoProtocol))
{
    setObjectName("statusBar");
    AddPane("versionPane", "Version " PELMO_VERSION);
    m_message->setObjectName("messagePane");
    m_message->setIndent(4);
    addWidget(m_message, 1);
}

void StatusBar::ShowDevice(const Device& device)
{
    const QString plugIn = FromGbk(device.m_protocolDll.Text());
    m_device->setText(device.m_deviceName.IsEmpty() ? kNoDevice
                                                    : FromGbk(device.m_deviceName.Text()));
    // Cuts the extension: "a.b.dll" gives "a.b". Without a dot the index is -1, and left(-1) keeps
    // the whole name.
    m_protocol->setText(plugIn.isEmpty() ? kNoProtocol : plugIn.left(plugIn.lastIndexOf('.')));
}

void StatusBar::ShowMessage(const QString& text)
{
    const QString shown = text.isEmpty() ? kReady : text;
    if (m_textBeforePort)
        m_textBeforePort = shown;
    else
        m_message->setText(shown);
}

void StatusBar::ShowPort(const QString& port, const QString& device)
{
    // A second port shown before HidePort() must not save the first port's text as the message.
    if (!m_textBeforePort)
        m_textBeforePort = m_message->text();
    m_message->setText(QString("%1 is %2").arg(port, device));
}

void StatusBar::HidePort()
{
    // The exchange empties the optional, so a repeated call does nothing and later messages go
    // straight to the pane.
    if (m_textBeforePort)
        m_message->setText(*std::exchange(m_textBeforePort, std::nullopt));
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
