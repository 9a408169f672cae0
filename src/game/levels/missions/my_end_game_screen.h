#pragma once

#include "engine/audio/audio.h"
#include "engine/gui/controls.h"
#include "engine/gui/label.h"
#include "game/levels/missions/runtime_set.h"
#include "game/levels/missions/score_panel.h"

namespace vandrel {

/// Opens when the level is won or lost, records the result and offers the ways on. Keep it on an active object.
class MyEndGameScreen : public Component {
public:
    /// The last result, for the reward panel. It is not saved.
    static inline bool LastWin = false;
    static inline int LastStars = 0;

    /// Hidden until it opens.
    Ref<Object> EndGameScreen;
    /// The stars still to take, which decide the score where no mission runs.
    std::shared_ptr<StarsRuntimeSet> StarSet = std::make_shared<StarsRuntimeSet>();
    Ref<TextLabel> endGameMessageText;
    Ref<ScorePanel> scorePanel;
    std::string menuSceneName = "MainMenu";
    std::string levelCompleteText = "{0} COMPLETE!";
    std::string levelFailedText = "{0} FAILED!";
    Color winBackgroundColor, loseBackgroundColor;

    // All optional.
    AudioClipPtr victorySound, defeatSound;
    Ref<AudioSource> audioSource;
    Ref<Image> background;
    Ref<Button> nextLevelButton;
    Ref<TextLabel> RewardedCoins;

    Signal<> OnEndGameScreenOpen;

    void GoToMainMenu();
    void RestartLevel();
    void GoToNextLevel();
    /// Pays a random amount from the range of the scene's level record, if it has one.
    void GiveReward();
    /// From 0 to 3.
    int CalculateFinalScore() const;

private:
    void OnStart() override;
    void Victory();
    void Defeat();
    void OpenEndGameScreen(const std::string& text, bool isWin);
    void Dress(const AudioClipPtr& sound, Color color) const;
    void OfferNextLevel(bool offered) const;
    void SafelyUnsubscribe() const;
    Routine CountCoins(int amount);
};

/// For a scene event to save the level's stars and pay a few coins for each.
class Complet_Level : public Component {
public:
    void LevelComplete(int stars);
};

}  // namespace vandrel
