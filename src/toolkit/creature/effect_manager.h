#pragma once

#include <string>
#include <vector>

#include "toolkit/creature/creature.h"

namespace vandrel {

/// Something that a creature lets fly at the strike of one of its moves.
struct Effect {
    std::string name;
    bool active = true;
    Gesture gesture = Gesture::Spit;
    Ref<Object> objectTemplate;
    Ref<Object> origin;
    /// Metres per second, when the template is a Projectile.
    float speed = 80;
    /// With the new instance, after it has spawned and before it can hurt.
    Signal<Object&> played;
};

/// Spawns the effects of the creature on its object.
class EffectManager : public Component {
public:
    std::vector<Effect> effects;

    Effect* Find(std::string_view name);

private:
    void OnWake() override;
    void PlayFor(const Move& move);
};

}  // namespace vandrel
