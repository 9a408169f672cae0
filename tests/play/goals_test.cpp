/*
 * Plays through the open world's goals: daily challenges, bounties and the step-by-step guide.
 * Saved preferences set the scene, so they are written before Visit or Start brings the world up;
 * after that the tests collect coins, dive, fly and burn as a player would and read progress,
 * wallet and texts. The helpers wait on running totals, because one touch can do more than was
 * asked.
 */
#include <set>

#include "engine/math/format.h"
#include "game/core/wallet.h"
#include "game/dragon/dragon_flight_stamina.h"
#include "game/world/combat/open_world_enemy_camps.h"
#include "game/world/explore/coin.h"
#include "game/world/explore/open_world_bounties.h"
#include "game/world/explore/open_world_guide.h"
#include "game/world/explore/open_world_ring_races.h"
#include "game/world/explore/open_world_treasure.h"
#include "game/world/open_world_day_cycle.h"
#include "support/free_roam.h"

namespace vandrel {
namespace {

using Daily = OpenWorldDailyChallenges;
using Bounties = OpenWorldBounties;
using Step = OpenWorldGuide::Step;

class GoalsPlay : public FreeRoamTest {
protected:
    void FlyThroughCoins(int count) {
        // A total to reach, not a number of touches: coins lying close together may be picked up
        // at once, so the count can end above what was asked.
        const int wanted = Coin::PickedUp() + count;
        while (Coin::PickedUp() < wanted) Touch(Find<Coin>()->Position() - kUp * 2.5f);
    }

    void Dive() {
        const auto& flight = *Find<DragonFlightStamina>();
        const int before = flight.DiveBoostsEarned();
        Touch({500, 300, 500});
        Hold(Key::W);
        Hold(Key::C);
        Seconds(2);
        // Forward stays held while the dive key is let go, and the boost is awaited after that.
        Hold(Key::C, false);
        Until([&] { return flight.DiveBoostsEarned() > before; }, 3, "the dive boost");
        Hold(Key::W, false);
        Frames(2);
    }

    // Has to run before the world starts for the job to be found there.
    static void StoreJob(int slot, Daily::Kind kind, int target) {
        Preferences::SetInt(Bounties::K(slot, "kind"), static_cast<int>(kind));
        Preferences::SetInt(Bounties::K(slot, "target"), target);
    }
};

TEST_F(GoalsPlay, ThreeDailiesDoneAfterMidnightLengthenTheStreakOfTheDayTheyBegan) {
    Clock::Set(DateTime::Of(2026, 3, 10, 23, 59));
    Preferences::SetInt(Daily::StreakKey, 8);
    // The streak was last kept up the day before the clock's date, so finishing today's three
    // carries it from 8 to 9.
    Preferences::SetString(Daily::StreakDayKey, "20260309");
    Visit();
    // Bounties pay coins and gems too and would blur the sums below.
    Find<Bounties>()->SetEnabled(false);
    EXPECT_TRUE(Shows("Daily (streak 8): Earn 5 dive boosts 0/5   |   Clear 1 enemy camp 0/1   |   Collect 40 coins"));
    const Daily& daily = *Find<Daily>();

    FlyThroughCoins(45);
    // At least 45 were picked up, but progress stops at the target.
    EXPECT_EQ(daily.Progress(2), 40);
    EXPECT_TRUE(Daily::DoneToday(2));
    // Moves the clock to 00:01 on the next day. The finished challenge no longer counts as
    // today's, yet the set in play goes on.
    Clock::Advance(120);
    EXPECT_FALSE(Daily::DoneToday(2));
    for (int dive = 0; dive < 5; ++dive) Dive();
    EXPECT_TRUE(Shows("Daily challenge done: Earn 5 dive boosts!  +200 coins +3 gems"));
    Seconds(1);
    Tap("Double it!  +200 coins +3 gems (ad)");
    Until("Daily reward doubled! +200 coins +3 gems", 10);

    // Read after the doubled reward has been paid, so that the difference holds the last step
    // alone.
    const int gems = Wallet::Gems();
    // Stands for a cleared camp without a fight, by raising the count that the challenge follows.
    ++Find<OpenWorldEnemyCamps>()->ClearsThisSession;
    Frames(2);
    // 3 for the challenge itself, 21 for the streak, and 10 more paid in the same step.
    EXPECT_EQ(Wallet::Gems() - gems, 3 + 10 + 21);
    EXPECT_TRUE(Shows("9-day streak: +21 more gems"));
    // The day stored is the 10th, when the set began, though it was finished on the 11th.
    EXPECT_EQ(Preferences::GetString(Daily::StreakDayKey), "20260310");
    EXPECT_EQ(Daily::Streak(), 9);
}

TEST_F(GoalsPlay, ABountyCountsDoubleAtNightAndIsReplaced) {
    Preferences::SetInt(Bounties::kRankKey, 4);
    StoreJob(0, Daily::Kind::Coins, 50);
    Visit();
    FlyThroughCoins(2);
    // Taken from the real total, since more than two coins may have been picked up.
    const int byDay = Coin::PickedUp();
    EXPECT_EQ(Bounties::JobProgress(0), byDay);
    OpenWorldDayCycle::Instance()->SetNight();
    Frames(2);
    FlyThroughCoins(3);
    // With 2 coins by day and 3 by night, progress is 2 + 2 * 3 = 8.
    EXPECT_EQ(Bounties::JobProgress(0), byDay + 2 * (Coin::PickedUp() - byDay));

    // One short of the target of 50, so the next coin finishes the job.
    Preferences::SetInt(Bounties::K(0, "p"), 49);
    Coin& coin = *Find<Coin>();
    coin.AddCoins();
    // Read after the coin has been added, so its own worth stays out of the reward.
    const Int2 before{Wallet::Coins(), Wallet::Gems()};
    Frames(2);
    EXPECT_EQ(Int2(Wallet::Coins(), Wallet::Gems()) - before, Int2(250, 2));
    EXPECT_EQ(Bounties::Rank(), 5);
    EXPECT_NE(Bounties::JobKind(0), Daily::Kind::Coins);
    EXPECT_TRUE(Shows("Bounty done: Collect 50 coins!  +250 coins +2 gems.  New bounty: " + Bounties::JobText(0)));
}

TEST_F(GoalsPlay, JobsThatCannotBeDoneAreDrawnAgainAndTheFreeKeyFollows) {
    // With all these eggs marked as found, the job for two eggs in slot 2 cannot be done. Slot 0
    // has a target of 0 and slot 1 a kind that does not exist, so all three must be drawn again.
    for (int egg = 0; egg < 27; ++egg) Preferences::SetFlag("OW_Egg_" + std::to_string(egg), true);
    StoreJob(0, Daily::Kind::Burn, 0);
    StoreJob(1, Daily::Kind{42}, 3);
    StoreJob(2, Daily::Kind::Eggs, 2);
    Visit();
    std::set<Daily::Kind> kinds;
    for (int slot = 0; slot < Bounties::kSlots; ++slot) {
        EXPECT_TRUE(Bounties::HasJob(slot));
        EXPECT_THAT(Bounties::JobText(slot), testing::MatchesRegex("(Collect|Grab|Earn|Burn|Finish|Beat) .*"));
        kinds.insert(Bounties::JobKind(slot));
    }
    // A set drops duplicates, so three entries mean three different kinds.
    EXPECT_EQ(kinds.size(), 3u);

    Seconds(27);
    EXPECT_FALSE(Shows("Free treasure key") || Shows("Bounties"));
    Until("Free treasure key", 3);
    Tap("Button_Pause");
    Seconds(0.5);
    EXPECT_TRUE(Shows("Bounties (rank 0): "));
}

TEST_F(GoalsPlay, TheGuideLeadsFromItsFirstStepToItsLast) {
    Visit();
    const OpenWorldGuide& guide = *Find<OpenWorldGuide>();
    const auto finish = [&](Step step, const Action& play) {
        const int index = static_cast<int>(step);
        // Steps count from 0 and the texts from 1: the first step waits for "[1/11] ".
        Until([&] { return guide.CurrentText().starts_with(Format("[{0}/11] ", index + 1)); }, 3, "the next step");
        play();
        Until([&] { return guide.CurrentText() == OpenWorldGuide::WellDone[index]; }, 2, "the step's praise");
        EXPECT_FALSE(guide.BeamVisible());
    };
    const auto goToBeam = [&] {
        // A failed assertion leaves just this lambda, but that is enough to keep her from being
        // sent to a beam that is not there.
        ASSERT_TRUE(guide.BeamVisible());
        Touch(guide.BeamPosition());
    };
    finish(Step::Fly, [&] { pilot.FlyTo(Pilot::Dragon().Position() + Vec3(0, 10, 10), 10, 10); });
    pilot.LetGo();
    finish(Step::Coins, goToBeam);
    finish(Step::Eggs, goToBeam);
    finish(Step::Dive, [&] { Dive(); });
    finish(Step::Items, goToBeam);
    finish(Step::Race, [&] {
        const auto& races = *Find<OpenWorldRingRaces>();
        const Ring& ring = races.Courses()[0].start;
        // Sets her 60 back along the ring's normal, so she meets it head on and from the side that
        // counts as flying through.
        Touch(ring.center - ring.normal * 60.0f);
        pilot.Repeat([&] { pilot.FrameThrough(ring.center, ring.normal, ring.radius); },
                     [&] { return races.IsRacing(); }, 40, "start the race");
        pilot.LetGo();
    });
    finish(Step::Camp, [&] {
        if (guide.BeamVisible()) Touch(guide.BeamPosition() + Vec3(140, 150, 0));
    });
    Touch({500, 60, 500});
    finish(Step::Burn, [&] {
        const Vec3 tree = guide.BeamPosition();
        Touch(tree + Vec3(0, 2, -22));
        // The beam going out is the sign that the step is done, so she breathes until then.
        pilot.Repeat([&] { pilot.FrameAttacking(tree, Pilot::Attack::FireBreath); },
                     [&] { return !guide.BeamVisible(); }, 40, "burn something");
        pilot.LetGo();
    });
    Touch({400, 100, 400});
    finish(Step::Nest, goToBeam);
    finish(Step::Treasure, goToBeam);
    Until("5 secrets are hidden", 3);
    Until("You're ready!", 10.5);
    Seconds(5.1);
    EXPECT_FALSE(Shows("You're ready!"));
    Visit();
    // Once finished, the guide stays off on the next visit.
    EXPECT_FALSE(Find<OpenWorldGuide>()->IsEnabled());
}

TEST_F(GoalsPlay, TheGuideResumesTimesOutAndSkipsWhatIsMissing) {
    Preferences::SetInt(OpenWorldGuide::StepKey, static_cast<int>(Step::Nest));
    Start("OpenWorld");
    // Takes away what the step after the nest needs, so the guide must pass over it and go
    // straight on to the secrets.
    Find<OpenWorldTreasure>()->SetEnabled(false);
    OpenWorldGuide& guide = *Find<OpenWorldGuide>();
    guide.stepTimeout = 2;
    Seconds(1);
    EXPECT_TRUE(Shows("[9/11] This is your nest"));
    EXPECT_LT(FlatDistance(guide.BeamPosition(), {545, 0, 470}), 1);
    // Makes 2.5 s in all, past the timeout of 2.
    Seconds(1.5);
    EXPECT_EQ(guide.CurrentStep(), Step::Secrets);
    guide.Replay();
    Frames(2);
    EXPECT_TRUE(Shows("[1/11] Welcome"));
}

}  // namespace
}  // namespace vandrel
