/*
 * Draws on a small white image through PainterSurface and measures what is no longer white.
 * Drawing() makes the image, InkOf() reduces it to a bounding rectangle, and the tests compare
 * that with the cells or edges they expect.
 */
#include "platform/painter_surface.h"

#include <gtest/gtest.h>

#include <functional>

namespace pelmo {
namespace {

QImage Drawing(const std::function<void(Surface&)>& draw)
{
    QImage image(192, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter);
    draw(surface);
    painter.end();
    return image;
}

/// Around all that is not white.
QRect InkOf(const QImage& image)
{
    // Starts null, and uniting a null rectangle with a pixel gives just that pixel, so an
    // all-white image returns a null rectangle.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != Qt::white)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST(PainterSurface, EachByteOfATextFillsOneCell)
{
    const auto inkOf = [](std::string_view text) {
        return InkOf(Drawing([&](Surface& s) { s.DrawText({0, 0, 144, 64}, text, 32, kBlack); }));
    };
    const QRect letter = inkOf(" W");
    EXPECT_TRUE(QRect(32, 0, 32, 64).contains(letter));
    EXPECT_GE(letter.width(), 28);

    const QRect chinese = inkOf(" \xB9\xFA");
    EXPECT_TRUE(QRect(32, 0, 64, 64).contains(chinese));
    EXPECT_GE(chinese.width(), 48);
    // Two bytes and a space put the W in cell 3 instead of cell 1, so it moves by 2 x 32 = 64.
    EXPECT_EQ(inkOf("\xB9\xFA W").right(), letter.right() + 64);

    EXPECT_GE(inkOf("\xA1\xE6").width(), 40); // degrees Celsius
    // Six cells need 192 pixels but the rectangle ends at 144, so the fifth W is cut; right() is
    // the last column inside.
    EXPECT_EQ(inkOf("WWWWWW").right(), 143);
}

TEST(PainterSurface, EverySymbolLooksDifferentAndKeepsToItsRectangle)
{
    constexpr Rect kPlace{8, 8, 56, 56};
    std::vector<QImage> symbols{Drawing([&](Surface& s) { s.DrawHand(kPlace, kLcd); })};
    for (const PanelKey& key : PanelKeys()) {
        for (const KeyLook look : {KeyLook::Normal, KeyLook::Reversed, KeyLook::Hidden})
            symbols.push_back(
                Drawing([&](Surface& s) { s.DrawKey(kPlace, key.code, look, kLcd); }));
    }
    for (const LampShape shape : {LampShape::Round, LampShape::Square}) {
        for (const bool filled : {false, true})
            symbols.push_back(
                Drawing([&](Surface& s) { s.DrawLamp(kPlace, shape, filled, kLcd); }));
    }
    for (const QImage& symbol : symbols) {
        EXPECT_EQ(InkOf(symbol), ToQt(kPlace));
        // The one match is the image itself; a second would be a look-alike.
        EXPECT_EQ(std::ranges::count(symbols, symbol), 1);
    }
}

TEST(PainterSurface, APictureIsStretchedWithoutBlurring)
{
    Picture picture({2, 1});
    picture.SetBlack(1, 0, true);
    const QImage image = Drawing([&](Surface& s) {
        s.DrawPicture({4, 4, 24, 9}, picture, kWhite);
    });
    // Two picture pixels share 20 columns, so the black one starts at 4 + 10 = 14. A blurred edge
    // would count as ink and widen this.
    EXPECT_EQ(InkOf(image), QRect(14, 4, 10, 5));
}

} // namespace
} // namespace pelmo
