#pragma once

#include "engine/gui/gui.h"
#include "game/core/time_hold.h"

namespace vandrel {

/// The pause screen of the flying scenes. Leaving and restarting each need a second, confirming press.
class PauseMenu : public Component {
public:
    enum class State { Open, LevelSelectPressed, RestartPressed, Closed };

    /// Both optional.
    Ref<TextLabel> titleText, descriptionText;
    /// Hidden until asked for. What they do is the scene's to wire.
    Ref<Button> levelSelectConfirmButton, restartConfirmButton;
    Ref<Button> levelSelectButton, restartButton;
    Ref<Image> topPanel;
    Ref<Object> PauseMenuScreen;
    /// While a confirmation is pending.
    Color topPanelDisabledColor = kWhite;

    /// A HUD that listens to this owns the pause: it is asked to pause (true) or resume, and opens and closes the menu.
    Signal<bool> pauseRequested;

    State CurrentState() const { return state; }

    void OpenPauseMenu();
    void ClosePauseMenu();

    /// A first press asks for confirmation, and a second withdraws it.
    void LevelSelectPressed();
    void RestartPressed();

    /// Both open a closed menu and close an open one. Neither does anything while a confirmation is pending.
    void Pause() { pauseRequested.HasListeners() ? pauseRequested.Emit(true) : Toggle(); }
    void Unpause() { pauseRequested.HasListeners() ? pauseRequested.Emit(false) : Toggle(); }
    /// Closes it whatever is pending.
    void Resume() { pauseRequested.HasListeners() ? pauseRequested.Emit(false) : ClosePauseMenu(); }

private:
    void OnWake() override { SetPauseMenuCanvas(false); }

    void Toggle();
    void SetPauseMenuCanvas(bool shown) { PauseMenuScreen->SetActive(shown); }
    void ShowTitle();
    void ToggleConfirmation(State pending, Button& confirmButton, Button& otherButton);

    State state = State::Closed;
    TimeHold pausedByMenu;
};

/// Makes the back key open and close the pause menu on its object. It leaves the key alone while something else has
/// stopped the game, and while a page stands in for the menu's buttons: that page has a KeyShortcut of its own.
class PauseKey : public Component {
public:
    /// Before that shortcut brings the buttons back.
    static constexpr int kOrder = -10;

    /// The HUD's. While it is hidden or unset, the key does not pause the game.
    Ref<Button> pauseButton;
    Ref<Button> resumeButton;

private:
    void OnUpdate() override;
};

}  // namespace vandrel
