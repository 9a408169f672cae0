/*
 * Checks small scene scripts one at a time, each on objects made on the spot. Saved preferences
 * are set before the script's first frame, and the frames that follow let it act. The checks then
 * read what a player would notice: which objects are active, where they stand and what the wallet
 * holds.
 */
#include "game/levels/scene_scripts.h"

#include "content/scenes/services.h"
#include "engine/physics/collider.h"
#include "game/core/wallet.h"
#include "game/ui/weapon_enable.h"
#include "support/fixtures.h"
#include "toolkit/creature/creature_kit.h"

namespace vandrel {
namespace {

using SceneScriptsTest = EngineTest;

std::vector<Ref<Object>> ThreeObjects() { return {Object::Create("0"), Object::Create("1"), Object::Create("2")}; }

TEST_F(SceneScriptsTest, ARareDragonCyclesThroughTheFirstTwoAttacks) {
    Preferences::SetInt("Royality", 1);
    auto& weapons = Object::Create("Weapons").Add<WeaponEnable>();
    const auto buttons = weapons.weaponsButtons = ThreeObjects();
    for (Object* button : {buttons[1].Get(), buttons[2].Get()}) button->SetActive(false);
    Frames();
    // The first call moves from button 0 to 1, the second back to 0. A cycle through all three
    // would end on button 2.
    weapons.ShowNextObject();
    weapons.ShowNextObject();
    EXPECT_TRUE(buttons[0]->IsActive() && !buttons[1]->IsActive() && !buttons[2]->IsActive());
}

TEST_F(SceneScriptsTest, OnlyTheSelectedPlayerIsShown) {
    Preferences::SetInt("SelectedPlayer", 2);
    const auto players = Object::Create("Spawn").Add<SpawnPlayer>().player = ThreeObjects();
    Frames();
    EXPECT_TRUE(!players[0]->IsActive() && !players[1]->IsActive() && players[2]->IsActive());
}

TEST_F(SceneScriptsTest, TheSplashAppearsWhereACreatureEnters) {
    Object& pond = Object::Create("Pond");
    auto& water = pond.Add<BoxCollider>();
    water.isTrigger = true;
    water.size = {50, 2, 50};
    Object& splash = Object::Create("Splash");
    splash.SetActive(false);
    pond.Add<WaterSplash>().SplashPar = splash;
    Object& diver = Object::CreateTemplate("Diver");
    AddCreature(diver, Side::Friend);
    // The pond's box is 2 high, so a clone released at 6 starts above it and has to fall in. It
    // enters at x 12, away from the middle, which shows that the splash was moved to it.
    diver.Clone({12, 6, 0}, {});
    Until([&] { return splash.IsActive(); }, 2);
    EXPECT_FLOAT_EQ(splash.Position().x, 12);
}

TEST_F(SceneScriptsTest, TheWelcomeGiftsCoinsFollowItsGems) {
    LoadScene("Gift", AddServices);
    const int coins = Wallet::Coins();
    const int gems = Wallet::Gems();
    Object::Create("Gift").Add<WelcomeBackRewards>();
    Frames();
    // Coins are tied to gems, whatever the amount: 5 gems bring 10 coins, and 7 bring 4 * 2 + 10 =
    // 18.
    EXPECT_EQ(Wallet::Coins() - coins, 4 * (Wallet::Gems() - gems - 5) + 10);
}

TEST_F(SceneScriptsTest, TheSpawnerReplacesItsEnemyOutOfSightUntilItIsDisabled) {
    auto& spawner = Object::Create("Spawner").Add<EnemySpawner>();
    spawner.mainCamera = Object::Create("Camera");
    spawner.spawnRadius = 20;
    spawner.enemyTemplate = Object::CreateTemplate("Enemy");
    spawner.enemyTemplate->Add<Enemy>();
    for (int round = 0; round < 10; ++round) {
        Frames(2);
        ASSERT_EQ(FindAll<Enemy>().size(), 1u);
        EXPECT_GT(std::abs(Find<Enemy>()->Position().x), 10);
        // In the last round the spawner is disabled before its enemy is destroyed, so no
        // replacement may follow. In earlier rounds it stays on and must supply exactly one.
        spawner.SetEnabled(round < 9);
        Find<Enemy>()->Owner().Destroy();
    }
    Frames(2);
    EXPECT_EQ(Find<Enemy>(), nullptr);
}

}  // namespace
}  // namespace vandrel
