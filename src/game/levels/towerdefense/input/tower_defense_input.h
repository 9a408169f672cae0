#pragma once

#include "game/levels/towerdefense/hud/game_ui.h"
#include "game/levels/towerdefense/hud/widgets.h"
#include "game/levels/towerdefense/input/input_schemes.h"

namespace vandrel::TowerDefense {

// All three sit on the object of the GameUI.

/// Lets no scheme run while the game is paused or over.
class TowerDefenseInputSchemeSwitcher : public InputSchemeSwitcher {
private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Tap to select. While building, tap or drag to move the ghost, and confirm on the panel beside it.
class TowerDefenseTouchInput : public TouchInput {
public:
    /// The share of the screen's width, at each edge, in which a dragged ghost pans the view.
    float panAreaScreenPercentage = 0.1f;
    Ref<MovingCanvas> confirmationButtons;
    Ref<MovingCanvas> invalidButtons;

    /// For the panels' buttons.
    void OnTowerPlacementConfirmation();
    void Cancel();

private:
    void Subscribe(InputController& controller) override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnPress(const PointerActionInfo& pointer) override;
    void OnDrag(const PointerActionInfo& pointer) override;
    void OnRelease(const PointerActionInfo& pointer) override;
    void OnStartDrag(const PointerActionInfo& pointer);
    void OnTap(const PointerActionInfo& pointer);
    void OnStateChanged(GameUI::State oldState, GameUI::State newState);
    void OnGhostBecameValid();

    /// The one that fits the ghost's place and price.
    void ShowPanel();
    void HidePanels();

    Ref<GameUI> gameUI;
    bool isGhostSelected = false;
    /// The finger that holds the ghost.
    std::optional<int> dragPointer;
};

/// Click to select or to build, right-click to cancel; the digits pick a tower.
class TowerDefenseKeyboardMouseInput : public KeyboardMouseInput {
private:
    void Subscribe(InputController& controller) override;
    void OnLateUpdate() override;
    void OnTap(const PointerActionInfo& pointer);
    void OnMouseMoved(const PointerInfo& cursor);
    void PickTowerByKey(const LevelManager& level);

    Ref<GameUI> gameUI;
};

}  // namespace vandrel::TowerDefense
