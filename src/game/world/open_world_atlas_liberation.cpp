/*
 * Measures how much of each region is done and rewards a complete one once. Each recount starts
 * from nothing: CountRegions enters the regions with their discovery as the first part, then
 * PartsWanted lets whatever is connected report its items, which are sorted into regions by
 * position. The stored flag, not the count, makes a liberation last and keeps it from being paid
 * again.
 */
#include <algorithm>

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "game/core/loc.h"
#include "game/core/open_world_modes.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/world_flags.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/open_world_atlas.h"
#include "game/world/open_world_map.h"

namespace vandrel {
namespace {

constexpr float kLiberatedPercent = 99.9f;
constexpr int kLiberationXp = 200;
constexpr float kBannerSeconds = 6;

void Liberate(const std::string& region) {
    // Held until the function returns, so it spans the flag, the payment and the XP.
    const Wallet::Transaction together;
    constexpr int kCoins = OpenWorldAtlas::LiberationCoins;
    constexpr int kGems = OpenWorldAtlas::LiberationGems;
    Preferences::StoreFlag(WorldFlags::RegionLiberated(region));
    Wallet::Pay(kCoins, kGems);
    DragonPass::AddXp(kLiberationXp, "Region liberated");
    OpenWorldMap::Announce(
        Format("{0} {1}  {2} {3}", Loc::T(region), Loc::T("liberated!"), Loc::PlusCoins(kCoins), Loc::PlusGems(kGems)),
        kBannerSeconds);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::DailyDone);
}

}  // namespace

void OpenWorldAtlas::RegionProgress::Add(std::string_view partName, bool done) {
    auto part = std::ranges::find(parts, partName, &Part::name);
    // Inserting may move the whole vector, so the iterator is taken anew from the result.
    if (part == parts.end()) part = parts.insert(part, Part{std::string(partName)});
    part->done += done;
    ++part->total;
}

// With "Discovered" at 1 of 1 and another part at 1 of 4, this gives (1 + 0.25) * 100 / 2 = 62.5.
// No total is 0, since Add counts an item in the same call that creates its part.
float OpenWorldAtlas::RegionProgress::Percent() const {
    float shares = 0;
    for (const Part& part : parts) shares += static_cast<float>(part.done) / static_cast<float>(part.total);
    return parts.empty() ? 0 : shares * 100 / static_cast<float>(parts.size());
}

bool OpenWorldAtlas::Liberated(std::string_view region) {
    return Preferences::GetFlag(WorldFlags::RegionLiberated(region));
}

// The pointer leads into `regions` and holds only until the next recount clears them.
OpenWorldAtlas::RegionProgress* OpenWorldAtlas::RegionOf(std::string_view region) {
    const auto found = std::ranges::find(regions, region, &RegionProgress::name);
    return found == regions.end() ? nullptr : &*found;
}

void OpenWorldAtlas::RefreshLiberation(bool announce) {
    const OpenWorldMap* map = OpenWorldMap::Instance();
    if (!map) return;
    // Done even when nothing may be liberated, so that Regions() is up to date in every mode.
    CountRegions(*map);
    // The other modes switch activities off, and a region would be liberated without them.
    if (!announce || OpenWorldModes::Current() != OpenWorldModes::Mode::FreeRoam) return;
    for (const RegionProgress& region : regions) {
        if (region.Percent() >= kLiberatedPercent && !Liberated(region.name)) Liberate(region.name);
    }
}

void OpenWorldAtlas::CountRegions(const OpenWorldMap& map) {
    regions.clear();
    for (const OpenWorldMap::Region& region : map.regions) {
        regions.push_back({region.displayName, {}});
        // Gives each region at least one part. One whose other items are all done still falls
        // short of 100 percent until it is discovered.
        regions.back().Add("Discovered", Preferences::GetFlag(WorldFlags::RegionDiscovered(region.displayName)));
    }
    PartsWanted().Emit([&](std::string_view partName, Vec3 position, bool done) {
        // An item whose place belongs to no listed region is not counted.
        if (RegionProgress* region = RegionOf(map.RegionAt(position))) region->Add(partName, done);
    });
}

}  // namespace vandrel
