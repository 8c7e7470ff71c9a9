#pragma once

#include "core/device/address_list.h"
#include "core/support/surface.h"

#include <chrono>
#include <memory>

namespace pelmo {

class RecordReader;
class RecordWriter;

/// An element's class, as the first byte of its file record gives it.
enum class ElementTypeCode : std::uint8_t { FunctionKey, Light, Register, Text, Chart, Bitmap };

/// The kinds that the user knows. Each has its own tool, pane and run of element numbers.
enum class ElementKind {
    FunctionKey,
    Light,
    Register,
    StaticText,
    DynamicText,
    Histogram,
    Graph,
    Bitmap
};

inline constexpr int kMaxStationId = 255;

struct TextColors
{
    Color text;
    Color background;
};

/// How the whole panel is being shown.
struct PanelView
{
    Size size; ///< in the surface's pixels
    bool simulating = false;
    std::chrono::steady_clock::time_point now; ///< times the entry cursor's blinking

    Color Paper() const { return simulating ? kLcd : kWhite; }
    TextColors ColorsOf(bool reverse) const
    {
        return reverse ? TextColors{Paper(), simulating ? kBlack : kInk}
                       : TextColors{kInk, Paper()};
    }
};

/// Anything that is placed on a screen. Positions and sizes are panel pixels.
class CScreenElement
{
public:
    virtual ~CScreenElement() = default;

    virtual ElementKind GetKind() const = 0;
    ElementTypeCode GetTypeCode() const;

    Point GetPosition() const { return m_position; }
    void SetPosition(Point position) { m_position = position; }
    Size GetSize() const { return m_size; }
    void SetSize(Size size) { m_size = size; }
    int GetStationId() const { return m_stationId; }
    void SetStationId(int stationId) { m_stationId = stationId; }

    /// Null for the kinds that show no device value.
    virtual const DeviceBinding* GetBinding() const { return nullptr; }
    DeviceBinding* GetMutableBinding() { return const_cast<DeviceBinding*>(GetBinding()); }

    Rect GetPanelRect() const { return GetViewRect({kPanelWidth, kPanelHeight}); }
    Rect GetViewRect(Size view) const { return PanelToView(m_position, m_size, view); }
    virtual void Draw(Surface& surface, const PanelView& view) const = 0;

    /// The record between the type code and the element number.
    virtual void Encode(RecordWriter& out) const = 0;
    virtual void Decode(RecordReader& in) = 0;

    virtual std::unique_ptr<CScreenElement> Clone() const = 0;
    virtual bool Equals(const CScreenElement& other) const = 0;
    /// Only the fields of this class; Equals compares whole elements.
    bool operator==(const CScreenElement&) const = default;

    bool m_selected = false;
    int m_number = 0; ///< counted from 1 for each kind on a screen; 0 while unnumbered

protected:
    CScreenElement() = default;
    CScreenElement(const CScreenElement&) = default;
    CScreenElement& operator=(const CScreenElement&) = default;

    /// How many character cells the element is wide.
    int GetColumns() const { return m_size.width / (m_size.height == 16 ? 8 : 16); }

private:
    Point m_position;
    Size m_size;
    int m_stationId = 1;
};

/// Copying and comparing, the same for every element class.
template <class Element>
class CopyableElement : public CScreenElement
{
public:
    void CopyTo(Element& target) const { target = static_cast<const Element&>(*this); }

    std::unique_ptr<CScreenElement> Clone() const override
    {
        auto copy = std::make_unique<Element>();
        CopyTo(*copy);
        return copy;
    }

    bool Equals(const CScreenElement& other) const override
    {
        const auto* same = dynamic_cast<const Element*>(&other);
        return same && *same == static_cast<const Element&>(*this);
    }

    bool operator==(const CopyableElement&) const = default;
};

} // namespace pelmo
