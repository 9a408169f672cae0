#pragma once

#include "content/scenes/flying_kit/flying_kit.h"
#include "content/scenes/services.h"
#include "engine/scene/assets.h"
#include "game/dragon/dragon_combat.h"
#include "support/fixtures.h"
#include "support/ground.h"
#include "toolkit/creature/ai_brain.h"

namespace vandrel {

/// The flying kit alone on a wide plain, with the dragon at the origin, facing along z.
class DragonRigTest : public PlayTest {
protected:
    void Begin() {
        Scenes::Register("Plain", {.build = [] {
                             AddServices();
                             AddGround({-1000, 0, -1000}, 2000, [](Vec2) { return 0.0f; });
                             AddFlyingKit({});
                         }});
        Start("Plain");
        Seconds(0.5);
    }

    static Creature& Dragon() { return *Creature::Player(); }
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
