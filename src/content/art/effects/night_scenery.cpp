/*
 * Builds a night sky out of particle layers laid on a sphere of radius 1, which the root object's
 * scale then brings out to the wanted radius. Each layer's particles are worked out once and
 * handed to a system that emits nothing itself and stays paused, so the sky is a still picture.
 * Star River and Bright Stars draw from one seeded generator in turn, so one draw more or fewer in
 * the first also moves the stars of the second.
 */
#include "content/art/effects/night_scenery.h"

#include "content/art/effects/effect_materials.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/render/particles.h"

namespace vandrel {
namespace {

// Sizes are shares of the sky's radius.
constexpr float kMoonSize = 0.1f;
constexpr float kHaloSize = 0.55f;
constexpr int kHazeCount = 30;
constexpr int kFaintStarCount = 800;
constexpr int kLowStarCount = 700;
constexpr int kBrightStarCount = 36;

Color MoonAt(Vec2 point) {
    const float distance = Length(point);
    const float seas = SmoothStep(-0.05f, 0.3f, FractalNoise(point * 1.5f + 4.0f, 3, 3));
    const Color surface =
        Lerp(Color::Hex(0xfffbea), Color::Hex(0xbcc6e8), 0.7f * seas + 0.35f * std::pow(distance, 6.0f));
    // The edges run backwards, so the face is opaque up to 0.93 of its radius and gone at 0.98. A
    // pixel is 2 / 96 = 0.021 wide, which spreads the rim over two or three pixels.
    return surface.WithAlpha(SmoothStep(0.98f, 0.93f, distance));
}

Material MoonMaterial() {
    constexpr int kSize = 96;
    Bitmap face(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) face.At(x, y) = Pack(MoonAt((Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f));
    }
    Material material = EffectMaterial("Unlit");
    material.texture = Texture::Create(std::move(face));
    return material;
}

/// `along` runs 0..1 from horizon to horizon, and `aside` is in degrees.
Vec3 OnStarRiver(float along, float aside) { return Euler(0, 50, 68) * Euler(-180 * along, 0) * YawDirection(aside); }

std::vector<Particle> StarRiver(SeededRandom& random) {
    std::vector<Particle> particles;
    for (int i = 0; i < kHazeCount; ++i) {
        // Puffs stand 180 / 30 = 6 degrees apart, about 0.1 of the radius, and their sizes start
        // at 0.25, so neighbours overlap into one band.
        const float along = (i + 0.5f) / kHazeCount;
        const Color hue = Lerp(Color::Hex(0x4f8cff), Color::Hex(0xc06cf0), Noise01({along * 5, 0.5f}, 2));
        particles.push_back({.position = OnStarRiver(along, random.Between(-3, 3)),
                             .color = hue.WithAlpha(0.2f * SmoothStep(0, 0.5f, std::sin(kPi * along))),
                             .size = random.Between(0.25f, 0.45f)});
    }
    for (int i = 0; i < kFaintStarCount; ++i) {
        const float along = random.Between(0.03f, 0.97f);
        // The product of two draws crowds the stars towards the river's middle line and keeps them
        // within 16 degrees of it.
        const float width = random.Between(2, 16);
        particles.push_back({.position = OnStarRiver(along, width * random.Between(-1, 1)),
                             .color = Color::Hex(0xd8e2ff, random.Between(0.35f, 0.9f)),
                             .size = random.Between(0.003f, 0.005f)});
    }
    // A flyer mostly sees the sky's lowest part.
    for (int i = 0; i < kLowStarCount; ++i) {
        // Stars below 9 degrees fade towards the horizon: at 3 degrees 0.26 of the alpha is left.
        const float elevation = random.Between(3, 26);
        particles.push_back({.position = Euler(-elevation, random.Between(0, 360)) * kForward,
                             .color = Color::Hex(0xe6ecff, random.Between(0.4f, 1) * SmoothStep(0, 9, elevation)),
                             .size = random.Between(0.003f, 0.0055f)});
    }
    return particles;
}

std::vector<Particle> BrightStars(SeededRandom& random) {
    std::vector<Particle> particles;
    for (int i = 0; i < kBrightStarCount; ++i) {
        // Each star keeps to its own sector of 360 / 36 = 10 degrees, which stops them from
        // bunching.
        const float yaw = 360 * (i + random.Value()) / kBrightStarCount;
        particles.push_back({.position = Euler(-random.Between(6, 40), yaw) * kForward,
                             .color = Lerp(Color::Hex(0xa8c8ff), Color::Hex(0xffdca8), random.Value()),
                             .size = random.Between(0.016f, 0.032f)});
    }
    return particles;
}

void AddLayer(Object& scenery, std::string name, Material material, std::vector<Particle> particles) {
    const ParticleSettings settings{.playOnEnable = false, .worldSpace = false, .rate = 0, .atInfinity = true};
    auto& system = scenery.CreateChild(std::move(name)).Add<ParticleSystem>(settings, std::move(material));
    system.SetParticles(std::move(particles));
    system.Pause();
}

}  // namespace

Object& BuildNightScenery(Object& parent, Vec3 toMoon, float radius) {
    Object& scenery = parent.CreateChild("Night Scenery");
    // Nothing shows until the caller activates it.
    scenery.SetActive(false);
    scenery.SetLocalScale(radius);
    SeededRandom random(21);
    AddLayer(scenery, "Star River", EffectMaterial("Particle"), StarRiver(random));
    AddLayer(scenery, "Bright Stars", EffectMaterial("Sparkle"), BrightStars(random));
    // `toMoon` is used as given, so it must have length 1 to lie on the same sphere as the stars.
    AddLayer(scenery, "Moon Halo", EffectMaterial("Glow"),
             {{.position = toMoon, .color = Color::Hex(0x8fa8ff, 0.7f), .size = kHaloSize}});
    AddLayer(scenery, "Moon", MoonMaterial(), {{.position = toMoon, .size = kMoonSize}});
    return scenery;
}

}  // namespace vandrel
