#pragma once

#include "engine/gui/image.h"
#include "game/levels/towerdefense/towers/affectors.h"
#include "game/levels/towerdefense/towers/placement.h"

namespace vandrel::TowerDefense {

class Tower;
class TowerPlacementGhost;

struct TowerLevelData {
    std::string description;
    /// What upgrading to this level brings.
    std::string upgradeDescription;
    /// The price of reaching this level, and the refund once the fighting has begun.
    int cost = 0;
    int sell = 0;
    int maxHealth = 1;
    int startingHealth = 1;
    SpritePtr icon;
};

/// One stage of a tower: a template with its look and its affectors.
class TowerLevel : public Component {
public:
    TowerLevelData levelData;
    Ref<TowerPlacementGhost> towerGhostTemplate;
    Ref<Object> buildEffectTemplate;

    void Initialize(Tower& tower, LayerMask enemyMask, const IAlignmentProvider* alignment);
    void SetAffectorState(bool enabled);
    std::vector<ITowerRadiusProvider*> GetRadiusVisualizers() const {
        return Owner().GetAllBelow<ITowerRadiusProvider>(Inactive::Include);
    }
    float GetTowerDps() const;
    /// Kills the whole tower.
    void Kill();

private:
    void OnStart() override;

    Ref<Tower> parentTower;
};

/// Stands on a placement area, with a copy of one of its levels below it.
class Tower : public Targetable {
public:
    std::string towerName;
    /// Templates, from the first up.
    std::vector<Ref<TowerLevel>> levels;
    IntVector2 dimensions{1, 1};
    LayerMask enemyLayerMask = kAllLayers;

    /// Takes up its place and its first level. The area may be null.
    void Initialize(IPlacementArea* area, IntVector2 cell);

    int LevelCount() const { return static_cast<int>(levels.size()); }
    int CurrentLevel() const { return currentLevel; }
    bool IsAtMaxLevel() const { return currentLevel == LevelCount() - 1; }
    const TowerLevelData& DataOf(int level) const { return levels.at(level)->levelData; }
    int PurchaseCost() const { return DataOf(0).cost; }
    /// -1 at the last level.
    int GetCostForNextLevel() const { return IsAtMaxLevel() ? -1 : DataOf(currentLevel + 1).cost; }
    /// Before the fighting, all that was paid to reach `level`; later, the present level's price, whichever is asked.
    int GetSellLevel(int level) const;
    int GetSellLevel() const { return GetSellLevel(currentLevel); }

    /// These return whether the level could be changed. They charge nothing.
    bool UpgradeTower() { return UpgradeTowerToLevel(currentLevel + 1); }
    bool UpgradeTowerToLevel(int level) { return !IsAtMaxLevel() && SetLevel(level); }
    bool DowngradeTower() { return SetLevel(currentLevel - 1); }

    void Sell() { Remove(); }
    /// Frees its place and destroys it.
    void Remove() override;

private:
    bool SetLevel(int level);
    void ScaleHealth();
    void SwitchAffectors();

    int currentLevel = 0;
    Ref<TowerLevel> currentTowerLevel;
    Ref<IPlacementArea> placementArea;
    IntVector2 gridPosition{};
};

/// The templates of the towers that a level offers, in order and by name.
struct TowerLibrary {
    std::vector<Ref<Tower>> configurations;

    /// Null when no tower has that name.
    Tower* TryGetValue(std::string_view towerName) const;
};

}  // namespace vandrel::TowerDefense
