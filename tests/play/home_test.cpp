/*
 * Plays the open world as a player meets it and checks the nest, the companion, the hatchlings,
 * the lore stones, hunting and the night wisp by screen texts, objects, coins, gems and health.
 * Saved progress is written first and the world loaded after it, so that the scene starts from
 * that progress. Where a reward must not come twice, the world is loaded a second time and only
 * what was saved can hold the reward back. She moves by teleport or by a pilot that steers frame
 * by frame until a condition holds or the time runs out.
 */
#include "engine/scene/assets.h"
#include "game/core/loc.h"
#include "game/core/open_world_modes.h"
#include "game/core/wallet.h"
#include "game/progress/journal_data.h"
#include "game/progress/story_progress.h"
#include "game/progress/world_flags.h"
#include "game/world/explore/open_world_hatchery.h"
#include "game/world/open_world_day_cycle.h"
#include "playtest/pilot.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class HomePlay : public PlayTest {
protected:
    void Begin() {
        Start("OpenWorld");
        Seconds(0.5);
    }

    static void FindEggs(int count) {
        // Sets flags 0 to count - 1 and clears none, so within one test the number of eggs can
        // only rise. The visits of the growth test are listed in rising order for that reason.
        for (int egg = 0; egg < count; ++egg) Preferences::SetFlag(WorldFlags::Numbered(WorldFlags::kEgg, egg), true);
    }

    void GoHome() {
        Pilot::Dragon().Teleport(Find<OpenWorldHatchery>()->Nest() + Vec3(-15, 1, 0));
        Seconds(1);
    }

    Pilot pilot{*this};
};

TEST_F(HomePlay, TheBabyGrowsWithTheEggsUpToTheLastStage) {
    struct Visit {
        int eggs;
        const char* banner;
        float babyScale;
    };
    // The counts sit on the steps and just beside them: 7 eggs are one short of the Hatchling at
    // 8, and 25 leave 5 to go until 30. A scale of 0 stands for no baby at all, as at 7, where
    // there is still an egg, and from 24 on, where the companion has taken her place.
    for (const Visit& visit : {Visit{7, "Your nest: Egg. Find 1 more", 0},
                               {8, "grew into a Hatchling!  +5%", 0.3f},
                               {23, "grew into a Juvenile!  +10%", 0.45f},
                               {24, "grew into a Young Dragon!  +15%", 0},
                               {25, "Your nest: Young Dragon. Find 5 more", 0},
                               {30, "grew into a Adult Dragon!  +20%", 0}}) {
        FindEggs(visit.eggs);
        Begin();
        GoHome();
        Seconds(1);
        EXPECT_TRUE(Shows(visit.banner)) << visit.banner;
        // Looked up anew on each visit, because the scene was loaded again and earlier pointers
        // belong to the old one.
        const Object* baby = FindObject("Your Baby Dragon");
        EXPECT_EQ(baby ? baby->Scale().y : 0, visit.babyScale);
        EXPECT_EQ(FindObject("Your Dragon Companion") != nullptr, visit.eggs >= 24);
    }
    EXPECT_FLOAT_EQ(Pilot::Dragon().health.max, 120);
}

TEST_F(HomePlay, TheCompanionKeepsUpAndShootsButIsNotStrengthenedByARefusedSpawn) {
    Begin();
    auto& companion = *Find<OpenWorldCompanion>();
    // Asked again and again while she is not yet there, and once more when a companion flies already.
    for (int retry = 0; retry < 3; ++retry) companion.Spawn(nullptr, 10);
    companion.Spawn(&Pilot::Dragon(), 1.15f);
    companion.Spawn(&Pilot::Dragon(), 10);
    // 12 * 1.15 is 13.8, the work of the one accepted call. A refused call that still applied its
    // factor of 10 would make it 138.
    EXPECT_FLOAT_EQ(companion.fireballDamage, 12 * 1.15f);

    const Creature& raider = *Templates::Spawn("Raider", Pilot::Dragon().Position() + Vec3(0, 0, 25)).Get<Creature>();
    Until([&] { return raider.health.Fraction() < 1; }, 9, "the companion's hit");

    // Steers once per frame for ten seconds towards a far point, so she travels on while the
    // companion has to follow.
    for (int frame = 0; frame < FramesIn(10); ++frame) pilot.FrameTowards({500, 120, 900}, {}, false);
    EXPECT_LT(Distance(companion.Buddy()->Position(), Pilot::Dragon().Position()), 25);
}

TEST_F(HomePlay, AfterTheStoryTheHatchlingsGreetHerOnceADayAndOneFliesAlong) {
    StoryProgress::RecordStoryDone();
    // Pick 1 is Pip, whose name the world announces below.
    JournalData::SetPick(1);
    Preferences::SetString("Nest_LastVisit", "20260309");
    Begin();
    Until("Pip is flying with you!", 2);
    EXPECT_THAT(FindObject("Ashka's Hatchlings")->Children(), SizeIs(4));

    const int coins = Wallet::Coins();
    GoHome();
    EXPECT_EQ(Wallet::Coins(), coins + 200);
    // Same day, new scene: the 200 coins must not come again.
    Begin();
    GoHome();
    EXPECT_EQ(Wallet::Coins(), coins + 200);
}

TEST_F(HomePlay, TheHatchlingsGreetHerInHerLanguage) {
    Preferences::SetString(Loc::kKey, "fr");
    StoryProgress::RecordStoryDone();
    Preferences::SetString("Nest_LastVisit", "20260309");
    Begin();
    GoHome();
    // The wait finds the line by its English words but returns what is really shown, so a line
    // left untranslated would contain "missed" and fail.
    EXPECT_THAT(Until("Your hatchlings missed you!", 1), testing::Not(testing::HasSubstr("missed")));
}

TEST_F(HomePlay, ThePilotReachesEveryLoreStoneAndEachPaysOnce) {
    Begin();
    Pilot::Dragon().health.HoldImmunity("test");
    const int gems = Wallet::Gems();
    for (int i = 0; i < std::ssize(JournalData::kLoreStones); ++i) {
        // A copy of the position, so the steering below never touches the stone itself, which may
        // go once it is found.
        const Vec3 stone = FindObject("Lore Stone " + std::to_string(i))->Position();
        Pilot::Dragon().Teleport(stone + Vec3(0, 60, 0));
        pilot.Repeat([&] { pilot.FrameTowards(stone + kUp * 4.0f, {.arrive = true, .clearance = 0}); },
                     [i] { return JournalData::LoreFound(i); }, 20, "reach a lore stone");
    }
    // A lower bound, so gems picked up on the way do no harm.
    EXPECT_GE(Wallet::Gems(), gems + 60);
    Begin();
    EXPECT_THAT(ObjectsNamed("Lore Stone "), IsEmpty());
}

TEST_F(HomePlay, AHuntRestoresHer) {
    Begin();
    ASSERT_THAT(ObjectsNamed("Wild Drake"), SizeIs(6));
    Creature& dragon = Pilot::Dragon();
    dragon.health.SetValue(40);
    // Without regeneration a rise above 40 comes from the hunt, and 65 means that it gave back
    // exactly 25.
    dragon.health.regenRate = 0;
    const Ref<Creature> drake = ObjectsNamed("Wild Drake").front()->Get<Creature>();
    pilot.Repeat([&] { pilot.FrameTowards(drake->Center()); }, [&] { return dragon.health.Value() > 40; }, 60, "hunt");
    EXPECT_EQ(dragon.health.Value(), 65);
    Until("Good hunt! Health and stamina restored  +20 coins", 1);
}

TEST_F(HomePlay, AWispAppearsAtNightAndCanBeRunDown) {
    Begin();
    OpenWorldDayCycle::Instance()->SetNight();
    Pilot::Dragon().health.HoldImmunity("test");
    Until("A will-o'-wisp!", 100);
    // A Ref turns false when its object is destroyed, and that is how the chase below knows that
    // the wisp was caught. A plain pointer would be left dangling.
    const Ref<Object> wisp = FindObject("Will-o'-wisp");
    const int gems = Wallet::Gems();
    pilot.Repeat([&] { pilot.FrameTowards(wisp->Position() + kUp * 2.0f, {.clearance = 1}); }, [&] { return !wisp; },
                 60, "catch the wisp");
    EXPECT_EQ(Wallet::Gems(), gems + 2);
}

}  // namespace
}  // namespace vandrel
