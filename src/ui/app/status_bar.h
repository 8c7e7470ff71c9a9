#pragma once

#include "core/device/device.h"

#include <QStatusBar>

#include <optional>

class QLabel;

namespace pelmo {

/// Four panes: a message, the device, its protocol and the program's version.
class StatusBar : public QStatusBar
{
public:
    StatusBar();

    void ShowDevice(const Device& device);
    /// Puts the text in the message pane; an empty one brings back "Ready".
    void ShowMessage(const QString& text);
    /// Names the system's device behind a port in the message pane, until HidePort() gives the
    /// pane its former text back.
    void ShowPort(const QString& port, const QString& device);
    void HidePort();

private:
    QLabel* AddPane(const QString& name, const QString& text);

    QLabel* m_message;
    std::optional<QString> m_textBeforePort;
    QLabel* m_device;
    QLabel* m_protocol;
};

} // namespace pelmo
