/*
 * Builds a project in memory and puts it through real files, so that the benchmarks start from a
 * document loaded from disk. DeviceWith makes the long name group, and FullScreen fills a screen
 * whose elements are bound to names of that group. The constructor writes the address list, hands
 * the project to the document, saves it and loads it back.
 */
#include "large_project.h"

#include "core/device/device_files.h"
#include "core/model/edit/element_numbers.h"
#include "core/model/element/bitmap_element.h"
#include "support/core/panel_parts.h"
#include "support/core/samples.h"

namespace pelmo::test {

namespace {

constexpr int kDynamicTextRows = 16;

// The sample device must have a group "D", or value() throws. The group is copied, refilled with
// "D0" up to one below `names`, and put back through SetGroup.
Device DeviceWith(int names)
{
    Device device = SampleDevice();
    const std::size_t index = device.m_addressGroups.FindAddressGroup("D").value();
    ElementGroup words = device.m_addressGroups.Groups()[index];
    words.items.clear();
    for (int address = 0; address < names; ++address)
        words.items.push_back({"D" + std::to_string(address), address});
    device.m_addressGroups.SetGroup(index, std::move(words));
    return device;
}

CBitmapElement Background(int screen)
{
    CBitmapElement bitmap;
    bitmap.SetSize({kPanelWidth, kPanelHeight});
    bitmap.m_picture = Picture(bitmap.GetSize());
    // The screen number shifts the pattern, so neighbouring screens get different bitmaps: the
    // corner pixel is black on screen 1 (1 % 11 < 3) and white on screen 3.
    for (int y = 0; y < kPanelHeight; ++y) {
        for (int x = 0; x < kPanelWidth; ++x)
            bitmap.m_picture.SetBlack(x, y, (x * x + y * y + screen) % 11 < 3);
    }
    return bitmap;
}

ScreenRecord FullScreen(int number, int names)
{
    ScreenRecord screen{.number = number, .description = DefaultDescription(number)};
    ElementList& elements = screen.elements;
    const auto count = [&] { return static_cast<int>(elements.size()); };
    const auto place = [&] { return Point{count() % 10 * 8, count() % 4 * 16}; };
    // The factor 97 is odd, so it scatters the bindings without early repeats when `names` is a
    // power of two. The second element of screen 1 gives 41 * 97 = 3977: "D3977" among 65536
    // names, "D137" among 256. `names` must not be 0.
    const auto word = [&] { return "D" + std::to_string((number * 40 + count()) * 97 % names); };
    const auto coil = [&] { return "M" + std::to_string(count()); };
    std::vector<std::string> states;
    for (int row = 0; row < kDynamicTextRows; ++row)
        states.push_back("Feed pump state " + std::to_string(row));

    elements.emplace_back(Background(number));
    for (const PanelKeyCode key : Keys("F1 F2 F3 F4 1 2"))
        elements.emplace_back(FunctionKey(key, SetFunction(word(), 1), place()));
    for (int i = 0; i < 6; ++i) {
        elements.emplace_back(Light(coil(), place()));
        elements.emplace_back(DynamicText(word(), states, {8 * i, i % 4 * 16}));
    }
    for (int i = 0; i < 9; ++i) {
        elements.emplace_back(Label("Pressure " + std::to_string(i), place()));
        elements.emplace_back(Register(word(), place()));
    }
    elements.emplace_back(Chart(false, word(), {152, 8}));
    elements.emplace_back(Chart(false, word(), {172, 8}));
    // This graph has to stay the last element: the peak memory benchmark clicks it in the middle
    // of the canvas and reads its position through back().
    elements.emplace_back(Chart(true, word(), {68, 8}));
    NumberElements(elements);
    return screen;
}

} // namespace

LargeProject::LargeProject(int screens, int names)
{
    Project project{.m_device = DeviceWith(names), .m_screens = {}};
    for (int number = 1; number <= screens; ++number)
        project.m_screens.push_back(FullScreen(number, names));

    files.MakeFolder(kDeviceFolder);
    // The device has to be written before NewProject, which is given the project by move.
    WriteAddressListFile(files, project.m_device);
    document.NewProject(std::move(project));
    document.SaveProject(path);
    document.LoadProject(path);
}

} // namespace pelmo::test
