#pragma once

#include "core/support/number_text.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pelmo {

/// The contents of a file.
using Bytes = std::string;
using ByteView = std::string_view;

/// Both orders occur in the files, field by field.
enum class ByteOrder { LowFirst, HighFirst };

constexpr bool HasBit(unsigned value, int bit)
{
    return ((value >> bit) & 1U) != 0;
}

/// Throws the Error for a damaged project unless the condition holds.
void RequireIntact(bool condition);

/// Reads fields in order. Reading past the end throws the Error for a damaged project.
class ByteReader
{
public:
    explicit ByteReader(ByteView bytes) : m_rest(bytes) {}

    int U8();
    int U16(ByteOrder order);
    std::uint32_t U32(ByteOrder order);
    std::uint32_t Number(int size, ByteOrder order);
    /// A device value in two or four bytes. A signed one comes back sign-extended.
    std::uint32_t Value(NumberType type, ByteOrder order);
    /// One byte of flags, the first of them in bit 0. A null one is passed over.
    void Flags(std::initializer_list<bool*> flags);
    ByteView Take(std::size_t size);

    /// A text after its one-byte length.
    std::string CountedText();
    /// A text of the given length and its terminator; it ends at its first zero.
    std::string TerminatedText(std::size_t length);

    /// A byte that may not be above `last`.
    template <class Code>
    Code UpTo(Code last)
    {
        const int value = U8();
        RequireIntact(value <= static_cast<int>(last));
        return static_cast<Code>(value);
    }

private:
    ByteView m_rest;
};

/// Writes fields in order. A value that does not fit its field is never cut: it throws an Error
/// that names it by `what` and by the place last set.
class ByteWriter
{
public:
    /// Says where the following fields belong, such as "screen 3".
    void SetPlace(std::string place) { m_place = std::move(place); }

    void U8(std::int64_t value, std::string_view what);
    void U16(std::int64_t value, ByteOrder order, std::string_view what);
    void U32(std::uint32_t value, ByteOrder order);
    /// The low `size` bytes of a bit pattern.
    void Number(std::uint32_t bits, int size, ByteOrder order);
    /// A device value in two or four bytes.
    void Value(std::uint32_t bits, NumberType type, ByteOrder order, std::string_view what);
    /// One byte that counts at most `max` entries.
    void Count(std::size_t count, std::size_t max, std::string_view what);
    /// One byte of flags, the first of them in bit 0.
    void Flags(std::initializer_list<bool> flags);
    void Append(ByteView bytes) { m_bytes.append(bytes); }
    void CountedText(std::string_view text, std::string_view what);
    void TerminatedText(std::string_view text);

    /// One byte whose value is known to fit.
    template <class Enum>
    void Code(Enum code)
    {
        m_bytes.push_back(static_cast<char>(code));
    }

    /// Refuses a value outside the range.
    void Check(std::int64_t value, std::int64_t min, std::int64_t max, std::string_view what) const;

    Bytes Finish() { return std::move(m_bytes); }

private:
    Bytes m_bytes;
    std::string m_place;
};

} // namespace pelmo
