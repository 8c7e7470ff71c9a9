/*
 * Reads and writes the numbers, flags and texts of a project file as bytes, in either byte order.
 * The reader consumes a view from the front, and its reads go through Take, which throws when too
 * few bytes are left. The writer appends to a buffer and checks ranges first, so that a value too
 * large for its field throws instead of being cut short.
 */
#include "core/support/bytes.h"

#include "core/support/error.h"
#include "core/support/messages.h"

namespace pelmo {

namespace {

int ShiftOf(int index, int size, ByteOrder order)
{
    // For the first of 4 bytes the shift is 0 with the low byte first, otherwise 24.
    return 8 * (order == ByteOrder::LowFirst ? index : size - 1 - index);
}

} // namespace

void RequireIntact(bool condition)
{
    if (!condition)
        throw Error(msg::kProjectDataError);
}

int ByteReader::U8()
{
    // The cast keeps a byte such as 0xFF at 255 where char is signed, instead of turning it into
    // -1.
    return static_cast<std::uint8_t>(Take(1).front());
}

int ByteReader::U16(ByteOrder order)
{
    return static_cast<int>(Number(2, order));
}

std::uint32_t ByteReader::U32(ByteOrder order)
{
    return Number(4, order);
}

std::uint32_t ByteReader::Number(int size, ByteOrder order)
{
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= static_cast<std::uint32_t>(U8()) << ShiftOf(i, size, order);
    return value;
}

std::uint32_t ByteReader::Value(NumberType type, ByteOrder order)
{
    return static_cast<std::uint32_t>(type.Value(Number(type.ByteCount(), order)));
}

void ByteReader::Flags(std::initializer_list<bool*> flags)
{
    const int packed = U8();
    int bit = 0;
    for (bool* flag : flags) {
        // A null pointer skips its bit but still counts it: a packed 5 read into {&a, nullptr, &b}
        // sets both a and b.
        if (flag)
            *flag = HasBit(packed, bit);
        ++bit;
    }
}

ByteView ByteReader::Take(std::size_t size)
{
    // Checked before anything is consumed, so a failed read leaves the position unchanged. The
    // result is a view into the source bytes and must not outlive them.
    RequireIntact(size <= m_rest.size());
    const ByteView taken = m_rest.substr(0, size);
    m_rest.remove_prefix(size);
    return taken;
}

std::string ByteReader::CountedText()
{
    return std::string(Take(U8()));
}

std::string ByteReader::TerminatedText(std::size_t length)
{
    // Consumes length + 1 bytes wherever the text ends, so the field has a fixed size. The text is
    // cut at its first zero, or keeps the full length if it has none.
    const ByteView text = Take(length + 1).substr(0, length);
    return std::string(text.substr(0, text.find('\0')));
}

void ByteWriter::U8(std::int64_t value, std::string_view what)
{
    Check(value, 0, 0xFF, what);
    m_bytes.push_back(static_cast<char>(value));
}

void ByteWriter::U16(std::int64_t value, ByteOrder order, std::string_view what)
{
    Check(value, 0, 0xFFFF, what);
    Number(static_cast<std::uint32_t>(value), 2, order);
}

void ByteWriter::U32(std::uint32_t value, ByteOrder order)
{
    // Needs no check, as each 32-bit value fits.
    Number(value, 4, order);
}

void ByteWriter::Number(std::uint32_t bits, int size, ByteOrder order)
{
    for (int i = 0; i < size; ++i)
        m_bytes.push_back(static_cast<char>(bits >> ShiftOf(i, size, order)));
}

void ByteWriter::Value(std::uint32_t bits, NumberType type, ByteOrder order, std::string_view what)
{
    // A negative 16-bit value fits whether or not it is held sign-extended.
    if (!type.wide)
        Check(static_cast<std::int32_t>(bits), type.Min(), 0xFFFF, what);
    // Only the low bytes are written, so -5 comes out the same from 0xFFFB as from 0xFFFFFFFB.
    Number(bits, type.ByteCount(), order);
}

void ByteWriter::Count(std::size_t count, std::size_t max, std::string_view what)
{
    Check(static_cast<std::int64_t>(count), 0, static_cast<std::int64_t>(max), what);
    // The count takes one byte, so U8 still refuses one above 255 when max is larger.
    U8(static_cast<std::int64_t>(count), what);
}

void ByteWriter::Flags(std::initializer_list<bool> flags)
{
    int packed = 0;
    int bit = 0;
    // The first flag goes to bit 0, as in ByteReader::Flags: {true, false, true} gives 5.
    for (const bool flag : flags)
        packed |= static_cast<int>(flag) << bit++;
    Code(packed);
}

void ByteWriter::CountedText(std::string_view text, std::string_view what)
{
    // The length byte limits the text to 255 bytes, and a longer one throws before anything is
    // appended.
    U8(std::ssize(text), what);
    Append(text);
}

void ByteWriter::TerminatedText(std::string_view text)
{
    // No length is written, so whoever reads the text back must know it.
    Append(text);
    m_bytes.push_back('\0');
}

void ByteWriter::Check(std::int64_t value, std::int64_t min, std::int64_t max,
                       std::string_view what) const
{
    // Both ends of the range are allowed.
    if (value >= min && value <= max)
        return;
    const std::string place = m_place.empty() ? "" : " (" + m_place + ")";
    throw Error(msg::kSaveOrOpenFileError, "The " + std::string(what) + place + " is " +
                                               std::to_string(value) +
                                               ", but the file holds only " + std::to_string(min) +
                                               " to " + std::to_string(max) + ".");
}

} // namespace pelmo
