/*
 * Plays the open world's timed events and chance encounters to their ends and checks their
 * messages, pay and clean-up. A test starts one directly, steers the pilot frame by frame until it
 * reports its end, and compares the coins and gems that the end brought. Camps and elites are
 * switched off for this, so no other fight adds to the purse. Events and encounters also yield to
 * races and to each other, which one test follows through their own timers.
 */
#include "game/world/combat/open_world_elites.h"
#include "game/world/combat/open_world_enemy_camps.h"
#include "game/world/open_world_atlas.h"
#include "support/combat_play.h"

namespace vandrel {
namespace {

using enum OpenWorldEvents::Kind;
using enum OpenWorldEncounters::Kind;

class EventsAndEncountersPlay : public CombatPlayTest {
protected:
    static OpenWorldEvents& Events() { return *Find<OpenWorldEvents>(); }
    static OpenWorldEncounters& Encounters() { return *Find<OpenWorldEncounters>(); }
    // Also true before anything has started, so it serves as an end condition only after
    // StartEvent. The same holds for the encounters below.
    static bool EventIsOver() { return !Events().Busy(); }
    static bool EncounterIsOver() { return !Encounters().Running(); }

    /// In the open desert, where she has it to herself.
    void BeginAloft(float height = 40) {
        Begin();
        // Their raiders would attack her and pay for their own defeat, which would upset the exact
        // sums.
        Find<OpenWorldEnemyCamps>()->SetEnabled(false);
        Find<OpenWorldElites>()->SetEnabled(false);
        HoverOver({500, 0, 400}, height);
    }
};

TEST_F(EventsAndEncountersPlay, ThePilotCatchesOneThiefAndShootsDownAnother) {
    BeginAloft();
    Events().StartEvent(EggThief);
    Until("EGG THIEF! A raider is escaping", 1);
    EXPECT_TRUE(Events().Thief()->Owner().FindChild("Egg"));
    // Reaching the thief is enough to win the egg; no shot is needed. The second round brings it
    // down by fire, for the same pay.
    EXPECT_EQ(PaidAtTheEnd([this] { pilot.FrameTowards(Events().Thief()->Center()); }, EventIsOver, 95),
              (Purse{250, 4}));
    EXPECT_TRUE(Shows("You snatched the egg back!  +250 coins +4 gems"));
    EXPECT_TRUE(Shows("Double coins  +250 (ad)"));

    Seconds(5);
    Events().StartEvent(EggThief);
    EXPECT_EQ(FightUntil(EventIsOver, 95), (Purse{250, 4}));
    EXPECT_EQ(Events().EventsDone(), 2);
}

TEST_F(EventsAndEncountersPlay, ThePilotCollectsAWholeMeteorShower) {
    BeginAloft();
    Events().StartEvent(MeteorShower);
    const auto toNearestStone = [this] {
        const auto distance = [](const Object* stone) {
            // A stone already collected is a null entry in the list. Infinity sorts it behind the
            // stones that are left, so the minimum is a real one while the shower lasts.
            return stone ? FlatDistance(stone->Position(), Dragon().Position()) : kInfinity;
        };
        const Vec3 stone = std::ranges::min(Events().Stones(), {}, distance)->Position();
        // Aims at the ground beneath the stone and not at the stone, which may still be high up
        // and can't be taken until it has come down.
        const Vec3 ground = OpenWorldPlacement::OnGround(OpenWorldPlacement::GetTerrains(), stone);
        pilot.FrameTowards(ground + kUp * 6.0f, {.clearance = 3}, FlatDistance(stone, Dragon().Position()) > 50);
    };
    // What came earlier isn't in this purse: 350 coins for ten stones makes 35 for the last one,
    // which falls together with the 2 gems of the finish.
    EXPECT_EQ(PaidAtTheEnd(toNearestStone, EventIsOver, 65), (Purse{35, 2}));
    EXPECT_TRUE(Shows("All 10 meteor stones collected! (+350 coins on the way)  +0 coins +2 gems"));
    // The finish itself pays no coins, so there's nothing to double.
    EXPECT_FALSE(Shows("Double coins"));
}

TEST_F(EventsAndEncountersPlay, AFallingStoneCannotBeTakenAndAnUnfinishedShowerFades) {
    BeginAloft();
    // Set before the start, so that the shower ends after a second, while the stones are still
    // falling. She is put right at one and must come away with nothing.
    Events().meteorTime = 1;
    Events().StartEvent(MeteorShower);
    Dragon().Teleport(Events().Stones().front()->Position());
    Until("The meteor shower faded. You collected 0/10 stones", 2);
    EXPECT_TRUE(ObjectsNamed("Meteor Stone").empty());
}

TEST_F(EventsAndEncountersPlay, ThePilotFliesThroughAStormThatEndsWithItsEvent) {
    BeginAloft();
    Events().StartEvent(LightningStorm);
    EXPECT_TRUE(StormState::StormActive());
    // The storm has six rings, of which three are shown at a time.
    EXPECT_EQ(ObjectsNamed("Storm Ring").size(), 3u);
    // The number passed is also the index of the next ring: after two rings, at(2) is the third.
    const auto toNextRing = [this] { pilot.FrameTowards(Events().StormRings().at(Events().RingsPassed())); };
    // As with the stones, only the last ring's coins come with the end: 180 / 6 = 30.
    EXPECT_EQ(PaidAtTheEnd(toNextRing, EventIsOver, 80), (Purse{30, 3}));
    EXPECT_TRUE(Shows("You flew through the storm! (+180 coins on the way)"));
    EXPECT_FALSE(StormState::ForceStorm);

    // This storm is cut off by a change of scene. The flag is static and outlives the scene, so it
    // must be cleared on leaving or the next world would open in a storm.
    Events().StartEvent(LightningStorm);
    Start("MainMenu");
    EXPECT_FALSE(StormState::ForceStorm);
}

// Each result is put together from the numbers of the fight, and no part of it may stay in English.
TEST_F(EventsAndEncountersPlay, InGermanACampAndEachEventEndWithAWholeGermanMessage) {
    // The language is set before the world starts, so texts made during loading are German too.
    Preferences::SetString("Lang", "de");
    BeginAloft();
    auto& camps = *Find<OpenWorldEnemyCamps>();
    camps.SetEnabled(true);
    constexpr int kDesertCamp = 4;
    HoverOver(camps.CampCenter(kDesertCamp) + kRight * 40.0f);
    // The camp's raiders appear once she is near, so killing has to wait until both are there.
    Until([&] { return camps.CampAlive(kDesertCamp) == 2; }, 5, "the camp's raiders");
    KillAll();
    Until("Lager geräumt! +600 Münzen +10 Juwelen", 2);
    EXPECT_TRUE(Shows("Münzen x2  +600 (Werbung)"));
    camps.SetEnabled(false);

    Events().StartEvent(EggThief);
    Events().Thief()->health.SetValue(0);
    Until("Dieb erledigt! Das Ei ist in Sicherheit  +250 Münzen +4 Juwelen", 2);
    // One second is too short to collect a stone or pass a ring, so shower and storm end with
    // their messages of failure.
    Events().meteorTime = 1;
    Events().StartEvent(MeteorShower);
    Until("Der Meteorschauer ist verglüht. Du hast 0/10 Steine gesammelt", 2);
    Events().stormTime = 1;
    Events().StartEvent(LightningStorm);
    Until("Das Gewitter ist vorbei. Ringe 0/6", 2);
}

TEST_F(EventsAndEncountersPlay, AnEventWithoutItsTemplateIsSilentAndUnpaid) {
    BeginAloft();
    // Cleared after the world has started, so the events find nothing to spawn when they begin.
    Events().thiefTemplate = Events().orbTemplate = nullptr;
    const Purse before;
    for (const auto kind : {EggThief, MeteorShower}) {
        Events().StartEvent(kind);
        Frames(3);
        EXPECT_FALSE(Events().Busy() || Shows("EGG THIEF") || Shows("METEOR") || Shows("meteor"));
    }
    EXPECT_EQ(Since(before), (Purse{0, 0}));
    EXPECT_EQ(Events().EventsDone(), 0);
}

TEST_F(EventsAndEncountersPlay, BothWaitForARaceAndAnEncounterForAnEventToo) {
    Begin();
    bool racing = false;
    // The answer is combined with |= so that another listener's yes survives. racing is captured
    // by reference and can be switched on later.
    const ListenerId race = CombatSteps::RacingWanted().Connect([&](bool& answer) { answer |= racing; });
    Seconds(118);
    EXPECT_TRUE(EventIsOver());
    racing = true;
    // After 118 + 95 = 213 seconds both are overdue, and the race alone holds them back.
    Seconds(95);
    EXPECT_TRUE(EventIsOver() && EncounterIsOver());

    // With the encounters off, the overdue event starts on the first frame after the race.
    // Switched on again, the encounter must wait, and it begins one frame after the event is taken
    // away.
    Encounters().SetEnabled(false);
    CombatSteps::RacingWanted().Disconnect(race);
    Frames();
    ASSERT_TRUE(Events().Busy());
    Encounters().SetEnabled(true);
    Frames(5);
    EXPECT_TRUE(EncounterIsOver());
    Events().SetEnabled(false);
    Frames();
    EXPECT_FALSE(EncounterIsOver());
}

TEST_F(EventsAndEncountersPlay, ThePilotGuardsAWoundedDragonWhoRelapsesWhenLeft) {
    BeginAloft();
    Encounters().Begin(Wounded, Dragon());
    const Vec3 target = Encounters().Target().value();
    Frames();
    EXPECT_EQ(OpenWorldAtlas::Instance()->MarkerTarget().value().position, target);
    EXPECT_FALSE(IsEnemy(*FindObject("Wounded Dragon")->Get<Creature>()));
    pilot.FlyTo(target + kUp * 9.0f, 30);
    pilot.Land(10);
    Until("Stay beside the wounded dragon  6/8s", 8);

    HoverOver(target, 40);
    Seconds(3);
    // Three seconds away cost her part of the progress: from 6 it sinks to 4, and is neither kept
    // nor set back to zero.
    EXPECT_TRUE(Shows("  4/8s"));
    EXPECT_EQ(PaidAtTheEnd([this] { pilot.FrameOfLanding(); }, EncounterIsOver, 20), (Purse{150, 2}));
    EXPECT_TRUE(Shows("The dragon recovers and flies off, grateful.  +150 coins +2 gems"));
    EXPECT_EQ(OpenWorldEncounters::Total(), 1);
}

TEST_F(EventsAndEncountersPlay, ThePilotCarriesAHatchlingHome) {
    BeginAloft();
    Encounters().Begin(Hatchling, Dragon());
    const auto toTarget = [this] {
        // The target is read anew each frame, because it changes from the hatchling to the nest
        // once she has picked it up. The same steering so serves both legs.
        pilot.FrameTowards(*Encounters().Target() + kUp * 8.0f, {.arrive = true, .clearance = 4});
    };
    pilot.Repeat(
        toTarget, [this] { return Shows("Carry the hatchling to your nest"); }, 40, "pick it up");
    Seconds(1);
    EXPECT_LT(Distance(ObjectsNamed("Lost Hatchling").at(0)->Position(), Dragon().Position()), 3);
    EXPECT_EQ(PaidAtTheEnd(toTarget, EncounterIsOver, 60), (Purse{200, 3}));
    EXPECT_TRUE(ObjectsNamed("Lost Hatchling").empty());
}

TEST_F(EventsAndEncountersPlay, ThePilotBeatsAnAmbushThatFoundHerHighUp) {
    BeginAloft(90);
    Encounters().Begin(Ambush, Dragon());
    Until("Ambush! Raiders left: 4", 1);
    const Vec3 ground = OpenWorldPlacement::OnGround(OpenWorldPlacement::GetTerrains(), Dragon().Position());
    // The raiders can't be left hanging at her height of 90, so the ambush must be placed on the
    // ground below.
    EXPECT_LT(Distance(FindObject("Ambush")->Position(), ground), 2);
    EXPECT_FALSE(Encounters().Target());
    EXPECT_EQ(FightUntil(EncounterIsOver, 125), (Purse{250, 3}));
}

TEST_F(EventsAndEncountersPlay, AnEncounterInTheWorldsCornerLiesUnderHerAndRunsOutUnpaid) {
    BeginAloft();
    // The encounter needs up to 151 seconds to run out, long enough for an event to begin and
    // disturb it.
    Events().SetEnabled(false);
    HoverOver({60, 0, 60}, 60);
    // From (60, 60) a yaw of 225 degrees faces the corner at the origin. A place well ahead of her
    // would lie outside the world, so the encounter goes beneath her.
    Dragon().Owner().SetRotation(YawRotation(225));
    Encounters().Begin(Wounded, Dragon());
    EXPECT_LT(FlatDistance(Encounters().Target().value(), Dragon().Position()), 1);
    EXPECT_EQ(PaidAtTheEnd([this] { Frames(); }, EncounterIsOver, 151), (Purse{0, 0}));
    EXPECT_TRUE(Shows("The encounter is over."));
    EXPECT_EQ(OpenWorldEncounters::Total(), 0);
}

}  // namespace
}  // namespace vandrel
