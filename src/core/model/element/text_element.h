#pragma once

#include "core/model/element/number_mode.h"
#include "core/model/element/panel_image.h"
#include "core/model/element/screen_element.h"

namespace pelmo {

/// One row of a dynamic text. A row without a value is never shown by the panel, nor saved.
struct DynamicTextItem
{
    static constexpr std::size_t kMaxContentBytes = 24;

    std::string content;
    std::optional<std::uint16_t> value;

    bool operator==(const DynamicTextItem&) const = default;
};

/// A fixed text, or a dynamic one that shows the row whose value the device holds.
class CTextElement : public CopyableElement<CTextElement>
{
public:
    struct PanelImage
    {
        PanelImageElement element;
        bool dynamic = false;
        std::vector<DynamicTextItem> items; ///< a static text is the first content
    };

    explicit CTextElement(bool dynamic = false) : m_dynamic(dynamic) {}

    static CTextElement BuildFromPanelImage(const PanelImage& image, const AddressList& list);

    ElementKind GetKind() const override
    {
        return m_dynamic ? ElementKind::DynamicText : ElementKind::StaticText;
    }
    const DeviceBinding* GetBinding() const override { return m_dynamic ? &m_binding : nullptr; }

    bool IsDynamic() const { return m_dynamic; }
    bool IsReverse() const { return m_reverse; }
    void SetReverse(bool reverse) { m_reverse = reverse; }
    bool IsDoubleSize() const { return m_doubleSize; }
    void SetDoubleSize(bool doubleSize) { m_doubleSize = doubleSize; }
    /// How the pane shows the rows' values.
    NumberFormat GetNumberFormat() const { return m_mode.Format(); }
    void SetNumberFormat(NumberFormat format) { m_mode = NumberMode::Of(format); }

    const std::string& GetText() const { return m_staticText; }
    void SetText(std::string text) { m_staticText = std::move(text); }
    /// The size of the text, or of the longest row.
    Size GetNaturalSize() const;

    /// The row that the editor draws.
    std::size_t GetShownItem() const { return m_shownItem; }
    void SetShownItem(std::size_t index) { m_shownItem = index; }
    /// Chooses the row that the simulated panel draws.
    void SetValue(std::uint16_t value);

    void Draw(Surface& surface, const PanelView& view) const override;
    void Encode(RecordWriter& out) const override;
    void Decode(RecordReader& in) override;

    bool operator==(const CTextElement&) const = default;

    DeviceBinding m_binding;
    std::vector<DynamicTextItem> m_items;

private:
    void EncodeDynamic(RecordWriter& out) const;
    void DecodeDynamic(RecordReader& in);

    bool m_dynamic;
    bool m_reverse = false;
    bool m_doubleSize = false;
    NumberMode m_mode{.hex = true};
    std::string m_staticText;
    std::size_t m_shownItem = 0;
    std::optional<std::size_t> m_currentItem;
};

} // namespace pelmo
