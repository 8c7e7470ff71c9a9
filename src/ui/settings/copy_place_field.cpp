#include "ui/settings/copy_place_field.h"

#include "ui/settings/station_rows.h"
#include "ui/widgets/binding_picker.h"
#include "ui/widgets/number_field.h"

#include <QBoxLayout>

namespace pelmo {

CopyPlaceField::CopyPlaceField(const QString& name, const Device& device,
                               NumberField* registerCount, QWidget* parent)
    : QWidget(parent),
      m_stationId(new StationIdField),
      m_start(new BindingPicker(device, {.widths = {ElementWidth::Word},
                                         .typeLabel = {},
                                         .groupLabel = "Group Name:",
                                         .elementLabel = "Start Element Name:"})),
      m_port(new PortRadios(Qt::Vertical))
{
    setObjectName(name);
    std::vector<FormRow> rows{{"ID:", m_stationId}};
    if (registerCount)
        rows.emplace_back("Register Num:", registerCount);
    rows.emplace_back(QString(), m_start);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(BesidePort(rows, m_port));

    const auto bind = [this]<class Control, class Value>(Control* control, Value& value) {
        connect(control, &Control::Changed, this, [this, control, &value] {
            value = static_cast<Value>(control->GetValue());
            emit Changed();
        });
    };
    bind(m_stationId, m_place.stationId);
    bind(m_start, m_place.start);
    bind(m_port, m_place.port);
}

void CopyPlaceField::SetValue(const CopyRegisterTarget& place)
{
    m_place = place;
    m_stationId->SetValue(place.stationId);
    m_start->SetValue(place.start);
    m_port->SetValue(place.port);
}

void CopyPlaceField::SelectStationId()
{
    m_stationId->selectAll();
}

} // namespace pelmo
