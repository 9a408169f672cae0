/*
 * Runs the HUD as a state machine that ties together the pointer, the tower selection, the ghost
 * and the level's currency. Entering a build mode clones a ghost, pointer moves put it on a
 * placement area or on the ground, and buying clones the real tower and drops the ghost. State
 * changes pass through SetState, which also holds or releases time and tells the listeners. The
 * current area and grid position are shared by the move, check and buy steps, so a move has to
 * come before a purchase.
 */
#include "game/levels/towerdefense/hud/game_ui.h"

#include "engine/device/log.h"
#include "engine/gui/gui.h"
#include "game/levels/towerdefense/hud/tower_panels.h"

namespace vandrel::TowerDefense {
namespace {

/// Further than any level reaches.
constexpr float kReach = 2000;

void Require(bool condition, const char* refusal) {
    if (!condition) throw std::logic_error(refusal);
}

Currency& LevelCurrency() { return Ref(LevelManager::Instance())->currency; }

}  // namespace

void GameUI::OnStart() {
    if (LevelManager::InstanceExists()) LevelCurrency().currencyChanged.Connect(this, &GameUI::OnCurrencyChanged);
    if (!pauseMenu) return;
    // The menu and the HUD are wired both ways: the menu asks, the HUD changes state, and that
    // change opens or closes the menu. Requests after the game is over are dropped, because
    // Unpause would otherwise return to Normal and release time.
    pauseMenu->pauseRequested.Connect(this, [this](bool pause) {
        if (state != State::GameOver) pause ? Pause() : Unpause();
    });
    stateChanged.Connect(pauseMenu, [this](State, State now) {
        now == State::Paused ? pauseMenu->OpenPauseMenu() : pauseMenu->ClosePauseMenu();
    });
}

// While building, cancelling the ghost ends in Normal by itself, so both branches reach the same
// state.
void GameUI::Unpause() { IsBuilding() ? CancelGhostPlacement() : SetState(State::Normal); }

void GameUI::SetState(State newState) {
    if (newState == state) return;
    const State oldState = state;
    // Cancelling calls SetState again, for Normal. That inner change finishes first, with the
    // ghost gone, and then this one goes on to the state that stops time.
    if (StopsTime(newState) && IsBuilding()) CancelGhostPlacement();
    StopsTime(newState) ? timeHold.Stop() : timeHold.Release();
    // Stored before the signal goes out, so that a listener asking for CurrentState or
    // ChangedThisFrame gets the new answer.
    state = newState;
    stateFrame = Time::Frame();
    stateChanged.Emit(oldState, newState);
}

bool GameUI::IsOverUI(const PointerInfo& pointer) { return Gui::HitTest(pointer.currentPosition) != nullptr; }

std::optional<Hit> GameUI::PointAt(const PointerInfo& pointer, LayerMask layers) const {
    // The interface is tested first, so a click on a button does not reach the tower or area
    // behind it.
    if (IsOverUI(pointer)) return std::nullopt;
    return Physics::Raycast(RayThrough(pointer.currentPosition), kReach, {.layers = layers});
}

void GameUI::TrySelectTower(const PointerInfo& pointer) {
    Require(state == State::Normal, "Trying to select towers outside of Normal state");
    const auto hit = PointAt(pointer, towerSelectionLayer);
    // A miss, or a collider without a Tower, leaves the present selection as it is.
    if (Tower* tower = hit ? hit->collider->Owner().Get<Tower>() : nullptr) SelectTower(*tower);
}

void GameUI::SelectTower(Tower& tower) {
    Require(state == State::Normal, "Trying to select whilst not in a normal state");
    DeselectTower();
    currentSelectedTower = tower;
    // Connected to ClearSelection and not to DeselectTower, which throws outside Normal, so that a
    // tower may be removed in any state.
    tower.removed.Connect(this, &GameUI::ClearSelection);
    radiusVisualizerController->SetupRadiusVisualizers(tower);
    selectionChanged.Emit(&tower);
}

void GameUI::DeselectTower() {
    Require(state == State::Normal, "Trying to deselect tower whilst not in Normal state");
    ClearSelection();
}

void GameUI::ClearSelection() {
    // The selection is emptied before the signal below, so listeners already see none.
    // Disconnecting keeps the removal of this tower from clearing a later selection.
    if (Tower* tower = std::exchange(currentSelectedTower, nullptr)) tower->removed.Disconnect(this);
    radiusVisualizerController->HideRadiusVisualizers();
    selectionChanged.Emit(nullptr);
}

void GameUI::UpgradeSelectedTower() {
    Require(state == State::Normal, "Trying to upgrade whilst not in Normal state");
    Require(SelectedTower(), "Selected Tower is null");
    Tower& tower = *currentSelectedTower;
    // At the top level nothing is paid and the tower stays selected.
    if (tower.IsAtMaxLevel()) return;
    if (LevelCurrency().TryPurchase(tower.GetCostForNextLevel())) tower.UpgradeTower();
    DeselectTower();
}

void GameUI::SellSelectedTower() {
    Require(state == State::Normal, "Trying to sell tower whilst not in Normal state");
    Require(SelectedTower(), "Selected Tower is null");
    // A negative sale value counts as 0, so selling never takes currency away.
    if (LevelManager::InstanceExists()) LevelCurrency().AddCurrency(std::max(currentSelectedTower->GetSellLevel(), 0));
    currentSelectedTower->Sell();
}

void GameUI::SetToBuildMode(Tower& towerTemplate) {
    Require(state == State::Normal, "Trying to enter Build mode when not in Normal mode");
    EnterBuildState(towerTemplate, State::Building);
}

void GameUI::SetToDragMode(Tower& towerTemplate) {
    Require(state == State::Normal, "Trying to enter drag mode when not in Normal mode");
    EnterBuildState(towerTemplate, State::BuildingWithDrag);
}

void GameUI::EnterBuildState(Tower& towerTemplate, State buildState) {
    // Has to come first: it is refused outside Normal, and it hides the radius discs, which are
    // set up for the ghost further down.
    DeselectTower();
    ghost = towerTemplate.levels.at(0)->towerGhostTemplate->Owner().Clone().Get<TowerPlacementGhost>();
    ghost->Initialize(towerTemplate);
    // Stays hidden until a move finds a place for it.
    ghost->Hide();
    currentArea = nullptr;
    radiusVisualizerController->SetupRadiusVisualizers(towerTemplate, &ghost->Owner());
    if (buildInfoUI) buildInfoUI->Show(towerTemplate);
    SetState(buildState);
}

void GameUI::ChangeToDragMode() {
    Require(IsBuilding(), "Trying to return to Build With Dragging Mode when not in Build Mode");
    SetState(State::BuildingWithDrag);
}

void GameUI::ReturnToBuildMode() {
    Require(IsBuilding(), "Trying to return to Build Mode when not in Drag Mode");
    SetState(State::Building);
}

void GameUI::CancelGhostPlacement() {
    Require(IsBuilding(), "Can't cancel out of ghost placement when not in the building state.");
    if (buildInfoUI) buildInfoUI->Hide();
    // DeselectTower would throw here, as the state is still a building one. This also takes the
    // radius discs off the ghost before it is destroyed.
    ClearSelection();
    // The reference is emptied before the state changes, so listeners that ask for GhostTower get
    // null.
    std::exchange(ghost, nullptr)->Owner().Destroy();
    SetState(State::Normal);
}

void GameUI::TryMoveGhost(const PointerInfo& pointer, bool hideWhenInvalid) {
    Require(IsBuilding(), "Trying to move the tower ghost when we don't have one");
    if (const auto hit = PointAt(pointer, placementAreaMask)) return MoveGhostWithRaycastHit(*hit);
    MoveGhostOntoWorld(RayThrough(pointer.currentPosition), hideWhenInvalid);
}

void GameUI::MoveGhostToCenter() {
    Require(state == State::Building, "Trying to move ghost when not in Build Mode");
    const Ray ray{Position(), Owner().Forward()};
    // A sphere is wider than a ray, so an area slightly off the centre of the view is still found.
    const auto hit = Physics::SphereCast(ray, sphereCastRadius, kReach, {.layers = placementAreaMask});
    hit ? MoveGhostWithRaycastHit(*hit) : MoveGhostOntoWorld(ray, false);
}

void GameUI::MoveGhostWithRaycastHit(const Hit& hit) {
    currentArea = hit.collider->Owner().Get<IPlacementArea>();
    if (!currentArea)
        return Log::Warning("There is not an IPlacementArea attached to the collider found on the m_PlacementAreaMask");
    gridPosition = currentArea->WorldToGrid(hit.point, ghost->Controller().dimensions);
    ShowGhostOnArea();
}

void GameUI::MoveGhostOntoWorld(Ray ray, bool hide) {
    // Without an area IsGhostAtValidPosition is false, so a ghost over open ground cannot be
    // bought.
    currentArea = nullptr;
    if (hide) return ghost->Hide();
    const auto hit = Physics::SphereCast(ray, sphereCastRadius, kReach, {.layers = ghostWorldPlacementMask});
    // With no ground under the ray the ghost stays where it was last.
    if (!hit) return;
    ghost->Show();
    ghost->Move(hit->point, hit->collider->Owner().Rotation(), false);
}

void GameUI::ShowGhostOnArea() {
    // Kept in a field so that OnCurrencyChanged can compare the answer before and after a change.
    ghostPlacementPossible = IsGhostAtValidPosition() && IsValidPurchase();
    ghost->Show();
    ghost->Move(currentArea->GridToWorld(gridPosition, ghost->Controller().dimensions), currentArea->Owner().Rotation(),
                ghostPlacementPossible);
}

void GameUI::OnCurrencyChanged() {
    // Away from an area more currency would not make the place valid, so there is nothing to
    // refresh.
    if (!IsBuilding() || !currentArea) return;
    const bool wasPossible = ghostPlacementPossible;
    ShowGhostOnArea();
    // Emits on the step from impossible to possible. For a tower costing 10 on a free spot, going
    // from 8 to 12 emits, while 12 to 15 does not.
    if (ghostPlacementPossible && !wasPossible) ghostBecameValid.Emit();
}

bool GameUI::IsPointerOverGhost(const PointerInfo& pointer) const {
    Require(state == State::Building, "Trying to tap on ghost tower when not in Build Mode");
    // Collects the hits along the ray, not just the nearest, so another object on the ghost's
    // layer does not mask it.
    const auto hits =
        Physics::RaycastAll(RayThrough(pointer.currentPosition), kReach, {.layers = MaskOf(ghost->Owner().Layer())});
    return std::ranges::count(hits, ghost->Owner().Get<Collider>(), &Hit::collider) > 0;
}

Vec3 GameUI::GetGhostPosition() const {
    Require(IsBuilding(), "Trying to get ghost position when not in a Build Mode");
    return ghost->Position();
}

bool GameUI::IsGhostAtValidPosition() const {
    Require(IsBuilding(), "Trying to check ghost position when not in a build mode");
    return currentArea && currentArea->Fits(gridPosition, ghost->Controller().dimensions) == TowerFitStatus::Fits;
}

bool GameUI::IsValidPurchase() const {
    Require(IsBuilding(), "Trying to check ghost position when not in a build mode");
    return LevelCurrency().CanAfford(ghost->Controller().PurchaseCost());
}

void GameUI::BuyTower() {
    Require(IsBuilding(), "Trying to buy towers when not in Build Mode");
    const Tower& towerTemplate = ghost->Controller();
    // The fit is checked before TryPurchase, so a bad spot costs nothing. When either fails the
    // ghost stays, and the player can try again.
    if (!IsGhostAtValidPosition() || !LevelCurrency().TryPurchase(towerTemplate.PurchaseCost())) return;
    towerTemplate.Owner().Clone().Get<Tower>()->Initialize(currentArea, gridPosition);
    CancelGhostPlacement();
}

void GameUI::TryPlaceTower(const PointerInfo& pointer) {
    // Comes before the raycast, which also finds nothing over the interface and would then cancel
    // the placement.
    if (IsOverUI(pointer)) return;
    Require(IsBuilding(), "Trying to buy towers when not in a Build Mode");
    if (!IsGhostAtValidPosition()) return;
    const auto hit = PointAt(pointer, placementAreaMask);
    if (!hit) return CancelGhostPlacement();
    // The pointer may have moved since the ghost did, so the ghost is first brought to the cell
    // under it. BuyTower then checks that new cell, and builds nothing if it is taken.
    MoveGhostWithRaycastHit(*hit);
    BuyTower();
}

}  // namespace vandrel::TowerDefense
