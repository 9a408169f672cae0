#pragma once

#include "engine/audio/audio.h"
#include "engine/gui/gui.h"
#include "game/levels/missions/score_panel.h"

namespace vandrel::TowerDefense {

/// Shows how a level went, saves a win, and stops the game.
class EndGameScreen : public Component {
public:
    Ref<Canvas> endGameCanvas;
    Ref<TextLabel> endGameMessageText;
    Ref<ScorePanel> scorePanel;
    Ref<Button> nextLevelButton;
    Ref<Image> background;
    Color winBackgroundColor, loseBackgroundColor;
    Ref<AudioSource> audioSource;
    AudioClipPtr victorySound, defeatSound;
    std::string menuSceneName = "MainMenu";
    std::string levelCompleteText = "{0} COMPLETE!";
    std::string levelFailedText = "{0} FAILED!";

    /// Stars: three for untouched bases, two for half their health or more, one for any.
    static int CalculateScore(float remainingHealth, float maxHealth);

    void GoToMainMenu() { Leave(menuSceneName); }
    void RestartLevel();
    void GoToNextLevel();

private:
    void OnStart() override;
    void Open(bool won);
    void ShowNextLevelButton(bool shown);
    void Leave(std::string_view scene);
};

}  // namespace vandrel::TowerDefense
