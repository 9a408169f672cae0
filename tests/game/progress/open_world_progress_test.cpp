/*
 * Tests the achievements and dragon skins earned in the open world. Both are worked out from
 * preferences that other systems write, so the tests set those keys or call the systems that do.
 * Achievements run in a started game because claiming pays into the wallet and the pass; skins
 * need only the engine, with a renderer to show the tint.
 */
#include "game/progress/open_world_progress.h"

#include "engine/render/renderers.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_abilities.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/story_data.h"
#include "support/fixtures.h"

namespace vandrel::OpenWorldProgress {
namespace {

using testing::ElementsAre;
using OpenWorldProgressPlay = PlayTest;
using SkinsTest = EngineTest;

void FindEggs(int count) {
    for (int i = 0; i < count; ++i) Preferences::SetFlag("OW_Egg_" + std::to_string(i), true);
}

std::vector<std::string> Unlocked() {
    std::vector<std::string> skins;
    // Keeps the order of SkinNames, which the expected lists rely on.
    std::ranges::copy_if(SkinNames(), std::back_inserter(skins), SkinUnlocked);
    return skins;
}

TEST_F(OpenWorldProgressPlay, FinishedAchievementsPayOnceInTableOrder) {
    Start();
    Start("OpenWorld");
    FindEggs(9);
    // Neither key counts as a tenth egg: a 2 is not a set flag, and index 30 lies outside the
    // thirty eggs 0 to 29.
    Preferences::SetInt("OW_Egg_9", 2);
    Preferences::SetInt("OW_Egg_30", 1);
    EXPECT_EQ(Claimable(), 0);
    FindEggs(10);
    Preferences::SetInt("ArenaMode_Best", 3000);
    DragonAbilities::SetHatcheryStage(4);
    EXPECT_EQ(Claimable(), 3);

    // Starting the game may already have paid something, so only the differences are compared.
    const int gems = Wallet::Gems();
    const int xp = DragonPass::Xp();
    EXPECT_THAT(ClaimNew(), ElementsAre(&All()[1], &All()[9], &All()[10]));
    EXPECT_THAT(ClaimNew(), testing::IsEmpty());
    EXPECT_EQ(Wallet::Gems() - gems, 20 + 50 + 40);
    // Each achievement gives 150 XP, which the pass raises by half to 225.
    EXPECT_EQ(DragonPass::Xp() - xp, 3 * 225);
    EXPECT_THAT(TakeEventIds(), testing::Contains("achievement:claim:egg10"));
}

TEST_F(SkinsTest, EachUnlocksByItsOwnRule) {
    EXPECT_THAT(Unlocked(), ElementsAre("Natural", "Starfire", "Abyss"));
    FindEggs(30);
    StoryData::RecordEnding("fury");
    // The flags for Dawn and Sunfire open nothing, so both are missing from the list below.
    for (const char* flag : {"Skin_Royal", "Skin_Moonlit", "Skin_Dawn", "Skin_Sunfire"})
        Preferences::SetFlag(flag, true);
    EXPECT_THAT(Unlocked(), ElementsAre("Natural", "Ember", "Royal", "Moonlit", "Cinder", "Starfire", "Abyss"));
}

TEST_F(SkinsTest, OnlyAnUnlockedSkinIsWorn) {
    Object& dragon = Object::Create("Dragon");
    // ApplySkin must reach renderers on inactive children too.
    dragon.CreateChild("Body").SetActive(false);
    const auto& body = dragon.Child(0).Add<SkinnedMeshRenderer>();
    SetEquippedSkin("Abyss");
    // Gold is locked, so Abyss stays equipped.
    SetEquippedSkin("Gold");
    ApplySkin(dragon);
    EXPECT_EQ(body.tint, SkinColor("Abyss"));

    for (const char* stored : {"", "99", "Cinder"}) {
        Preferences::SetString("DragonSkin", stored);
        ApplySkin(dragon);
        EXPECT_FALSE(body.tint) << stored;
    }
    StoryData::RecordEnding("fury");
    // Cinder is still stored from the loop; the ending unlocks it without equipping it again.
    EXPECT_EQ(EquippedSkin(), "Cinder");
    // A number stored where a name belongs falls back to the natural skin.
    Preferences::SetInt("DragonSkin", 99);
    EXPECT_EQ(EquippedSkin(), "Natural");
}

}  // namespace
}  // namespace vandrel::OpenWorldProgress
