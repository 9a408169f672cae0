/*
 * Maps an achievement's id to the name of its sprite by comparing it with the known ids in turn.
 */
#pragma once

#include <string_view>

namespace vandrel {

/// The name of the sprite that stands for an achievement.
inline std::string_view AchievementIcon(std::string_view id) {
    if (id == "explorer") return "icon_itemicon_scroll1";
    if (id == "egg10" || id == "egg30") return "icon_itemicon_jewel2_green";
    if (id == "secrets") return "icon_itemicon_jewel2_blue";
    if (id == "camps") return "icon_itemicon_dungeon";
    if (id == "golds") return "icon_itemicon_coin";
    if (id == "treasure") return "icon_itemicon_key_silver";
    if (id == "elder" || id == "frost") return "icon_itemicon_rune";
    if (id == "adult") return "icon_itemicon_hero";
    // An id that matches none of the above still gets a picture, so callers never receive an empty
    // name.
    return "icon_itemicon_anvil";
}

}  // namespace vandrel
