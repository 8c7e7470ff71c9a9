/*
 * Runs the simulation on a thread of its own and passes key events in and news out under one
 * mutex. The worker alternates between a poll pass and a wait for the next tick, during which keys
 * are served as they arrive. News gathers in a single record until the owner takes it, and the
 * owner is notified only when that record is begun. A stop or an Error ends the loop, and the last
 * news says so.
 */
#include "core/sim/sim_worker.h"

#include "core/sim/simulation.h"

#include <utility>

namespace pelmo {

SimWorker::SimWorker(Project project, DeviceLinkOpener openLink, std::function<void()> onNews)
    : m_onNews(std::move(onNews))
{
    m_thread = std::jthread([this, project = std::move(project),
                             openLink = std::move(openLink)](std::stop_token stop) mutable {
        // Set and read on the worker's thread alone; the owner's calls go through m_thread
        // instead.
        m_stop = std::move(stop);
        SimThreadProc(std::move(project), openLink);
    });

    // The first news is either the first display or the reason why there will be none.
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_news.has_value(); });
    if (m_news && !m_news->display)
        std::rethrow_exception(m_news->failure);
}

SimWorker::~SimWorker()
{
    // The members are destroyed after this, m_thread first, and its destructor joins the worker.
    RequestStop();
}

void SimWorker::RequestStop()
{
    m_thread.request_stop();
    // The worker is woken here, not by a stop callback: GCC 12's library for Windows can lose the
    // wake-up that ends a callback's registration while a stop runs it, and the thread never ends.
    const std::scoped_lock lock(m_mutex);
    // With the mutex held, the notification cannot fall between AwaitKey's look at the stop token
    // and its sleep.
    m_changed.notify_all();
}

void SimWorker::Post(KeyEvent event)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_thread.get_stop_token().stop_requested())
        m_keyEvents.push_back(event);
    m_changed.notify_all();
}

SimulationNews SimWorker::TakeNews()
{
    const std::scoped_lock lock(m_mutex);
    // Emptying m_news is what makes the next Tell call m_onNews again.
    return std::exchange(m_news, std::nullopt).value_or(SimulationNews{});
}

void SimWorker::SimThreadProc(Project project, const DeviceLinkOpener& openLink)
{
    std::exception_ptr failure;
    try {
        // The link is declared before the simulation, so it outlives it, and both are gone before
        // the final news is told below.
        const std::unique_ptr<DeviceLink> link = openLink(m_stop);
        Simulation simulation(std::move(project), *link, *this);
        while (!IsStopRequested()) {
            simulation.SimulationLoop();
            // Ticks are counted from the start, so delays do not add up: a pass that ends at 130
            // ms is in tick 2, and the next begins at 150 ms.
            const Clock::time_point nextTick = m_startTime + (GetTick() + 1) * kTick;
            while (AwaitKey(nextTick))
                simulation.ServeKeys();
        }
        // Events posted before the stop, such as the release of a held key, are still handled.
        simulation.ServeKeys();
    } catch (const Error&) {
        failure = std::current_exception();
    }
    Tell([&](SimulationNews& news) {
        news.ended = true;
        news.failure = std::move(failure);
    });
}

bool SimWorker::AwaitKey(Clock::time_point deadline)
{
    std::unique_lock lock(m_mutex);
    // Past the deadline even waiting keys do not count, so a stream of them cannot hold off the
    // next pass, which serves them in its pauses.
    if (Clock::now() >= deadline)
        return false;
    m_changed.wait_until(lock, deadline,
                         [&] { return !m_keyEvents.empty() || m_stop.stop_requested(); });
    return !m_keyEvents.empty();
}

void SimWorker::Tell(const std::function<void(SimulationNews&)>& add)
{
    std::unique_lock lock(m_mutex);
    const bool isFirst = !m_news;
    add(m_news ? *m_news : m_news.emplace());
    // The callback runs without the mutex, so it may call TakeNews itself.
    lock.unlock();
    m_changed.notify_all();
    if (isFirst)
        m_onNews();
}

std::optional<KeyEvent> SimWorker::TakeKeyEvent()
{
    const std::scoped_lock lock(m_mutex);
    if (m_keyEvents.empty())
        return std::nullopt;
    const KeyEvent event = m_keyEvents.front();
    m_keyEvents.pop_front();
    return event;
}

void SimWorker::Show(PanelDisplay display)
{
    // A display that has not been taken yet is replaced, so the owner gets only the latest.
    Tell([&](SimulationNews& news) { news.display = std::move(display); });
}

void SimWorker::Beep()
{
    Tell([](SimulationNews& news) { news.beep = true; });
}

void SimWorker::Warn(std::string_view message)
{
    Tell([&](SimulationNews& news) { news.warning = message; });
}

} // namespace pelmo
