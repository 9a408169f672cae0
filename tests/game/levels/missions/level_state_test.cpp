/*
 * Plays a bare level to check how winning, losing and the countdown meet, and what hard mode and
 * the end screen then pay. Load builds the scene and wires the monitor's two events to the level's
 * Win and Lose, while the level's own signals append to results in the order they fire. The level,
 * monitor and checkpoint references are empty until Load has run, and a replay calls it again for
 * a fresh scene.
 */
#include "game/core/game_manager.h"
#include "game/core/wallet.h"
#include "game/levels/missions/hard_mode.h"
#include "game/levels/missions/level_manager_new.h"
#include "game/levels/missions/mission_director.h"
#include "game/levels/missions/my_end_game_screen.h"
#include "game/progress/hard_mode_progress.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

/// A level with one checkpoint and three seconds, and neither a player nor a HUD.
class LevelStateTest : public EngineTest {
protected:
    void Load() {
        LoadScene("Level12", [this] {
            Object& root = Object::Create("Level");
            level = root.Add<LevelManagerNew>();
            level->levelCompleted.Connect([this] { results += "win "; });
            level->levelFailed.Connect([this] { results += "loss "; });
            monitor = root.Add<ThingMonitor>();
            monitor->levelTime = 3;
            for (auto* label : {&monitor->CheckpointsText, &monitor->StarsText, &monitor->TimeText})
                *label = root.Add<RichLabel>();
            monitor->AllDead.Wire(level.Get(), &LevelManagerNew::Win);
            monitor->timeCompleted.Wire(level.Get(), &LevelManagerNew::Lose);
            checkpoint = root.CreateChild("Checkpoint");
            // Sharing the monitor's set is what makes this object count as a checkpoint.
            // Deactivating it leaves none, which leads to AllDead and a win.
            checkpoint->Add<Thing>().runtimeSet = monitor->Set;
            root.Add<HardMode>().parSeconds = 1;
        });
    }

    Ref<LevelManagerNew> level;
    Ref<ThingMonitor> monitor;
    Ref<Object> checkpoint;
    std::string results;
};

TEST_F(LevelStateTest, TheCountdownHoldsWhilePausedAndNeverShowsLessThanNothing) {
    Load();
    monitor->levelTime = 100;
    Seconds(1.5);
    monitor->Pause();
    Seconds(3);
    // 100 less 1.5 is 98.5, shown as 99 seconds. The three paused seconds take nothing off.
    EXPECT_EQ(monitor->TimeText->text, "1m 39s ");

    // Pause is a toggle, so this second call lets the countdown run again.
    monitor->Pause();
    monitor->levelTime = 1;
    Seconds(1);
    EXPECT_EQ(monitor->TimeText->text, "0m 0s ");
    // The time has run out by now, so neither the last checkpoint nor a direct Win may add to the
    // loss.
    checkpoint->SetActive(false);
    level->Win();
    level->DecrementNumberOfEnemies();
    Frames(2);
    EXPECT_EQ(results, "loss ");
}

TEST_F(LevelStateTest, TheLastCheckpointWinsEvenWhenTheFinalTickSeesItFirst) {
    Load();
    // The time still reaches zero while the monitor is disabled. Once enabled, it finds no
    // checkpoints and no time left at the same moment, and only the win may be reported.
    monitor->SetEnabled(false);
    checkpoint->SetActive(false);
    Seconds(3.5);
    ASSERT_EQ(monitor->TimeText->text, "0m 0s ");
    monitor->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(results, "win ");
}

TEST_F(LevelStateTest, HardModeKeepsTimeWithoutALineAndMarksOnlyWhatItPaid) {
    HardModeProgress::SetEnabled(true);
    const auto winAfter = [this](double seconds) {
        Load();
        Seconds(seconds);
        level->Win();
    };
    winAfter(0.5);
    EXPECT_FALSE(HardModeProgress::IsCleared("Level12")) << "there is no wallet to pay into";

    CreatePersistent<GameManager>("Game Manager");
    const int gems = Wallet::Gems();
    // Par is one second, so 1.5 pays nothing. Of the two wins at 0.5 only the first pays the 40
    // gems.
    winAfter(1.5);
    EXPECT_EQ(Wallet::Gems(), gems);
    winAfter(0.5);
    winAfter(0.5);
    EXPECT_EQ(Wallet::Gems(), gems + 40);
}

TEST_F(LevelStateTest, WithoutAMissionOrARecordTheStarsLeftDecideAndNothingIsPaid) {
    CreatePersistent<GameManager>("Game Manager");
    Load();
    MissionDirector::Boot();
    Object& root = Object::Create("End");
    auto& screen = root.Add<MyEndGameScreen>();
    screen.EndGameScreen = root;
    screen.scorePanel = root.Add<ScorePanel>();
    screen.endGameMessageText = root.Add<RichLabel>();
    Frames(6);
    EXPECT_EQ(MissionDirector::Active(), nullptr);

    EXPECT_EQ(screen.CalculateFinalScore(), 3);
    // The score falls with the stars still in the set: none left gives three, five left give zero.
    for (int i = 0; i < 5; ++i) screen.StarSet->Add(root.Add<Star>());
    EXPECT_EQ(screen.CalculateFinalScore(), 0);

    const int coins = Wallet::Coins();
    level->Lose();
    screen.GiveReward();
    root.Add<Complet_Level>().LevelComplete(3);
    EXPECT_EQ(screen.endGameMessageText->text, "LEVEL12 FAILED!");
    EXPECT_EQ(Wallet::Coins(), coins);
}

}  // namespace
}  // namespace vandrel
