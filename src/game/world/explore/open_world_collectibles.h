#pragma once

#include "engine/gui/label.h"
#include "game/core/open_world_placement.h"

namespace vandrel {

class OpenWorldEggPickup;

/// The eggs, which lie at the same spots for everyone and are found once ever, and the coin trails, which are laid out
/// anew for each visit. Builds both one frame after it starts.
class OpenWorldCollectibles : public Component {
public:
    static constexpr std::string_view BonusKey = "OW_AllEggsBonus";

    static bool EggTaken(int index);

    Ref<Object> coinTemplate;
    int coinTrails = 30;
    int coinsPerTrail = 8;
    float coinSpacing = 14;  ///< Metres.
    float coinScale = 3;
    int coinValue = 25;
    Range coinHeightAboveGround{12, 70};

    Ref<Object> eggTemplate;
    int eggCount = 30;
    float eggScale = 4;
    float eggPickupRadius = 6;
    int gemsPerEgg = 5;
    int allEggsBonusCoins = 1000;
    int allEggsBonusGems = 50;
    /// Saved progress names eggs by index: their spots must never change.
    int seed = 7319;
    float edgeMargin = 40;

    /// With the eggs found and their total.
    Signal<int, int> EggCollected;

    int EggsFound() const { return eggsFound; }
    int EggsTotal() const { return eggCount; }
    /// By index, found or not. Nowhere for an egg that found no ground.
    const std::vector<Vec3>& EggSpots() const { return eggSpots; }

    void CollectEgg(OpenWorldEggPickup& egg);

private:
    void OnStart() override { Run(Begin()); }

    Routine Begin();
    void PlaceEggs(Object& parent);
    void BuildEgg(int index, float yaw, Object& parent);
    void PlaceTrail(SeededRandom& random, std::span<const Bounds> scenery, Object& parent) const;
    void ShowEggCount() const;

    TerrainList terrains;
    std::vector<Vec3> eggSpots;
    int eggsFound = 0;
    Ref<TextLabel> eggText;
};

/// On each egg that is still to be found.
class OpenWorldEggPickup : public Component {
public:
    OpenWorldEggPickup(OpenWorldCollectibles& collectibles, int eggIndex) : owner(collectibles), index(eggIndex) {}

    Ref<OpenWorldCollectibles> owner;
    int index = 0;

private:
    void OnTriggerEnter(Collider& other) override;

    bool taken = false;
};

}  // namespace vandrel
