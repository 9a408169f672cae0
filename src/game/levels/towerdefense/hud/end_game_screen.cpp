/*
 * Waits for the level to be completed or failed, then scores the health left in the home bases,
 * records a win, fills in the screen and puts the HUD into its game over state. The level's record
 * and its successor are looked up through the GameManager when needed. The ways out go through one
 * method that disconnects from the level before loading a scene.
 */
#include "game/levels/towerdefense/hud/end_game_screen.h"

#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "game/core/game_manager.h"
#include "game/core/loc.h"
#include "game/levels/towerdefense/hud/game_ui.h"

namespace vandrel::TowerDefense {
namespace {

constexpr float kTwoStarShare = 0.5f;

const LevelItem* CurrentLevel() {
    const GameManager* manager = GameManager::Instance();
    return manager ? manager->GetLevelForCurrentScene() : nullptr;
}

const LevelItem* NextLevel() {
    // Also proves that the GameManager exists, which the next line dereferences.
    if (!CurrentLevel()) return nullptr;
    const LevelList& levels = *GameManager::Instance()->levelList;
    // The last of 5 levels has index 4, so next is 5, which is not below the count, and the result
    // is null.
    const int next = levels.IndexOf(CurrentLevel()) + 1;
    return next < levels.Count() ? &levels[next] : nullptr;
}

int CalculateFinalScore(const LevelManager& level) {
    float maxHealth = 0;
    for (const PlayerHomeBase* base : level.homeBases) maxHealth += base->configuration.maxHealth;
    return EndGameScreen::CalculateScore(level.GetAllHomeBasesHealth(), maxHealth);
}

}  // namespace

int EndGameScreen::CalculateScore(float remainingHealth, float maxHealth) {
    // Keeps a level without bases, whose maximum adds up to 0, from dividing by zero.
    if (remainingHealth <= 0 || maxHealth <= 0) return 0;
    // With a maximum of 20, having 20 left gives three stars, 10 gives two and 1 gives one. The
    // full share is compared approximately because it is a float quotient.
    const float share = remainingHealth / maxHealth;
    return Approximately(share, 1) ? 3 : share >= kTwoStarShare ? 2 : 1;
}

void EndGameScreen::OnStart() {
    endGameCanvas->SetEnabled(false);
    ShowNextLevelButton(false);
    LevelManager& level = *Ref(LevelManager::Instance());
    level.levelCompleted.Connect(this, [this] { Open(true); });
    level.levelFailed.Connect(this, [this] { Open(false); });
}

void EndGameScreen::Open(bool won) {
    const LevelItem* record = CurrentLevel();
    const int score = CalculateFinalScore(*LevelManager::Instance());
    // A loss, or a scene that has no level record, is shown but not saved.
    if (won && record) GameManager::Instance()->CompleteLevel(record->id, score);

    endGameCanvas->SetEnabled(true);
    scorePanel->SetStars(score);
    const std::string name = ToUpper(record ? record->name : SpellOut(Scenes::Current()));
    endGameMessageText->text = Loc::T(Format(won ? levelCompleteText : levelFailedText, name));
    if (background) background->color = won ? winBackgroundColor : loseBackgroundColor;
    if (const AudioClipPtr& sound = won ? victorySound : defeatSound; sound && audioSource)
        audioSource->PlayOneShot(sound);
    ShowNextLevelButton(won && NextLevel());
    if (GameUI* ui = GameUI::Instance()) ui->GameOver();
}

void EndGameScreen::ShowNextLevelButton(bool shown) {
    if (nextLevelButton) nextLevelButton->Owner().SetActive(shown);
}

void EndGameScreen::RestartLevel() { Leave(Scenes::Current()); }

void EndGameScreen::GoToNextLevel() {
    if (const LevelItem* next = NextLevel()) Leave(next->sceneName);
}

void EndGameScreen::Leave(std::string_view scene) {
    if (LevelManager* level = LevelManager::Instance()) {
        // From here on a late result from the level can no longer open the screen while the scene
        // is being left.
        level->levelCompleted.Disconnect(this);
        level->levelFailed.Disconnect(this);
    }
    Scenes::Load(scene);
}

}  // namespace vandrel::TowerDefense
