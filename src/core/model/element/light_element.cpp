#include "core/model/element/light_element.h"

#include "core/model/element/record_stream.h"

namespace pelmo {

CLightElement CLightElement::BuildFromPanelImage(const PanelImageElement& image,
                                                 const AddressList& list)
{
    CLightElement light;
    light.SetPosition(image.position);
    light.SetStationId(image.stationId);
    light.m_binding = image.Bind(list);
    light.m_binding.width = ElementWidth::Bit;
    if (image.attributes <= 7) {
        light.m_doubleSize = HasBit(image.attributes, 0);
        light.m_logic = HasBit(image.attributes, 1) ? LampLogic::Negative : LampLogic::Positive;
        light.m_shape = HasBit(image.attributes, 2) ? LampShape::Round : LampShape::Square;
        light.SetSize(light.GetNaturalSize());
    }
    return light;
}

void CLightElement::Draw(Surface& surface, const PanelView& view) const
{
    // The editor shows the lamp as it looks while its bit is 0.
    const bool bit = view.simulating && m_state;
    const bool filled = bit == (m_logic == LampLogic::Positive);
    surface.DrawLamp(GetViewRect(view.size), m_shape, filled, view.Paper());
}

void CLightElement::Encode(RecordWriter& out) const
{
    out.Bounds(*this);
    out.BitAddress(out.Store(m_binding), ByteOrder::HighFirst);
    out.Flags({m_doubleSize, m_shape == LampShape::Round, m_logic == LampLogic::Positive});
    out.StationId(GetStationId());
    out.Code(m_binding.width);
}

void CLightElement::Decode(RecordReader& in)
{
    in.Bounds(*this);
    const StoredAddress stored = in.BitAddress(ByteOrder::HighFirst);
    const int attributes = in.U8();
    m_doubleSize = HasBit(attributes, 0);
    m_shape = HasBit(attributes, 1) ? LampShape::Round : LampShape::Square;
    m_logic = HasBit(attributes, 2) ? LampLogic::Positive : LampLogic::Negative;
    SetStationId(in.U8());
    m_binding = in.GetNames().Bind(stored, in.Width(), NameStyle::Light);
}

} // namespace pelmo
