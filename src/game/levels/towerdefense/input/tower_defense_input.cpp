/*
 * Turns touches, clicks, mouse moves and keys into calls on the GameUI of the same object: select
 * a tower, move the ghost of a new one, buy it, cancel or pause. The touch and mouse schemes
 * connect their handlers in Subscribe through Listen, so a disabled scheme ignores its signals.
 * Each late update runs the base scheme first and then the building logic, which waits until
 * Subscribe has set gameUI. The switcher stands above both and holds input back while the game
 * state stops time.
 */
#include "game/levels/towerdefense/input/tower_defense_input.h"

namespace vandrel::TowerDefense {
namespace {

using State = GameUI::State;

// A key's place here is the index of its tower in the library, so Digit0, being last, picks the
// tenth.
constexpr std::array kTowerKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                                Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9, Key::Digit0};

/// The back key drops the ghost, else the selection, else it pauses.
void HandleEscape(GameUI& ui) {
    // The same press may just have closed the pause menu.
    if (!Input::Of(Key::Escape).pressed || ui.ChangedThisFrame()) return;
    // Building is tested first, so one press drops the ghost and leaves any selection or the pause
    // for the next press.
    if (ui.IsBuilding()) return ui.CancelGhostPlacement();
    if (ui.CurrentState() == State::Normal) ui.SelectedTower() ? ui.DeselectTower() : ui.Pause();
}

}  // namespace

void TowerDefenseInputSchemeSwitcher::OnStart() {
    Owner().Get<GameUI>()->stateChanged.Connect(this, [this](State, State state) {
        // This follows the state in both directions: the scheme that was disabled by a pause is
        // the one enabled again afterwards.
        if (currentScheme) currentScheme->SetEnabled(!GameUI::StopsTime(state));
    });
}

void TowerDefenseInputSchemeSwitcher::OnUpdate() {
    // While time stands still the base update must not run, or using a device could enable a
    // scheme that OnStart's handler has just disabled.
    if (!GameUI::StopsTime(Owner().Get<GameUI>()->CurrentState())) InputSchemeSwitcher::OnUpdate();
}

void TowerDefenseTouchInput::Subscribe(InputController& controller) {
    TouchInput::Subscribe(controller);
    // Has to be set before the lines below, which connect to its signals.
    gameUI = Owner().Get<GameUI>();
    Listen(this, controller.tapped, &TowerDefenseTouchInput::OnTap);
    Listen(this, controller.startedDrag, &TowerDefenseTouchInput::OnStartDrag);
    Listen(this, gameUI->stateChanged, &TowerDefenseTouchInput::OnStateChanged);
    Listen(this, gameUI->ghostBecameValid, &TowerDefenseTouchInput::OnGhostBecameValid);
}

void TowerDefenseTouchInput::OnDisable() {
    HidePanels();
    // Forgetting the finger here keeps a scheme that is enabled again later from dragging the
    // ghost for a touch that has long ended.
    isGhostSelected = false;
    dragPointer.reset();
}

void TowerDefenseTouchInput::OnLateUpdate() {
    TouchInput::OnLateUpdate();
    if (!gameUI) return;
    // FindTouch may come back empty for a remembered finger; the frame is then treated as one
    // without a drag, and the back key works.
    if (const PointerActionInfo* finger =
            dragPointer ? InputController::Instance()->FindTouch(*dragPointer) : nullptr) {
        // The strip is a share of the width, in pixels: 0.1 of a screen 1920 wide pans within 192
        // pixels of an edge.
        const int screenWidth = Owner().Get<Camera>()->PixelSize().x;
        PanWithScreenCoordinates(finger->currentPosition, panAreaScreenPercentage * screenWidth, panSpeed);
    } else {
        HandleEscape(*gameUI);
    }
    if (!gameUI->IsBuilding()) return;
    // Both the ghost and the camera glide, so the panels follow in every frame.
    const Vec2 ghost = Owner().Get<Camera>()->WorldToScreen(gameUI->GetGhostPosition());
    confirmationButtons->TryMove(ghost);
    invalidButtons->TryMove(ghost);
}

void TowerDefenseTouchInput::OnPress(const PointerActionInfo& pointer) {
    TouchInput::OnPress(pointer);
    // Only a touch on the scene in plain Building may pick up the ghost. Without the state test, a
    // further finger landing in mid-drag would decide anew whether the ghost is held.
    if (!pointer.touchId || pointer.startedOverUI || gameUI->CurrentState() != State::Building) return;
    isGhostSelected = gameUI->IsPointerOverGhost(pointer);
    if (isGhostSelected) dragPointer = pointer.touchId;
}

void TowerDefenseTouchInput::OnStartDrag(const PointerActionInfo& pointer) {
    if (!pointer.touchId || !isGhostSelected) return;
    gameUI->ChangeToDragMode();
    // OnStateChanged can select the ghost without a press on it, and then this is where its finger
    // becomes known.
    dragPointer = pointer.touchId;
}

void TowerDefenseTouchInput::OnDrag(const PointerActionInfo& pointer) {
    if (!pointer.touchId) return;
    if (isGhostSelected) gameUI->TryMoveGhost(pointer, false);
    // During BuildingWithDrag the finger carries the ghost, so it must not pull the camera as
    // well; OnLateUpdate pans at the screen's edges instead.
    if (gameUI->CurrentState() != State::BuildingWithDrag && !pointer.startedOverUI) TouchInput::OnDrag(pointer);
}

void TowerDefenseTouchInput::OnRelease(const PointerActionInfo& pointer) {
    if (!pointer.touchId) return;
    // Reads and clears the flag in one step. A finger that held the ghost ends the drag and never
    // reaches the base class's release.
    if (std::exchange(isGhostSelected, false)) {
        gameUI->ReturnToBuildMode();
    } else if (!pointer.startedOverUI) {
        TouchInput::OnRelease(pointer);
    }
    // Must come after ReturnToBuildMode, since OnStateChanged hides both panels on a change of
    // state.
    if (gameUI->IsBuilding()) ShowPanel();
    if (dragPointer == pointer.touchId) dragPointer.reset();
}

void TowerDefenseTouchInput::OnTap(const PointerActionInfo& pointer) {
    if (!pointer.touchId || pointer.startedOverUI) return;
    if (gameUI->CurrentState() == State::Normal) gameUI->TrySelectTower(pointer);
    // A tap in BuildingWithDrag matches neither case and does nothing.
    if (gameUI->CurrentState() == State::Building) gameUI->TryMoveGhost(pointer, false);
}

void TowerDefenseTouchInput::OnStateChanged(State oldState, State newState) {
    HidePanels();
    isGhostSelected = newState == State::BuildingWithDrag && InputController::IsFingerOnScreen();
    // A ghost that is new to a touch player starts in the middle of the view, as with Normal to
    // Building. Coming from BuildingWithDrag it has just been dropped somewhere, and stays there.
    if (newState == State::Building && oldState != State::BuildingWithDrag && InputController::IsFingerOnScreen())
        gameUI->MoveGhostToCenter();
}

void TowerDefenseTouchInput::OnGhostBecameValid() {
    // Only replaces a panel that is already showing. During a drag both are hidden, and passing
    // over a valid place must not bring one up.
    if (invalidButtons->CanvasEnabled()) ShowPanel();
}

void TowerDefenseTouchInput::OnTowerPlacementConfirmation() {
    if (gameUI->IsBuilding()) gameUI->BuyTower();
}

void TowerDefenseTouchInput::Cancel() {
    if (gameUI->IsBuilding()) gameUI->CancelGhostPlacement();
}

void TowerDefenseTouchInput::ShowPanel() {
    // Place and price must both be right; exactly one of the two panels ends up enabled.
    const bool valid = gameUI->IsGhostAtValidPosition() && gameUI->IsValidPurchase();
    confirmationButtons->SetCanvasEnabled(valid);
    invalidButtons->SetCanvasEnabled(!valid);
}

void TowerDefenseTouchInput::HidePanels() {
    for (MovingCanvas* panel : {confirmationButtons.Get(), invalidButtons.Get()}) {
        if (panel) panel->SetCanvasEnabled(false);
    }
}

void TowerDefenseKeyboardMouseInput::Subscribe(InputController& controller) {
    KeyboardMouseInput::Subscribe(controller);
    gameUI = Owner().Get<GameUI>();
    Listen(this, controller.tapped, &TowerDefenseKeyboardMouseInput::OnTap);
    Listen(this, controller.mouseMoved, &TowerDefenseKeyboardMouseInput::OnMouseMoved);
}

void TowerDefenseKeyboardMouseInput::OnLateUpdate() {
    KeyboardMouseInput::OnLateUpdate();
    if (!gameUI) return;
    if (const LevelManager* level = LevelManager::Instance()) PickTowerByKey(*level);
    HandleEscape(*gameUI);
}

void TowerDefenseKeyboardMouseInput::PickTowerByKey(const LevelManager& level) {
    const auto& towers = level.towerLibrary.configurations;
    // The shorter list sets the limit: with three towers only the first three digits count, and an
    // eleventh tower has no key.
    for (std::size_t i = 0; i < std::min(towers.size(), kTowerKeys.size()); ++i) {
        if (!Input::Of(kTowerKeys[i]).pressed) continue;
        // A tower that is too dear ends the search before anything is cancelled, so a ghost
        // already in hand is kept.
        if (!level.currency.CanAfford(towers[i]->PurchaseCost())) return;
        // The earlier ghost has to go before build mode starts with another tower.
        if (gameUI->IsBuilding()) gameUI->CancelGhostPlacement();
        gameUI->SetToBuildMode(*towers[i]);
        // Puts the ghost under the cursor at once, rather than at the next mouse move.
        return gameUI->TryMoveGhost(InputController::Instance()->BasicMouseInfo());
    }
}

void TowerDefenseKeyboardMouseInput::OnMouseMoved(const PointerInfo& cursor) {
    if (gameUI->IsBuilding()) gameUI->TryMoveGhost(cursor, false);
}

void TowerDefenseKeyboardMouseInput::OnTap(const PointerActionInfo& pointer) {
    if (!pointer.mouseButton || pointer.startedOverUI) return;
    const bool left = pointer.mouseButton == MouseButton::Left;
    // Returning here keeps the click that places a tower from also selecting one. Any button but
    // the left cancels.
    if (gameUI->IsBuilding()) return left ? gameUI->TryPlaceTower(pointer) : gameUI->CancelGhostPlacement();
    if (left) gameUI->TrySelectTower(pointer);
}

}  // namespace vandrel::TowerDefense
