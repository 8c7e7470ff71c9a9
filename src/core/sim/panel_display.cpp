/*
 * Paints one moment of the simulated panel, scaled to the size it is given. The layers go on in a
 * fixed order: background, password line, elements, alarm lines, then the error box, so each
 * covers what came before it.
 */
#include "core/sim/panel_display.h"

namespace pelmo {

namespace {

constexpr int kColumns = 24;
constexpr int kRows = 4;

/// In whole pixels.
int CellWidth(Size size)
{
    return size.width / kColumns;
}

void DrawRow(Surface& surface, Size size, int row, std::string_view text)
{
    // Multiplying before dividing leaves no gap between rows: at a height of 130 they start at 0,
    // 32, 65 and 97, and the last one ends at 130.
    const int top = size.height * row / kRows;
    const int bottom = size.height * (row + 1) / kRows;
    surface.DrawText({0, top, size.width, bottom}, text, CellWidth(size), kBlack);
}

void DrawErrorBox(Surface& surface, Size size, std::string_view text)
{
    const int margin = size.width / 5;
    // On a 192 by 64 surface the box runs from x 38 to 154 and from y 24 to 32.
    const Rect box{margin, size.height * 3 / 8, size.width - margin, size.height / 2};
    surface.FillRect(box, kLcd);
    surface.FrameRect(box, kBlack, 1);
    surface.DrawText(box, text, CellWidth(size), kBlack);
}

} // namespace

void PanelDisplay::Draw(Surface& surface, Size size,
                        std::chrono::steady_clock::time_point now) const
{
    surface.FillRect({0, 0, size.width, size.height}, kLcd);
    if (passwordLine) {
        DrawRow(surface, size, passwordLine->row,
                "Password input: " + std::string(passwordLine->digits, '*'));
    }
    for (const ElementRef& element : elements)
        element->Draw(surface, {.size = size, .simulating = true, .now = now});
    for (int row = 0; const std::string& line : alarmLines)
        DrawRow(surface, size, row++, line);
    if (!errorRow.empty())
        DrawErrorBox(surface, size, errorRow);
}

} // namespace pelmo
