/*
 * Checks the screens in order and then the chief buttons, and lets the first failure end the check
 * with an exception.
 */
#include "core/model/project_check.h"

#include "core/support/messages.h"

namespace pelmo {

namespace {

// Both values are compared as the function's own number type: an unsigned increase with limit 5
// and step 10 gives true, while signed types and other kinds give false.
bool StepsPastLimit(const KeyFunction& function)
{
    const NumberType type = function.GetNumberType();
    return function.kind == FunctionKind::Increase && !type.IsSigned() &&
           type.Value(function.limitValue) < type.Value(function.stepValue);
}

} // namespace

void CheckProject(const Project& project)
{
    for (std::size_t index = 0; index < project.m_screens.size(); ++index)
        CheckScreenAddresses(project, index);
    for (const ChiefButtonEntry& button : project.m_chiefButtons) {
        if (StepsPastLimit(button.function))
            throw Error(msg::kChiefLimitBelowStep);
    }
}

} // namespace pelmo
