/*
 * Turns an image into a black and white picture by sampling one source pixel for each target
 * pixel, with no averaging.
 */
#include "core/model/edit/picture_import.h"

#include <algorithm>

namespace pelmo {

namespace {

bool IsDark(Color color)
{
    constexpr int kDarkestWhite = 100;
    // The weights add up to 1000. Full red gives 76 and turns black, full green gives 149 and
    // stays white.
    const int grey = (299 * color.red + 587 * color.green + 114 * color.blue) / 1000;
    return grey < kDarkestWhite;
}

/// The source pixel under the middle of a pixel of the shrunk picture.
int Sample(int position, int length, int sourceLength)
{
    // At equal lengths the half is cut off again, so pixels map one to one. From 200 to 100,
    // position 0 reads pixel 1 and position 99 reads 199, still inside.
    return static_cast<int>((position + 0.5) * sourceLength / length);
}

} // namespace

Picture ImportPicture(Size size, const std::function<Color(Point)>& colorAt)
{
    // Each side is limited by itself, so the proportions can change.
    const int width = std::min(size.width, kPanelWidth);
    const int height = std::min(size.height, kPanelHeight);
    Picture picture({width, height});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Point source{Sample(x, width, size.width), Sample(y, height, size.height)};
            picture.SetBlack(x, y, IsDark(colorAt(source)));
        }
    }
    return picture;
}

} // namespace pelmo
