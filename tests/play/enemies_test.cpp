/*
 * Pits the dragon against raiders, sky raiders and a boss, and checks how they're made, when they
 * attack and how much they hurt. Smaller tests place single enemies at chosen distances and
 * measure health over a set time, while the longer ones let the scripted pilot fight a whole
 * squad. The boss tests share a fixture that silences the boss, so that each attack is launched by
 * hand and its damage can be read alone.
 */
#include "game/core/enemies.h"

#include "engine/render/camera.h"
#include "engine/scene/assets.h"
#include "game/core/spawning.h"
#include "game/dragon/enemies/air_raider.h"
#include "game/dragon/enemies/boss_warning.h"
#include "game/dragon/enemies/spitter_attack.h"
#include "game/progress/dragon_levels.h"
#include "support/proving_ground.h"

namespace vandrel {
namespace {

using enum EnemyRoles::Role;
using enum BossTelegraph::Attack;

TEST(EnemyRoles, EachTierHasItsOwnMix) {
    const std::vector<EnemyRoles::Role> mixes[] = {{Grunt, Grunt, Scout, Grunt, Grunt, Scout},
                                                   {Scout, Spitter, Grunt, Scout, Spitter, Grunt},
                                                   {Brute, Spitter, Scout, Grunt, Brute, Spitter}};
    for (int tier = 0; tier <= 4; ++tier) {
        // Tiers outside 1 to 3 use the nearest mix: tier 0 gets the first row and tier 4 the
        // third.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(EnemyRoles::ForIndex(i, tier), mixes[Clamp(tier, 1, 3) - 1][i]);
    }
}

using EnemiesPlay = ProvingGroundTest;

TEST_F(EnemiesPlay, ARoleChangesItsRaiderAndNoOther) {
    Begin();
    // The brute is made first, so a role that changed the shared template would show in the grunt
    // made after it.
    const Creature& brute = Dummy(30, 0, Brute);
    const Creature& grunt = Dummy(30, 20);
    EXPECT_EQ(brute.Name(), "Brute Raider");
    EXPECT_FLOAT_EQ(brute.health.Value(), 220);
    EXPECT_FLOAT_EQ(brute.Owner().GetBelow<DamageDealer>()->value, 15);
    EXPECT_FLOAT_EQ(brute.speeds.run, 0.8f * grunt.speeds.run);
    EXPECT_FLOAT_EQ(brute.Radius(), 1.35f * grunt.Radius());
    EXPECT_EQ(grunt.Name(), "Raider");
    EXPECT_EQ(grunt.health.max, 100);
}

TEST_F(EnemiesPlay, AnInertCopyNeitherMovesNorBitesNorBleeds) {
    Begin();
    const Creature* guest = SpawnCreature(Templates::Find("Raider"),
                                          {.name = "Your Guest", .position = {0, 0, 7}, .without = Without::AnyPart});
    // The end time is captured once, when the condition is made, so she bites for 4 seconds. The
    // limit of 5 is there to fail a run that hangs.
    pilot.Repeat([&] { pilot.FrameAttacking(guest->Center(), Pilot::Attack::Bite); },
                 [end = Time::Now() + 4] { return Time::Now() > end; }, 5, "bite");
    EXPECT_EQ(Health(), 100);
    EXPECT_EQ(guest->health.Value(), 100);
    EXPECT_LT(Distance(guest->Position(), {0, 0, 7}), 0.1f);
    EXPECT_FALSE(IsEnemy(*guest));
    // Inactive objects are searched too, so nothing left over from the spawning can hide by being
    // switched off.
    EXPECT_FALSE(FindObject("Your Guest (spawning)", Inactive::Include));
}

TEST_F(EnemiesPlay, ASpitterWarnsAndThenShootsOnlyWithinRangeAndSight) {
    Begin();
    // Each spitter has its own reason not to shoot: at 10 it's too near, at 85 too far, and the
    // one at -40 has the wall at z = -20 between it and her. Removing the wall frees just that
    // one.
    Dummy(10, 0, Spitter);
    Dummy(0, 85, Spitter);
    Dummy(-40, 0, Spitter);
    Object& wall = Object::Create("Wall");
    wall.SetPosition({0, 0, -20});
    wall.Add<BoxCollider>().size = {20, 20, 1};
    // Waits 7 seconds, or less if a fireball appears. The condition turns true on time alone, so
    // the check below decides whether the spitters kept quiet.
    Until([&, end = Time::Now() + 7] { return Time::Now() > end || FindObject("Fireball"); }, 8);
    EXPECT_FALSE(FindObject("Fireball"));

    wall.Destroy();
    Until([] { return FindObject("Gathering Fire"); }, 4);
    Until([] { return Health() < 100; }, 3);
    EXPECT_EQ(Health(), 90);
}

TEST_F(EnemiesPlay, HurtingOneOfASquadTurnsThemAllOnHer) {
    Begin();
    std::vector<Ref<Creature>> squad{Staged::Raider(Grunt, 100), Staged::Raider(Scout, 300), Staged::Raider(Grunt, 90)};
    EnemyRoles::MakeSquad(squad);
    // Destroyed after joining, so the squad holds an empty member that the alarm has to pass over.
    squad[2]->Owner().Destroy();
    Seconds(1);
    const AiControl& farOff = *squad[1]->Owner().Get<AiControl>();
    // At 300 the scout hasn't noticed her by itself, so the quarry it has later can only come from
    // its squad mate's wound.
    EXPECT_FALSE(farOff.Quarry());
    squad[0]->health.Add(-5);
    Seconds(0.3);
    EXPECT_EQ(farOff.Quarry(), &Dragon());
}

TEST_F(EnemiesPlay, ASkyRaiderCirclesSwoopsAndFallsWhenKilled) {
    Begin();
    EXPECT_FALSE(AirRaider::Spawn(nullptr, {}, 80, nullptr, "Nobody"));
    // Enough health to outlast the swoops; the check for less than 970 then asks for a loss of
    // more than 30.
    Dragon().health.Reset(1000);
    Creature& raider = *AirRaider::Spawn(Templates::Find("Raider"), {0, 35, 60}, 80, nullptr, "Sky Raider");
    EXPECT_EQ(raider.health.Value(), 80);
    Seconds(5);
    // The range starts inside out, so the first distance measured replaces both ends.
    Range distance{kInfinity, 0};
    for (int frame = 0; frame < FramesIn(24); ++frame, Frames()) {
        const float now = Distance(raider.Position(), Dragon().Position());
        distance = {std::min(distance.min, now), std::max(distance.max, now)};
        ASSERT_TRUE(raider.IsFlying());
    }
    // The nearest point proves that it swooped, and the farthest that it drew away again to its
    // circle without straying.
    EXPECT_LT(distance.min, 18);
    EXPECT_THAT(distance.max, testing::AllOf(testing::Gt(28), testing::Lt(65)));
    EXPECT_LT(Health(), 970);

    raider.health.SetValue(0);
    Seconds(5);
    EXPECT_LT(raider.Position().y, 1);
    EXPECT_FALSE(FindObject("Sky Raider Flight Point"));
}

TEST_F(EnemiesPlay, ThePilotBeatsASquadOfEveryRoleAndEarnsByIt) {
    Start("OpenWorld");
    Seconds(1);
    const auto squad = Staged::Squad(5, 60);
    pilot.Fight(90);
    Seconds(0.2);
    for (const Creature* member : squad) EXPECT_TRUE(IsDead(member));
    // Each of the five raiders is worth at least 25 XP on average, 125 together.
    EXPECT_GE(DragonLevels::Xp(0), 5 * 25);
}

// The counterpart of the fight above: without the pilot, five raiders must kill her, so the
// pilot's win isn't owed to a harmless squad.
TEST_F(EnemiesPlay, SheFallsToTheSameSquadIfSheStandsStill) {
    Videos().outcome = ScriptedVideo::Outcome::None;
    Start("OpenWorld");
    Seconds(1);
    Staged::Squad(5, 45);
    Until([] { return Dragon().IsInDeathState(); }, 40);
}

TEST_F(EnemiesPlay, ASquadHurtsNoFasterOnASlowPhone) {
    // Bites, shots and burns are counted by the second: longer frames neither add nor skip any.
    Begin();
    std::vector<float> lost;
    for (const int rate : {60, 20, 10}) {
        SetFrameRate(rate);
        // The scene starts afresh for each rate, so the fights differ in nothing but the length of
        // a frame.
        Start(kSceneName);
        Dragon().health.Reset(1000);
        // Healing would hide part of the damage, so the loss must be the squad's work alone.
        Dragon().health.regenRate = 0;
        Staged::Squad(5, 15);
        Seconds(6);
        lost.push_back(1000 - Health());
    }
    // Without this, three fights in which nobody hit her would agree perfectly. The tolerance is a
    // fifth: a loss of 100 at 60 frames allows 80 to 120 at the others.
    ASSERT_GT(lost[0], 50);
    for (const float each : lost) EXPECT_NEAR(each, lost[0], 0.2f * lost[0]) << "at 60, 20 and 10 frames a second";
}

class BossPlay : public ProvingGroundTest {
protected:
    /// One that attacks only when told to, and never bites.
    BossTelegraph& MeetBoss() {
        BossTelegraph& boss = Staged::Boss(30);
        // Without its brain the boss doesn't close in to bite, and with a range of 0 it starts no
        // attack of its own.
        boss.Owner().Get<AiBrain>()->SetEnabled(false);
        boss.range = 0;
        Frames();
        return boss;
    }

    /// Returns what she lost.
    float Suffer(BossTelegraph& boss, BossTelegraph::Attack attack, bool dodge = false) {
        const float before = Health();
        // Health must be untouched 0.3 seconds into the attack, while the warning shows. The rest
        // is then played out, and the difference covers the whole attack.
        boss.Launch(attack);
        Seconds(0.3);
        EXPECT_TRUE(Find<BossWarning>());
        EXPECT_EQ(Health(), before);
        const auto frame = [&] {
            // One frame has to pass on each turn, so a plain one stands in when there's nothing to
            // dodge.
            if (!dodge || !pilot.FrameOfDodging()) pilot.Frame();
        };
        pilot.Repeat(
            frame, [&] { return !boss.IsBusy(); }, 3, "see the attack out");
        return before - Health();
    }
};

TEST_F(BossPlay, EachAttackIsAnnouncedAndHurtsHerIfSheStays) {
    const struct {
        BossTelegraph::Attack attack;
        const char* toast;
        float damage;
    } cases[] = {{Slam, "Ground slam!", 28}, {FireRain, "Fire rain!", 18}, {Charge, "Charge!", 30}};
    for (const auto& [attack, toast, damage] : cases) {
        Begin();
        BossTelegraph& boss = MeetBoss();
        boss.damageScale = 0.5f;
        boss.Launch(attack);
        EXPECT_TRUE(Shows(toast));
        // Suffer launches the attack again while it's under way. The exact figure, 14 for a slam
        // of 28 at half scale, shows that just one lands.
        EXPECT_FLOAT_EQ(Suffer(boss, attack), damage / 2) << toast;
        Seconds(0.6);
        EXPECT_FALSE(Find<BossWarning>());
    }
}

TEST_F(BossPlay, EachAttackCanBeDodgedFromAStandstill) {
    for (const auto attack : {Slam, FireRain, Charge}) {
        Begin();
        EXPECT_EQ(Suffer(MeetBoss(), attack, true), 0) << static_cast<int>(attack);
    }
}

TEST_F(BossPlay, HeightAndImmunitySpareHer) {
    Begin();
    BossTelegraph& boss = MeetBoss();
    Dragon().Fly();
    // The slam's reach ends between these heights: at 11 it misses her, and at 9 it does its full
    // 28.
    for (const auto& [height, loss] : {std::pair{11.0f, 0.0f}, {9.0f, 28.0f}}) {
        Dragon().Teleport(kUp * height);
        EXPECT_EQ(Suffer(boss, Slam), loss);
    }
    Dragon().health.HoldImmunity("test");
    EXPECT_EQ(Suffer(boss, Slam), 0);
}

TEST_F(BossPlay, ASlamOpensAWeakPointUntilTimeOrDeathClosesIt) {
    Begin();
    BossTelegraph& boss = MeetBoss();
    const DamageReceiver& receiver = *boss.Owner().Get<DamageReceiver>();
    // Time is tried first, as the second round leaves the boss dead. A weak point left alone
    // closes within 3.1 seconds, and death closes it almost at once.
    for (const bool killed : {false, true}) {
        Suffer(boss, Slam);
        EXPECT_EQ(receiver.multiplier, 2);
        const Object* marker = FindObject("Weak Point");
        ASSERT_TRUE(marker);
        // Seen from where she looks, the ring is a ring and not a line.
        const Vec3 toEye = Normalize(Camera::Main()->Owner().Position() - marker->Position());
        // A dot product above 0.99 means that the marker faces the camera to within about 8
        // degrees.
        EXPECT_GT(Dot(marker->Forward(), toEye), 0.99f);
        if (killed) receiver.Victim().health.SetValue(0);
        Seconds(killed ? 0.1 : 3.1);
        EXPECT_EQ(receiver.multiplier, 1);
        EXPECT_FALSE(FindObject("Weak Point"));
    }
}

TEST_F(BossPlay, ItAttacksByItselfOnlyWhileSheIsNearAndThePilotWins) {
    Begin();
    BossTelegraph& boss = Staged::Boss(80);
    // Gives the boss 8 seconds to start something at 80, which it must not do; brought to within
    // about 10, it has 6.1.
    Until([&, end = Time::Now() + 8] { return Time::Now() > end || boss.IsBusy(); }, 9);
    EXPECT_FALSE(boss.IsBusy());
    Dragon().Teleport({0, 0, 20});
    Until([&] { return boss.IsBusy(); }, 6.1);
    pilot.Fight(90);
}

}  // namespace
}  // namespace vandrel
