#pragma once

#include "core/sim/simulation.h"
#include "core/support/messages.h"
#include "support/core/fake_device.h"
#include "support/core/panel_parts.h"
#include "support/core/recording_surface.h"
#include "support/core/samples.h"

#include <gmock/gmock.h>

#include <deque>

namespace pelmo::test {

using enum PanelKeyCode;
using testing::ElementsAre;
using testing::IsEmpty;
using Requests = std::vector<DeviceRequest>;

/// A simulation without a thread or a clock: the test says when it polls and what is pressed.
/// The project has the screens 1 to 3, linked in a ring, and a password for each level.
class SimulationTest : public testing::Test, private SimulationHost
{
protected:
    SimulationTest()
    {
        project.m_device.m_deviceName = *BareName::From("KX07");
        project.m_screens = {{.number = 1, .upScreen = 3, .downScreen = 2},
                             {.number = 2, .upScreen = 1, .downScreen = 3},
                             {.number = 3, .upScreen = 2, .downScreen = 1}};
        project.m_passwords = {{0, 1, "0011"}, {1, 2, "2222"}, {2, 3, "3333"}};
    }

    ElementList& Screen(int number) { return project.m_screens.at(number - 1).elements; }

    /// Puts "one", "two" or "three" on each screen.
    void LabelScreens()
    {
        for (int number = 1; const char* name : {"one", "two", "three"})
            Screen(number++).push_back(Label(name));
    }

    /// Starts anew, polls once, and forgets the exchanges so far.
    void Start()
    {
        simulation.emplace(project, device, static_cast<SimulationHost&>(*this));
        Poll();
        device.TakeRequests();
        device.TakeWrites();
    }

    void Poll() { simulation->SimulationLoop(); }

    void Press(std::optional<PanelKeyCode> key)
    {
        events.push_back({true, key});
        simulation->ServeKeys();
    }

    void Release()
    {
        events.push_back({false});
        simulation->ServeKeys();
    }

    void Click(const std::string& legends)
    {
        for (const PanelKeyCode key : Keys(legends)) {
            Press(key);
            Release();
        }
    }

    /// Clicks that the simulation has yet to see.
    void Queue(const std::string& legends)
    {
        for (const PanelKeyCode key : Keys(legends))
            events.insert(events.end(), {{true, key}, {false}});
    }

    /// Only the exchanges that `affected` picks have this outcome.
    void Fail(ExchangeStatus status, const std::function<bool(const DeviceRequest&)>& affected)
    {
        device.SetFault([=](const DeviceRequest& request) {
            return affected(request) ? status : ExchangeStatus::Ok;
        });
    }

    RecordingSurface Drawn() const
    {
        RecordingSurface surface;
        display.Draw(surface, {384, 128}, {});
        return surface;
    }

    /// The display's texts in drawing order, parted by bars.
    std::string Shown() const
    {
        std::string all;
        for (const std::string& text : Drawn().texts)
            all += (all.empty() ? "" : "|") + text;
        return all;
    }

    Project project = SampleProject();
    FakeDevice device;
    std::deque<KeyEvent> events;
    bool stopRequested = false;
    std::int64_t tick = 0;
    PanelDisplay display;
    int beeps = 0;
    std::vector<std::string> warnings;
    std::optional<Simulation> simulation;

private:
    std::optional<KeyEvent> TakeKeyEvent() override
    {
        if (events.empty())
            return std::nullopt;
        const KeyEvent event = events.front();
        events.pop_front();
        return event;
    }
    bool IsStopRequested() const override { return stopRequested; }
    std::int64_t GetTick() const override { return tick; }
    void Show(PanelDisplay shown) override { display = std::move(shown); }
    void Beep() override { ++beeps; }
    void Warn(std::string_view message) override { warnings.emplace_back(message); }
};

} // namespace pelmo::test
