/*
 * Turns the stored ability flags, the hatchery's stage and the choice of breath into multipliers
 * for damage, stamina and diving. Each call reads the preferences again, so a change shows at the
 * next read. A locked ability counts as a factor of 1, which leaves the skill tree's bonus for the
 * same trait to act alone. The block on stamina refill is the one value kept in memory.
 */
#include "game/progress/dragon_abilities.h"

#include "engine/device/preferences.h"
#include "game/progress/ability_tree.h"
#include "game/progress/story_progress.h"
#include "game/progress/world_flags.h"

namespace vandrel::DragonAbilities {
namespace {

using AbilityTree::Bonus;
using AbilityTree::Node;

constexpr int kLastStage = kHatcheryStageNames.size() - 1;
constexpr float kBonusPerStage = 0.05f;
constexpr int kFrostpeakChapter = 6;

constexpr float kPlasmaDamage = 1.5f;
constexpr float kBlueFlameDamage = 1.3f;
constexpr float kGreenFlameDamage = 1.6f;
constexpr float kIceDamage = 0.85f;
constexpr float kHideDamageTaken = 0.8f;
constexpr float kWindRiderDrain = 0.6f;
constexpr float kWindRiderRefill = 1.5f;

constexpr Color kIceTint{0.6f, 0.9f, 1};
constexpr Color kGreenFlameTint{0.35f, 1, 0.35f};
constexpr Color kBlueFlameTint{0.35f, 0.6f, 1};

bool staminaRegenBlocked = false;

float FactorOf(Id id, float whenUnlocked) { return IsUnlocked(id) ? whenUnlocked : 1; }

}  // namespace

const Info& Get(Id id) {
    const auto found = std::ranges::find(kAll, id, &Info::id);
    return found == kAll.end() ? kAll.front() : *found;
}

bool IsUnlocked(Id id) { return Preferences::GetFlag(Key(id)); }

bool Unlock(Id id) {
    if (IsUnlocked(id)) return false;
    Preferences::StoreFlag(Key(id));
    return true;
}

// Clamped on reading too, so the result can index kHatcheryStageNames whatever number is stored.
int HatcheryStage() { return Clamp(Preferences::GetInt(kHatcheryKey), 0, kLastStage); }

void SetHatcheryStage(int stage) { Preferences::StoreInt(kHatcheryKey, Clamp(stage, 0, kLastStage)); }

// Stage 0 gives 1, and the last stage, 4, gives 1 + 0.05 * 4 = 1.2.
float HatcheryBonus() { return 1 + kBonusPerStage * static_cast<float>(HatcheryStage()); }

bool IceBreathUnlocked() {
    return Preferences::GetFlag(WorldFlags::kFrostWyrmDefeated) || StoryProgress::ChaptersDone() >= kFrostpeakChapter;
}

bool IceBreath() { return Preferences::GetFlag(kBreathKey) && IceBreathUnlocked(); }

// Stores the choice even while ice is locked. IceBreath checks the unlock at each read, so the
// choice takes effect once ice unlocks.
void SetIceBreath(bool chosen) { Preferences::StoreFlag(kBreathKey, chosen); }

std::optional<Color> BreathTint() {
    // The order is the priority: ice hides green, and green hides blue.
    if (IceBreath()) return kIceTint;
    if (IsUnlocked(Id::GreenFlame)) return kGreenFlameTint;
    if (IsUnlocked(Id::BlueFlame)) return kBlueFlameTint;
    return std::nullopt;
}

bool StaminaRegenBlocked() { return staminaRegenBlocked; }

void SetStaminaRegenBlocked(bool blocked) { staminaRegenBlocked = blocked; }

float ProjectileDamageMultiplier() { return FactorOf(Id::PlasmaBall, kPlasmaDamage) * Bonus(Node::Fireball); }

float BreathDamageMultiplier() {
    // Green replaces blue instead of stacking with it. With green, three levels of Inferno Breath
    // and ice, the result is 1.6 * 1.3 * 0.85 = 1.768.
    const float flame = IsUnlocked(Id::GreenFlame) ? kGreenFlameDamage : FactorOf(Id::BlueFlame, kBlueFlameDamage);
    return flame * Bonus(Node::Breath) * (IceBreath() ? kIceDamage : 1);
}

float DamageTakenMultiplier() { return FactorOf(Id::DragonHide, kHideDamageTaken) * Bonus(Node::Scales); }

float SprintDrainMultiplier() { return FactorOf(Id::WindRider, kWindRiderDrain); }

float StaminaRegenMultiplier() {
    // The block wins over both bonuses.
    return staminaRegenBlocked ? 0 : FactorOf(Id::WindRider, kWindRiderRefill) * Bonus(Node::Endurance);
}

float DiveMultiplier() { return Bonus(Node::Dive); }

}  // namespace vandrel::DragonAbilities
