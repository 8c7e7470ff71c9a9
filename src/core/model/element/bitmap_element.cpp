#include "core/model/element/bitmap_element.h"

#include "core/model/element/record_stream.h"

#include <algorithm>

namespace pelmo {

namespace {

constexpr int kWrittenDepth = 32;
constexpr int kWrittenPixelBytes = kWrittenDepth / 8;

int RowBytes(int width, int depth)
{
    if (depth != 1)
        return width * depth / 8;
    // Rows are padded to 16 bits, but one that needs no padding takes a byte for every pixel.
    return width % 16 == 0 ? width : (width + 15) / 16 * 2;
}

/// Stored pictures are black and white, so the top bit of a pixel's first byte tells which.
Picture ToPicture(Size size, int depth, ByteView pixels)
{
    RequireIntact(size.width <= kPanelWidth && size.height <= kPanelHeight);
    const int rowBytes = RowBytes(size.width, depth);
    RequireIntact(std::ssize(pixels) >= rowBytes * size.height);
    Picture picture(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int bit = x * depth;
            const auto byte = static_cast<std::uint8_t>(pixels[y * rowBytes + bit / 8]);
            picture.SetBlack(x, y, !HasBit(byte, 7 - bit % 8));
        }
    }
    return picture;
}

} // namespace

CBitmapElement CBitmapElement::BuildFromPanelImage(Point position, Size size, ByteView pixels)
{
    CBitmapElement bitmap;
    bitmap.SetPosition(position);
    bitmap.SetSize(size);
    bitmap.m_picture = ToPicture(size, 8, pixels);
    return bitmap;
}

void CBitmapElement::Draw(Surface& surface, const PanelView& view) const
{
    surface.DrawPicture(GetViewRect(view.size), m_picture, view.Paper());
}

void CBitmapElement::Encode(RecordWriter& out) const
{
    const auto [width, height] = m_picture.GetSize();
    out.Bounds(*this);
    out.Code(kWrittenDepth);
    out.Count(height, kPanelHeight, "height of the picture");
    out.Code(1); // planes
    out.Code(0); // type
    out.Count(width, kPanelWidth, "width of the picture");
    out.Code(RowBytes(width, kWrittenDepth)); // only its low byte; no reader relies on it
    out.Code(0);

    Bytes pixels(RowBytes(width, kWrittenDepth) * height, '\0');
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!m_picture.IsBlack(x, y))
                std::fill_n(&pixels[(y * width + x) * kWrittenPixelBytes], 3, '\xFF');
        }
    }
    out.Append(pixels);
}

void CBitmapElement::Decode(RecordReader& in)
{
    in.Bounds(*this);
    const int depth = in.U8();
    RequireIntact(depth == 1 || depth == 8 || depth == 16 || depth == 24 || depth == 32);
    Size size;
    size.height = in.U8();
    in.Take(2); // planes and type
    size.width = in.U8();
    in.Take(2); // row bytes and a reserved byte
    m_picture = ToPicture(size, depth, in.Take(RowBytes(size.width, depth) * size.height));
}

} // namespace pelmo
