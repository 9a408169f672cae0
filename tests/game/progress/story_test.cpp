/*
 * Checks the story's tables and the progress built on them: quests, choices, difficulty, new game
 * plus, the journal and the hatchling. The first test walks through the quest data itself, so a
 * slip in a step is caught without playing it. The others record choices, chapters or finds and
 * then look at what opens. The state is shared through preferences and carries on within a test,
 * so the order of its steps matters.
 */
#include "game/progress/journal_data.h"
#include "game/progress/story_data.h"
#include "game/progress/story_progress.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using testing::ElementsAre;
using namespace StoryData;

// An unknown name yields the same position as "nowhere", which is how a misspelt place is noticed.
// An empty name is allowed.
void ExpectKnownPlace(const std::string& name) { EXPECT_TRUE(name.empty() || Place(name) != Place("nowhere")) << name; }

std::vector<std::string> OpenSideQuests(const Quest* running = nullptr) {
    std::vector<std::string> ids;
    for (const Quest* quest : StoryProgress::AvailableSideQuests(running)) ids.push_back(quest->id);
    return ids;
}

TEST(StoryDataTest, EveryStepCanBePlayed) {
    std::vector<std::size_t> stepCounts;
    for (const auto* quests : {&Chapters(), &SideQuests()}) {
        for (const Quest& quest : *quests) {
            SCOPED_TRACE(quest.id);
            stepCounts.push_back(quest.steps.size());
            ExpectKnownPlace(quest.giver);
            // The egg in hand. A pick-up or chase sets it, a delivery must name the same egg and
            // empties it, and a quest may not end with one undelivered.
            std::string carried;
            for (const Step& step : quest.steps) {
                ExpectKnownPlace(step.place);
                std::ranges::for_each(step.places, ExpectKnownPlace);
                EXPECT_THAT(step.lines, testing::Each(testing::MatchesRegex("(Ashka|Kael|Raider|Raider Chief): .+")));
                EXPECT_THAT(step.when, testing::AnyOf("", testing::MatchesRegex("(wounded|huts|chief)=[01]")));
                if (step.kind == Kind::PickEgg || step.kind == Kind::Chase) carried = step.eggName;
                // The exchange runs only for deliveries, because || stops at the first true
                // operand; other steps leave the egg in hand.
                EXPECT_TRUE(step.kind != Kind::Deliver || std::exchange(carried, "") == step.eggName);
            }
            EXPECT_EQ(carried, "");
        }
    }
    // Chapters come first, then side quests, so adding or dropping a step means updating this
    // list.
    EXPECT_THAT(stepCounts, ElementsAre(9, 8, 7, 13, 9, 11, 7, 4, 3, 3, 3, 3, 3, 5, 3, 4));
}

TEST(StoryDataTest, ChoicesEarnTheEnding) {
    EXPECT_EQ(EarnedEnding(), "fury");
    // A choice not yet made matches neither value, so steps tied to it stay out either way.
    EXPECT_FALSE(Passes("huts=0") || Passes("huts=1"));
    EXPECT_TRUE(Passes(""));

    // The bits, from the lowest: finished the wounded raider, burned the huts, ended the chief.
    const std::array endings{"peace", "peace", "peace", "home", "home", "home", "home", "fury"};
    for (int choices = 0; choices < 8; ++choices) {
        // Bit i belongs to kChoiceIds[i]. For example 5 is binary 101: the raider finished, the
        // huts spared and the chief ended, which earns "home".
        for (int i = 0; i < 3; ++i) SetChoice(kChoiceIds[i], choices >> i & 1);
        EXPECT_EQ(EarnedEnding(), endings[choices]) << choices;
        EXPECT_EQ(Passes("chief=1"), choices >= 4);
    }
}

TEST(StoryDataTest, DifficultyIsNormalUntilChosenAndStaysInRange) {
    EXPECT_EQ(Difficulty(), -1);
    EXPECT_EQ(EnemyHealth(), 1);
    // Values out of range fall to the nearest end, both when set here and when read back from a
    // stored 40 below.
    SetDifficulty(-3);
    EXPECT_EQ(EnemyDamage(), 0.6f);
    Preferences::SetInt("Story_Difficulty", 40);
    EXPECT_EQ(RewardMultiplier(), 1.25f);
}

TEST(StoryProgressTest, SideQuestsOpenByChapterAndRequirement) {
    StoryProgress::RecordChaptersDone(3);
    EXPECT_THAT(OpenSideQuests(), ElementsAre("side_lone", "side_kael"));

    SetChoice("wounded", 0);
    RecordSecret(5);
    StoryProgress::RecordSideDone("side_kael");
    // The finished quest and the running one, passed as the first side quest, are both left out of
    // the list.
    EXPECT_THAT(OpenSideQuests(&SideQuests().front()), ElementsAre("side_escort", "mem_storm"));

    StoryProgress::RecordChaptersDone(12);
    EXPECT_EQ(OpenSideQuests().back(), "epilogue");
    // Orbs 0 to 4 join orb 5 from above, which completes the six that open the last quest.
    for (int orb = 0; orb < 5; ++orb) RecordSecret(orb);
    EXPECT_EQ(OpenSideQuests().back(), "side_sky");
}

TEST(StoryProgressTest, NewGamePlusBeginsOnlyAfterTheEndAndKeepsTheJournal) {
    using namespace StoryProgress;
    EXPECT_EQ(JournalData::UnlockedCount(), 1);
    RecordChaptersDone(4);
    RecordUnseenBonusPaid();
    // The story is not finished, so this call must change nothing.
    PrepareNewRun();
    EXPECT_EQ(ChaptersDone(), 4);
    EXPECT_FALSE(UnseenBonusDue());

    RecordEnding("peace");
    RecordStoryDone();
    PrepareNewRun();
    EXPECT_EQ(ChaptersDone(), 0);
    // The new run clears the finished mark, and PlusDone waits until the story is finished a
    // second time.
    EXPECT_TRUE(Plus() && !StoryDone() && !PlusDone());
    EXPECT_TRUE(UnseenBonusDue());
    EXPECT_EQ(JournalData::UnlockedCount(), 10) << "The family, two foes and the ending";

    RecordStoryDone();
    EXPECT_TRUE(PlusDone());
}

TEST(JournalDataTest, EachFindUnlocksItsOwnEntry) {
    const auto& entries = JournalData::Entries();
    // An assertion, because the indices below reach 37 and would run past a shorter table.
    ASSERT_EQ(entries.size(), 38u);
    const std::pair<const char*, std::size_t> finds[] = {
        {"OW_Region_Frostpeak", 10}, {"Story_Side_side_kael", 11}, {"OW_CampCleared_0", 12},
        {"OW_BossDefeated", 14},     {"OW_Boss2Defeated", 15},     {"Lore_11", 27},
        {"Story_Secret_1", 29},      {"Story_Ending_sky", 37},
    };
    int unlocked = 1;
    for (const auto& [key, index] : finds) {
        Preferences::SetFlag(key, true);
        EXPECT_TRUE(entries[index].unlocked()) << key;
        // Each key must raise the count by exactly one, which shows that it unlocks no other
        // entry. One entry is open from the start.
        EXPECT_EQ(JournalData::UnlockedCount(), ++unlocked) << key;
    }
    EXPECT_THAT(entries[29].text, testing::StartsWith("Five eggs."));
    EXPECT_THAT(entries[37].text, testing::EndsWith(" (Silverwing skin)"));
}

TEST(JournalDataTest, TheChosenHatchlingGrowsEveryThirdFeedAfterTheStory) {
    const auto feed = [](int times) {
        std::string growth;
        while (times-- > 0) growth += JournalData::FeedChosen() ? '+' : '.';
        return growth;
    };
    JournalData::SetPick(2);
    // Feeding before the end of the story neither grows the hatchling nor counts towards the next
    // growth.
    EXPECT_EQ(feed(4), "....");
    StoryProgress::RecordStoryDone();
    // Growth comes on feeds 3, 6, 9, 12 and 15; at 5 it is complete, and the last four feeds do
    // nothing.
    EXPECT_EQ(feed(19), "..+..+..+..+..+....");
    EXPECT_EQ(JournalData::Growth(2), 5);

    JournalData::SetPick(9);
    // A pick outside the range reads as no pick at all.
    EXPECT_EQ(JournalData::Pick(), -1);
}

}  // namespace
}  // namespace vandrel
