/*
 * Shows the player's tower choices and the details of one tower, and passes taps and drags on to
 * GameUI. The sidebar clones one button per tower of the level, and the signals of those buttons
 * lead back to it and on to build or drag mode. The selected tower reaches its panel through
 * GameUI's selectionChanged, and the panel hands it to the info display for the figures. Buttons
 * with a price follow currencyChanged, so they are also refreshed once when set up or shown.
 */
#include "game/levels/towerdefense/hud/tower_panels.h"

#include "engine/device/log.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"

namespace vandrel::TowerDefense {

void TowerInfoDisplay::Show(const Tower& tower, int levelOfTower) {
    // Levels count from 0 here and from 1 on the label. In a tower of 3 levels, level 2 is written
    // as 3, while a request for level 3 leaves the labels as they were.
    if (levelOfTower >= tower.LevelCount()) return;
    const auto write = [](TextLabel* label, std::string text) {
        if (label) label->text = std::move(text);
    };
    const TowerLevelData& data = tower.DataOf(levelOfTower);
    write(towerName, tower.towerName);
    write(description, data.description);
    write(dps, Format("{0:0.00}", tower.levels[levelOfTower]->GetTowerDps()));
    write(health, Format("{0}/{1}", tower.configuration.CurrentHealth(), data.maxHealth));
    write(level, std::to_string(levelOfTower + 1));
    write(dimensions, Format("{0}, {1}", tower.dimensions.x, tower.dimensions.y));
    if (levelOfTower + 1 < tower.LevelCount()) write(upgradeCost, std::to_string(tower.DataOf(levelOfTower + 1).cost));
    write(sellPrice, std::to_string(tower.GetSellLevel(levelOfTower)));
}

void TowerUI::OnStart() {
    Hide();
    if (LevelManager* level = LevelManager::Instance())
        level->currency.currencyChanged.Connect(this, &TowerUI::UpdateUpgradeButton);
    GameUI* ui = GameUI::Instance();
    if (!ui) return;
    ui->selectionChanged.Connect(this, [this](Tower* selected) { selected ? Show(*selected) : Hide(); });
    ui->stateChanged.Connect(this, [this](GameUI::State, GameUI::State state) {
        if (state == GameUI::State::GameOver) Hide();
    });
}

void TowerUI::Show(Tower& towerToShow) {
    // Set first, because AdjustPosition and UpdateUpgradeButton both read this field.
    tower = towerToShow;
    Owner().Get<Canvas>()->SetEnabled(true);
    AdjustPosition();
    if (sellButton) sellButton->Owner().SetActive(tower->GetSellLevel() > 0);
    if (upgradeButton) upgradeButton->Owner().SetActive(!tower->IsAtMaxLevel());
    if (upgradeDescription)
        upgradeDescription->text =
            tower->IsAtMaxLevel() ? "" : ToUpper(tower->DataOf(tower->CurrentLevel() + 1).upgradeDescription);
    UpdateUpgradeButton();
    towerInfoDisplay->Show(towerToShow);
    for (Object* button : confirmationButtons) button->SetActive(false);
}

void TowerUI::Hide() {
    // Clearing the tower stops OnLateUpdate from following it and lets later currency changes pass
    // without effect.
    tower = nullptr;
    Owner().Get<Canvas>()->SetEnabled(false);
}

void TowerUI::OnLateUpdate() {
    if (tower) AdjustPosition();
}

void TowerUI::AdjustPosition() {
    if (!panelRect) return;
    const Vec2 anchor = Ref(Camera::Main())->WorldToScreen(tower->TargetPosition());
    // The panel goes to the tower first so that its box can be measured there, and then moves by
    // whatever sticks out. A left edge at -30 in a room that starts at 0 gives a shift of 30, a
    // right edge 20 past the room gives -20, and a panel that fits gets 0.
    panelRect->SetScreenPosition(anchor);
    const Box2 panel = panelRect->ScreenBox();
    const Box2 room = RectOf(*this).ScreenBox();
    panelRect->SetScreenPosition(anchor + glm::max(room.min - panel.min, 0.0f) + glm::min(room.max - panel.max, 0.0f));
}

void TowerUI::UpdateUpgradeButton() {
    const LevelManager* level = LevelManager::Instance();
    // Currency can change while no tower is selected. Without a level manager the button is
    // disabled.
    if (tower && upgradeButton)
        upgradeButton->interactable = level && level->currency.CanAfford(tower->GetCostForNextLevel());
}

void BuildInfoUI::Show(Tower& tower) {
    Owner().Get<TowerUI>()->Show(tower);
    if (state == AnimationState::Shown) return;
    // When one tower is swapped for another, the panel stays where it is.
    const bool wasHiding = state == AnimationState::Hiding;
    // From progress 1 the show clip takes its final pose on the next update, so a panel caught
    // while hiding is back at once. The hide clip is dropped without its onEnd.
    anim->Play(showClipName, wasHiding ? 1 : 0);
    state = wasHiding ? AnimationState::Shown : AnimationState::Showing;
}

void BuildInfoUI::Hide() {
    if (state == AnimationState::Hidden) return;
    Owner().Get<TowerUI>()->Hide();
    anim->Play(hideClipName);
    state = AnimationState::Hiding;
}

void TowerSpawnButton::InitializeButton(Tower& towerTemplate) {
    tower = towerTemplate;
    if (tower->levels.empty()) return Log::Warning("[Tower Spawn Button] No level data for tower");
    buttonText->text = std::to_string(tower->PurchaseCost());
    towerIcon->sprite = tower->DataOf(0).icon;
    LevelManager* level = LevelManager::Instance();
    if (!level) return Log::Warning("[Tower Spawn Button] No level manager to get currency object");
    // Connected only once the level manager and the tower's levels are known to exist, as
    // UpdateButton uses both the manager and the tower unchecked.
    level->currency.currencyChanged.Connect(this, &TowerSpawnButton::UpdateButton);
    UpdateButton();
}

void TowerSpawnButton::UpdateButton() {
    buyButton->interactable = LevelManager::Instance()->currency.CanAfford(tower->PurchaseCost());
    energyIcon->color = buyButton->interactable ? energyDefaultColor : energyInvalidColor;
}

void TowerSpawnButton::OnDrag(const PointerEvent& event) {
    if (!RectOf(*this).ScreenBox().Contains(event.position)) draggedOff.Emit(*tower);
}

void BuildSidebar::OnStart() {
    const LevelManager* level = LevelManager::Instance();
    if (!level) return Log::Warning("[UI] No level manager for tower list");
    for (Tower* tower : level->towerLibrary.configurations) {
        Object& copy = towerSpawnButton->Owner().Clone(&Owner());
        copy.SetName(tower->towerName + " Button");
        TowerSpawnButton& button = *copy.Get<TowerSpawnButton>();
        button.InitializeButton(*tower);
        button.buttonTapped.Connect(this, &BuildSidebar::OnButtonTapped);
        button.draggedOff.Connect(this, &BuildSidebar::OnButtonDraggedOff);
    }
}

void BuildSidebar::OnButtonTapped(Tower& tower) {
    GameUI& ui = *Ref(GameUI::Instance());
    // A tap during building swaps the tower: the old ghost is cancelled first, and the state is
    // read afresh to see whether a new build may start.
    if (ui.IsBuilding()) ui.CancelGhostPlacement();
    if (ui.CurrentState() == GameUI::State::Normal) ui.SetToBuildMode(tower);
}

void BuildSidebar::OnButtonDraggedOff(Tower& tower) {
    GameUI& ui = *Ref(GameUI::Instance());
    // The signal repeats with every move outside the button, so drag mode is entered only from
    // Normal.
    if (ui.CurrentState() == GameUI::State::Normal) ui.SetToDragMode(tower);
}

void BuildSidebar::StartWaveButtonPressed() {
    if (LevelManager* level = LevelManager::Instance()) level->BuildingCompleted();
}

void BuildSidebar::AddCurrency(int amount) {
    if (LevelManager* level = LevelManager::Instance()) level->currency.AddCurrency(amount);
}

}  // namespace vandrel::TowerDefense
