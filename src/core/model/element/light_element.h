#pragma once

#include "core/model/element/panel_image.h"
#include "core/model/element/screen_element.h"

namespace pelmo {

enum class LampLogic : std::uint8_t { Negative = 0, Positive = 1 };

/// A lamp that shows one bit of the device.
class CLightElement : public CopyableElement<CLightElement>
{
public:
    static CLightElement BuildFromPanelImage(const PanelImageElement& image,
                                             const AddressList& list);

    ElementKind GetKind() const override { return ElementKind::Light; }
    const DeviceBinding* GetBinding() const override { return &m_binding; }

    LampShape GetShape() const { return m_shape; }
    void SetShape(LampShape shape) { m_shape = shape; }
    LampLogic GetLogic() const { return m_logic; }
    void SetLogic(LampLogic logic) { m_logic = logic; }
    bool IsDouble() const { return m_doubleSize; }
    void SetDouble(bool doubleSize) { m_doubleSize = doubleSize; }
    Size GetNaturalSize() const { return m_doubleSize ? Size{32, 32} : Size{16, 16}; }

    /// Takes the device's bit as it is; the lamp applies its own logic.
    void SetState(bool bit) { m_state = bit; }

    void Draw(Surface& surface, const PanelView& view) const override;
    void Encode(RecordWriter& out) const override;
    void Decode(RecordReader& in) override;

    bool operator==(const CLightElement&) const = default;

    DeviceBinding m_binding{.width = ElementWidth::Bit};

private:
    LampShape m_shape = LampShape::Round;
    LampLogic m_logic = LampLogic::Positive;
    bool m_doubleSize = false;
    bool m_state = false;
};

} // namespace pelmo
