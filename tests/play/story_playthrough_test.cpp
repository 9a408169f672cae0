// The pilot plays the story through the player's controls alone.
#include "engine/math/format.h"
#include "game/core/wallet.h"
#include "support/story.h"

namespace vandrel {
namespace {

// PlayTo takes the main story from popup to popup, and FlyUntil covers the side quests and orbs. A
// failed ASSERT in a helper returns from that helper alone, so the calling test still runs on.
class StoryLong : public StoryTest {
protected:
    /// Follows the story to its next popup, and taps that. When she falls on the way, she flies back from the start.
    void PlayTo(std::string_view button) {
        // A fall ends in a popup as well, so Popup from Follow is not enough. The loop gives up
        // and follows again until some other popup stands, and that one gets the button.
        while (true) {
            ASSERT_EQ(Follow(*this, 900), FollowResult::Popup) << Story().MainObjective();
            Seconds(0.5);
            if (!Shows("Your dragon has fallen")) break;
            Tap("Give up");
        }
        Tap(button);
    }

    void FinishChapter(int number) {
        PlayTo("Continue");
        ASSERT_EQ(StoryProgress::ChaptersDone(), number);
    }

    /// Plays whatever side quests start on the way.
    void FlyUntil(Vec3 point, const std::function<bool()>& done, const std::string& what) {
        Pilot pilot(*this);
        // The choice is made anew each frame: without a side track she heads for the point, and
        // while one runs she follows its steps instead.
        const auto frame = [&] {
            if (!Story().SideTrack()) return pilot.FrameTowards(point, {.arrive = true, .clearance = 3});
            FollowOneFrame(pilot);
        };
        pilot.Repeat(frame, done, 900, what);
    }

    void PlaySideQuest(const StoryData::Quest& quest) {
        const auto done = [&] { return StoryProgress::SideDone(quest.id); };
        FlyUntil(Story().PlacePos(quest.giver) + kUp * 25.0f, done, "finish " + quest.title);
    }
};

TEST_F(StoryLong, AllSevenChaptersFromTheMenuOnAFreshSave) {
    Start();
    for (const char* button : {"START", "PLAY", "STORY"}) {
        Seconds(1);
        Tap(button);
    }
    UntilScene("OpenWorld", 10);
    PlayTo("Normal");
    FinishChapter(1);
    PlayTo("Spare him");
    FinishChapter(2);
    FinishChapter(3);
    PlayTo("Burn the hideout");
    FinishChapter(4);
    PlayTo("Spare the Chief");
    FinishChapter(5);
    FinishChapter(6);
    EXPECT_EQ(ObjectsNamed("Story Egg").size(), 5u);
    FinishChapter(7);

    EXPECT_TRUE(StoryProgress::StoryDone());
    EXPECT_EQ(StoryData::LastEnding(), "peace");
    EXPECT_GE(Wallet::Coins(), 5250);
    EXPECT_EQ(ObjectsNamed("Your Hatchling").size(), 5u);
    EXPECT_TRUE(ObjectsNamed("Story Egg").empty());
    Until("Ashka's Clutch: the end", 1);
    EXPECT_EQ(Scenes::Current(), "OpenWorld");
}

TEST_F(StoryLong, TheMercilessRoadThroughTheLastTwoChapters) {
    // Ones for all three choices lead to fury, where sparing, burning and sparing in the first
    // test leads to peace.
    Choose(1, 1, 1);
    Begin(5);
    FinishChapter(6);
    FinishChapter(7);
    EXPECT_EQ(StoryData::LastEnding(), "fury");
}

TEST_F(StoryLong, EverySideQuestAndMemoryUpToTheTrueEnding) {
    Choose(0, 0, 0);
    StoryProgress::RecordStoryDone();
    Begin(7);
    const auto& quests = StoryData::SideQuests();
    for (const StoryData::Quest& quest : quests) {
        // Secret quests wait for the last pass, after the orbs; the epilogue is let through here
        // either way.
        if (!quest.secret || quest.id == "epilogue") PlaySideQuest(quest);
    }
    for (int orb = 0; orb < std::ssize(StoryData::Secrets()); ++orb) {
        // An orb may have no object, and is then skipped. The position is read before the flight
        // and the end is asked by number, so the object may vanish on the way.
        const Object* memory = FindObject(Format("Kael's Memory {0}", orb));
        if (memory)
            FlyUntil(
                memory->Position(), [orb] { return StoryData::SecretFound(orb); }, "find an orb");
    }
    // The quests of the first pass come round again here, with SideDone already true for them.
    for (const StoryData::Quest& quest : quests) PlaySideQuest(quest);
    Until("TRUE ENDING: Kael's Sky  +1500 coins +40 gems", 1);
    EXPECT_EQ(StoryData::LastEnding(), "sky");
    EXPECT_TRUE(ObjectsNamed("Side Quest").empty());
}

}  // namespace
}  // namespace vandrel
