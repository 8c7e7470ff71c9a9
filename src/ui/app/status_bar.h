#pragma once

#include "core/device/device.h"

#include <QStatusBar>

class QLabel;

namespace pelmo {

/// Four panes: a message, the device, its protocol and the program's version.
class StatusBar : public QStatusBar
{
public:
    StatusBar();

    void ShowDevice(const Device& device);

private:
    QLabel* AddPane(const QString& name, const QString& text);

    QLabel* m_device;
    QLabel* m_protocol;
};

} // namespace pelmo
