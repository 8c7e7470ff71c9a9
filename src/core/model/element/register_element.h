#pragma once

#include "core/device/presets.h"
#include "core/model/element/key_function.h"
#include "core/model/element/number_mode.h"
#include "core/model/element/panel_image.h"
#include "core/model/element/screen_element.h"

namespace pelmo {

/// Which digits are shown of a value that has too many: Right keeps the leftmost ones, and Left
/// the rightmost.
enum class IndentManner : std::uint8_t { Right = 0, Left = 1 };

/// A number field that shows one or two registers, and that the operator may be allowed to set.
class CRegisterElement : public CopyableElement<CRegisterElement>
{
public:
    struct PanelImage
    {
        PanelImageElement element;
        int inputDigits = 5;
        int pointDigits = 0;
        RegisterLimits limits;
        int registerCount = 1;
        bool settable = false;
        int keyLevel = 0; ///< the level + 1
    };

    static CRegisterElement BuildFromPanelImage(const PanelImage& image, const AddressList& list);

    ElementKind GetKind() const override { return ElementKind::Register; }
    const DeviceBinding* GetBinding() const override { return &m_binding; }

    NumberFormat GetNumberFormat() const { return m_mode.Format(); }
    void SetNumberFormat(NumberFormat format) { m_mode = NumberMode::Of(format); }
    bool IsHex() const { return GetNumberFormat() == NumberFormat::Hex; }
    bool IsSigned() const { return GetNumberFormat() == NumberFormat::Signed; }
    NumberType GetNumberType() const
    {
        return {GetNumberFormat(), IsWideValue(m_binding.width, m_registerCount)};
    }

    bool HasProjectScaling() const { return m_projectScaling; }
    void SetProjectScaling(bool scaling) { m_projectScaling = scaling; }
    bool IsSettable() const { return m_settable; }
    void SetSettable(bool settable) { m_settable = settable; }
    bool IsReverse() const { return m_reverse; }
    void SetReverse(bool reverse) { m_reverse = reverse; }
    bool IsDouble() const { return m_doubleSize; }
    void SetDouble(bool doubleSize) { m_doubleSize = doubleSize; }
    IndentManner GetIndentManner() const { return m_indentManner; }
    void SetIndentManner(IndentManner manner) { m_indentManner = manner; }

    /// The sample that the editor shows in place of a value.
    const std::string& GetText() const { return m_sampleText; }
    void SetText(std::string text) { m_sampleText = std::move(text); }
    /// The sample that the digits, the point, the format and the indent manner call for.
    std::string BuildSampleText() const;
    Size GetNaturalSize() const;

    /// Shows a polled value, limited and scaled. An entry in progress is left alone.
    void FormatValue(std::uint32_t raw);
    const std::string& GetValueText() const { return m_valueText; }

    // Keypad entry edits the value text. The cursor counts characters from the right.
    void BeginEntry(std::chrono::steady_clock::time_point now);
    void EndEntry() { m_entryActive = false; }
    bool IsEntryActive() const { return m_entryActive; }
    int GetEntryCursor() const { return m_entryCursor; }
    void CursorLeft();
    void CursorRight();
    void EnterDigit(char digit);
    void ClearEntry();
    void IncrementDigit();
    void DecrementDigit();
    void ToggleSign();

    void Draw(Surface& surface, const PanelView& view) const override;
    void Encode(RecordWriter& out) const override;
    void Decode(RecordReader& in) override;

    bool operator==(const CRegisterElement&) const = default;

    DeviceBinding m_binding;
    int m_registerCount = 1;
    int m_inputDigits = 5;
    int m_pointDigits = 0;
    RegisterLimits m_limits;
    AccessLevel m_access;

private:
    std::int64_t ToShownValue(std::uint32_t raw) const;
    std::string WithPoint(std::string digits) const;
    std::vector<int> DigitPositions() const;
    void StepDigit(int step);

    NumberMode m_mode;
    IndentManner m_indentManner = IndentManner::Right;
    bool m_projectScaling = false;
    bool m_settable = false;
    bool m_reverse = false;
    bool m_doubleSize = false;
    std::string m_sampleText = "12345";

    std::string m_valueText = "00000";
    bool m_entryActive = false;
    int m_entryCursor = 0;
    std::chrono::steady_clock::time_point m_blinkStart;
};

} // namespace pelmo
