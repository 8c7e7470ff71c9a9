#pragma once

#include "core/support/geometry.h"
#include "core/support/panel_key.h"
#include "core/support/picture.h"

#include <cstdint>
#include <string_view>

namespace pelmo {

struct Color
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kInk{0x32, 0x32, 0x32};
/// The background of the simulated display.
inline constexpr Color kLcd{170, 212, 71};

enum class KeyLook { Normal, Reversed, Hidden };
enum class LampShape : std::uint8_t { Square = 0, Round = 1 };

/// What the core draws on, in the pixels of the view. Pictures are stretched over their rectangle,
/// black on `paper`.
class Surface
{
public:
    virtual ~Surface() = default;

    virtual void FillRect(Rect rect, Color color) = 0;
    /// An outline just inside the rectangle.
    virtual void FrameRect(Rect rect, Color color, int penWidth) = 0;
    virtual void DrawLine(Point from, Point to, Color color, int penWidth) = 0;
    /// One line of GBK text from the left, clipped to the rectangle and as high as it. Each byte
    /// fills one cell, so a Chinese character fills two.
    virtual void DrawText(Rect rect, std::string_view text, double cellWidth, Color color) = 0;

    virtual void DrawPicture(Rect rect, const Picture& picture, Color paper) = 0;
    virtual void DrawKey(Rect rect, PanelKeyCode key, KeyLook look, Color paper) = 0;
    virtual void DrawHand(Rect rect, Color paper) = 0;
    virtual void DrawLamp(Rect rect, LampShape shape, bool filled, Color paper) = 0;
};

} // namespace pelmo
