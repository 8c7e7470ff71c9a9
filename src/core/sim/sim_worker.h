#pragma once

#include "core/link/device_link.h"
#include "core/model/project.h"
#include "core/sim/simulation_host.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace pelmo {

/// What the worker has to tell since it was last asked.
struct SimulationNews
{
    std::optional<PanelDisplay> display;
    bool beep = false;
    std::optional<std::string> warning;
    /// The port is closed, and the thread is ending.
    bool ended = false;
    /// The Error that ended it, if any.
    std::exception_ptr failure;
};

/// The thread that owns the link and the simulation. All that it shares with its owner is a queue
/// of key events and the news, so neither ever waits for the other.
class SimWorker : private SimulationHost
{
public:
    /// Returns once the simulation runs, or throws the Error that prevents it. `onNews` is called
    /// on the worker's thread when there is news, and not again until that has been taken.
    SimWorker(Project project, DeviceLinkOpener openLink, std::function<void()> onNews);

    /// Events that come after a stop was requested are ignored.
    void Post(KeyEvent event);
    SimulationNews TakeNews();
    /// The news tells when it has stopped. The destructor stops too, and waits for the end.
    void RequestStop();
    ~SimWorker() override;

private:
    using Clock = std::chrono::steady_clock;

    void SimThreadProc(Project project, const DeviceLinkOpener& openLink);
    bool AwaitKey(Clock::time_point deadline);
    void Tell(const std::function<void(SimulationNews&)>& add);

    std::optional<KeyEvent> TakeKeyEvent() override;
    bool IsStopRequested() const override { return m_stop.stop_requested(); }
    std::int64_t GetTick() const override { return (Clock::now() - m_startTime) / kTick; }
    void Show(PanelDisplay display) override;
    void Beep() override;
    void Warn(std::string_view message) override;

    const std::function<void()> m_onNews;
    const Clock::time_point m_startTime = Clock::now();
    std::stop_token m_stop;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<KeyEvent> m_keyEvents;
    std::optional<SimulationNews> m_news;

    /// Last, so that it is joined while the other members still exist.
    std::jthread m_thread;
};

} // namespace pelmo
