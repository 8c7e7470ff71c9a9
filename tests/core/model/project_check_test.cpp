/*
 * Gives a sample project a chief button with a certain step and limit and compares the error from
 * CheckProject with the expected message.
 */
#include "core/model/project_check.h"

#include "core/support/messages.h"
#include "support/core/samples.h"

#include <gtest/gtest.h>

namespace pelmo::test {
namespace {

TEST(ProjectCheck, RefusesAnUnsignedIncreaseWhoseLimitIsBelowItsStep)
{
    using enum FunctionKind;
    using enum NumberFormat;
    // Hex values are compared as unsigned: the step 0x80000000 is above the limit 5, and the limit
    // 0xFFFFFFFF is above the step 1, though signed reading would reverse both. A limit equal to
    // the step, 10 and 10, passes.
    const struct
    {
        FunctionKind kind;
        NumberFormat format;
        std::uint32_t step;
        std::uint32_t limit;
        bool refused;
    } cases[] = {{Increase, Unsigned, 10, 9, true},   {Increase, Hex, 0x80000000, 5, true},
                 {Increase, Unsigned, 10, 10, false}, {Increase, Hex, 1, 0xFFFFFFFF, false},
                 {Increase, Signed, 10, 9, false},    {Degression, Unsigned, 10, 0, false}};

    for (const auto& [kind, format, step, limit, refused] : cases) {
        Project project = SampleProject();
        // The button under test comes second, after a default one, so the check has to look past
        // the first entry.
        project.m_chiefButtons = {{},
                                  {.function = {.kind = kind,
                                                .binding = {ElementWidth::Dword, "DD", "DD0"},
                                                .numberFormat = format,
                                                .stepValue = step,
                                                .limitValue = limit}}};
        EXPECT_EQ(ErrorOf([&] { CheckProject(project); }),
                  std::string(refused ? msg::kChiefLimitBelowStep : "no error"))
            << step << " up to " << limit;
    }
}

} // namespace
} // namespace pelmo::test
