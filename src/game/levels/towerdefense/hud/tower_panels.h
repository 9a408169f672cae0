#pragma once

#include "engine/gui/controls.h"
#include "game/levels/towerdefense/hud/game_ui.h"
#include "game/levels/towerdefense/hud/widgets.h"

namespace vandrel::TowerDefense {

/// Writes a tower's figures into whichever of its labels are set.
class TowerInfoDisplay : public Component {
public:
    Ref<TextLabel> towerName, description, dps, level, health, dimensions, upgradeCost, sellPrice;

    void Show(const Tower& tower) { Show(tower, tower.CurrentLevel()); }
    void Show(const Tower& tower, int levelOfTower);
};

/// The panel of the selected tower, on the canvas of its object. Only the display is required.
class TowerUI : public Component {
public:
    /// After the camera has moved.
    static constexpr int kOrder = 20;

    Ref<TowerInfoDisplay> towerInfoDisplay;
    Ref<TextLabel> upgradeDescription;
    Ref<Button> sellButton, upgradeButton;
    /// Stays beside the tower, and on the screen.
    Ref<UiRect> panelRect;
    /// Hidden each time the panel is shown.
    std::vector<Ref<Object>> confirmationButtons;

    void Show(Tower& towerToShow);
    void Hide();
    void UpgradeButtonClick() { Ref(GameUI::Instance())->UpgradeSelectedTower(); }
    void SellButtonClick() { Ref(GameUI::Instance())->SellSelectedTower(); }

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void AdjustPosition();
    void UpdateUpgradeButton();

    Ref<Tower> tower;
};

/// Slides the TowerUI on its object in while a tower is being placed.
class BuildInfoUI : public Component {
public:
    Ref<AnimationPlayer> anim;
    std::string showClipName = "Show";
    std::string hideClipName = "Hide";

    void Show(Tower& tower);
    void Hide();
    /// For the ends of the two clips.
    void ShowEnd() { state = AnimationState::Shown; }
    void HideEnd() { state = AnimationState::Hidden; }

private:
    enum class AnimationState { Hidden, Showing, Shown, Hiding };

    AnimationState state = AnimationState::Hidden;
};

/// Offers one tower, to be tapped or dragged out.
class TowerSpawnButton : public PointerListener {
public:
    Ref<TextLabel> buttonText;
    Ref<Image> towerIcon, energyIcon;
    Ref<Button> buyButton;
    Color energyDefaultColor = kWhite;
    Color energyInvalidColor = kBlack;

    /// `draggedOff` comes with every move outside the button.
    Signal<Tower&> buttonTapped, draggedOff;

    void InitializeButton(Tower& towerTemplate);
    /// For the buy button.
    void Click() { buttonTapped.Emit(*tower); }

    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    void UpdateButton();

    Ref<Tower> tower;
};

/// Makes a button below itself for each tower of the level.
class BuildSidebar : public Component {
public:
    Ref<TowerSpawnButton> towerSpawnButton;

    void StartWaveButtonPressed();
    void AddCurrency(int amount);

private:
    void OnStart() override;
    void OnButtonTapped(Tower& tower);
    void OnButtonDraggedOff(Tower& tower);
};

}  // namespace vandrel::TowerDefense
