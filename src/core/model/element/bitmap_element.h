#pragma once

#include "core/model/element/screen_element.h"
#include "core/support/bytes.h"

namespace pelmo {

/// A fixed black-and-white picture, stretched over the element's own size.
class CBitmapElement : public CopyableElement<CBitmapElement>
{
public:
    /// The pixels come row by row, a byte each: 0x00 black, 0xFF white.
    static CBitmapElement BuildFromPanelImage(Point position, Size size, ByteView pixels);

    ElementKind GetKind() const override { return ElementKind::Bitmap; }

    void Draw(Surface& surface, const PanelView& view) const override;
    void Encode(RecordWriter& out) const override;
    void Decode(RecordReader& in) override;

    bool operator==(const CBitmapElement&) const = default;

    Picture m_picture; ///< no larger than the panel
};

} // namespace pelmo
