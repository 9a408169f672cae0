/*
 * Plays the desktop video service through consent, loading, watching and closing, and checks which
 * callbacks come and in what order. The callbacks arrive on another thread and add to one shared
 * list, which the test reads only after FinishCallbacks. Consent comes first in each case, because
 * its answer decides whether a video can play.
 */
#include "engine/device/desktop_video.h"

#include "engine/gui/gui.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using testing::ElementsAre;

class DesktopVideoTest : public EngineTest {
protected:
    /// A callback that notes that it came, and from which thread.
    auto Note(std::string what) {
        // Takes arguments of any kind, so one note serves callbacks with different signatures.
        return [this, what](auto&&...) {
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            heard.push_back(what);
        };
    }

    std::vector<std::string> TakeHeard() {
        // The list has no lock, so the callbacks must be finished before it is emptied.
        videos->FinishCallbacks();
        return std::exchange(heard, {});
    }

    void AnswerConsent(const char* answer) {
        videos->GatherConsent(Note("consent"));
        // The frames let the question appear before its button is tapped.
        Frames(2);
        Tap(answer);
        videos->Load("unit", Note("load"));
        EXPECT_THAT(TakeHeard(), ElementsAre("consent", "load"));
    }

    void Show() { videos->Show({Note("opened"), Note("rewarded"), Note("closed"), Note("failed")}); }

    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> heard;
    std::shared_ptr<DesktopVideo> videos = std::make_shared<DesktopVideo>();
};

TEST_F(DesktopVideoTest, ARefusalIsRememberedAndNoVideoPlays) {
    AnswerConsent("No thanks");
    EXPECT_FALSE(videos->IsReady());
    Show();
    EXPECT_THAT(TakeHeard(), ElementsAre("failed"));

    // A new object acts as a restart: it reports consent at once without asking again.
    videos = std::make_shared<DesktopVideo>();
    videos->GatherConsent(Note("consent"));
    Frames(2);
    EXPECT_THAT(Texts(), testing::IsEmpty());
    EXPECT_THAT(TakeHeard(), ElementsAre("consent"));
    EXPECT_FALSE(videos->CanRequestVideos());
}

TEST_F(DesktopVideoTest, AVideoSuspendsTheGameAndRewardsAtItsEnd) {
    AnswerConsent("Allow");
    Show();
    const std::int64_t frame = Time::Frame();
    Seconds(4.9);
    EXPECT_FALSE(videos->IsReady());
    EXPECT_FALSE(App::HasFocus());
    // The frame count stands still because the game is suspended under the video.
    EXPECT_EQ(Time::Frame(), frame);
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());

    Suspend();
    // With 4.9 seconds watched, ten seconds away must not finish the video; the 0.2 seconds
    // afterwards do.
    Seconds(10);
    Resume();
    EXPECT_THAT(TakeHeard(), ElementsAre("opened")) << "Time away does not count as watching";

    Seconds(0.2);
    EXPECT_THAT(TakeHeard(), ElementsAre("rewarded", "closed"));
    EXPECT_GT(Time::Frame(), frame);
    EXPECT_TRUE(App::HasFocus());
    EXPECT_THAT(Texts(), testing::IsEmpty());
}

TEST_F(DesktopVideoTest, ClosingEarlyGivesNoReward) {
    AnswerConsent("Allow");
    for (const Action& close : {Action([this] { Tap("Close"); }), Action([this] { Press(Key::Escape); })}) {
        videos->Load("unit", [](auto) {});
        videos->FinishCallbacks();
        Show();
        Seconds(1);
        close();
        // Waiting a full video length shows that no late reward follows the close.
        Seconds(DesktopVideo::kVideoSeconds);
        EXPECT_THAT(TakeHeard(), ElementsAre("opened", "closed"));
    }
}

}  // namespace
}  // namespace vandrel
