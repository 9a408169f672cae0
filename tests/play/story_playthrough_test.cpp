// The pilot plays the story through the player's controls alone.
#include "game/core/wallet.h"
#include "support/story.h"

namespace vandrel {
namespace {

class StoryLong : public StoryTest {
protected:
    /// Follows the story to its next popup, and taps that.
    void PlayTo(std::string_view button) {
        ASSERT_EQ(Follow(*this, 900), FollowResult::Popup) << Story().MainObjective();
        Seconds(0.5);
        Tap(button);
    }

    void FinishChapter(int number) {
        PlayTo("Continue");
        ASSERT_EQ(StoryProgress::ChaptersDone(), number);
    }

    void PlaySideQuest(const StoryData::Quest& quest) {
        const Vec3 giver = Story().PlacePos(quest.giver) + kUp * 25.0f;
        const auto done = [&] { return StoryProgress::SideDone(quest.id); };
        Pilot pilot(*this);
        // Other quests may start on the way.
        const auto frame = [&] {
            if (!Story().SideTrack()) return pilot.FrameTowards(giver, {.arrive = true});
            FollowOneFrame(pilot);
            if (!Story().SideTrack()) sawTrueEnding |= Shows("TRUE ENDING: Kael's Sky  +1500 coins +40 gems");
        };
        pilot.Repeat(frame, done, 900, "finish " + quest.title);
    }

    bool sawTrueEnding = false;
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
    Choose(1, 1, 1);
    Begin(5);
    FinishChapter(6);
    FinishChapter(7);
    EXPECT_EQ(StoryData::LastEnding(), "fury");
}

TEST_F(StoryLong, EverySideQuestAndMemoryUpToTheTrueEnding) {
    Choose(0, 0, 0);
    for (int orb = 0; orb < std::ssize(StoryData::Secrets()); ++orb) StoryData::RecordSecret(orb);
    StoryProgress::RecordStoryDone();
    Begin(7);
    for (const StoryData::Quest& quest : StoryData::SideQuests()) PlaySideQuest(quest);
    EXPECT_TRUE(sawTrueEnding);
    EXPECT_EQ(StoryData::LastEnding(), "sky");
    EXPECT_TRUE(ObjectsNamed("Side Quest").empty());
}

}  // namespace
}  // namespace vandrel
