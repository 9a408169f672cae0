#pragma once

#include <array>
#include <string>
#include <string_view>

/// The skill tree that all dragons share, bought level by level with gems.
namespace vandrel::AbilityTree {

enum class Node { Fireball, Breath, Scales, Endurance, Dive, Homing };

struct Info {
    Node node;
    /// Names it in its preference key and in analytics.
    std::string_view code;
    const char* name;
    const char* perLevel;
    /// Added to the bonus by each level.
    float step;
    int maxLevel;
};

inline constexpr std::array<Info, 6> kAll{{
    {Node::Fireball, "Fireball", "Fireball Power", "+10% fireball damage", 0.10f, 5},
    {Node::Breath, "Breath", "Inferno Breath", "+10% fire breath damage", 0.10f, 5},
    {Node::Scales, "Scales", "Iron Scales", "-6% damage taken", -0.06f, 5},
    {Node::Endurance, "Endurance", "Endurance", "+15% stamina refill", 0.15f, 4},
    {Node::Dive, "Dive", "Dive Master", "+10% dive speed and boost", 0.10f, 4},
    {Node::Homing, "Homing", "Seeker Flames", "Locked-on fireballs turn harder", 0.35f, 3},
}};
/// Gems for the first level, the second, and so on.
inline constexpr std::array kCosts{20, 40, 70, 110, 160};

/// The first node for one that is not in the table.
const Info& Get(Node node);
std::string Key(Node node);

int Level(Node node);
int TotalLevels();
/// A multiplier: 1 at level 0.
float Bonus(Node node);
/// Gems, or -1 at the highest level.
int NextCost(Node node);
/// False, with nothing changed, at the highest level or without the gems.
bool Buy(Node node);

}  // namespace vandrel::AbilityTree
