/*
 * Puts the lore stones that are still unfound on the ground and pays for each one that the player
 * reaches. Place must run first and only once, as it appends one entry per stone of the journal;
 * PickUpNear then tests a point against what is left. The index ties a stone to its position,
 * saved flag and title.
 */
#include "game/world/explore/lore_stones.h"

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "game/core/loc.h"
#include "game/core/spawning.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/journal_data.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/open_world_map.h"

namespace vandrel {
namespace {

constexpr float kTurnPerStone = 37;
constexpr float kRockScale = 0.6f;
constexpr float kOrbHeight = 3;
constexpr float kOrbScale = 1.2f;
constexpr Color kOrbColor{0.6f, 0.85f, 1};
constexpr int kPassXp = 60;

// Counts down over the Lore entries alone, so stone 2 skips two of them and gets the third. The
// journal must therefore list them in the order of kLoreStones. With too few entries the title is
// empty.
std::string TitleOf(int stone) {
    for (const JournalData::Entry& entry : JournalData::Entries()) {
        if (entry.section == JournalData::Section::Lore && stone-- == 0) return entry.title;
    }
    return {};
}

}  // namespace

void LoreStones::Place(const TerrainList& terrains) {
    for (int i = 0; i < std::ssize(JournalData::kLoreStones); ++i) {
        const Vec3 ground = OpenWorldPlacement::OnGround(terrains, FromXZ(JournalData::kLoreStones[i]));
        // Found stones keep a null entry, so that later ones do not slip to a wrong index.
        stones.emplace_back(JournalData::LoreFound(i) ? nullptr : &Build(i, ground));
    }
}

Object& LoreStones::Build(int index, Vec3 ground) const {
    Object& stone = Object::Create(Format("Lore Stone {0}", index));
    stone.SetPosition(ground);
    SpawnCopy(rockTemplate, {.position = ground,
                             .rotation = YawRotation(index * kTurnPerStone),
                             .parent = &stone,
                             .scale = kRockScale,
                             .without = Without::Colliders});
    const Object* orb =
        SpawnCopy(orbTemplate, {.position = ground + kUp * kOrbHeight, .parent = &stone, .scale = kOrbScale});
    if (orb) ColorProp(*orb, kOrbColor);
    return stone;
}

void LoreStones::PickUpNear(Vec3 point) {
    for (int i = 0; i < std::ssize(stones); ++i) {
        if (stones[i] && Distance(stones[i]->Position(), point) <= loreRadius) PickUp(i);
    }
}

void LoreStones::PickUp(int index) {
    const Wallet::Transaction together;
    Preferences::StoreFlag(WorldFlags::LoreStoneFound(index));
    // The entry is cleared as the stone goes, so PickUpNear cannot pay for it twice.
    std::exchange(stones[index], nullptr)->Destroy();
    Wallet::Pay(0, loreGems);
    DragonPass::AddXp(kPassXp, "Lore stone");
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Secret);
    OpenWorldMap::Announce(Loc::T(Format("{0}: {1}  (+{2} gems, {3})", "Lore stone found", TitleOf(index), loreGems,
                                         "read it in the Journal")),
                           5);
}

}  // namespace vandrel
