#pragma once

#include "game/world/explore/lore_stones.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// Ashka's hatchlings at home, once the story has brought them back, and the lore stones.
class OpenWorldFamily : public Component {
public:
    Ref<Object> hatchlingTemplate;
    LoreStones loreStones;
    Vec3 nestNear{545, 0, 470};
    int welcomeBackCoins = 200;

    static bool Sleeping();

private:
    struct Baby {
        Ref<Object> body;
        float groundHeight;
    };

    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;

    Routine Begin();
    void BringHatchlingsHome(const TerrainList& terrains);
    Routine FlyWith(int hatchling);
    void Greet();
    void MoveBabies(const Creature& player, bool home) const;

    Vec3 nest{};
    std::vector<Baby> babies;
    float moodTimer = 0;
    bool giftWaiting = false;
};

}  // namespace vandrel
