/*
 * Places a tower on its area, swaps the child object that embodies its current level, and frees
 * the cells when the tower goes. Initialize occupies the cells and enters level 0; SetLevel clones
 * that level's template, hands its affectors their side and mask, and then turns them on or off to
 * suit the state of the game. Later changes of that state reach the affectors through
 * SwitchAffectors.
 */
#include "game/levels/towerdefense/towers/tower.h"

#include "game/levels/towerdefense/flow/level_manager.h"

namespace vandrel::TowerDefense {

void TowerLevel::Initialize(Tower& tower, LayerMask enemyMask, const IAlignmentProvider* alignment) {
    parentTower = tower;
    for (Affector* affector : Owner().GetAllBelow<Affector>()) affector->Initialize(alignment, enemyMask);
}

void TowerLevel::SetAffectorState(bool enabled) {
    for (Affector* affector : Owner().GetAllBelow<Affector>()) affector->SetEnabled(enabled);
}

float TowerLevel::GetTowerDps() const {
    float dps = 0;
    // Attacks on inactive objects count too. Damage 10 at 2 shots per second adds 20, and a
    // multi-attack is rated as if it hit one enemy.
    for (const AttackAffector* attack : Owner().GetAllBelow<AttackAffector>(Inactive::Include)) {
        if (attack->DamagerProjectile()) dps += attack->GetProjectileDamage() * attack->fireRate;
    }
    return dps;
}

void TowerLevel::Kill() { parentTower->Kill(); }

void TowerLevel::OnStart() {
    if (buildEffectTemplate) buildEffectTemplate->Clone(&Owner());
}

void Tower::Initialize(IPlacementArea* area, IntVector2 cell) {
    placementArea = area;
    gridPosition = cell;
    // Without an area the tower stays where it is and occupies nothing.
    if (area) {
        Owner().SetPose(area->GridToWorld(cell, dimensions), area->Owner().Rotation());
        area->Occupy(cell, dimensions);
    }
    ResetPositionData();
    SetLevel(0);
    // Connected after SetLevel, because SwitchAffectors dereferences the current level's object.
    if (LevelManager* level = LevelManager::Instance()) level->levelStateChanged.Connect(this, &Tower::SwitchAffectors);
}

int Tower::GetSellLevel(int level) const {
    const LevelManager* manager = LevelManager::Instance();
    if (!manager || manager->State() != LevelState::Building) return DataOf(currentLevel).sell;
    // While the level is in its Building state, everything paid comes back: costs of 10 and 15
    // make 25 at level 1.
    int paid = 0;
    for (int i = 0; i <= level; ++i) paid += DataOf(i).cost;
    return paid;
}

void Tower::Remove() {
    Targetable::Remove();
    // Emptying placementArea as it is read means a second call cannot clear cells that another
    // tower has taken since.
    if (IPlacementArea* area = std::exchange(placementArea, nullptr)) area->Clear(gridPosition, dimensions);
    Owner().Destroy();
}

bool Tower::SetLevel(int level) {
    // A level out of range changes nothing.
    if (level < 0 || level >= LevelCount()) return false;
    currentLevel = level;
    if (currentTowerLevel) currentTowerLevel->Owner().Destroy();
    currentTowerLevel = levels[level]->Owner().Clone(&Owner()).Get<TowerLevel>();
    currentTowerLevel->Initialize(*this, enemyLayerMask, configuration.AlignmentProvider());
    ScaleHealth();
    // The new clone has heard no levelStateChanged, so it must be told the present state here.
    SwitchAffectors();
    return true;
}

void Tower::ScaleHealth() {
    configuration.SetMaxHealth(static_cast<float>(DataOf(currentLevel).maxHealth));
    // Only level 0 fills the health up. Later levels keep what CurrentHealth gives after the new
    // maximum is set, rounded down: 37.6 becomes 37.
    configuration.SetHealth(currentLevel == 0 ? configuration.maxHealth : std::floor(configuration.CurrentHealth()));
}

void Tower::SwitchAffectors() {
    const LevelManager* level = LevelManager::Instance();
    // Without a LevelManager the affectors stay off.
    currentTowerLevel->SetAffectorState(level && IsFighting(level->State()));
}

Tower* TowerLibrary::TryGetValue(std::string_view towerName) const {
    // The first of several equal names wins, and an unknown name gives null. Entries must not be
    // null, as each is dereferenced for its name.
    const auto found =
        std::ranges::find(configurations, towerName, [](const Tower* tower) { return tower->towerName; });
    return found == configurations.end() ? nullptr : found->Get();
}

}  // namespace vandrel::TowerDefense
