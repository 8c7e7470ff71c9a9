#pragma once

#include "core/support/geometry.h"

#include <cstdint>
#include <vector>

namespace pelmo {

/// A black-and-white picture at one bit a pixel. A new one is white.
class Picture
{
public:
    Picture() = default;
    explicit Picture(Size size) : m_size(size), m_bits((size.width * size.height + 7) / 8) {}

    Size GetSize() const { return m_size; }
    bool IsBlack(int x, int y) const { return (m_bits[IndexOf(x, y) / 8] & MaskOf(x, y)) != 0; }
    void SetBlack(int x, int y, bool black)
    {
        std::uint8_t& byte = m_bits[IndexOf(x, y) / 8];
        byte = static_cast<std::uint8_t>(black ? byte | MaskOf(x, y) : byte & ~MaskOf(x, y));
    }

    bool operator==(const Picture&) const = default;

private:
    std::size_t IndexOf(int x, int y) const { return y * m_size.width + x; }
    int MaskOf(int x, int y) const { return 1 << IndexOf(x, y) % 8; }

    Size m_size;
    /// Not a vector<bool>, which compares bit by bit: every undo step compares every picture.
    std::vector<std::uint8_t> m_bits;
};

} // namespace pelmo
