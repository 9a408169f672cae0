/*
 * Flies the dragon on a rig and checks three things that act on her at once: the strength she
 * gains from her upgrades, level and abilities, the stamina spent on sprints and boosts, and the
 * tricks that score. Preferences set before she arrives decide which dragon flies and how strong
 * she is. After that the tests steer with keys and read her live values, so most of the figures
 * depend on how long a key is held or a wait lasts.
 */
#include "support/dragon_rig.h"

#include "content/catalogues/dragon_roster.h"
#include "engine/device/preferences.h"
#include "game/dragon/dragon_flight_stamina.h"
#include "game/dragon/dragon_upgrade_applier.h"
#include "game/dragon/flight_tricks.h"
#include "game/progress/dragon_abilities.h"
#include "game/progress/dragon_levels.h"
#include "toolkit/creature/effect_manager.h"
#include "toolkit/creature/fire_breath.h"

namespace vandrel {
namespace {

using UpgradesPlay = DragonRigTest;
using StaminaPlay = DragonRigTest;
using TricksPlay = DragonRigTest;

TEST_F(UpgradesPlay, ProgressionReachesTheChosenDragonAndNeverCompounds) {
    Preferences::SetInt("Dragons", 15);
    Roster()[15].upgrades.SetUpgradeLevel(2);
    Arrive();
    Creature& dragon = Dragon();
    // Growth by level acts on her health and on the damage of her bite and breath. Stamina, speed
    // and the damage she takes must stay as they are whatever growth is passed in.
    const auto expectGrowth = [&](float growth) {
        EXPECT_FLOAT_EQ(dragon.health.max, 165 * growth);
        EXPECT_FLOAT_EQ(dragon.stamina.max, 120);
        EXPECT_FLOAT_EQ(dragon.speeds.fly, 21 * 1.2f);
        EXPECT_FLOAT_EQ(dragon.Owner().Get<DamageReceiver>()->multiplier, 100 / 145.0f);
        EXPECT_FLOAT_EQ(dragon.Owner().GetBelow<MeleeDealer>()->value, 20 * 1.45f * growth);
        EXPECT_FLOAT_EQ(dragon.Owner().GetBelow<FireBreath>()->value, 6 * 1.6f * growth);
    };
    expectGrowth(1);

    // Health is lowered before the level rises, to show that the fraction survives a larger
    // maximum: 66 of 165 becomes 67.32 of 168.3, still 0.4.
    dragon.health.SetValue(0.4f * dragon.health.max);
    DragonLevels::AddXp(DragonLevels::Need(1));
    expectGrowth(1.02f);
    // A second refresh has to start from the base values again; if it built on the last result,
    // growth would be 1.02 x 1.02 = 1.0404.
    DragonUpgradeApplier::Current()->RefreshAbilities();
    expectGrowth(1.02f);
    EXPECT_FLOAT_EQ(dragon.health.Fraction(), 0.4f);
    EXPECT_FLOAT_EQ(dragon.Owner().LocalScale().y, 1.01f);
}

TEST_F(UpgradesPlay, AbilitiesChangeTheFireAndSpentBallsAreForgotten) {
    Begin();
    auto& applier = *DragonUpgradeApplier::Current();
    // flame refers to the live setting and follows each refresh, while plain below is a copy of
    // the colour before any ability.
    const Color& flame = Dragon().Owner().GetBelow<FireBreath>()->particles.front()->settings.color;
    const Color plain = flame;
    DragonAbilities::Unlock(DragonAbilities::Id::BlueFlame);
    DragonAbilities::Unlock(DragonAbilities::Id::PlasmaBall);
    applier.RefreshAbilities();
    EXPECT_GT(flame.b, flame.r);
    // Taking the ability away again shows that the applier brings the first colour back exactly,
    // and doesn't merely tint it.
    Preferences::SetInt(DragonAbilities::Key(DragonAbilities::Id::BlueFlame), 0);
    applier.RefreshAbilities();
    EXPECT_EQ(flame, plain);

    std::vector<float> damage;
    // Notes the damage of each ball at the moment it's played, so the bonus, 25 x 1.5 = 37.5, must
    // be in place by then.
    Dragon().Owner().Get<EffectManager>()->Find("PlasmaBall")->played.Connect([&](Object& ball) {
        damage.push_back(ball.Get<DamageDealer>()->value);
    });
    // Counted before the first shot. The 5 seconds after each shot let its ball expire, so three
    // shots leave one more known dealer and not three.
    const std::size_t ownDealers = applier.KnownDealerCount();
    for (int shot = 0; shot < 3; ++shot) {
        Dragon().ActivateMode(Mode::Fire, Ability::kFireball);
        Seconds(5);
    }
    EXPECT_EQ(damage, std::vector(3, 25 * 1.5f));
    EXPECT_EQ(applier.KnownDealerCount(), ownDealers + 1);
}

TEST_F(StaminaPlay, SprintingEmptiesTheBarAndWaitsForItToRecover) {
    Begin();
    const auto& flight = *Find<DragonFlightStamina>();
    Cruise(300);
    // The key stays down to the end. The bar runs out between 6.5 and 6.9 seconds, and sprinting
    // resumes by itself between 3.3 and 3.8 seconds after the second check, without a new press.
    Hold(Key::LeftShift);
    Seconds(6.5);
    EXPECT_TRUE(Dragon().IsSprinting());
    Seconds(0.4);
    EXPECT_TRUE(flight.IsExhausted());
    Seconds(3.3);
    EXPECT_FALSE(Dragon().IsSprinting());
    Seconds(0.5);
    EXPECT_TRUE(Dragon().IsSprinting());
}

TEST_F(StaminaPlay, ADiveEarnsABoostThatEndsCleanly) {
    Begin();
    auto& flight = *Find<DragonFlightStamina>();
    const float& fieldOfView = Find<OrbitCamera>()->lens.fieldOfView;
    const float normalView = fieldOfView;
    Cruise(400);
    // A dive of a tenth of a second is too short to earn anything; the second's wait rules out a
    // late reward.
    HoldFor(Key::C, 0.1);
    Seconds(1);
    EXPECT_EQ(flight.DiveBoostsEarned(), 0);

    HoldFor(Key::C, 2);
    Until([&] { return flight.IsBoosting(); }, 1, "the boost");
    EXPECT_EQ(flight.DiveBoostsEarned(), 1);
    // Given while the dive's boost runs, so that a boost surely covers the next second. Her speed
    // must then be near 21 x 2.2 = 46.2.
    flight.GiveBoost(0.5f, 3);
    Seconds(1);
    EXPECT_NEAR(Length(Dragon().Velocity()), 21 * 2.2f, 1);
    EXPECT_GT(fieldOfView, normalView + 20);

    // Switched off in mid-boost, the component must put back both speed and view. The comparison
    // is exact, so no rounding may remain.
    flight.SetEnabled(false);
    EXPECT_EQ(Dragon().speeds.fly, 21);
    EXPECT_EQ(fieldOfView, normalView);
}

TEST_F(TricksPlay, ALoopChainsIntoAStyleBoost) {
    Begin();
    Cruise(300);
    HoldFor(Key::Space, 2);
    Hold(Key::C);
    // The loop fills the meter to 60%. The roll must follow closely enough to chain as x2, which
    // fills the rest, starts the boost and empties the meter.
    Until("Loop  +60   Style 60%", 2);
    Press(Key::R);
    Until("Barrel roll x2!  STYLE BOOST!", 0.5);
    EXPECT_EQ(Find<FlightTricks>()->Meter(), 0);
    EXPECT_TRUE(Find<DragonFlightStamina>()->IsBoosting());
}

TEST_F(TricksPlay, LowPassesWaitOutTheirCooldownAndAThermalScoresOnce) {
    Begin();
    const auto& tricks = *Find<FlightTricks>();
    Cruise(4);
    Until("Low pass  +15", 2);
    // She is still flying low, yet the count stays at 1 for these 2.9 seconds. The next pass
    // scores 15 x 2 = 30, so the meter goes from 15% to 45%.
    Seconds(2.9);
    EXPECT_EQ(tricks.Tricks(), 1);
    Until("Low pass x2  +30   Style 45%", 1);

    // The answer stays true on every frame of the next second, but the ride adds its 30 once, for
    // 75%.
    FlightTricks::InThermalWanted().Connect([](bool& inThermal) { inThermal = true; });
    Seconds(1);
    EXPECT_TRUE(Shows("Thermal ride x3  +30   Style 75%"));
}

}  // namespace
}  // namespace vandrel
