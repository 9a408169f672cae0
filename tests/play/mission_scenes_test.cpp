/*
 * Starts the scene of each mission in the catalogue and checks what it holds, then compares the
 * chapters by their data alone, without starting a scene. The first test walks the ids from 1: it
 * stores the level number, starts the scene, runs the shared scene check and lets six frames pass
 * before it asks the director for anything. Sets kept across that loop catch a scene name or a
 * first checkpoint that comes up twice.
 */
#include "content/catalogues/missions.h"
#include "content/scenes/missions/chapters.h"
#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/physics/physics.h"
#include "game/core/enemies.h"
#include "game/core/game_manager.h"
#include "game/dragon/creature_space.h"
#include "game/levels/missions/complete_level_reward.h"
#include "game/levels/missions/hard_mode.h"
#include "game/levels/missions/level_manager_new.h"
#include "game/levels/missions/mission_director.h"
#include "game/levels/missions/my_end_game_screen.h"
#include "game/levels/scene_scripts.h"
#include "game/ui/rewarded_ad_offer.h"
#include "support/fixtures.h"
#include "toolkit/creature/player_trigger.h"

namespace vandrel {
namespace {

using Kind = MissionRules::Kind;

class MissionScenes : public PlayTest {
protected:
    /// The land below a point.
    static std::optional<Hit> GroundBelow(Vec3 point) {
        // Cast from 2 m above the point, so that a point on the land or just under it still finds
        // the surface. The result is empty if no scenery lies within reach, so callers assert it
        // before they read it.
        return Physics::Raycast({point + kUp * 2.0f, kDown}, 400, kScenery);
    }

    // A failed ASSERT leaves only this method; the test that called it goes on with its own later
    // checks.
    void CheckScene(const MissionEntry& entry) {
        ThingMonitor* monitor = Find<ThingMonitor>();
        ASSERT_NE(monitor, nullptr);
        ASSERT_FALSE(monitor->Broken());
        EXPECT_NE(Find<LevelManagerNew>(), nullptr);
        EXPECT_NE(Find<HardMode>(), nullptr);
        EXPECT_NE(Find<MyEndGameScreen>(Inactive::Include), nullptr);
        EXPECT_NE(Find<CompleteLevelReward>(Inactive::Include), nullptr);
        for (const RewardVideoButton* video : FindAll<RewardVideoButton>(Inactive::Include))
            EXPECT_EQ(video->rewardCoins, 0) << "the doubled claim is the video's whole reward";
        // The search takes in inactive objects, so neither of these two may be there even switched
        // off.
        EXPECT_EQ(Find<WelcomeBackRewards>(Inactive::Include), nullptr);
        EXPECT_EQ(Find<EnemySpawner>(Inactive::Include), nullptr);

        // The icon is found by its place, as the sibling just before the number. At index 0 there
        // would be no such sibling to read.
        const Object& stars = monitor->StarsText->Owner();
        ASSERT_GT(stars.SiblingIndex(), 0);
        EXPECT_NE(stars.Parent()->Child(stars.SiblingIndex() - 1).Get<Image>(), nullptr) << "the star icon";

        const std::vector<Thing*> checkpoints = monitor->Owner().GetAllBelow<Thing>();
        EXPECT_GE(checkpoints.size(), 4u);
        for (const Thing* checkpoint : checkpoints) {
            EXPECT_NE(checkpoint->Owner().Get<PlayerTrigger>(), nullptr) << checkpoint->Name();
            const auto ground = GroundBelow(checkpoint->Position());
            ASSERT_TRUE(ground) << checkpoint->Name();
            // Counted from the land below, not from zero: a checkpoint at y 30 over land at y 20
            // is 10 m up. In a storm that passes, while exactly 14 m would fail.
            const float height = checkpoint->Position().y - ground->point.y;
            // The rain's fire reaches 14 m up.
            const float ceiling = entry.kind == Kind::Canyon  ? MissionRules::CanyonCeiling(entry.chapter)
                                  : entry.kind == Kind::Storm ? 14
                                                              : kInfinity;
            EXPECT_LT(height, ceiling) << checkpoint->Name();
        }
        if (entry.kind == Kind::Boss) {
            const auto ground = GroundBelow(checkpoints.back()->Position());
            ASSERT_TRUE(ground);
            EXPECT_GT(ground->point.y, ChapterOf(entry.chapter).light.sea.level) << "the guardian stands in the sea";
        }

        const auto enemies = monitor->Owner().GetAllBelow<Creature>(Inactive::Include);
        EXPECT_TRUE(std::ranges::any_of(enemies, [](const Creature* creature) { return IsEnemy(*creature); }));
        // Searched over the whole scene, while the list above holds just what lies below the
        // monitor. The first enemy found here is taken for the model, which must be inactive and
        // outside that list.
        const auto all = FindAll<Creature>(Inactive::Include);
        const auto model = std::ranges::find_if(all, [](const Creature* creature) { return IsEnemy(*creature); });
        ASSERT_NE(model, all.end());
        EXPECT_FALSE((*model)->Owner().IsActive()) << "the model enemy takes part";
        EXPECT_EQ(std::ranges::count(enemies, *model), 0) << "the chapter's strength would be counted twice";
    }
};

TEST_F(MissionScenes, EveryMissionHasItsOwnSceneWithAFullCourse) {
    const auto catalogue = MissionCatalogue();
    ASSERT_EQ(catalogue->Count(), MissionRules::kMissionCount);
    std::set<std::string> scenes;
    std::set<std::pair<int, int>> starts;
    for (int id = 1; id <= MissionRules::kMissionCount; ++id) {
        const MissionEntry entry = MissionOf(id);
        // Ids count from 1, places in the catalogue from 0. The names run in tens: id 10 is 1-10
        // and id 11 is 2-1.
        const LevelItem& item = (*catalogue)[id - 1];
        SCOPED_TRACE(item.sceneName);
        EXPECT_EQ(item.id, std::to_string(id));
        EXPECT_EQ(item.name, Format("{0}-{1}", (id - 1) / 10 + 1, (id - 1) % 10 + 1));
        EXPECT_FALSE(item.description.empty());
        EXPECT_TRUE(scenes.insert(item.sceneName).second);

        Preferences::SetInt(kLevelNumberKey, id - 1);
        Start(item.sceneName);
        // Read before the six frames run, so that the comparison after them shows whether the
        // start of the mission changed the model itself.
        const Creature* model = FindObject("Enemy Template", Inactive::Include)->Get<Creature>();
        const float modelHealth = model->health.max;
        CheckScene(entry);
        Frames(6);
        ASSERT_NE(MissionDirector::Active(), nullptr);
        EXPECT_EQ(MissionDirector::Active()->MissionKind(), entry.kind);
        EXPECT_EQ(model->health.max, modelHealth) << "the model was strengthened";
        // Rounded to whole units and without the height, so that starts which nearly coincide
        // count as repeats: x 10.2 and x 9.8 both give 10.
        const Vec3 first = MissionDirector::Active()->Route().front()->Position();
        EXPECT_TRUE(starts.insert({RoundToInt(first.x), RoundToInt(first.z)}).second) << "the same route again";
    }
}

// Sets drop duplicates, so seven entries mean seven different values; for the lands it is the
// biome function that is compared. The last loop sets each mission against the one ten ids before
// it: where that has 5 checkpoints this needs at least 6, and where that has 11 this needs 11 as
// well.
TEST_F(MissionScenes, EachChapterHasItsOwnLandAndLightAndLongerRoutes) {
    std::set<const Biome& (*)()> lands;
    std::set<std::tuple<float, float, float>> suns, fogs;
    for (int chapter = 1; chapter <= 7; ++chapter) {
        const Chapter& look = ChapterOf(chapter);
        lands.insert(look.biome);
        suns.insert({look.light.sun.r, look.light.sun.g, look.light.sun.b});
        fogs.insert({look.light.fog.r, look.light.fog.g, look.light.fog.b});
    }
    EXPECT_EQ(lands.size(), 7u);
    EXPECT_EQ(suns.size(), 7u);
    EXPECT_EQ(fogs.size(), 7u);
    // Until the longest routes.
    for (int id = 11; id <= MissionRules::kMissionCount; ++id)
        EXPECT_GE(MissionOf(id).checkpoints, std::min(MissionOf(id - 10).checkpoints + 1, 11)) << id;
}

}  // namespace
}  // namespace vandrel
