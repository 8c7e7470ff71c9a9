#pragma once

#include "core/model/element/key_function.h"
#include "core/model/element/panel_image.h"
#include "core/model/element/screen_element.h"
#include "core/model/element/stored_address.h"

namespace pelmo {

/// Binds one of the panel's keys to an action on one screen, and shows the key's picture.
class CFunctionKeyElement : public CopyableElement<CFunctionKeyElement>
{
public:
    struct PanelImage
    {
        PanelImageElement element;
        int registerCount = 1;
        int keyLevel = 0; ///< 0 without a password, otherwise the level + 1
        std::uint32_t limitValue = 0;
        std::uint32_t stepValue = 1;
        PanelKeyNumber keyNumber = 0;
        int jumpScreen = 1;
        FunctionKind kind = FunctionKind::Coil;
        CoilAction coilAction = CoilAction::SetOn;
    };

    static CFunctionKeyElement BuildFromPanelImage(const PanelImage& image,
                                                   const AddressList& list);

    ElementKind GetKind() const override { return ElementKind::FunctionKey; }
    const DeviceBinding* GetBinding() const override { return &m_function.binding; }

    PanelKeyCode GetKey() const { return m_key; }
    void SetKey(PanelKeyCode key) { m_key = key; }
    bool IsHand() const { return m_hand; }
    void SetHand(bool hand) { m_hand = hand; }
    bool IsHide() const { return m_hide; }
    void SetHide(bool hide) { m_hide = hide; }
    bool IsReverse() const { return m_reverse; }
    void SetReverse(bool reverse) { m_reverse = reverse; }
    bool IsDouble() const { return m_double; }
    void SetDouble(bool doubleSize) { m_double = doubleSize; }

    /// The size that the Double and Hand attributes call for.
    Size GetNaturalSize() const;

    void Draw(Surface& surface, const PanelView& view) const override;
    void Encode(RecordWriter& out) const override;
    void Decode(RecordReader& in) override;

    bool operator==(const CFunctionKeyElement&) const = default;

    KeyFunction m_function;

private:
    PanelKeyCode m_key = PanelKeyCode::Esc;
    bool m_hand = false;
    bool m_hide = false;
    bool m_reverse = false;
    bool m_double = false;
    /// A screen jump uses no address, so one that names nothing is kept as the file had it.
    StoredAddress m_unusedAddress;
};

} // namespace pelmo
