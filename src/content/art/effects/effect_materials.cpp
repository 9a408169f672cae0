#include "content/art/effects/effect_materials.h"

#include <stdexcept>

#include "engine/math/noise.h"
#include "engine/scene/assets.h"

namespace vandrel {
namespace {

constexpr int kTextureSize = 64;
/// Repeats of the "Wind" picture a second, towards the end of the line.
constexpr float kWindDrift = 0.35f;
/// The light that the "Wind" wisps add, for each unit of their lines' alpha: enough for the faint streams of the open
/// world to show against sand and sky.
constexpr float kWindGlow = 5;

/// The colour at a point of the square from (-1, -1) to (1, 1).
using Picture = Color (*)(Vec2 point);

Color SoftDisc(Vec2 p) { return kWhite.WithAlpha(SmoothStep(1, 0.15f, Length(p))); }

Color Puff(Vec2 p) {
    const float lumps = FractalNoise(p * 1.9f, 3, 7);
    const float light = 0.82f + 0.14f * p.y + 0.16f * lumps;
    return kWhite.Shaded(light).WithAlpha(SmoothStep(0.95f, 0.2f, Length(p) * (1.05f - 0.6f * lumps)) *
                                          SmoothStep(1, 0.85f, Length(p)));
}

Color Tongue(Vec2 p) {
    const float radius = Length(p);
    const Vec2 swirled = XZ(YawRotation(70 * radius) * FromXZ(Normalize(p)));
    const float depth = 1 - radius / (0.88f + 0.36f * Noise(swirled * 1.6f, 3));
    const float heat = SmoothStep(0.05f, 0.75f, depth + 0.2f * Noise(p * 3.0f, 5));
    return Lerp(Color{1, 0.8f, 0.7f}, kWhite, heat)
        .WithAlpha(SmoothStep(0, 0.42f, depth) * SmoothStep(1, 0.9f, radius));
}

Color Halo(Vec2 p) {
    return kWhite.WithAlpha(0.65f * Square(Clamp01(1 - Length(p))) + 0.5f * SmoothStep(0.45f, 0, Length(p)));
}

Color Star(Vec2 p) {
    const float rays = 1 - std::sqrt(std::abs(p.x)) - std::sqrt(std::abs(p.y));
    return kWhite.WithAlpha(SmoothStep(0, 0.35f, rays) + 0.45f * Square(Clamp01(1 - Length(p))));
}

Color Ring(Vec2 p) {
    return kWhite.WithAlpha(Square(InverseLerp(0.5f, 0.88f, Length(p))) * SmoothStep(0.98f, 0.88f, Length(p)));
}
Color BrightLine(Vec2 p) { return kWhite.WithAlpha(SmoothStep(1, 0, std::abs(p.y))); }
Color SoftLine(Vec2 p) { return kWhite.WithAlpha(SmoothStep(1, 0.45f, std::abs(p.y))); }

/// Three broad wisps of air at different heights across the ribbon, each running for a part of the way along it; the
/// picture repeats along the ribbon, with its ends meeting.
Color Wisps(Vec2 p) {
    struct Wisp {
        float across, start, length, thickness;
    };
    constexpr Wisp kWisps[] = {{-0.3f, 0.05f, 0.5f, 0.6f}, {0.25f, 0.45f, 0.6f, 0.65f}, {0.5f, 0.85f, 0.4f, 0.4f}};
    const float along = (p.x + 1) / 2;
    float strength = 0.25f * SmoothStep(1, 0.3f, std::abs(p.y));
    for (const Wisp& wisp : kWisps) {
        const float into = (along - wisp.start) - std::floor(along - wisp.start);
        if (into >= wisp.length) continue;
        const float run = Square(std::sin(kPi * into / wisp.length));
        strength = std::max(strength, run * SmoothStep(wisp.thickness, 0, std::abs(p.y - wisp.across)));
    }
    return kWhite.WithAlpha(strength);
}

TexturePtr Paint(Picture picture, TextureSettings settings = {}) {
    Bitmap bitmap(kTextureSize, kTextureSize);
    // A repeating picture leaves out its last column, which would be its first again.
    const float across = 2.0f / (kTextureSize - 1);
    const float along = settings.repeat ? 2.0f / kTextureSize : across;
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) bitmap.At(x, y) = Pack(picture(Vec2(x * along, y * across) - 1.0f));
    }
    return Texture::Create(std::move(bitmap), settings);
}

/// Across a ribbon: a rounded band with a dark rim, which reads against sand, snow and sky alike, inside a faint glow.
Color Hoop(Vec2 point) {
    const float across = std::abs(point.y);
    const float shade = Lerp(1, 0.45f, SmoothStep(0.3f, 0.62f, across)) + 0.55f * SmoothStep(0.64f, 0.72f, across);
    return kWhite.Shaded(shade).WithAlpha(across < 0.66f ? 1 : 0.45f * SmoothStep(1, 0.66f, across));
}

void Register(const char* name, Material::Blend blend, Picture picture) {
    Assets<Material>::Register(name, [=] {
        return Material{.texture = picture ? Paint(picture) : nullptr, .blend = blend, .lit = false, .twoSided = true};
    });
}

}  // namespace

void RegisterEffectMaterials() {
    using enum Material::Blend;
    Register("Particle", Alpha, SoftDisc);
    Register("Smoke", Alpha, Puff);
    Register("Flame", Alpha, Tongue);
    Register("Glow", Additive, Halo);
    Register("Sparkle", Additive, Star);
    Register("Shockwave", Additive, Ring);
    Register("Beam", Additive, BrightLine);
    Register("Trail", Alpha, SoftLine);
    Register("Ring", Alpha, Hoop);
    Register("Unlit", Alpha, nullptr);
    // Drifting wisps that brighten what lies behind them, so that a faint line of wind still shows against the land.
    Assets<Material>::Register("Wind", [] {
        return Material{.color = {kWindGlow, kWindGlow, kWindGlow, 1},
                        .texture = Paint(Wisps, {.repeat = true}),
                        .blend = Additive,
                        .lit = false,
                        .twoSided = true,
                        .fog = false,
                        .scroll = {-kWindDrift, 0}};
    });
}

const Material& EffectMaterial(std::string_view name) {
    const auto material = Assets<Material>::Find(name);
    if (!material) throw std::invalid_argument("No effect material is registered as " + std::string(name));
    return *material;
}

}  // namespace vandrel
