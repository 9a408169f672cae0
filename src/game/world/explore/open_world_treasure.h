#pragma once

#include "game/core/open_world_placement.h"

namespace vandrel {

/// Locked chests on the ground and keys in the air, at the same places for everyone. A chest takes one of the
/// TreasureKeys, and pays more the farther out it stands.
class OpenWorldTreasure : public Component {
public:
    struct Reward {
        int coins = 0;
        int gems = 0;
    };

    static bool ChestOpened(int index);
    static bool KeyTaken(int index);

    Ref<Object> chestTemplate;
    Ref<Object> keyOrbTemplate;
    Ref<Object> openEffectTemplate;
    int chestCount = 6;
    int keyCount = 6;
    /// Saved progress names chests and keys by index: their places must never change.
    int seed = 3301;
    float edgeMargin = 70;
    float openRadius = 9;
    float keyRadius = 7;
    float chestScale = 2;
    Color keyColor{0.85f, 0.55f, 0.25f};
    /// At the world's centre, and at its rim.
    Range coinsRange{400, 1500};
    Range gemsRange{10, 40};

    /// Opened and taken ones count too. 0 until one frame after the start.
    int ChestCount() const { return static_cast<int>(chests.size()); }
    int KeyCount() const { return static_cast<int>(keys.size()); }
    Vec3 ChestSpot(int index) const { return chests.at(index).spot; }
    Vec3 KeySpot(int index) const { return keys.at(index).spot; }
    Reward RewardAt(Vec3 spot) const;

private:
    struct Place {
        Vec3 spot;
        /// Null once it is taken or opened.
        Ref<Object> object;
    };

    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;

    Routine Begin();
    /// Adds a place on the terrain, apart from the others. False when it had to give up.
    bool AddPlace(std::vector<Place>& places, const Terrain& terrain, float separation, SeededRandom& random) const;
    void AddChest(const Terrain& terrain, SeededRandom& random, Object& parent);
    void AddKey(const Terrain& terrain, SeededRandom& random, Object& parent);
    void TakeKey(int index);
    void TryChest(int index);
    void OpenChest(int index);

    TerrainList terrains;
    std::vector<Place> chests;
    std::vector<Place> keys;
    float hintCooldown = 0;
};

}  // namespace vandrel
