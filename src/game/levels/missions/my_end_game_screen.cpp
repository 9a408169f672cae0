/*
 * Shows the result of a level and records it. The two signals of LevelManagerNew lead to Victory
 * or Defeat, which both go through OpenEndGameScreen to settle the stars, report them and show the
 * panel, and then add sound, color and the button for the next level. The three ways out
 * unsubscribe before they load a scene. Complet_Level is a separate path that saves stars and pays
 * coins without the screen.
 */
#include "game/levels/missions/my_end_game_screen.h"

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/math/strings.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/levels/missions/level_manager_new.h"
#include "game/levels/missions/mission_director.h"
#include "toolkit/touch/touch_control.h"

namespace vandrel {
namespace {

using MissionRules::kMaxStars;

constexpr int kCoinsPerStar = 10;

const LevelItem* LevelOfScene() {
    const GameManager* manager = GameManager::Instance();
    return manager ? manager->GetLevelForCurrentScene() : nullptr;
}

/// The position of the level after the one last chosen, if the catalogue has one.
std::optional<int> NextLevel() {
    const GameManager* manager = GameManager::Instance();
    // The value serves as an index unchanged: in a list of 62 levels, 61 is the last one accepted.
    const int position = GameManager::GetLevelForCurrentId();
    return manager && position >= 0 && position < manager->levelList->Count() ? std::optional(position) : std::nullopt;
}

std::string ResultLine(const std::string& text, bool isWin) {
    const LevelItem* level = LevelOfScene();
    const auto [chapter, mission] = GameEvents::CurrentLevel();
    // Without a catalogue entry or a chapter, the caller's text is filled with the level's or
    // scene's name in capitals.
    if (!level || chapter == 0) return Format(text, ToUpper(level ? level->name : Scenes::Current()));
    return Loc::T(Format("CHAPTER {0} · MISSION {1} {2}", chapter, mission, isWin ? "COMPLETE!" : "FAILED!"));
}

void ReportResult(bool isWin, int stars) {
    const auto [chapter, mission] = GameEvents::CurrentLevel();
    // Levels without a chapter are not reported.
    if (chapter == 0) return;
    if (isWin) return GameEvents::LevelComplete(chapter, mission, stars);
    GameEvents::Progression(GameEvents::ProgressionStatus::Fail, chapter, mission);
}

}  // namespace

void MyEndGameScreen::OnStart() {
    OfferNextLevel(false);
    if (LevelManagerNew* level = LevelManagerNew::Instance()) {
        level->levelCompleted.Connect(this, &MyEndGameScreen::Victory);
        level->levelFailed.Connect(this, &MyEndGameScreen::Defeat);
    }
}

// Keeps a late result from opening this screen while another scene loads.
void MyEndGameScreen::SafelyUnsubscribe() const {
    if (LevelManagerNew* level = LevelManagerNew::Instance()) {
        level->levelCompleted.Disconnect(this);
        level->levelFailed.Disconnect(this);
    }
}

int MyEndGameScreen::CalculateFinalScore() const {
    const MissionDirector* mission = MissionDirector::Active();
    // Where no mission runs, two stars left give 1, and five left give 0 instead of -2.
    return Clamp(mission ? mission->StarsEarned() : kMaxStars - StarSet->Count(), 0, kMaxStars);
}

void MyEndGameScreen::Victory() {
    OpenEndGameScreen(levelCompleteText, true);
    Dress(victorySound, winBackgroundColor);
    // A missing next level and position 0 both withhold the button.
    OfferNextLevel(NextLevel().value_or(0) > 0);
}

void MyEndGameScreen::Defeat() {
    OpenEndGameScreen(levelFailedText, false);
    Dress(defeatSound, loseBackgroundColor);
    OfferNextLevel(false);
}

void MyEndGameScreen::OpenEndGameScreen(const std::string& text, bool isWin) {
    // Both results are set before the signal below, so that its listeners can read them.
    LastWin = isWin;
    LastStars = isWin ? CalculateFinalScore() : 0;
    ReportResult(isWin, LastStars);

    EndGameScreen->SetActive(true);
    for (const TouchPanel* panel : FindAll<TouchPanel>()) panel->Owner().SetActive(false);
    OnEndGameScreenOpen.Emit();
    scorePanel->SetStars(LastStars);
    endGameMessageText->text = ResultLine(text, isWin);

    // Only a win is saved. A level found here also proves that the GameManager exists, which the
    // next line relies on.
    if (isWin && LevelOfScene()) {
        GameManager::Instance()->CompleteLevel(std::to_string(GameManager::GetLevelForCurrentId()), LastStars);
    }
}

void MyEndGameScreen::Dress(const AudioClipPtr& sound, Color color) const {
    if (sound && audioSource) audioSource->PlayOneShot(sound);
    if (background) background->color = color;
}

void MyEndGameScreen::OfferNextLevel(bool offered) const {
    if (!nextLevelButton) return;
    nextLevelButton->SetEnabled(offered);
    nextLevelButton->Owner().SetActive(offered);
}

void MyEndGameScreen::GoToMainMenu() {
    SafelyUnsubscribe();
    Scenes::Load(menuSceneName);
}

void MyEndGameScreen::RestartLevel() {
    SafelyUnsubscribe();
    Scenes::Load(Scenes::Current());
}

void MyEndGameScreen::GoToNextLevel() {
    SafelyUnsubscribe();
    const std::optional<int> position = NextLevel();
    if (!position) return;
    Preferences::StoreInt(kLevelNumberKey, *position);
    // NextLevel gives a position only if there is a GameManager, so it needs no test here.
    Scenes::Load((*GameManager::Instance()->levelList)[*position].sceneName);
}

void MyEndGameScreen::GiveReward() {
    const LevelItem* level = LevelOfScene();
    if (!level) return;
    const int amount = level->MinReward + Random().Below(level->MaxReward - level->MinReward);
    // Paid in full before the count starts, so leaving early costs no coins; the routine only
    // animates the label.
    Wallet::Pay(amount);
    Run(CountCoins(amount));
}

Routine MyEndGameScreen::CountCoins(int amount) {
    // One coin per frame, so 60 coins take 60 frames. The label is optional and may vanish between
    // frames, hence the test at each step.
    for (int shown = 1; shown <= amount && RewardedCoins; ++shown) {
        RewardedCoins->text = std::to_string(shown);
        co_await NextFrame();
    }
}

void Complet_Level::LevelComplete(int stars) {
    // Lives until the method returns, so it spans both the saved stars and the payment.
    const Wallet::Transaction together;
    const LevelItem* level = LevelOfScene();
    if (!level) return;
    // Caps the payment too, at 3 * 10 = 30 coins.
    const int earned = Clamp(stars, 0, kMaxStars);
    GameManager::Instance()->CompleteLevel(level->id, earned);
    Wallet::Pay(kCoinsPerStar * earned);
}

}  // namespace vandrel
