/*
 * Puts the dragon and dummy enemies on a proving ground and measures what a fight or flight gives
 * back: shakes, pulses, slowed time, hit texts, slows with their looks, dust and trails. Some
 * tests take health away and wait for the hit to be noticed; others report a hit to CombatJuice
 * directly, to choose its numbers exactly. Time scale, shake and the effect switches are reached
 * through static calls and not through one object, so the order of hits, waits and switches
 * matters within a test.
 */
#include "game/dragon/game_feel.h"

#include "engine/gui/label.h"
#include "game/core/storm_state.h"
#include "game/dragon/camera_claims.h"
#include "game/dragon/camera_shake.h"
#include "game/dragon/combat_juice.h"
#include "game/dragon/haptics.h"
#include "game/dragon/ice_breath.h"
#include "game/progress/dragon_abilities.h"
#include "game/progress/dragon_levels.h"
#include "game/progress/world_flags.h"
#include "game/ui/open_world_sfx.h"
#include "support/proving_ground.h"
#include "toolkit/camera/orbit_camera.h"

namespace vandrel {
namespace {

using testing::Contains;
using testing::ElementsAre;

class GameFeelPlay : public ProvingGroundTest {
protected:
    // Hands over the record and empties it, so each check sees just the pulses since the last
    // take.
    std::vector<int> TakePulses() { return std::exchange(Recorded().vibrations, {}); }

    /// Returns the lowest time scale until the hit has surely been noticed.
    float Hurt(Creature& enemy, float damage) {
        enemy.health.Add(-damage);
        float lowest = 1;
        // The scale is read before each frame is run, since slowed time is brief and a single late
        // reading could miss it. A result of 1 means that time did not slow.
        for (int frame = 0; frame < 8; ++frame, Frames()) lowest = std::min(lowest, Time::Scale());
        return lowest;
    }
};

TEST_F(GameFeelPlay, TheWeightierShakeWinsPulsesAreThrottledAndBothHaveASwitch) {
    Begin();
    TakePulses();
    OpenWorldSfx::Play(OpenWorldSfx::Sound::BossDefeated);
    CameraShake::Shake(0.9f, 0.3f);
    Haptics::Pulse(10);
    // The boss's 0.8 stands although another shake is asked for after it.
    EXPECT_EQ(CameraShake::Amplitude(), 0.8f);
    // The pulse of 10 comes in the same frame as the boss's 120 and is dropped.
    EXPECT_THAT(TakePulses(), ElementsAre(120));

    // Lets the first shake and the pause between pulses run out; otherwise the silence below could
    // be their doing and not the switches'.
    Seconds(1.1);
    CameraShake::SetEnabled(false);
    Haptics::SetEnabled(false);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::BossRoar);
    EXPECT_EQ(CameraShake::Amplitude(), 0);
    EXPECT_THAT(TakePulses(), ElementsAre());
}

TEST_F(GameFeelPlay, AWoundShakesTheCameraWhichComesBackToRestAndPhotoModeHoldsIt) {
    Begin();
    // Nothing else may move the camera, because its position is compared exactly at the end.
    Find<CameraDriver>()->SetEnabled(false);
    const Vec3 rest = Camera::Main()->Position();
    TakePulses();
    CameraClaims::photoMode = Camera::Main();
    Dragon().health.Add(-25);
    Seconds(1);
    EXPECT_THAT(TakePulses(), ElementsAre(60));
    // A whole second has passed and the shake has not faded at all: photo mode stops its clock,
    // not just its effect. The pulse is not held back.
    EXPECT_FLOAT_EQ(CameraShake::Amplitude(), 0.45f);

    CameraClaims::photoMode = nullptr;
    Frames(2);
    EXPECT_GT(Distance(Camera::Main()->Position(), rest), 0.01f);
    Seconds(0.5);
    // Exact on purpose: an offset added and taken away again with rounding left over would let the
    // camera creep.
    EXPECT_EQ(Camera::Main()->Position(), rest);
}

TEST_F(GameFeelPlay, HitsAndKillsWeighAsMuchAsTheyShould) {
    Begin();
    Creature& first = Dummy(20);
    Creature& last = Dummy(40, 10);
    Creature& outOfRange = Dummy(100);
    Creature& hatchling = Dummy(10, -5);
    // The name sets this one apart from the other dummies: 50 damage leaves time alone here, while
    // 25 on an enemy slows it to 0.05.
    hatchling.Owner().SetName("Your Hatchling");
    Seconds(1.2);

    // Too light to slow time, and the number is rounded up: 3.2 shows as 4.
    EXPECT_EQ(Hurt(first, 3.2f), 1);
    EXPECT_THAT(Texts(), Contains("4"));
    EXPECT_EQ(Hurt(first, 25), 0.05f);
    EXPECT_THAT(Texts(), Contains("25"));
    Seconds(1);
    // The pushes from both hits add up along z: 20 + 1.2 + 2.2 = 23.4.
    EXPECT_NEAR(first.Position().z, 20 + 1.2f + 2.2f, 0.05f);
    EXPECT_THAT(Texts(), testing::Not(Contains("25")));

    EXPECT_EQ(Hurt(outOfRange, 100), 1);
    EXPECT_EQ(Hurt(hatchling, 50), 1);
    EXPECT_EQ(Hurt(first, 100), 0.05f);
    EXPECT_TRUE(Shows("KO!"));
    // Red over sand reads only by a heavy dark edge.
    const auto labels = FindAll<RichLabel>();
    // Counted first, since the loop below would pass without checking anything if no label
    // matched.
    ASSERT_EQ(std::ranges::count(labels, "KO!", [](const RichLabel* label) { return label->text; }), 1);
    for (const RichLabel* label : labels) {
        if (label->text != "KO!") continue;
        ASSERT_TRUE(label->outline && label->shadow);
        EXPECT_GE(label->outline->width, 0.15f * label->fontSize);
        EXPECT_LT(label->outline->color.r + label->outline->color.g + label->outline->color.b, 0.5f);
    }
    Seconds(1);
    // The last blow is a kill however little it takes.
    last.health.SetValue(0.3f);
    Seconds(1);
    // This 0.3 is the time scale, not the health that was left. A light killing blow slows time,
    // though less than a heavy one does.
    EXPECT_FLOAT_EQ(Hurt(last, 1), 0.3f);
    EXPECT_EQ(DragonLevels::Xp(0), 50);

    for (const Creature* enemy : {&first, &last, &outOfRange}) enemy->Owner().Destroy();
    Seconds(2);
    // The hatchling is still there, so a count of 0 also shows that it is not watched.
    EXPECT_EQ(Find<GameFeel>()->WatchedEnemyCount(), 0);
}

TEST_F(GameFeelPlay, QuickHitsOnOneEnemyShowNumbersThatKeepApart) {
    Begin();
    Creature& enemy = Dummy(25);
    for (int tick = 0; tick < 4; ++tick) {
        CombatJuice::OnEnemyHit(&enemy, nullptr, 6, 100, false, false);
        // Close enough together that all four numbers are still on show when they are compared.
        Seconds(0.2);
    }
    std::vector<Vec2> places;
    for (const TextLabel* label : FindAll<TextLabel>()) {
        if (label->text != "6") continue;
        // Each number is held against those found before it, which covers all six pairs.
        for (const Vec2& other : places) EXPECT_GT(Length(RectOf(*label).position - other), 20);
        places.push_back(RectOf(*label).position);
    }
    EXPECT_EQ(places.size(), 4);
}

TEST_F(GameFeelPlay, NumbersAreCappedAndTheEffectsCanBeSwitchedOff) {
    Begin();
    Creature& enemy = Dummy(20);
    for (int i = 0; i < 20; ++i) CombatJuice::OnEnemyHit(&enemy, nullptr, 7, 100, false, false);
    Frames();
    EXPECT_EQ(std::ranges::count(Texts(), "7"), 14);

    // Clears away the earlier numbers and any slowed time, so what follows is down to the
    // switches.
    Seconds(1);
    CombatJuice::SetNumbersEnabled(false);
    CombatJuice::SetHitStopEnabled(false);
    CombatJuice::OnEnemyHit(&enemy, nullptr, 100, 100, true, true);
    Frames();
    EXPECT_FALSE(Shows("KO!"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameFeelPlay, NormalTimeComesBackAfterAPopupOrASceneChangeInSlowMotion) {
    Begin();
    for (const bool leaves : {false, true}) {
        CombatJuice::OnEnemyHit(&Dummy(20), &Dragon(), 100, 100, true, true);
        Frames(3);
        EXPECT_LT(Time::Scale(), 0.5f);
        if (leaves) {
            Start("Proving Ground");
        } else {
            // Opened while time is still slowed. The hold ends with this block, and the scale must
            // then be 1, not the slow value found when the popup opened.
            TimeHold popup;
            popup.Stop();
            Frames(3);
            EXPECT_EQ(Time::Scale(), 0);
        }
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Time::FixedStep(), Time::kDefaultFixedStep);
    }
}

TEST_F(GameFeelPlay, SlowsNeverCompoundAndTheStrongestHoldsToTheEnd) {
    Begin();
    Creature& enemy = Dummy(20);
    IceBreath& status = *IceBreath::Instance();
    status.Slow(enemy);
    status.Slow(enemy, 0.05f, 1);
    // The weaker, longer slow comes last. It must not replace 0.05 nor multiply with it, which
    // would give 0.0275, but it does keep the slow going well past the 1 s asked for with 0.05.
    status.Slow(enemy);
    status.Slow(Dummy(30));
    // A creature is destroyed while slows are running, which must not upset the slow on the enemy.
    FindAll<Creature>().back()->Owner().Destroy();
    Seconds(2.9);
    EXPECT_FLOAT_EQ(enemy.tempo, 0.05f);
    Seconds(0.2);
    EXPECT_EQ(enemy.tempo, 1);

    status.Slow(enemy);
    status.SetEnabled(false);
    EXPECT_EQ(enemy.tempo, 1);
}

// Stars that she cannot make out at a glance tell her nothing: they have to stand out as far off as the roar reaches.
TEST_F(GameFeelPlay, AStunnedFoesStarsStandOutAsFarAsTheRoarReaches) {
    for (const float ahead : {20.0f, 38.0f}) {
        Begin();
        Creature& enemy = Dummy(ahead);
        IceBreath::Instance()->Slow(enemy, 0.05f, 5);
        Seconds(0.5);
        // The interface would otherwise be part of both pictures.
        for (Canvas* canvas : FindAll<Canvas>()) canvas->SetEnabled(false);
        const Bitmap with = Capture();
        for (Object* star : ObjectsNamed("Daze Star")) star->SetActive(false);
        // No frame is run between the two captures, so the stars are what differs.
        const Bitmap without = Capture();
        // A pixel counts if it changed and is bright in red and green but weak in blue, which
        // leaves out changes of other colours.
        const auto golden = [](Color32 a, Color32 b) { return a != b && a.r > 200 && a.g > 140 && a.b < 140; };
        int stars = 0;
        for (std::size_t i = 0; i < with.pixels.size(); ++i) stars += golden(with.pixels[i], without.pixels[i]);
        // Stars shrink with distance, so the far case asks for fewer pixels.
        EXPECT_GT(stars, ahead < 30 ? 450 : 200) << ahead;
    }
}

TEST_F(GameFeelPlay, ASlowedFoeWearsFrostAndAStunnedOneSeesStarsUntilTheThaw) {
    Begin();
    Creature& enemy = Dummy(20);
    const auto skins = enemy.Owner().GetAllBelow<SkinnedMeshRenderer>();
    ASSERT_FALSE(skins.empty());
    const std::optional<Color> ownTint = skins[0]->tint;
    // Looked up afresh on each call: the holder goes away with the thaw, and a kept pointer would
    // outlive it.
    const auto look = [&]() -> const StatusLook* {
        const Object* holder = enemy.Owner().FindChild("Status Look");
        return holder ? holder->Get<StatusLook>() : nullptr;
    };
    IceBreath& status = *IceBreath::Instance();

    status.Slow(enemy, 0.55f, 1);
    Frames();
    ASSERT_TRUE(look());
    EXPECT_TRUE(look()->Frosted());
    EXPECT_FALSE(look()->Dazed());
    EXPECT_NE(skins[0]->tint, ownTint);

    status.Slow(enemy, 0.05f, 2);
    Frames();
    EXPECT_TRUE(look()->Dazed());
    EXPECT_FALSE(look()->Frosted());
    // Frost gives way to the stun and has to hand back the tint it covered.
    EXPECT_EQ(skins[0]->tint, ownTint);
    EXPECT_EQ(ObjectsNamed("Daze Star").size(), 3);

    Seconds(2.1);
    EXPECT_FALSE(look());
    EXPECT_EQ(skins[0]->tint, ownTint);
    EXPECT_TRUE(ObjectsNamed("Daze Star").empty());

    // What tints it meanwhile, such as a chief's rage, outlasts the frost.
    status.Slow(enemy, 0.55f, 1);
    Frames();
    skins[0]->tint = Color(1, 0.2f, 0.2f, 1);
    Seconds(1.1);
    // The thaw may put back the old tint only where its own is still in place.
    EXPECT_EQ(skins[0]->tint, Color(1, 0.2f, 0.2f, 1));
    skins[0]->tint = ownTint;

    // A slow laid on in the frame of a thaw wears a look of its own, which thaws in its turn.
    status.Slow(enemy, 0.55f, 1);
    Frames();
    status.SetEnabled(false);
    status.SetEnabled(true);
    status.Slow(enemy, 0.55f, 1);
    Frames();
    ASSERT_TRUE(look());
    EXPECT_TRUE(look()->Frosted());
    Seconds(1.1);
    EXPECT_FALSE(look());
    EXPECT_EQ(skins[0]->tint, ownTint);
}

TEST_F(GameFeelPlay, OnlyIceBreathSlowsAndOnlyWithinItsCone) {
    for (const bool ice : {false, true}) {
        Preferences::SetFlag(WorldFlags::kFrostWyrmDefeated, true);
        DragonAbilities::SetIceBreath(ice);
        Begin();
        Creature& ahead = Dummy(20);
        // Far more health than the breath takes in this test, so the target outlives it and its
        // tempo can be read.
        ahead.health.Reset(1000);
        const Creature& beside = Dummy(5, 20);
        const Creature& beyond = Dummy(45);
        // Within reach and about 17 degrees off the middle, so it is its name that spares it. The
        // dummy at 5 and 20 is some 76 degrees off.
        const Creature& hatchling = Dummy(20, 6);
        hatchling.Owner().SetName("Your Hatchling");
        pilot.Repeat([&] { pilot.Frame({}, Pilot::Attack::FireBreath); }, [&] { return ahead.health.Value() < 990; }, 5,
                     "breathe");
        // The same damage is dealt in both runs, so the slow comes from the ice and not from being
        // hit.
        EXPECT_FLOAT_EQ(ahead.tempo, ice ? 0.55f : 1);
        EXPECT_EQ(beside.tempo, 1);
        EXPECT_EQ(beyond.tempo, 1);
        EXPECT_EQ(hatchling.tempo, 1);
        pilot.LetGo();
    }
}

TEST_F(GameFeelPlay, FlightRaisesDustStreamsTrailsAtSpeedAndBanksTheCamera) {
    Begin();
    const auto trails = Dragon().Owner().GetAllBelow<TrailRenderer>();
    ASSERT_EQ(trails.size(), 2);
    const auto fly = [&](const Intent& intent) {
        for (int frame = 0; frame < FramesIn(2); ++frame) pilot.Frame(intent);
    };
    Dragon().Fly();
    Seconds(0.3);
    EXPECT_TRUE(FindObject("Move Ring"));
    // Climbing at half forward is too slow for trails, and 2 s takes her far enough up for the
    // ring to be gone.
    fly({.vertical = 1, .forward = 0.5f});
    EXPECT_FALSE(FindObject("Move Ring"));
    EXPECT_FALSE(trails[0]->emitting);
    fly({.forward = 1, .sprint = true});
    EXPECT_TRUE(trails[0]->emitting && trails[1]->emitting);
    fly({.sideways = 1});
    // The roll must be plain to see, yet has a bound: between 4 and 10 degrees.
    EXPECT_THAT(Find<OrbitCamera>()->lens.roll, testing::AllOf(testing::Lt(-4), testing::Ge(-10)));
}

TEST_F(GameFeelPlay, LightningStrikesOnlyHighFlyersAndNeverKills) {
    Begin();
    Dragon().Fly();
    for (const auto& [height, health] : {std::pair{40.0f, 100.0f}, {60.0f, 1.0f}}) {
        Dragon().Teleport(kUp * height);
        // At 40 up, sixty flashes take nothing. At 60 up they wear her down from 100 and stop at
        // 1.
        for (int flash = 0; flash < 60; ++flash) StormState::Lightning().Emit();
        EXPECT_EQ(Health(), health);
    }
    EXPECT_TRUE(Shows("Struck by lightning!"));
}

}  // namespace
}  // namespace vandrel
