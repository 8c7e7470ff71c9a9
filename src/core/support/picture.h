#pragma once

#include "core/support/geometry.h"

#include <vector>

namespace pelmo {

/// A black-and-white picture at one bit a pixel. A new one is white.
class Picture
{
public:
    Picture() = default;
    explicit Picture(Size size) : m_size(size), m_black(size.width * size.height) {}

    Size GetSize() const { return m_size; }
    bool IsBlack(int x, int y) const { return m_black[y * m_size.width + x]; }
    void SetBlack(int x, int y, bool black) { m_black[y * m_size.width + x] = black; }

    bool operator==(const Picture&) const = default;

private:
    Size m_size;
    std::vector<bool> m_black;
};

} // namespace pelmo
