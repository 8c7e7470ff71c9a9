#include "core/model/element/register_element.h"

#include "core/model/element/record_stream.h"

#include <algorithm>

namespace pelmo {

namespace {

constexpr std::chrono::milliseconds kBlinkCycle{1200};
constexpr std::chrono::milliseconds kBlinkVisible{500};

} // namespace

CRegisterElement CRegisterElement::BuildFromPanelImage(const PanelImage& image,
                                                       const AddressList& list)
{
    const int attributes = image.element.attributes;
    CRegisterElement field;
    field.SetPosition(image.element.position);
    field.SetStationId(image.element.stationId);
    field.m_binding = image.element.Bind(list);
    field.m_registerCount = image.registerCount;
    field.m_inputDigits = image.inputDigits;
    field.m_pointDigits = image.pointDigits;
    field.m_limits = image.limits;
    field.m_settable = image.settable;

    field.m_doubleSize = HasBit(attributes, 0);
    field.m_reverse = HasBit(attributes, 1);
    field.SetNumberFormat(image.element.FormatOf(2, 3));
    if (HasBit(attributes, 5))
        field.m_access = {true, image.keyLevel - 1};
    field.m_projectScaling = HasBit(attributes, 6);
    field.m_indentManner = HasBit(attributes, 7) ? IndentManner::Left : IndentManner::Right;

    if (!field.m_projectScaling) {
        const NumberType type = field.GetNumberType();
        field.m_limits.projectUpper = type.Clamp(type.Max());
        field.m_limits.projectLower = type.Clamp(type.Min());
    }
    field.m_sampleText = field.BuildSampleText();
    field.SetSize(field.GetNaturalSize());
    return field;
}

Size CRegisterElement::GetNaturalSize() const
{
    return TextSize(static_cast<int>(m_sampleText.size()), m_doubleSize);
}

void CRegisterElement::Draw(Surface& surface, const PanelView& view) const
{
    const std::string& text = view.simulating ? m_valueText : m_sampleText;
    if (text.empty())
        return;
    const Rect rect = GetViewRect(view.size);
    const int columns = GetColumns();
    const double cell = columns > 0 ? 1.0 * rect.Width() / columns : (m_doubleSize ? 40 : 20);
    const auto cells = [&](auto count) { return static_cast<int>(cell * count); };

    const TextColors colors = view.ColorsOf(m_reverse);
    const int textRight = std::min(rect.right, rect.left + cells(text.size()));
    surface.FillRect({rect.left, rect.top, textRight, rect.bottom}, colors.background);
    surface.DrawText(rect, text, cell, colors.text);

    if (m_entryActive) {
        const bool visible = (view.now - m_blinkStart) % kBlinkCycle <= kBlinkVisible;
        const int y = rect.bottom - 6;
        surface.DrawLine({rect.right - cells(m_entryCursor) - 2, y},
                         {rect.right - cells(m_entryCursor + 1) - 2, y}, visible ? kBlack : kLcd,
                         3);
    }
}

void CRegisterElement::Encode(RecordWriter& out) const
{
    out.RegisterCount(m_registerCount);
    out.Bounds(*this);
    out.U8(m_access.keyLevel, "key level");
    out.WordAddress(out.Store(m_binding), ByteOrder::HighFirst);
    out.U8(m_inputDigits, "number of input digits");
    out.U8(m_pointDigits, "number of point digits");
    out.Flags({m_doubleSize, m_reverse, m_mode.hex, m_mode.isSigned, m_projectScaling,
               m_indentManner == IndentManner::Left});
    out.StationId(GetStationId());
    out.Flags({m_settable, false, m_access.encrypt});
    out.Code(m_binding.width);
    m_limits.Encode(out, GetNumberType());
    out.U8(std::ssize(m_sampleText), "length of the sample text");
    out.TerminatedText(m_sampleText);
}

void CRegisterElement::Decode(RecordReader& in)
{
    m_registerCount = in.U8();
    in.Bounds(*this);
    m_access.keyLevel = in.U8();
    const StoredAddress stored = in.WordAddress(ByteOrder::HighFirst);
    m_inputDigits = in.U8();
    m_pointDigits = in.U8();
    bool leftIndent = false;
    in.Flags(
        {&m_doubleSize, &m_reverse, &m_mode.hex, &m_mode.isSigned, &m_projectScaling, &leftIndent});
    m_indentManner = leftIndent ? IndentManner::Left : IndentManner::Right;
    SetStationId(in.U8());
    in.Flags({&m_settable, nullptr, &m_access.encrypt});
    m_binding = in.GetNames().Bind(stored, in.Width(), NameStyle::Register);
    m_limits = RegisterLimits::Decode(in, GetNumberType());
    m_sampleText = in.TerminatedText(in.U8());
}

} // namespace pelmo
