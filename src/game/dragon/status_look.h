#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderers.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// How a slowed or stunned creature shows it: frost on its skin while it is slowed, and stars circling over its head
/// while it is all but stopped. The slow status puts one on each creature that it slows, and takes it off at the thaw.
class StatusLook : public Component {
public:
    /// A slow to this speed factor or less is a stun.
    static constexpr float kStunFactor = 0.1f;

    /// The creature's look, made when it has none.
    static StatusLook& On(Creature& creature);

    /// For a slow to this speed factor.
    void Show(float factor);
    /// Gives the skin back its colours, and goes.
    void Remove();

    bool Frosted() const { return !frosted.empty(); }
    bool Dazed() const { return !stars.empty(); }

private:
    struct Skin {
        Ref<SkinnedMeshRenderer> renderer;
        std::optional<Color> tint;
        float bleach;
    };

    void OnUpdate() override;

    void Frost();
    void Thaw();
    void Daze();

    std::vector<Skin> frosted;
    std::vector<Ref<Object>> stars;
    /// Metres above the feet at which the stars circle.
    float crown = 0;
    float spin = 0;
};

}  // namespace vandrel
