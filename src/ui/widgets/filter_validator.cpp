/*
 * Upper-cases the text if asked, then accepts it only when the GBK check and the rule both agree.
 */
#include "ui/widgets/filter_validator.h"

#include "platform/text.h"

namespace pelmo {

FilterValidator::FilterValidator(Rule rule, Letters letters, QObject* parent)
    : GbkValidator(std::string::npos, {}, parent),
      m_rule(std::move(rule)),
      m_letters(letters)
{
}

QValidator::State FilterValidator::validate(QString& input, int& position) const
{
    if (m_letters == Letters::UpperCase)
        input = input.toUpper();
    // The rule runs only on text that the base class finds Acceptable.
    const bool accepted =
        GbkValidator::validate(input, position) == Acceptable && m_rule(ToGbk(input).value_or(""));
    return accepted ? Acceptable : Invalid;
}

} // namespace pelmo
