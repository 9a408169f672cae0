#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"

/// What the player has done in the open world, and the achievements and skins that it earns. Nothing is cached: every
/// answer comes from the stored flags, whose keys are in WorldFlags.
namespace vandrel::OpenWorldProgress {

// Counters.

/// How many of the flags `prefix` + 0 to `prefix` + (max - 1) are on.
int CountKeys(std::string_view prefix, int max);
int Eggs();
int Secrets();
int CampsCleared();
int RaceGolds();
int RacesFinished();
int Chests();
int Regions();
/// 1 once defeated.
int ElderWyrm();
int FrostWyrm();
int ArenaBest();
float RaceBest();

// Achievements.

struct Achievement {
    std::string id;
    std::string name;
    std::string how;
    int (*count)() = nullptr;
    int goal = 1;
    int gems = 0;
    /// Unlocked as soon as it is done, claimed or not. Empty for none.
    std::string skin;

    bool Done() const { return count() >= goal; }
};

std::span<const Achievement> All();
std::string ClaimedKey(const Achievement& achievement);
bool Claimed(const Achievement& achievement);
/// Pays its gems and pass experience. False when it is not done, or was claimed before.
bool Claim(const Achievement& achievement);
/// Claims whatever can be, and returns that in table order.
std::vector<const Achievement*> ClaimNew();
int Claimable();

// Skins.

inline constexpr std::string_view SkinKey = "DragonSkin";
inline constexpr std::string_view kNaturalSkin = "Natural";

/// In the order in which menus list them.
const std::vector<std::string>& SkinNames();
/// White for an unknown name.
Color SkinColor(std::string_view skin);
bool SkinUnlocked(std::string_view skin);
/// The natural skin while the stored one is locked.
std::string EquippedSkin();
/// Ignores a locked skin.
void SetEquippedSkin(std::string_view skin);
/// Tints a dragon with the equipped skin, in place of any other tint.
void ApplySkin(const Object& dragon);

}  // namespace vandrel::OpenWorldProgress
