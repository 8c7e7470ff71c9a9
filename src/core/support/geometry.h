#pragma once

namespace pelmo {

inline constexpr int kPanelWidth = 192;
inline constexpr int kPanelHeight = 64;

struct Point
{
    int x = 0;
    int y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point&) const = default;
};

struct Size
{
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// The right and bottom edges lie just outside the rectangle.
struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(Point point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    bool operator==(const Rect&) const = default;
};

/// The panel pixels that a text of so many bytes takes: cells of 8 x 16, or of 16 x 32.
constexpr Size TextSize(int bytes, bool doubleSize)
{
    const int scale = doubleSize ? 2 : 1;
    return {bytes * 8 * scale, 16 * scale};
}

/// Where a part of the panel lies in a view of the whole panel. Every step truncates.
inline Rect PanelToView(Point position, Size size, Size view)
{
    const auto across = [&](int x) { return x * view.width / kPanelWidth; };
    const auto down = [&](int y) { return y * view.height / kPanelHeight; };
    const Point corner{across(position.x), down(position.y)};
    return {corner.x, corner.y, corner.x + across(size.width), corner.y + down(size.height)};
}

} // namespace pelmo
