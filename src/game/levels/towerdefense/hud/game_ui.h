#pragma once

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/time_hold.h"
#include "game/levels/towerdefense/flow/level_manager.h"
#include "game/levels/towerdefense/hud/ghost.h"
#include "game/levels/towerdefense/input/input_controller.h"
#include "game/ui/pause_menu.h"

namespace vandrel::TowerDefense {

class BuildInfoUI;

/// The centre of the HUD, on the camera's object: its state, the ghost while building, and the selected tower.
/// A request in the wrong state throws std::logic_error and changes nothing.
class GameUI : public Singleton<GameUI> {
public:
    enum class State { Normal, Building, Paused, GameOver, BuildingWithDrag };

    LayerMask placementAreaMask = MaskOf(Layers::kPlacement);
    LayerMask towerSelectionLayer = 0;
    /// The ground that the ghost may hover over.
    LayerMask ghostWorldPlacementMask = MaskOf(Layers::kDefault);
    float sphereCastRadius = 1;
    Ref<RadiusVisualizerController> radiusVisualizerController;
    /// Both optional.
    Ref<BuildInfoUI> buildInfoUI;
    Ref<PauseMenu> pauseMenu;

    /// With the old state and the new.
    Signal<State, State> stateChanged;
    /// The ghost's tower has become affordable.
    Signal<> ghostBecameValid;
    /// Null when the selection is cleared.
    Signal<Tower*> selectionChanged;

    static bool StopsTime(State state) { return state == State::Paused || state == State::GameOver; }
    State CurrentState() const { return state; }
    bool IsBuilding() const { return state == State::Building || state == State::BuildingWithDrag; }
    bool ChangedThisFrame() const { return stateFrame == Time::Frame(); }

    /// In any state. The first two drop the ghost.
    void Pause() { SetState(State::Paused); }
    void GameOver() { SetState(State::GameOver); }
    void Unpause();

    // Selecting: in the Normal state.

    Tower* SelectedTower() const { return currentSelectedTower; }
    void TrySelectTower(const PointerInfo& pointer);
    void SelectTower(Tower& tower);
    void DeselectTower();
    /// Clears the selection, whether the upgrade could be paid or not.
    void UpgradeSelectedTower();
    void SellSelectedTower();

    // Building: the first two from the Normal state, the rest while there is a ghost.

    void SetToBuildMode(Tower& towerTemplate);
    void SetToDragMode(Tower& towerTemplate);
    void ChangeToDragMode();
    void ReturnToBuildMode();
    void CancelGhostPlacement();

    void TryMoveGhost(const PointerInfo& pointer, bool hideWhenInvalid = true);
    /// Neither of these two during a drag.
    void MoveGhostToCenter();
    bool IsPointerOverGhost(const PointerInfo& pointer) const;
    Vec3 GetGhostPosition() const;
    bool IsGhostAtValidPosition() const;
    bool IsValidPurchase() const;
    /// The tower that the ghost stands for, while there is one.
    const Tower* GhostTower() const { return ghost ? &ghost->Controller() : nullptr; }

    /// Builds where the ghost is, if the tower fits and can be paid for.
    void BuyTower();
    /// The same where the pointer is. Pointing away from every area, with the ghost still on one, cancels.
    void TryPlaceTower(const PointerInfo& pointer);

    static bool IsOverUI(const PointerInfo& pointer);

    void OnStart() override;

private:
    void SetState(State newState);
    void EnterBuildState(Tower& towerTemplate, State buildState);
    void ClearSelection();
    void OnCurrencyChanged();

    Ray RayThrough(Vec2 pixel) const { return Owner().Get<Camera>()->ScreenToRay(pixel); }
    /// Nothing through the interface.
    std::optional<Hit> PointAt(const PointerInfo& pointer, LayerMask layers) const;
    void MoveGhostWithRaycastHit(const Hit& hit);
    void MoveGhostOntoWorld(Ray ray, bool hide);
    void ShowGhostOnArea();

    State state = State::Normal;
    std::int64_t stateFrame = -1;
    TimeHold timeHold;
    Ref<Tower> currentSelectedTower;
    Ref<TowerPlacementGhost> ghost;
    Ref<IPlacementArea> currentArea;
    IntVector2 gridPosition{};
    bool ghostPlacementPossible = false;
};

}  // namespace vandrel::TowerDefense
