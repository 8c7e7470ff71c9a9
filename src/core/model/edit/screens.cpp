/*
 * Adds, copies and deletes a project's screens and keeps the current screen number in step with
 * the list. New and copied screens both go through AddScreen, which makes all its checks before it
 * changes anything, so a refused screen leaves the project as it was. Deleting picks the next
 * current screen from the list sorted by number.
 */
#include "core/model/edit/screens.h"

#include "core/model/edit/selection.h"
#include "core/support/error.h"
#include "core/support/messages.h"

#include <algorithm>

namespace pelmo {

namespace {

void AddScreen(Project& project, ScreenRecord screen)
{
    RequireRoomForScreen(project);
    RequireScreenNumber(screen.number);
    if (project.FindScreen(screen.number))
        throw Error(msg::kScreenNumberTaken);
    RequireShortDescription(screen.description);

    // GetCurScreen depends on the current number, so the old screen is deselected before
    // m_curScreen changes. A copied screen brings its selection along, hence the second call.
    DeselectAll(project.GetCurScreen().elements);
    DeselectAll(screen.elements);
    project.m_curScreen = screen.number;
    project.m_screens.push_back(std::move(screen));
}

} // namespace

std::string ScreenTitle(const ScreenRecord& screen)
{
    return screen.description.empty() ? DefaultDescription(screen.number) : screen.description;
}

std::vector<const ScreenRecord*> ScreensByNumber(const Project& project)
{
    // The pointers lead into m_screens, so they hold only until a screen is added or removed.
    std::vector<const ScreenRecord*> screens;
    screens.reserve(project.m_screens.size());
    for (const ScreenRecord& screen : project.m_screens)
        screens.push_back(&screen);
    std::ranges::sort(screens, {}, &ScreenRecord::number);
    return screens;
}

int LowestFreeScreenNumber(const Project& project)
{
    // Screens 1, 2 and 4 give 3. The upper limit is not looked at here; AddScreen checks it.
    int number = 1;
    while (project.FindScreen(number))
        ++number;
    return number;
}

void RequireRoomForScreen(const Project& project)
{
    if (project.m_screens.size() >= kMaxScreens)
        throw Error(msg::kTooManyScreens);
}

void RequireScreenNumber(int number)
{
    if (number < 1 || number > kMaxScreenNumber)
        throw Error(msg::kScreenNumberRange);
}

void RequireShortDescription(std::string_view description)
{
    if (description.size() > kMaxDescriptionBytes)
        throw Error(msg::kDescriptionTooLong);
}

void NewScreen(Project& project, int number, std::string description)
{
    AddScreen(project, {.number = number,
                        .description = std::move(description),
                        .upScreen = number,
                        .downScreen = number,
                        .port = project.m_defaultPort});
}

void CopyScreen(Project& project, int number, std::string description)
{
    ScreenRecord copy = project.GetCurScreen();
    copy.number = number;
    copy.description = std::move(description);
    AddScreen(project, std::move(copy));
}

void RequireSpareScreen(const Project& project)
{
    if (project.m_screens.size() < 2)
        throw Error(msg::kLastScreen);
}

void DeleteScreen(Project& project)
{
    RequireSpareScreen(project);
    const int deleted = project.m_curScreen;
    std::erase_if(project.m_screens,
                  [&](const ScreenRecord& screen) { return screen.number == deleted; });
    // Each lower screen becomes current in turn until a higher one ends the walk. Of 1, 3 and 5,
    // deleting 3 leaves 5 current, and deleting 5 leaves 3.
    for (const ScreenRecord* screen : ScreensByNumber(project)) {
        project.m_curScreen = screen->number;
        if (screen->number > deleted)
            break;
    }
}

} // namespace pelmo
