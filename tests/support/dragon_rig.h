#pragma once

#include "engine/scene/assets.h"
#include "game/dragon/dragon_combat.h"
#include "support/proving_ground.h"

namespace vandrel {

/// The proving ground, for trying the dragon's own moves.
class DragonRigTest : public ProvingGroundTest {
protected:
    static DragonCombat& Combat() { return *DragonCombat::Current(); }

    /// A sturdy raider that stands still.
    static Creature& AddDummy(Vec3 position, std::string name = "Raider") {
        Object& raider = Templates::Spawn("Raider", position);
        raider.SetName(std::move(name));
        raider.Get<AiBrain>()->SetEnabled(false);
        raider.Get<Creature>()->health.Reset(1000);
        return *raider.Get<Creature>();
    }

    /// Level flight at full speed, with the stick left pushed.
    void Cruise(float height) {
        Dragon().Teleport(WithY(Dragon().Position(), height));
        Dragon().Fly();
        Hold(Key::W);
        Seconds(1.5);
    }

    template <class Button>
    void HoldFor(Button button, double seconds) {
        Hold(button);
        Seconds(seconds);
        Hold(button, false);
    }
};

}  // namespace vandrel
