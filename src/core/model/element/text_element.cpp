#include "core/model/element/text_element.h"

#include "core/model/element/record_stream.h"

#include <algorithm>

namespace pelmo {

namespace {

constexpr int kFirstVersionWithBitByte = 6;

} // namespace

CTextElement CTextElement::BuildFromPanelImage(const PanelImage& image, const AddressList& list)
{
    const int attributes = image.element.attributes;
    CTextElement text(image.dynamic);
    text.SetPosition(image.element.position);
    text.SetStationId(image.element.stationId);
    if (image.dynamic) {
        text.m_binding = image.element.Bind(list);
        text.m_items = image.items;
        text.SetNumberFormat(image.element.FormatOf(6, 7));
    } else if (!image.items.empty()) {
        text.m_staticText = image.items.front().content;
    }
    if (image.dynamic || attributes <= 3) {
        text.m_doubleSize = HasBit(attributes, 0);
        text.m_reverse = HasBit(attributes, 1);
        text.SetSize(text.GetNaturalSize());
    }
    return text;
}

Size CTextElement::GetNaturalSize() const
{
    std::size_t longest = m_staticText.size();
    for (const DynamicTextItem& item : m_items)
        longest = std::max(longest, item.content.size());
    return TextSize(static_cast<int>(longest), m_doubleSize);
}

void CTextElement::SetValue(std::uint16_t value)
{
    const auto item = std::ranges::find(m_items, std::optional(value), &DynamicTextItem::value);
    m_currentItem.reset();
    if (item != m_items.end())
        m_currentItem = item - m_items.begin();
}

void CTextElement::Draw(Surface& surface, const PanelView& view) const
{
    std::string_view text = m_staticText;
    if (m_dynamic) {
        const auto item = view.simulating ? m_currentItem : m_shownItem;
        if (!item || *item >= m_items.size() || m_items[*item].content.empty())
            return;
        text = m_items[*item].content;
    }
    const int columns = GetColumns();
    if (columns == 0)
        return;
    const Rect rect = GetViewRect(view.size);
    const TextColors colors = view.ColorsOf(m_reverse);
    surface.FillRect({rect.left, rect.top + 1, rect.right, rect.bottom - 1}, colors.background);
    surface.DrawText(rect, text, 1.0 * rect.Width() / columns, colors.text);
}

void CTextElement::Encode(RecordWriter& out) const
{
    out.Flags({m_dynamic});
    out.Bounds(*this);
    if (m_dynamic)
        return EncodeDynamic(out);
    out.Flags({m_doubleSize, m_reverse});
    out.U16(std::ssize(m_staticText), ByteOrder::HighFirst, "length of the text");
    out.TerminatedText(m_staticText);
}

void CTextElement::Decode(RecordReader& in)
{
    m_dynamic = in.UpTo(1) == 1;
    in.Bounds(*this);
    if (m_dynamic)
        return DecodeDynamic(in);
    in.Flags({&m_doubleSize, &m_reverse});
    m_staticText = in.TerminatedText(in.U16(ByteOrder::HighFirst));
}

void CTextElement::EncodeDynamic(RecordWriter& out) const
{
    StoredAddress stored = out.Store(m_binding);
    // Unlike the other records, this one also sets the flag when it is unbound.
    stored.inRegister = stored.inRegister || !stored.IsBound();
    const auto hasValue = [](const DynamicTextItem& item) { return item.value.has_value(); };

    out.StationId(GetStationId());
    out.Code(m_binding.width);
    out.WordAddress(stored, ByteOrder::HighFirst);
    out.Flags({m_doubleSize, m_reverse, m_mode.hex, m_mode.isSigned});
    out.U8(std::ranges::count_if(m_items, hasValue), "number of texts");
    out.BitByte(stored);
    for (const DynamicTextItem& item : m_items) {
        if (!item.value)
            continue;
        out.Number(*item.value, 2, ByteOrder::HighFirst);
        out.Count(item.content.size(), DynamicTextItem::kMaxContentBytes, "length of a text");
        out.TerminatedText(item.content);
    }
}

void CTextElement::DecodeDynamic(RecordReader& in)
{
    SetStationId(in.U8());
    const ElementWidth width = in.Width();
    StoredAddress stored = in.WordAddress(ByteOrder::HighFirst);
    in.Flags({&m_doubleSize, &m_reverse, &m_mode.hex, &m_mode.isSigned});
    // SIGNED prevails here, where in the other records HEX/BCD does.
    m_mode.hex = m_mode.hex && !m_mode.isSigned;
    m_items.resize(in.U8());
    if (in.GetFileVersion() >= kFirstVersionWithBitByte)
        stored.SetBitByte(in.U8());
    for (DynamicTextItem& item : m_items) {
        item.value = static_cast<std::uint16_t>(in.U16(ByteOrder::HighFirst));
        item.content = in.TerminatedText(in.UpTo(DynamicTextItem::kMaxContentBytes));
    }
    m_binding = in.GetNames().Bind(stored, width, NameStyle::DynamicText);
}

} // namespace pelmo
