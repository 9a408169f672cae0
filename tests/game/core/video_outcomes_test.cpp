// Also built by itself under the thread sanitizer, and so steps the frame loop without the shared fixtures.
#include <atomic>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/device/services.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/ads/ad_pacing.h"
#include "game/core/ads/adapter_sdk.h"
#include "game/core/ads/thread_save_executor.h"

namespace vandrel {
namespace {

using testing::ElementsAre;

/// Holds every request until the test answers it.
struct HeldVideos final : VideoService, AnalyticsService {
    // Each slot holds a single callback, so a newer request overwrites the older one. An empty
    // load or started means nothing is waiting, which AnswerConsent, AnswerLoad and the retry
    // count below rely on.
    Completion consent;
    std::function<void()> started;
    Completion load;
    ShowCallbacks show;
    bool allowed = true;
    std::vector<std::string> events;

    void GatherConsent(Completion done) override { consent = std::move(done); }
    bool CanRequestVideos() const override { return allowed; }
    void Initialize(std::function<void()> done) override { started = std::move(done); }
    void Load(const std::string&, Completion done) override { load = std::move(done); }
    bool IsReady() const override { return true; }
    void Show(ShowCallbacks callbacks) override { show = std::move(callbacks); }
    void Send(const AnalyticsEvent& event) override {
        // Other analytics are dropped here, so a case can compare the whole list of events
        // exactly.
        if (event.id.starts_with("ads:")) events.push_back(event.id);
    }
};

class VideoOutcomes : public testing::Test {
protected:
    // One object stands in for both services, and they are in place before the ad components are
    // added. Time scale 0 stops scaled time only: the waits below still have to expire, so the ad
    // timers must run on unscaled time.
    VideoOutcomes() {
        Device().video = videos;
        Device().analytics = videos;
        ThreadSaveExecutor::Boot();
        Object& object = Object::Create("Ads");
        adapter = object.Add<AdapterSdk>();
        adapter->placements.rewarded = "unit";
        object.Add<AdManager>().adapters = {object.Add<AdAdapter>(), adapter};
        // Offers are made from paused screens.
        Time::SetScale(0);
        Seconds(0.1f);
    }
    ~VideoOutcomes() override { FrameLoop::Quit(); }

    static void Seconds(float seconds) {
        constexpr float kStep = 0.05f;
        // Rounding matters because a float quotient such as 0.3 / 0.05 may land just under 6, and
        // cutting it off would lose a frame.
        for (int frame = RoundToInt(seconds / kStep); frame > 0; --frame) FrameLoop::Step(kStep);
    }

    /// Calls back as a phone does, while frames go on. Nothing orders the two threads but the game's own lock.
    static void FromAnotherThread(const Action& callback) {
        // Relaxed order makes the flag a bare signal to stop. A stronger order would itself
        // synchronise the threads, and the sanitizer could then miss game data that is shared
        // without the lock.
        std::atomic<bool> done = false;
        std::thread thread([&] {
            callback();
            done.store(true, std::memory_order_relaxed);
        });
        // At least one frame and one readiness check run here, usually while the callback is still
        // at work. The steps take no time, so answering never moves a timeout forward.
        do {
            FrameLoop::Step(0);
            AdPacing::RewardedReady();
        } while (!done.load(std::memory_order_relaxed));
        thread.join();
        // The first frame runs what the callback queued, the second what those tasks queued in
        // turn.
        FrameLoop::Step(0);
        FrameLoop::Step(0);
    }

    void AnswerConsent(std::optional<std::string> error = {}) {
        // The consent callback is copied, not moved out, so a test can answer it again. Started is
        // filled only if the adapter went on to initialize, and is emptied so that it is answered
        // once.
        FromAnotherThread(std::bind_front(videos->consent, error));
        if (videos->started) FromAnotherThread(std::exchange(videos->started, {}));
    }
    void AnswerLoad(std::optional<std::string> error = {}) {
        // The slot is emptied before the thread starts. A new Load made in response can then fill
        // it without being wiped afterwards.
        if (videos->load) FromAnotherThread(std::bind_front(std::exchange(videos->load, {}), error));
    }

    bool Request() { return AdPacing::ShowRewarded("revive", Note("reward"), Note("nothing")); }
    Action Note(const char* text) {
        // The thread is recorded when the note is made, so notes must be created on the main
        // thread. Since they also have to run there, outcome needs no lock.
        return [this, text, mainThread = std::this_thread::get_id()] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            outcome += text;
        };
    }

    std::shared_ptr<HeldVideos> videos = std::make_shared<HeldVideos>();
    Ref<AdapterSdk> adapter;
    std::string outcome;
};

TEST_F(VideoOutcomes, EveryRequestEndsWithExactlyOneCallback) {
    // These actions look up videos->show when they run, not when they are built, so one set serves
    // the video of each case.
    const Action reward = [&] { FromAnotherThread(videos->show.rewarded); };
    const Action close = [&] { FromAnotherThread(videos->show.closed); };
    const Action fail = [&] { FromAnotherThread([&] { videos->show.failed("No screen"); }); };
    const Action pay = [&] { FromAnotherThread([&] { videos->show.paid(2500, "EUR"); }); };
    const auto wait = [](float seconds) { return [seconds] { Seconds(seconds); }; };
    const auto focus = [](bool focused) { return [focused] { FrameLoop::SendFocus(focused); }; };
    const std::string shown = "ads:show:rewarded:revive", paid = "ads:reward:revive", skipped = "ads:skipped:revive";

    // The table pins two time limits. A reward still counts 0.3 seconds after the close but not
    // after 0.7. A video that stays silent is given up between 89 and 90.5 seconds, without a
    // skipped event, and the 200 seconds out of focus do not count towards that.
    const struct {
        const char* name;
        std::vector<Action> steps;
        std::string outcome;
        std::vector<std::string> events;
    } cases[] = {
        {"reward, close", {pay, reward, close}, "reward", {shown, "ads:revenue:rewarded:eur", paid}},
        {"reward just after the close", {close, wait(0.3f), reward}, "reward", {shown, paid}},
        {"reward too late", {close, wait(0.7f), reward}, "nothing", {shown, skipped}},
        {"reward twice", {reward, reward, close, reward}, "reward", {shown, paid}},
        {"closed early", {close}, "nothing", {shown, skipped}},
        {"failed, then closed", {fail, close}, "nothing", {shown, skipped}},
        {"never heard of", {wait(90), wait(0.5f), reward}, "nothing", {shown}},
        {"reward, never closed", {reward, wait(90)}, "reward", {shown, paid}},
        {"out of focus", {focus(false), wait(200), focus(true), wait(89), reward, close}, "reward", {shown, paid}},
    };
    AnswerConsent();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        AnswerLoad();
        outcome.clear();
        videos->events.clear();
        ASSERT_TRUE(Request());
        EXPECT_FALSE(Request()) << "A second request is refused, with no callback";
        for (const Action& step : test.steps) step();
        // One more second outlasts the wait for a late reward, so a case that ends with a close
        // has settled before it is checked.
        Seconds(1);
        EXPECT_EQ(outcome, test.outcome);
        EXPECT_EQ(videos->events, test.events);
        EXPECT_FALSE(AdPacing::Runner::Get().Busy());
    }
}

TEST_F(VideoOutcomes, ALateCloseOfOneVideoDoesNotEndTheNext) {
    AnswerConsent();
    AnswerLoad();
    ASSERT_TRUE(Request());
    FromAnotherThread([&] { videos->show.failed("No screen"); });
    Seconds(0.4f);
    // The slot still holds the first video's callbacks, as the second has not been requested yet.
    // If this close reached the second video, that one would end as "nothing" during the five
    // seconds, before its reward arrives.
    FromAnotherThread(videos->show.closed);
    AnswerLoad();
    Seconds(0.2f);
    ASSERT_TRUE(Request());
    Seconds(5);
    FromAnotherThread(videos->show.rewarded);
    EXPECT_EQ(outcome, "nothingreward");
}

TEST_F(VideoOutcomes, WithoutConsentThereIsNoVideo) {
    AnswerConsent("No network");
    // The first answer is an error while videos are allowed, the second a clean one while they are
    // not. The adapter must be uninitialized after both.
    videos->allowed = false;
    AnswerConsent();
    EXPECT_FALSE(adapter->Initialized());
    EXPECT_FALSE(Request());
    // A request refused for want of a video still runs the "nothing" callback, unlike one refused
    // because another video is showing.
    EXPECT_EQ(outcome, "nothing");
    EXPECT_THAT(videos->events, ElementsAre("ads:opportunity:rewarded_revive:not_ready"));
}

TEST_F(VideoOutcomes, AHolderWithoutAManagerHidesTheVideos) {
    AnswerConsent();
    AnswerLoad();
    AdHolder& holder = CreatePersistent<AdHolder>("Holder");
    EXPECT_FALSE(AdPacing::RewardedReady());
    // The loaded video was only hidden, so it is ready again without another load.
    holder.adManager = AdManager::Instance();
    EXPECT_TRUE(AdPacing::RewardedReady());
}

TEST_F(VideoOutcomes, FailedLoadsBackOffUpToTwoMinutesAndASuccessResetsThat) {
    const auto secondsToRetry = [&] {
        AnswerLoad("No fill");
        int quarters = 0;
        // Quarter seconds are exact in binary, so the count does not drift. Whole division drops
        // spare quarters: 20 to 23 of them all read as 5 seconds. The cap of 1000 ends the loop if
        // no retry comes.
        for (; !videos->load && quarters < 1000; ++quarters) FrameLoop::Step(0.25f);
        return quarters / 4;
    };
    AnswerConsent();
    for (const int expected : {5, 10, 20, 40, 80}) EXPECT_EQ(secondsToRetry(), expected);
    // After 80 the next doubling would be 160, so the limit of 120 takes over. Forty more failures
    // show that the delay stays there, where endless doubling would overflow an int.
    for (int failures = 0; failures < 40; ++failures) ASSERT_EQ(secondsToRetry(), 120);

    AnswerLoad();
    ASSERT_TRUE(Request());
    FromAnotherThread(videos->show.closed);
    EXPECT_EQ(secondsToRetry(), 5);
}

TEST_F(VideoOutcomes, TasksRunInOrderPastAFailureAndTheirOwnTasksWaitAFrame) {
    // The notes are made in the capture list, which the main thread evaluates, so they expect to
    // run there and not on this new thread.
    std::thread([&, a = Note("a"), b = Note("b"), c = Note("c")] {
        ThreadSaveExecutor::Execute([a, c] {
            a();
            ThreadSaveExecutor::Execute(c);
        });
        ThreadSaveExecutor::Execute([] { throw std::runtime_error("A failing task"); });
        ThreadSaveExecutor::Execute(b);
    }).join();
    // The join has already put all three tasks in the queue. The throwing one must not stop b,
    // while c, queued by a running task, waits for the next frame.
    FrameLoop::Step(0);
    EXPECT_EQ(outcome, "ab");
    FrameLoop::Step(0);
    EXPECT_EQ(outcome, "abc");
}

}  // namespace
}  // namespace vandrel
