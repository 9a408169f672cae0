#pragma once

#include <string>

#include "game/world/combat/combat_steps.h"

namespace vandrel {

/// What the arena and the boss rush share: a battleground, a HUD line, an end when the player falls for good, and the
/// way back to the menu.
class BattleMode : public Component {
public:
    Ref<Object> enemyTemplate;
    float navMeshSize = 300;  ///< Metres.
    std::string menuScene = "MainMenu";

    void OnUpdate() final;

protected:
    /// Puts `center` on the ground and opens the battleground about it. It finds the player some frames later.
    Routine Prepare(const char* name, Vec3* center);
    /// Every frame from then on, while she stands and until End.
    virtual void Fight() = 0;
    /// She is dead, and no revive is pending. It must call End.
    virtual void Lose() = 0;

    /// By a share of her maximum.
    void HealPlayer(float share) const;
    /// Leaves the result on the line, and loads the menu a little later.
    void End(std::string result);

    TerrainList terrains;
    Ref<TextLabel> hud;
    Ref<Creature> player;
    bool over = false;
};

}  // namespace vandrel
