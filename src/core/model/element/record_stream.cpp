#include "core/model/element/record_stream.h"

namespace pelmo {

void RecordReader::Bounds(CScreenElement& element)
{
    element.SetPosition(Position());
    element.SetSize(Extent());
}

ElementWidth RecordReader::Width()
{
    const auto width = static_cast<ElementWidth>(U8());
    RequireIntact(width == ElementWidth::Bit || width == ElementWidth::Word ||
                  width == ElementWidth::Dword);
    return width;
}

StoredAddress RecordReader::WordAddress(ByteOrder order)
{
    return {.address = U16(order), .groupIndex = U8()};
}

StoredAddress RecordReader::BitAddress(ByteOrder order)
{
    StoredAddress stored{.address = U16(order)};
    stored.SetBitByte(U8());
    stored.groupIndex = U8();
    return stored;
}

StoredAddress RecordWriter::Store(const DeviceBinding& binding) const
{
    const auto resolved = m_list.Resolve(binding);
    if (!resolved)
        return {};
    const int groupIndex = static_cast<int>(resolved->groupIndex);
    Check(groupIndex, 0, StoredAddress::kNoGroup - 1, "index of the group " + binding.groupName);
    Check(resolved->address, 0, 0xFFFF, "address of " + binding.elementName);
    return {resolved->address, resolved->bit, HasBitNumbers(resolved->accessCode), groupIndex};
}

void RecordWriter::Position(Point position)
{
    U8(position.x, "X coordinate");
    U8(position.y, "Y coordinate");
}

void RecordWriter::Extent(Size size)
{
    U8(size.width, "width");
    U8(size.height, "height");
}

void RecordWriter::Bounds(const CScreenElement& element)
{
    Position(element.GetPosition());
    Extent(element.GetSize());
}

void RecordWriter::BitByte(const StoredAddress& stored)
{
    Check(stored.bit, 0, StoredAddress::kInRegisterFlag - 1, "bit number");
    Code(stored.GetBitByte());
}

void RecordWriter::WordAddress(const StoredAddress& stored, ByteOrder order)
{
    U16(stored.address, order, "address");
    Code(stored.groupIndex);
}

void RecordWriter::BitAddress(const StoredAddress& stored, ByteOrder order)
{
    U16(stored.address, order, "address");
    BitByte(stored);
    Code(stored.groupIndex);
}

} // namespace pelmo
