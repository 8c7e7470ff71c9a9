/*
 * Checks creating, copying and deleting the screens of a project. A new project already holds
 * screen 1, and a created or copied screen becomes the current one, which the next copy or
 * deletion then acts on. Refused calls must leave the project equal to its earlier state.
 */
#include "core/model/edit/screens.h"

#include "core/model/element/light_element.h"
#include "core/support/messages.h"
#include "support/core/samples.h"

#include <gmock/gmock.h>

namespace pelmo::test {
namespace {

Project ProjectWithScreens(std::initializer_list<int> others)
{
    Project project;
    // The last number in the list ends up as the current screen.
    for (const int number : others)
        NewScreen(project, number, "");
    return project;
}

TEST(Screens, ANewOneIsEmptyCurrentAndOnTheDefaultPort)
{
    Project project = ProjectWithScreens({4, 2});
    project.m_defaultPort = Port::Com1;
    project.GetCurScreen().elements.emplace_back(CLightElement());
    // Screens 1, 4 and 2 exist, so the gap at 3 comes before 5.
    ASSERT_EQ(LowestFreeScreenNumber(project), 3);

    NewScreen(project, 3, "pumps");

    // Both screen references of a new screen start as its own number, and the light on the
    // previous screen is not taken over.
    EXPECT_EQ(project.GetCurScreen(), (ScreenRecord{3, "pumps", 3, 3, Port::Com1}));
    EXPECT_EQ(LowestFreeScreenNumber(project), 5);
}

TEST(Screens, ACopyHasItsOwnElementsAndNothingStaysSelected)
{
    Project project;
    CLightElement light;
    project.GetCurScreen() = {1, "first", 7, 8, Port::Com1, {light}};
    project.GetCurScreen().elements[0]->m_selected = true;

    CopyScreen(project, 65535, "copy");

    // The copy keeps 7 and 8 instead of pointing to itself, and the selection is cleared on the
    // original as well as on the copy.
    EXPECT_THAT(project.m_screens,
                testing::ElementsAre(ScreenRecord{1, "first", 7, 8, Port::Com1, {light}},
                                     ScreenRecord{65535, "copy", 7, 8, Port::Com1, {light}}));
    EXPECT_EQ(project.m_curScreen, 65535);
}

TEST(Screens, ARefusalChangesNothing)
{
    Project project;
    const auto refusal = [&](int number, std::size_t descriptionBytes) {
        const Project before = project;
        std::string error =
            ErrorOf([&] { CopyScreen(project, number, std::string(descriptionBytes, 'x')); });
        EXPECT_EQ(project, before);
        return error;
    };
    EXPECT_EQ(refusal(0, 1), msg::kScreenNumberRange);
    EXPECT_EQ(refusal(65536, 1), msg::kScreenNumberRange);
    EXPECT_EQ(refusal(1, 1), msg::kScreenNumberTaken);
    // A description of 21 bytes is one too many; the loop below uses the permitted 20.
    EXPECT_EQ(refusal(2, 21), msg::kDescriptionTooLong);

    // Together with screen 1 this makes 256 screens, the most a project can hold.
    for (int number = 2; number <= 256; ++number)
        NewScreen(project, number, std::string(20, 'x'));
    EXPECT_EQ(refusal(257, 1), msg::kTooManyScreens);
}

TEST(Screens, TheNextHigherOneFollowsADeletionAndTheLastOneStays)
{
    Project project = ProjectWithScreens({9, 7, 5});
    // Starting at 5, the next higher screens 7 and 9 follow. After 9 there is none, so the
    // selection falls back to 1.
    for (const int expected : {7, 9, 1}) {
        DeleteScreen(project);
        EXPECT_EQ(project.m_curScreen, expected);
    }
    EXPECT_EQ(ErrorOf([&] { DeleteScreen(project); }), msg::kLastScreen);
    EXPECT_EQ(project, Project());
}

} // namespace
} // namespace pelmo::test
