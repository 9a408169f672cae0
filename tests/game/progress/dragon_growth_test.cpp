/*
 * Tests how dragons grow: ability levels bought with gems, unlocked abilities, experience levels
 * and shared upgrades. Nearly all of this state lives in preferences, so tests write the keys
 * directly to reach a situation and then ask the game code what follows from it. Buying from the
 * ability tree also needs a wallet, which exists only once the services are loaded. Several cases
 * store values beyond the limits to see that results stay within them.
 */
#include <climits>

#include "content/scenes/services.h"
#include "game/core/wallet.h"
#include "game/progress/ability_tree.h"
#include "game/progress/dragon_abilities.h"
#include "game/progress/dragon_levels.h"
#include "game/progress/object_upgrades.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using AbilityTree::Node;
using AbilityTreeTest = EngineTest;

TEST_F(AbilityTreeTest, SellsLevelsForGemsUpToTheLast) {
    EXPECT_FALSE(AbilityTree::Buy(Node::Homing)) << "There is no wallet";
    LoadScene("Menu", AddServices);
    Wallet::Pay(0, 49);
    EXPECT_TRUE(AbilityTree::Buy(Node::Homing));
    EXPECT_EQ(TakeEventIds().back(), "economy:spend:skill_homing:gems");
    // The first level cost 10 of the 49 gems, and the next one costs 40.
    EXPECT_FALSE(AbilityTree::Buy(Node::Homing)) << "39 gems are one short";

    // 39 + 1071 = 1110 gems; the remaining levels cost 110 together, so the loop ends with 1000
    // left because the node is full, not because the gems ran out.
    Wallet::Pay(0, 1071);
    while (AbilityTree::Buy(Node::Homing)) continue;
    EXPECT_EQ(Wallet::Gems(), 1000);
    EXPECT_FLOAT_EQ(AbilityTree::Bonus(Node::Homing), 2.05f);

    Preferences::SetInt("Tree_Dive", 9);
    // -1 means there is nothing left to buy. The stored 9 lies past the node's last level and is
    // not counted as it stands, or the total below would be above 7.
    EXPECT_EQ(AbilityTree::NextCost(Node::Dive), -1);
    EXPECT_EQ(AbilityTree::TotalLevels(), 7);
}

TEST(DragonAbilitiesTest, MultipliersCombineAbilitiesWithTheTree) {
    using namespace DragonAbilities;
    const auto multipliers = [] {
        return std::vector{
            ProjectileDamageMultiplier(), BreathDamageMultiplier(), DamageTakenMultiplier(), SprintDrainMultiplier(),
            StaminaRegenMultiplier(),     DiveMultiplier(),         HatcheryBonus()};
    };
    EXPECT_THAT(multipliers(), testing::Each(1));

    for (const Info& ability : kAll) EXPECT_TRUE(Unlock(ability.id));
    // A repeated unlock reports false, so callers can tell a new ability from one already owned.
    EXPECT_FALSE(Unlock(Id::WindRider));
    for (const auto& skill : AbilityTree::kAll) Preferences::SetInt(AbilityTree::Key(skill.node), skill.maxLevel);
    SetHatcheryStage(7);
    EXPECT_THAT(multipliers(), testing::Pointwise(testing::FloatEq(), {2.25f, 2.4f, 0.56f, 0.6f, 2.4f, 1.4f, 1.2f}));
    // The block overrides the factors gathered above: 2.4 becomes 0, not merely less.
    SetStaminaRegenBlocked(true);
    EXPECT_EQ(StaminaRegenMultiplier(), 0);
}

TEST(DragonAbilitiesTest, IceBreathNeedsTheSixthChapterOrTheFrostWyrm) {
    using namespace DragonAbilities;
    SetIceBreath(true);
    Preferences::SetInt("Story_Chapter", 5);
    // Ice breath is switched on, but the wish alone has no effect before chapter six.
    EXPECT_EQ(BreathTint(), std::nullopt);

    Unlock(Id::BlueFlame);
    Preferences::SetInt("Story_Chapter", 6);
    // Both factors apply together: 1.3 * 0.85 = 1.105.
    EXPECT_FLOAT_EQ(BreathDamageMultiplier(), 1.3f * 0.85f);
    EXPECT_EQ(BreathTint(), (Color{0.6f, 0.9f, 1}));

    Preferences::SetInt("Story_Chapter", 0);
    EXPECT_FALSE(IceBreath());
    // The chapter is back at 0, so this flag alone must be enough.
    Preferences::SetFlag("OW_Boss2Defeated", true);
    EXPECT_TRUE(IceBreath());
}

TEST(DragonLevelsTest, FollowsTheCurve) {
    // Level 1 takes 100 XP and each further level 60 more: 100, 160, 220, up to 1180 for level 19.
    // Those 19 steps add up to 12,160, where level 20 begins and progress reads as empty.
    const struct {
        int xp, level;
        DragonLevels::LevelProgress progress;
    } cases[] = {{99, 1, {99, 100}}, {100, 2, {0, 160}}, {12'159, 19, {1179, 1180}}, {12'160, 20}, {INT_MAX, 20}};
    for (const auto& [xp, level, progress] : cases) {
        Preferences::SetInt("DragonXP_3", xp);
        EXPECT_EQ(DragonLevels::Level(3), level) << xp;
        EXPECT_EQ(DragonLevels::Progress(3), progress) << xp;
    }
    // The last case left INT_MAX stored, so this is level 20: 19 steps of 0.02 for stats and 0.01
    // for scale.
    EXPECT_FLOAT_EQ(DragonLevels::StatBonus(3), 1.38f);
    EXPECT_FLOAT_EQ(DragonLevels::ScaleBonus(3), 1.19f);
}

TEST(DragonLevelsTest, GainsGoToTheSelectedDragonAndAreAnnouncedOnce) {
    std::vector<int> announced;
    DragonLevels::LeveledUp().Connect([&](int level) { announced.push_back(level); });
    Preferences::SetInt("Dragons", -1);
    // An invalid selection of -1 credits dragon 0, and the negative gain is ignored. Levels 1 to 3
    // take 480 XP, so 500 jumps to level 4 with one announcement.
    for (const int gain : {500, 1, -5}) DragonLevels::AddXp(gain);
    Preferences::SetInt("Dragons", 2);
    // The second gain would overflow; the total stays at INT_MAX and no further level is
    // announced.
    for (const int gain : {INT_MAX, INT_MAX}) DragonLevels::AddXp(gain);

    EXPECT_EQ(DragonLevels::Xp(0), 501);
    EXPECT_EQ(DragonLevels::Xp(2), INT_MAX);
    EXPECT_THAT(announced, testing::ElementsAre(4, 20));
}

TEST(ObjectUpgradesTest, PricesAndStatsRiseWithTheSharedLevel) {
    const ObjectUpgrades dragon{.name = "Ashka", .baseUpgradePrice = 1000};
    // Each price is 1.6 times the last before rounding to hundreds: 1000, 1600, 2560, 4096,
    // 6553.6. The object can be const because its level is kept in preferences.
    for (const int price : {1000, 1600, 2600, 4100, 6600}) {
        EXPECT_EQ(dragon.UpgradePrice(), price);
        EXPECT_TRUE(dragon.OnUpgrade());
    }
    EXPECT_FALSE(dragon.OnUpgrade());

    Preferences::SetInt("Upgrade_Ashka_Level", 9);
    // Shares Ashka's stored level through the save key, although its own name differs.
    const ObjectUpgrades twin{.name = "Twin", .saveKey = "Ashka"};
    EXPECT_EQ(twin.Health(), 125);
    EXPECT_FLOAT_EQ(twin.FlightSpeedMultiplier(), 1.2f);
}

}  // namespace
}  // namespace vandrel
