#pragma once

#include "engine/render/particles.h"

namespace vandrel {

/// The stars and the moon: particles that stand still about the camera, beyond the fog and the far plane.
class NightSky {
public:
    static constexpr int kStarCount = 700;
    static constexpr float kRadius = 700;

    /// `scenery` may be null. Whatever it draws is moved and faded with the stars.
    void Build(Object& parent, const Material& material, Vec3 toMoon, Object* scenery);
    /// Does nothing until it is built.
    void Update(float brightness);

private:
    void SetBrightness(float brightness);

    Ref<ParticleSystem> stars;
    float shownBrightness = -1;
};

}  // namespace vandrel
