#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"

/// What all dragons share: five abilities, the hatchery's stage and the choice of breath, with the multipliers that
/// they and the skill tree give. Nothing is cached. Whoever changes one in play then refreshes the upgrade applier.
namespace vandrel::DragonAbilities {

enum class Id { PlasmaBall, BlueFlame, GreenFlame, DragonHide, WindRider };

struct Info {
    Id id;
    std::string_view key;
    const char* name;
    const char* description;
};

inline constexpr std::array<Info, 5> kAll{{
    {Id::PlasmaBall, "Ability_PlasmaBall", "Plasma Ball", "Fireballs become plasma: 50% more damage"},
    {Id::BlueFlame, "Ability_BlueFlame", "Blue Flame", "Blue fire breath: 30% more breath damage"},
    {Id::GreenFlame, "Ability_GreenFlame", "Emerald Flame", "Green fire breath: 60% more breath damage"},
    {Id::DragonHide, "Ability_DragonHide", "Dragon Hide", "Take 20% less damage"},
    {Id::WindRider, "Ability_WindRider", "Wind Rider", "Sprint uses 40% less stamina and it refills faster"},
}};

inline constexpr std::array kHatcheryStageNames{"Egg", "Hatchling", "Juvenile", "Young Dragon", "Adult Dragon"};
inline constexpr int kEggsPerStage = 8;
inline constexpr std::string_view kHatcheryKey = "Hatchery_Stage";
inline constexpr std::string_view kBreathKey = "BreathType";

/// The first ability for one that is not in the table.
const Info& Get(Id id);
inline std::string_view Key(Id id) { return Get(id).key; }
bool IsUnlocked(Id id);
/// False when it already was.
bool Unlock(Id id);

/// An index into kHatcheryStageNames.
int HatcheryStage();
void SetHatcheryStage(int stage);
float HatcheryBonus();

/// By defeating the Frost Wyrm, or for the rest of a story run after its sixth chapter.
bool IceBreathUnlocked();
/// Chosen and unlocked.
bool IceBreath();
void SetIceBreath(bool chosen);
/// Nothing when the breath keeps its own colours.
std::optional<Color> BreathTint();

/// While blocked, stamina does not refill. Not stored.
bool StaminaRegenBlocked();
void SetStaminaRegenBlocked(bool blocked);

float ProjectileDamageMultiplier();
float BreathDamageMultiplier();
float DamageTakenMultiplier();
float SprintDrainMultiplier();
float StaminaRegenMultiplier();
float DiveMultiplier();

}  // namespace vandrel::DragonAbilities
