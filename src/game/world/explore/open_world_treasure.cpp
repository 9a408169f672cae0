/*
 * Hides chests and the keys that open them across the terrains, and pays out more or less by where
 * a chest lies. Begin draws all places from one seeded sequence, chests first, and creates objects
 * just for what has not been taken or opened. OnUpdate then checks distances: a key in reach is
 * added to the count, and a chest in reach uses one up or shows a hint. Indices are part of the
 * saved flags, so places must come out in the same order on every visit.
 */
#include "game/world/explore/open_world_treasure.h"

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "game/core/spawning.h"
#include "game/core/wallet.h"
#include "game/progress/treasure_keys.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/explore/pickup_parts.h"
#include "game/world/open_world_map.h"

namespace vandrel {
namespace {

using Sound = OpenWorldSfx::Sound;

// Part of the layout, like the margins and separations: changing one can alter how many numbers
// are drawn, and so move everything that is placed afterwards.
constexpr int kTries = 40;
/// The margin never takes more than this share of a terrain's width.
constexpr float kMaxMarginShare = 0.2f;
constexpr float kChestSeparation = 180;
constexpr float kKeySeparation = 150;
constexpr Range kKeyHeight{3, 12};
constexpr float kKeyScale = 0.35f;

constexpr Vec2 kWorldCenter{500, 500};
constexpr float kWorldRadius = 900;
constexpr int kCoinStep = 50;
constexpr float kHintSeconds = 4;
constexpr float kEffectSeconds = 4;

std::string ChestKey(int index) { return WorldFlags::Numbered(WorldFlags::kChest, index); }
std::string KeyTakenKey(int index) { return WorldFlags::Numbered("OW_KeyTaken_", index); }

}  // namespace

bool OpenWorldTreasure::ChestOpened(int index) { return Preferences::GetFlag(ChestKey(index)); }
bool OpenWorldTreasure::KeyTaken(int index) { return Preferences::GetFlag(KeyTakenKey(index)); }

Routine OpenWorldTreasure::Begin() {
    co_await NextFrame();
    terrains = OpenWorldPlacement::GetTerrains();
    if (terrains.empty()) co_return;

    const TerrainList bySize = OpenWorldPlacement::LargestFirst(terrains);
    Object& parent = Object::Create("Treasure (runtime)");
    SeededRandom random(seed);
    // Goes round the terrains from the largest down, starting over when there are more chests than
    // terrains.
    for (int i = 0; i < chestCount; ++i) AddChest(*bySize[i % bySize.size()], random, parent);
    // Starts one terrain further on, so with two or more terrains key 0 is not on the same one as
    // chest 0.
    for (int i = 0; i < keyCount; ++i) AddKey(*bySize[(i + 1) % bySize.size()], random, parent);
}

// Adds a place even when no try suits, so that the index still matches the saved flags; the result
// says whether to put an object there. A failed place holds the last point drawn, or the origin,
// and later places keep their distance from it as well.
bool OpenWorldTreasure::AddPlace(std::vector<Place>& places, const Terrain& terrain, float separation,
                                 SeededRandom& random) const {
    // A terrain 200 metres wide gets a margin of at most 40.
    const float margin = std::min(edgeMargin, kMaxMarginShare * terrain.Size().x);
    std::optional<Vec3> spot;
    // Holds spot by reference and so tests the point of the current try. Call it just when spot
    // has a value. The distance is flat because keys are raised above the ground after they are
    // placed.
    const auto crowds = [&](const Place& other) { return FlatDistance(other.spot, *spot) < separation; };
    bool suits = false;
    for (int attempt = 0; !suits && attempt < kTries; ++attempt) {
        spot = OpenWorldPlacement::RandomGroundPointOn(terrain, terrains, random, margin);
        suits = spot && std::ranges::none_of(places, crowds);
    }
    places.push_back({spot.value_or(Vec3{})});
    return suits;
}

void OpenWorldTreasure::AddChest(const Terrain& terrain, SeededRandom& random, Object& parent) {
    const int index = ChestCount();
    const bool placed = AddPlace(chests, terrain, kChestSeparation, random);
    // Drawn before the early return, so that an opened chest doesn't shift the random numbers for
    // everything after it. The height of a key is drawn early for the same reason.
    const float yaw = random.Between(0, 360);
    if (!placed || ChestOpened(index)) return;
    chests[index].object = SpawnCopy(chestTemplate, {.name = Format("Chest {0}", index),
                                                     .position = chests[index].spot,
                                                     .rotation = YawRotation(yaw),
                                                     .parent = &parent,
                                                     .scale = chestScale});
}

void OpenWorldTreasure::AddKey(const Terrain& terrain, SeededRandom& random, Object& parent) {
    const int index = KeyCount();
    const bool placed = AddPlace(keys, terrain, kKeySeparation, random);
    // Taken after AddPlace, since growing the vector can move its elements.
    Place& key = keys[index];
    key.spot.y += random.In(kKeyHeight);
    if (!placed || KeyTaken(index)) return;
    key.object = SpawnCopy(keyOrbTemplate, {.name = Format("Key {0}", index),
                                            .position = key.spot,
                                            .parent = &parent,
                                            .scale = kKeyScale,
                                            .without = Without::Behaviour});
    if (key.object) ColorEffects(*key.object, keyColor);
}

void OpenWorldTreasure::OnUpdate() {
    const Creature* player = Creature::Player();
    if (!player) return;
    hintCooldown -= Time::Delta();
    for (int i = 0; i < KeyCount(); ++i) {
        // Keys hang in the air and are measured from her centre, chests from her position. As keys
        // come first, one picked up in this frame can open a chest in the same frame.
        if (keys[i].object && Distance(keys[i].spot, player->Center()) <= keyRadius) TakeKey(i);
    }
    for (int i = 0; i < ChestCount(); ++i) {
        if (chests[i].object && Distance(chests[i].spot, player->Position()) <= openRadius) TryChest(i);
    }
}

void OpenWorldTreasure::TakeKey(int index) {
    Preferences::SetFlag(KeyTakenKey(index), true);
    TreasureKeys::Give();
    // A null object marks the key as gone, and OnUpdate skips it from now on.
    std::exchange(keys[index].object, nullptr)->Destroy();
    OpenWorldSfx::Play(Sound::Key);
    OpenWorldMap::Announce(
        Format("Treasure key found! Keys: {0}. Land next to a chest to open it", TreasureKeys::Count()), 4);
}

void OpenWorldTreasure::TryChest(int index) {
    // Counted anew for each chest: with one key and two chests in reach, the lower index opens and
    // the other can give the hint.
    if (TreasureKeys::Count() > 0) {
        OpenChest(index);
    } else if (hintCooldown <= 0) {
        hintCooldown = kHintSeconds;
        OpenWorldSfx::Play(Sound::Locked);
        OpenWorldMap::Announce("A locked treasure chest. Find a bronze key to open it", 3);
    }
}

// Needs at least one key, which TryChest has checked, or the count would go below zero.
void OpenWorldTreasure::OpenChest(int index) {
    const Wallet::Transaction together;
    // Spending the key saves, and the opened chest must be in the same save.
    Preferences::SetFlag(ChestKey(index), true);
    TreasureKeys::SetCount(TreasureKeys::Count() - 1);

    Place& chest = chests[index];
    const Reward reward = RewardAt(chest.spot);
    Wallet::Pay(reward.coins, reward.gems);
    PlayEffect(openEffectTemplate, chest.spot + kUp, 1, kEffectSeconds);
    std::exchange(chest.object, nullptr)->Destroy();
    OpenWorldSfx::Play(Sound::ChestOpen);
    OpenWorldMap::Announce(Format("Treasure! +{0} coins +{1} gems", reward.coins, reward.gems), 5);
}

// The farther from the centre, the larger the share: a chest at x 950, z 500 is 450 metres out and
// gets 0.5. Coins are rounded to steps of 50, so 230 becomes 250, and gems to whole numbers.
OpenWorldTreasure::Reward OpenWorldTreasure::RewardAt(Vec3 spot) const {
    const float share = Distance(XZ(spot), kWorldCenter) / kWorldRadius;
    return {kCoinStep * RoundToInt(coinsRange.At(share) / kCoinStep), RoundToInt(gemsRange.At(share))};
}

}  // namespace vandrel
