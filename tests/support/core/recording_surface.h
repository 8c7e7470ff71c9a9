#pragma once

#include "core/support/surface.h"

#include <string>
#include <vector>

namespace pelmo::test {

/// Keeps what is drawn on it.
class RecordingSurface : public Surface
{
public:
    struct Mark
    {
        /// "fill", "frame", "line", "picture", "hand", "key ESC reversed", "lamp round filled",
        /// or "text " and the text.
        std::string what;
        Rect rect; ///< a line runs from the top left to the bottom right
        Color color;

        bool operator==(const Mark&) const = default;
    };

    void FillRect(Rect rect, Color color) override { marks.push_back({"fill", rect, color}); }
    void FrameRect(Rect rect, Color color, int) override
    {
        marks.push_back({"frame", rect, color});
    }
    void DrawLine(Point from, Point to, Color color, int) override
    {
        marks.push_back({"line", {from.x, from.y, to.x, to.y}, color});
    }
    void DrawText(Rect rect, std::string_view text, double, Color color) override
    {
        marks.push_back({"text " + std::string(text), rect, color});
        texts.emplace_back(text);
    }
    void DrawPicture(Rect rect, const Picture&, Color paper) override
    {
        marks.push_back({"picture", rect, paper});
    }
    void DrawKey(Rect rect, PanelKeyCode key, KeyLook look, Color paper) override
    {
        const char* looks[] = {"", " reversed", " hidden"};
        marks.push_back(
            {"key " + std::string(KeyOf(key).legend) + looks[static_cast<int>(look)], rect, paper});
    }
    void DrawHand(Rect rect, Color paper) override { marks.push_back({"hand", rect, paper}); }
    void DrawLamp(Rect rect, LampShape shape, bool filled, Color paper) override
    {
        const std::string name = shape == LampShape::Round ? "lamp round" : "lamp square";
        marks.push_back({name + (filled ? " filled" : " hollow"), rect, paper});
    }

    std::vector<Mark> marks;
    std::vector<std::string> texts;
};

} // namespace pelmo::test
