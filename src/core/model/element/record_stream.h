#pragma once

#include "core/model/element/address_names.h"
#include "core/model/element/screen_element.h"
#include "core/support/bytes.h"

namespace pelmo {

/// Reads the records of a project file: bytes, and the fields that many records share.
class RecordReader : public ByteReader
{
public:
    RecordReader(const ByteReader& rest, int fileVersion, AddressNames& names)
        : ByteReader(rest),
          m_fileVersion(fileVersion),
          m_names(names)
    {
    }

    int GetFileVersion() const { return m_fileVersion; }
    AddressNames& GetNames() { return m_names; }

    Point Position() { return {U8(), U8()}; }
    Size Extent() { return {U8(), U8()}; }
    /// A position and a size.
    void Bounds(CScreenElement& element);
    ElementWidth Width();
    /// An address and a group index.
    StoredAddress WordAddress(ByteOrder order);
    /// An address, a bit byte and a group index.
    StoredAddress BitAddress(ByteOrder order);

private:
    int m_fileVersion;
    AddressNames& m_names;
};

/// The counterpart of RecordReader.
class RecordWriter : public ByteWriter
{
public:
    explicit RecordWriter(const AddressList& list) : m_list(list) {}

    const AddressList& GetAddressList() const { return m_list; }
    /// Unbound unless both of the binding's names are in the list.
    StoredAddress Store(const DeviceBinding& binding) const;

    void Position(Point position);
    void Extent(Size size);
    void Bounds(const CScreenElement& element);
    void StationId(int stationId) { U8(stationId, "station ID"); }
    void ScreenNumber(int number) { U16(number, ByteOrder::LowFirst, "screen number"); }
    void RegisterCount(int count) { U8(count, "register count"); }
    void BitByte(const StoredAddress& stored);
    void WordAddress(const StoredAddress& stored, ByteOrder order);
    void BitAddress(const StoredAddress& stored, ByteOrder order);

private:
    const AddressList& m_list;
};

} // namespace pelmo
