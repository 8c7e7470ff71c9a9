#include "core/model/element/function_key_element.h"

#include "core/model/element/record_stream.h"

namespace pelmo {

CFunctionKeyElement CFunctionKeyElement::BuildFromPanelImage(const PanelImage& image,
                                                             const AddressList& list)
{
    const int attributes = image.element.attributes;
    CFunctionKeyElement key;
    key.m_key = KeyOfNumber(image.keyNumber).value_or(PanelKeyCode::Esc);
    key.m_double = HasBit(attributes, 0);
    key.m_reverse = HasBit(attributes, 1);
    key.m_hand = HasBit(attributes, 2);
    key.m_hide = HasBit(attributes, 3);
    key.SetPosition(image.element.position);
    key.SetSize(key.GetNaturalSize());
    key.SetStationId(image.element.stationId);

    KeyFunction& function = key.m_function;
    function.kind = image.kind;
    function.coilAction = image.coilAction;
    function.binding = image.element.Bind(list);
    function.registerCount = image.registerCount;
    function.numberFormat = image.element.FormatOf(5, 6);
    function.stepValue = image.stepValue;
    function.limitValue = image.limitValue;
    if (!HasBit(attributes, 7))
        function.jumpScreen = image.jumpScreen;
    if (image.keyLevel > 0)
        function.access = {true, image.keyLevel - 1};
    return key;
}

Size CFunctionKeyElement::GetNaturalSize() const
{
    const int side = m_double ? 32 : 16;
    return {m_hand ? 2 * side : side, side};
}

void CFunctionKeyElement::Draw(Surface& surface, const PanelView& view) const
{
    if (m_hide && view.simulating)
        return;
    Point position = GetPosition();
    Size size = GetSize();
    if (m_hand) {
        size.width /= 2;
        surface.DrawHand(PanelToView(position, size, view.size), view.Paper());
        position.x += size.width;
    }
    const KeyLook visible = m_reverse ? KeyLook::Reversed : KeyLook::Normal;
    surface.DrawKey(PanelToView(position, size, view.size), m_key,
                    m_hide ? KeyLook::Hidden : visible, view.Paper());
}

void CFunctionKeyElement::Encode(RecordWriter& out) const
{
    const bool unused =
        m_function.kind == FunctionKind::Screen && m_function.binding.groupName.empty();
    out.Position(GetPosition());
    out.BitAddress(unused ? m_unusedAddress : out.Store(m_function.binding), ByteOrder::HighFirst);
    out.Flags({m_double, m_reverse});
    out.StationId(GetStationId());
    out.Code(m_function.coilAction);
    out.Code(m_function.kind);
    out.Flags({m_hand, m_hide, m_function.access.encrypt});
    out.Code(KeyOf(m_key).recordNumber);
    out.U8(m_function.access.keyLevel, "key level");
    out.ScreenNumber(m_function.jumpScreen);
    out.Code(m_function.numberFormat);
    out.U32(m_function.setValue, ByteOrder::LowFirst);
    out.Extent(GetSize());
    out.Code(m_function.binding.width);
    out.RegisterCount(m_function.registerCount);
    out.U32(m_function.stepValue, ByteOrder::LowFirst);
    out.U32(m_function.limitValue, ByteOrder::LowFirst);
}

void CFunctionKeyElement::Decode(RecordReader& in)
{
    SetPosition(in.Position());
    const StoredAddress stored = in.BitAddress(ByteOrder::HighFirst);
    in.Flags({&m_double, &m_reverse});
    SetStationId(in.U8());
    m_function.coilAction = in.UpTo(CoilAction::InstantaneousOff);
    // Taking an unknown kind for the default would make a key that switches a coil.
    m_function.kind = in.UpTo(FunctionKind::Degression);
    in.Flags({&m_hand, &m_hide, &m_function.access.encrypt});
    m_key = KeyOfRecordNumber(in.UpTo(kPanelKeyCount - 1)).value();
    m_function.access.keyLevel = in.U8();
    m_function.jumpScreen = in.U16(ByteOrder::LowFirst);
    m_function.numberFormat = in.UpTo(NumberFormat::Signed);
    m_function.setValue = in.U32(ByteOrder::LowFirst);
    SetSize(in.Extent());
    const ElementWidth width = in.Width();
    m_function.registerCount = in.U8();
    m_function.stepValue = in.U32(ByteOrder::LowFirst);
    m_function.limitValue = in.U32(ByteOrder::LowFirst);

    AddressNames& names = in.GetNames();
    if (m_function.kind == FunctionKind::Screen && !names.IsRebuilding() &&
        !names.Find(stored, width)) {
        m_function.binding = {width};
        m_unusedAddress = stored;
    } else {
        m_function.binding = names.Bind(stored, width, NameStyle::FunctionKey);
    }
}

} // namespace pelmo
