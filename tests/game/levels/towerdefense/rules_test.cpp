/*
 * Checks the tower defence rules for damage, tower placement, the end of a level, its score and
 * the choice of path. AddLevel and AddEndScreen build the least that a level and its end screen
 * need. The test then steps frames so that they start, and drives the level by hurting bases and
 * calling BuildingCompleted. The level's state decides the message, the next button and what the
 * game manager saves.
 */
#include "game/core/game_manager.h"
#include "game/levels/towerdefense/flow/level_manager.h"
#include "game/levels/towerdefense/hud/end_game_screen.h"
#include "game/levels/towerdefense/hud/read_outs.h"
#include "support/fixtures.h"

namespace vandrel::TowerDefense {
namespace {

using TowerRulesTest = EngineTest;

/// A level without waves, and so won as soon as it starts.
LevelManager& AddLevel(int bases) {
    Object& object = Object::Create("Level");
    object.Add<WaveManager>();
    return object.AddWith<LevelManager>([&](LevelManager& level) {
        for (int i = 0; i < bases; ++i) {
            // Each base has 10 health, so the damage in the tests reads directly as tenths.
            level.homeBases.push_back(object.CreateChild("Base").AddWith<PlayerHomeBase>(
                [](auto& base) { base.configuration.SetMaxHealth(10); }));
        }
    });
}

TEST_F(TowerRulesTest, OnlyOpponentsHurtAndADeathEndsInRemoval) {
    const auto own = std::make_shared<SimpleAlignment>();
    SimpleAlignment foe;
    foe.opponents = {own};
    auto& victim = Object::Create("Victim").Add<DamageableBehaviour>();
    victim.configuration.alignment = {own};
    std::string news;
    victim.configuration.damaged.Connect([&](auto&) { news += "damaged "; });
    victim.died.Connect([&](auto&) { news += "died "; });
    victim.removed.Connect([&](auto&) { news += "removed "; });
    victim.hit.Connect([&](auto&) { news += "hit "; });
    for (const SimpleAlignment* side : {own.get(), &foe, &foe}) victim.TakeDamage(5, {}, side);
    // Hit is sent on each call, after any damage has been dealt. The first call comes from its own
    // side and only hits, the second damages, kills and removes, and the third finds it already
    // dead.
    EXPECT_EQ(news, "hit damaged died removed hit hit ");
}

TEST_F(TowerRulesTest, AGridHoldsFootprintsThatNeitherOverlapNorStickOut) {
    using enum TowerFitStatus;
    auto& grid = Object::Create("Grid").AddWith<TowerPlacementGrid>([](auto& added) { added.dimensions = {4, 4}; });
    EXPECT_EQ(grid.Snap({2.6f, 0, 1.4f}, {1, 1}), Vec3(2.5f, 0, 1.5f));
    // Half the footprint is taken off first, leaving 2.5 and 3.5, and both round to the even
    // neighbour, 2 and 4. The result is not limited to the grid, where 3 is the last cell.
    EXPECT_EQ(grid.WorldToGrid({3, 0, 4}, {1, 1}), IntVector2(2, 4));
    EXPECT_EQ(grid.Fits({3, 0}, {2, 2}), OutOfBounds);
    // Occupy refuses by throwing, so callers should ask Fits first. Here the footprint would need
    // columns 3 and 4 of a grid that ends at 3.
    EXPECT_THROW(grid.Occupy({3, 0}, {2, 2}), std::out_of_range);
    grid.Occupy({1, 1}, {2, 2});
    EXPECT_EQ(grid.Fits({2, 2}, {1, 1}), Overlaps);
    EXPECT_EQ(grid.Fits({3, 3}, {1, 1}), Fits);
    grid.Clear({1, 1}, {2, 2});
    EXPECT_EQ(grid.Fits({2, 2}, {2, 2}), Fits);
}

TEST_F(TowerRulesTest, EveryBaseCountsAndALossIsFinal) {
    LevelManager& level = AddLevel(2);
    auto& readOut = Object::Create("Health").Add<PlayerBaseHealth>();
    readOut.display = readOut.Owner().Add<PlainLabel>();
    Frames();
    // One enemy is counted before the building phase ends. Without it the level would be won at
    // once, as it has no waves.
    level.IncrementNumberOfEnemies();
    level.BuildingCompleted();
    level.homeBases[1]->Kill();
    // The read-out adds up both bases, so 20 falls to 10 when one dies, and the level goes on.
    EXPECT_EQ(readOut.display->text, "10");
    EXPECT_EQ(level.State(), LevelState::AllEnemiesSpawned);
    level.homeBases[0]->Kill();
    // No enemies are left now, which would otherwise be a win, but the loss has to stand.
    level.DecrementNumberOfEnemies();
    level.BuildingCompleted();
    EXPECT_EQ(level.State(), LevelState::Lose);
}

EndGameScreen& AddEndScreen() {
    auto& screen = Canvas::Create("End", {100, 100}).Owner().Add<EndGameScreen>();
    screen.endGameCanvas = screen.Owner().Get<Canvas>();
    screen.endGameMessageText = screen.Owner().Add<PlainLabel>();
    screen.scorePanel = screen.Owner().Add<ScorePanel>();
    screen.nextLevelButton = UiRect::Create("Next", &screen.Owner()).Owner().Add<Button>();
    return screen;
}

TEST_F(TowerRulesTest, OnlyAWinIsSaved) {
    auto& manager = CreatePersistent<GameManager>("Game Manager");
    manager.levelList =
        std::make_shared<LevelList>(std::vector<LevelItem>{{"1", "Isle", "", "Isle"}, {"2", "Next", "", "Next"}});
    // The loss is played first, so a completed level found after it could not be left over from
    // the win.
    for (const bool wins : {false, true}) {
        LoadScene("Isle");
        LevelManager& level = AddLevel(1);
        EndGameScreen& screen = AddEndScreen();
        Frames();
        // Half a point leaves 9.5 of 10, or 95 percent, which is worth the two stars checked at
        // the end. Ten points destroy the only base, and the level is lost before building is
        // completed.
        level.homeBases[0]->TakeDamage(wins ? 0.5f : 10, {}, nullptr);
        level.BuildingCompleted();
        EXPECT_EQ(screen.endGameMessageText->text, wins ? "ISLE COMPLETE!" : "ISLE FAILED!");
        EXPECT_EQ(screen.nextLevelButton->Owner().IsActive(), wins);
        EXPECT_EQ(manager.IsLevelCompleted("1"), wins);
    }
    EXPECT_EQ(manager.GetStarsForLevel("1"), 2);
}

TEST_F(TowerRulesTest, ALevelWithoutARecordIsNamedAfterItsScene) {
    LoadScene("RaidIsland");
    LevelManager& level = AddLevel(1);
    const EndGameScreen& screen = AddEndScreen();
    Frames();
    level.homeBases[0]->Kill();
    // With no record to give a title, the scene name is split at its capitals and put in upper
    // case.
    EXPECT_EQ(screen.endGameMessageText->text, "RAID ISLAND FAILED!");
}

TEST(TowerScore, StarsFollowTheBasesHealth) {
    for (const auto& [health, stars] : {std::pair(100, 3), {95, 2}, {50, 2}, {49, 1}, {0, 0}}) {
        EXPECT_EQ(EndGameScreen::CalculateScore(health, 100), stars) << health;
    }
    // A level without any base health scores zero, so the share must not be worked out by dividing
    // by zero.
    EXPECT_EQ(EndGameScreen::CalculateScore(0, 0), 0);
}

TEST_F(TowerRulesTest, AFixedSelectorTakesTurnsFromItsSecondNode) {
    auto& selector = Object::Create("Fork").Add<FixedNodeSelector>();
    for (const char* name : {"A", "B", "C"}) selector.linkedNodes.push_back(Object::Create(name).Add<Node>());
    std::string order;
    for (int i = 0; i < 4; ++i) order += selector.GetNextNode()->Name();
    // The selector moves on before it answers, so the first node comes up only after the last one
    // has wrapped round.
    EXPECT_EQ(order, "BCAB");
}

}  // namespace

}  // namespace vandrel::TowerDefense
