/*
 * Counts open-world feats from stored flags and pays out the achievements built on them. A row of
 * the table holds a counter function and a goal, so asking whether it is done reads the
 * preferences again. A claim goes through one gate, done and not yet claimed, which the batch
 * claim and the claimable count share. The claimed flag is what stops a second payment.
 */
#include "game/progress/open_world_progress.h"

#include "engine/device/preferences.h"
#include "game/core/game_events.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_abilities.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/world_flags.h"

namespace vandrel::OpenWorldProgress {
namespace {

constexpr int kEggCount = 30;
constexpr int kSecretCount = 5;
constexpr int kCampCount = 6;
constexpr int kRaceCount = 6;
constexpr int kChestCount = 6;
constexpr int kRegionCount = WorldFlags::kRegions.size();
// Index of the last stage name, because stages count from 0: four names would make the goal 3.
constexpr int kAdultStage = DragonAbilities::kHatcheryStageNames.size() - 1;
constexpr int kClaimXp = 150;

bool CanClaim(const Achievement& achievement) { return !Claimed(achievement) && achievement.Done(); }

}  // namespace

int CountKeys(std::string_view prefix, int max) {
    int count = 0;
    for (int i = 0; i < max; ++i) count += Preferences::GetFlag(WorldFlags::Numbered(prefix, i));
    return count;
}

int Eggs() { return CountKeys(WorldFlags::kEgg, kEggCount); }
int Secrets() { return CountKeys(WorldFlags::kSecret, kSecretCount); }
int CampsCleared() { return CountKeys(WorldFlags::kCampCleared, kCampCount); }
int RaceGolds() { return CountKeys(WorldFlags::kRaceGold, kRaceCount); }
int RacesFinished() { return CountKeys(WorldFlags::kRaceDone, kRaceCount); }
int Chests() { return CountKeys(WorldFlags::kChest, kChestCount); }
// The flag's true becomes 1, so this meets a goal of 1 just as a count would.
int ElderWyrm() { return Preferences::GetFlag(WorldFlags::kElderWyrmDefeated); }
int FrostWyrm() { return Preferences::GetFlag(WorldFlags::kFrostWyrmDefeated); }
int ArenaBest() { return Preferences::GetInt(WorldFlags::kArenaBest); }
float RaceBest() { return Preferences::GetFloat(WorldFlags::kRaceBest); }

// Regions are keyed by the entries of `kRegions`, not by number, so `CountKeys` does not fit here.
int Regions() {
    int count = 0;
    for (const auto region : WorldFlags::kRegions) count += Preferences::GetFlag(WorldFlags::RegionDiscovered(region));
    return count;
}

// The totals in the wording are typed by hand, while goals such as `kEggCount` are constants, so
// change both together.
std::span<const Achievement> All() {
    static const Achievement table[] = {
        {"explorer", "Explorer", "Discover all 4 regions", Regions, kRegionCount, 20},
        {"egg10", "Egg Hunter", "Find 10 dragon eggs", Eggs, 10, 20},
        {"egg30", "Egg Keeper", "Find all 30 dragon eggs", Eggs, kEggCount, 60, "Ember"},
        {"secrets", "Secret Seeker", "Find all 5 secrets", Secrets, kSecretCount, 50, "Gold"},
        {"camps", "Camp Crusher", "Clear all 6 enemy camps", CampsCleared, kCampCount, 40},
        {"golds", "Ring Master", "Beat the gold time on all 6 ring races", RaceGolds, kRaceCount, 40, "Jade"},
        {"treasure", "Treasure Hunter", "Open all 6 treasure chests", Chests, kChestCount, 40},
        {"elder", "Wyrm Slayer", "Defeat the Elder Wyrm", ElderWyrm, 1, 50},
        {"frost", "Frostbreaker", "Defeat the Frost Wyrm", FrostWyrm, 1, 80, "Frost"},
        {"adult", "Proud Parent", "Raise your baby dragon to an adult", DragonAbilities::HatcheryStage, kAdultStage,
         50},
        {"arena", "Gladiator", "Score 3000 in the Arena", ArenaBest, 3000, 40, "Shadow"},
    };
    return table;
}

std::string ClaimedKey(const Achievement& achievement) { return "Ach_Claimed_" + achievement.id; }

bool Claimed(const Achievement& achievement) { return Preferences::GetFlag(ClaimedKey(achievement)); }

bool Claim(const Achievement& achievement) {
    if (!CanClaim(achievement)) return false;
    // Named, so it lives until the function returns; an unnamed temporary would end before the
    // flag is set.
    const Wallet::Transaction together;
    Preferences::SetFlag(ClaimedKey(achievement), true);
    GameEvents::AchievementClaimed(achievement.id);
    Wallet::Pay(0, achievement.gems);
    DragonPass::AddXp(kClaimXp, "Achievement");
    Preferences::Save();
    return true;
}

// The pointers lead into the static table, so they stay valid and need no freeing. Rows claimed by
// one call fail the gate in the next.
std::vector<const Achievement*> ClaimNew() {
    std::vector<const Achievement*> claimed;
    for (const Achievement& achievement : All()) {
        if (Claim(achievement)) claimed.push_back(&achievement);
    }
    return claimed;
}

int Claimable() { return static_cast<int>(std::ranges::count_if(All(), CanClaim)); }

}  // namespace vandrel::OpenWorldProgress
