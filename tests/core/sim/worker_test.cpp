/*
 * Runs the simulation on its worker thread and checks start, failure, stop and key handling from
 * the owner's side. Keys go in through Post; the worker's callback sets a flag that wakes Await,
 * which fetches the news and draws it until a condition holds. Destroying the worker waits for its
 * thread, so what the device recorded can be checked afterwards.
 */
#include "simulation_test.h"

#include "core/sim/sim_worker.h"

#include <future>

namespace pelmo::test {
namespace {

using namespace std::chrono_literals;

class Worker : public testing::Test
{
protected:
    void Start(const DeviceLinkOpener& openLink)
    {
        worker.emplace(project, openLink, [this] {
            const std::scoped_lock lock(m_mutex);
            // Set under the mutex, so a call between Await's check of the flag and its sleep is
            // not lost. The flag also keeps news that comes before anyone waits.
            m_told = true;
            m_wake.notify_one();
        });
    }

    void Click(const std::string& legends)
    {
        for (const PanelKeyCode key : Keys(legends)) {
            worker->Post({true, key});
            worker->Post({false});
        }
    }

    /// Takes the news and draws the display as a window would, until the condition holds.
    bool Await(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!condition()) {
            std::unique_lock lock(m_mutex);
            // Resets the flag on waking; several calls before that merge into one fetch.
            m_wake.wait_until(lock, deadline, [&] { return std::exchange(m_told, false); });
            // Fetching and drawing happen without the mutex, so the worker's callback is not held
            // up by them.
            lock.unlock();
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            news = worker->TakeNews();
            // News without a display leaves the last drawing in place for conditions on `drawn`.
            if (news.display)
                news.display->Draw(drawn = {}, {192, 64}, {});
        }
        return true;
    }

    ElementList& Elements() { return project.m_screens.front().elements; }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_told = false;

protected:
    Project project = SampleProject();
    FakeDevice device;
    SimulationNews news;
    RecordingSurface drawn;
    // Declared last and so destroyed first, while the mutex and the device that its thread uses
    // still exist.
    std::optional<SimWorker> worker;
};

// Errors in opening the port or checking the first screen reach the caller from the constructor,
// not through the news.
TEST_F(Worker, AFailedStartThrowsAndLeavesThePortClosed)
{
    const auto noPort = [](const std::stop_token&) -> std::unique_ptr<DeviceLink> {
        throw Error("no port");
    };
    EXPECT_EQ(ErrorOf([&] { Start(noPort); }), "no port");

    Elements() = {Light("M64")};
    EXPECT_THROW(Start(device.Opener()), AddressError);
    EXPECT_FALSE(device.IsOpen());
}

TEST_F(Worker, AFailureOnTheWayIsToldOnceThePortIsClosed)
{
    Elements() = {FunctionKey(F1, JumpFunction(2)), FunctionKey(F2, SetFunction("D1", 1))};
    Start(device.Opener());
    // F2 would write D1; the empty list of writes shows that a key queued behind the failure is
    // not served.
    Click("F1 F2");
    ASSERT_TRUE(Await([&] { return news.ended; }));
    EXPECT_EQ(ErrorOf([&] { std::rethrow_exception(news.failure); }), msg::kElementAddressMissing);
    EXPECT_FALSE(device.IsOpen());
    EXPECT_THAT(device.TakeWrites(), IsEmpty());
}

TEST_F(Worker, ItsOwnerNeverWaitsForTheLineAndAHeldKeyIsCompletedAtTheStop)
{
    Elements() = {FunctionKey(F1, CoilFunction("M1", CoilAction::InstantaneousOn)),
                  FunctionKey(F2, SetFunction("D1", 1)), Register("D0")};
    std::promise<void> blocked;
    std::promise<void> proceed;
    std::once_flag once;
    device.SetFault([&](const DeviceRequest&) {
        // Holds the worker in its first exchange. Everything up to set_value below must return
        // meanwhile, or the test hangs.
        std::call_once(once, [&] {
            blocked.set_value();
            proceed.get_future().wait();
        });
        return ExchangeStatus::Ok;
    });
    Start(device.Opener());
    blocked.get_future().wait();

    worker->Post({true, F1});
    EXPECT_TRUE(worker->TakeNews().display);
    worker->RequestStop();
    // Posted after the stop, so it must have no effect, whereas F1 came before it and is served.
    // F1 is never released, yet its coil is switched off again.
    Click("F2");
    proceed.set_value();
    worker.reset();

    EXPECT_THAT(device.TakeWrites(), ElementsAre(CoilWrite(1, true), CoilWrite(1, false)));
    EXPECT_FALSE(device.IsOpen());
}

TEST_F(Worker, EndsAtEveryStop)
{
    // The stop comes at some point of the worker's wait for a key; a lost wake-up shows only
    // once in a while.
    for (int round = 1; round <= 1000; ++round) {
        // Otherwise the `ended` of the previous round would satisfy Await at once.
        news = {};
        Start(device.Opener());
        worker->RequestStop();
        ASSERT_TRUE(Await([&] { return news.ended; })) << "round " << round;
        worker.reset();
    }
}

TEST_F(Worker, KeysAndScreenChangesRaceThePoll)
{
    constexpr int kRounds = 100;
    project.m_screens = {
        {.number = 1,
         .downScreen = 2,
         .elements = {Register("D1"), Light("M1"), Chart(true, "D1")}},
        {.number = 2, .downScreen = 1, .elements = {SettableRegister("DD0"), Light("B100.3")}}};
    project.m_chiefButtons = {
        {.key = F1, .function = StepFunction(FunctionKind::Increase, "D1", 1, 1000)},
        {.key = F2, .function = CoilFunction("B100.3", CoilAction::InstantaneousOn)}};
    project.m_alarmSections = {Alarms("M32", 4)};
    project.m_settings.m_reportCurScreen = true;
    project.m_settings.m_altRegister = Bound("D10");
    device.SetRegister(100, 0x0101);

    // The exchanges take long enough for keys to arrive in the middle of a pass.
    device.SetFault([](const DeviceRequest&) {
        std::this_thread::sleep_for(200us);
        return ExchangeStatus::Ok;
    });
    Start(device.Opener());
    for (int round = 1; round <= kRounds; ++round) {
        Click("F1 DOWN F2 SET CLR 4 2 ENT DOWN");
        // Waits for the first key's effect alone, so the rest of the round may still be queued
        // when the next round's keys arrive.
        ASSERT_TRUE(Await([&] { return device.GetRegister(1) == round; }));
        if (round % 5 == 0) {
            const std::string count = ZeroPadded(std::to_string(round), 5);
            ASSERT_TRUE(Await([&] { return drawn.texts == std::vector{count}; }));
        }
    }
    worker->RequestStop();
    ASSERT_TRUE(Await([&] { return news.ended; }));
    EXPECT_FALSE(news.failure);

    const Requests requests = device.TakeRequests();
    EXPECT_EQ(std::ranges::count(requests, RegisterWrite(200, {42, 0})), kRounds);
    // F2 sets bit 3 and keeps the others: 0x0101 becomes 0x0109, and the release restores it. The
    // counts reach 100 only if keys posted before the stop are all served.
    EXPECT_EQ(std::ranges::count(requests, RegisterWrite(100, {0x0109})), kRounds);
    EXPECT_EQ(device.GetRegister(100), 0x0101);
    // F1 reads D1, adds 1 and writes it back. No polling request may come between the read and the
    // write.
    for (std::size_t i = 1; i < requests.size(); ++i) {
        if (requests[i].IsWrite() && requests[i].address == 1) {
            ASSERT_EQ(requests[i - 1], (DeviceRequest{.address = 1})) << "parted from its read";
        }
    }
}

} // namespace
} // namespace pelmo::test
