// The text of a register element: its sample, its formatted value and keypad entry.

#include "core/model/element/register_element.h"

#include <algorithm>
#include <cmath>

namespace pelmo {

namespace {

/// The panel's own rounding: half up for a positive number, towards zero for a negative one.
std::uint32_t RoundAsPanel(double value)
{
    constexpr double kFarOutOfRange = 1e18;
    const double rounded = value - std::floor(value) < 0.5 ? std::trunc(value) : std::ceil(value);
    return static_cast<std::uint32_t>(
        static_cast<std::int64_t>(std::clamp(rounded, -kFarOutOfRange, kFarOutOfRange)));
}

double SpanOf(NumberType type, std::uint32_t lower, std::uint32_t upper)
{
    const std::int64_t span = type.Value(upper) - type.Value(lower);
    // Only the signed 16-bit arithmetic of the panel knows a falling range.
    if (type.IsSigned() && !type.wide)
        return static_cast<double>(span);
    return static_cast<std::uint32_t>(span);
}

} // namespace

std::string CRegisterElement::BuildSampleText() const
{
    const int skipped = m_indentManner == IndentManner::Left
                            ? std::max(0, GetNumberType().MaxDigits() - m_inputDigits)
                            : 0;
    std::string digits;
    for (int i = 1; i <= m_inputDigits; ++i)
        digits += static_cast<char>('0' + (skipped + i) % 10);
    return (IsSigned() ? "-" : "") + WithPoint(digits);
}

void CRegisterElement::FormatValue(std::uint32_t raw)
{
    if (m_entryActive)
        return;
    const std::int64_t value = ToShownValue(raw);
    const auto count = static_cast<std::size_t>(m_inputDigits);
    std::string digits =
        ZeroPadded(IntToDigits(static_cast<std::uint32_t>(std::abs(value)), IsHex() ? 16 : 10),
                   std::max(m_inputDigits, GetNumberType().MaxDigits()));
    digits = digits.substr(m_indentManner == IndentManner::Left ? digits.size() - count : 0, count);

    m_valueText = IsHex() ? digits : WithPoint(digits);
    if (IsSigned())
        m_valueText.insert(0, value < 0 ? "-" : "+");
}

std::int64_t CRegisterElement::ToShownValue(std::uint32_t raw) const
{
    const NumberType type = GetNumberType();
    const std::int64_t lower = type.Value(m_limits.lower);
    const std::int64_t upper = type.Value(m_limits.upper);
    std::int64_t value = type.Value(raw);
    if (m_settable || m_projectScaling)
        value = value > upper ? upper : std::max(value, lower);
    if (!m_projectScaling)
        return value;

    const std::int64_t projectLower = type.Value(m_limits.projectLower);
    if (upper == lower)
        return projectLower;
    const double ratio = SpanOf(type, m_limits.projectLower, m_limits.projectUpper) /
                         SpanOf(type, m_limits.lower, m_limits.upper);
    const std::uint32_t scaled = RoundAsPanel(static_cast<double>(value - lower) * ratio +
                                              static_cast<double>(projectLower));
    // A falling unsigned range counts modulo 2^32, and its result keeps all 32 bits even in a
    // 16-bit field; only the signed formats read it back in their own width.
    return type.IsSigned() ? type.Value(scaled) : scaled;
}

std::string CRegisterElement::WithPoint(std::string digits) const
{
    if (m_pointDigits <= 0)
        return digits;
    if (m_pointDigits >= std::ssize(digits))
        return "0." + digits;
    return digits.insert(digits.size() - m_pointDigits, ".");
}

void CRegisterElement::BeginEntry(std::chrono::steady_clock::time_point now)
{
    m_entryActive = true;
    m_entryCursor = 0;
    m_blinkStart = now;
}

/// The cursor positions of the digits that can be entered, from the right.
std::vector<int> CRegisterElement::DigitPositions() const
{
    std::vector<int> positions;
    for (int position = 0; position < std::ssize(m_valueText); ++position) {
        const char character = m_valueText[m_valueText.size() - position - 1];
        if (character >= '0' && std::ssize(positions) < m_inputDigits)
            positions.push_back(position);
    }
    return positions;
}

void CRegisterElement::CursorLeft()
{
    const std::vector<int> positions = DigitPositions();
    if (const auto next = std::ranges::upper_bound(positions, m_entryCursor);
        next != positions.end())
        m_entryCursor = *next;
}

void CRegisterElement::CursorRight()
{
    const std::vector<int> positions = DigitPositions();
    if (const auto current = std::ranges::lower_bound(positions, m_entryCursor);
        current != positions.begin())
        m_entryCursor = *std::prev(current);
}

void CRegisterElement::EnterDigit(char digit)
{
    // At the last position the digits shift left; anywhere else the digit is replaced.
    for (const int position : DigitPositions()) {
        if (m_entryCursor == 0 || position == m_entryCursor)
            std::swap(digit, m_valueText.rbegin()[position]);
    }
}

void CRegisterElement::ClearEntry()
{
    for (const int position : DigitPositions())
        m_valueText.rbegin()[position] = '0';
}

void CRegisterElement::IncrementDigit()
{
    StepDigit(1);
}

void CRegisterElement::DecrementDigit()
{
    StepDigit(-1);
}

void CRegisterElement::StepDigit(int step)
{
    if (!std::ranges::binary_search(DigitPositions(), m_entryCursor))
        return;
    const std::string_view digits = IsHex() ? "0123456789ABCDEF" : "0123456789";
    char& digit = m_valueText.rbegin()[m_entryCursor];
    digit = digits[(digits.find(digit) + digits.size() + step) % digits.size()];
}

void CRegisterElement::ToggleSign()
{
    if (IsSigned() && !m_valueText.empty())
        m_valueText.front() = m_valueText.front() == '-' ? '+' : '-';
}

} // namespace pelmo
