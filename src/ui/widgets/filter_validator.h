#pragma once

#include "ui/widgets/text_field.h"

#include <functional>

namespace pelmo {

/// Lets through the GBK texts that a rule accepts. The rule also sees texts that are half typed.
class FilterValidator : public GbkValidator
{
public:
    using Rule = std::function<bool(const std::string&)>;
    enum class Letters { AsTyped, UpperCase };

    explicit FilterValidator(Rule rule, Letters letters = Letters::AsTyped,
                             QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;

private:
    Rule m_rule;
    Letters m_letters;
};

} // namespace pelmo
