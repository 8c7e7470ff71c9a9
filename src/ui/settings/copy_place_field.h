#pragma once

#include "core/device/device.h"
#include "core/model/tables.h"

#include <QWidget>

namespace pelmo {

class BindingPicker;
class NumberField;
class PortRadios;

/// Where registers are copied from or to: station, port, group and start element.
class CopyPlaceField : public QWidget
{
    Q_OBJECT

public:
    /// `registerCount`, if given, gets a row among the others, and stays its owner's business.
    CopyPlaceField(const QString& name, const Device& device, NumberField* registerCount,
                   QWidget* parent = nullptr);

    void SetValue(const CopyRegisterTarget& place);
    CopyRegisterTarget GetValue() const { return m_place; }

    /// For a window that opens on this field, so that typing replaces the ID.
    void SelectStationId();

signals:
    void Changed();

private:
    NumberField* m_stationId;
    BindingPicker* m_start;
    PortRadios* m_port;
    CopyRegisterTarget m_place;
};

} // namespace pelmo
