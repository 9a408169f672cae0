/*
 * Checks the choice that opens when the dragon's health runs out: time stops, and she is either
 * revived by a video or dies. Fall brings her to the choice, Choose taps an option and waits until
 * ReviveGuard lets go, and ExpectPlainDeath covers the cases where nothing is offered. The
 * scripted video outcome decides how watching ends.
 */
#include "game/core/ads/ad_pacing.h"
#include "game/dragon/revive_guard.h"
#include "support/proving_ground.h"
#include "toolkit/creature/damage.h"

namespace vandrel {
namespace {

class RevivePlay : public ProvingGroundTest {
protected:
    // Her health is at zero while the choice is open, but she must not count as dying yet.
    void Fall() {
        Dragon().health.Add(-150);
        EXPECT_TRUE(ReviveGuard::Holding());
        Seconds(0.6);
        EXPECT_TRUE(Shows("Your dragon has fallen!"));
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(Health(), 0);
        // A blow that was on its way when the choice opened takes nothing more.
        Dragon().Owner().Get<DamageReceiver>()->Receive(40, nullptr, Dragon().Center());
        EXPECT_EQ(Health(), 0);
        EXPECT_FALSE(Dragon().IsInDeathState());
    }

    // Whatever is chosen, the clock has to run again afterwards.
    void Choose(const char* option) {
        Tap(option);
        Until([] { return !ReviveGuard::Holding(); }, 3);
        EXPECT_EQ(Time::Scale(), 1);
    }

    // No frame passes between the blow and the checks, so death has to follow at once.
    void ExpectPlainDeath() {
        Dragon().health.Add(-1000);
        EXPECT_TRUE(Dragon().IsInDeathState());
        EXPECT_FALSE(ReviveGuard::Holding());
    }
};

TEST_F(RevivePlay, AVideoRevivesHerOnceAndStunsThoseAround) {
    Begin();
    const Creature& near = Dummy(30);
    const Creature& far = Dummy(50);
    // Stands closer than the dummy that gets stunned and is spared all the same. It gets its name
    // before the fall, since the stun comes with the revival.
    Creature& hatchling = Dummy(-10);
    hatchling.Owner().SetName("Your Hatchling");
    Fall();
    Choose("Revive (watch ad)");
    EXPECT_EQ(Health(), Dragon().health.max);
    EXPECT_FLOAT_EQ(near.tempo, 0.05f);
    EXPECT_EQ(far.tempo, 1);
    EXPECT_EQ(hatchling.tempo, 1);

    // An immunity of another source ends without ending this one.
    Dragon().health.HoldImmunity("Roll");
    // The revival's immunity must outlast 2.5 seconds and be gone by 3.5, along with the stun.
    Seconds(2.5);
    Dragon().health.ReleaseImmunity("Roll");
    EXPECT_TRUE(Dragon().health.IsImmune());
    Seconds(1);
    EXPECT_FALSE(Dragon().health.IsImmune());
    EXPECT_EQ(near.tempo, 1);
    // Her one revival is spent, so this time there is no choice.
    ExpectPlainDeath();
}

TEST_F(RevivePlay, GivingUpOrClosingTheVideoEarlyLetsHerDie) {
    Videos().outcome = ScriptedVideo::Outcome::Skip;
    for (const char* option : {"Give up", "Revive (watch ad)"}) {
        Begin();
        Fall();
        Choose(option);
        EXPECT_TRUE(Dragon().IsInDeathState());
        Seconds(0.5);
        EXPECT_TRUE(Shows("You fell! You will wake near your nest.")) << option;
        // With the half second before, she is still down after 3.8 seconds and must be up by about
        // 4.3.
        Seconds(3.3);
        EXPECT_TRUE(Dragon().IsInDeathState());
        Until([] { return !Dragon().IsDead(); }, 0.5, "her return");
        EXPECT_EQ(Health(), Dragon().health.max);
    }
}

TEST_F(RevivePlay, ARefusedRequestCountsAsGivingUp) {
    Begin();
    Fall();
    // Another request occupies the runner before she taps, so hers is turned away. That must end
    // in death and not leave time standing still.
    AdPacing::Runner::Get().Begin("another", {}, {});
    Choose("Revive (watch ad)");
    EXPECT_TRUE(Dragon().IsInDeathState());
}

TEST_F(RevivePlay, NothingIsOfferedInTheTutorialOrOnceTheVideoIsGone) {
    Begin("Tutorial");
    ExpectPlainDeath();
    Begin();
    Videos().outcome = ScriptedVideo::Outcome::None;
    // Gives the game a moment to notice that no video is left before the blow falls.
    Seconds(0.6);
    ExpectPlainDeath();
}

}  // namespace
}  // namespace vandrel
