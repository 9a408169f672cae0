#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace vandrel {

/// Shows one attack button at a time.
class WeaponEnable : public Component {
public:
    /// The chosen dragon's rarity: 0 has the first attack, 1 all but the last, anything else all of them.
    static constexpr const char* kRarityKey = "Royality";

    std::vector<Ref<Object>> weaponsButtons;
    Ref<Object> weaponChangerButton;
    /// Off where the lesson or the story needs every attack.
    bool limitByRarity = true;

    /// The changer's click.
    void ShowNextObject();

private:
    void OnStart() override;

    std::size_t i = 0;
};

}  // namespace vandrel
