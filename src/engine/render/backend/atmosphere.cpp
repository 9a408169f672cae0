/*
 * Derives the sky's colours from the scene's settings and builds the meshes of the dome, sea, sun
 * and clouds. The Atmosphere constructor works out daylight, sunset and the sun's visibility first
 * and blends the palettes by them; Backdrop reads the result when it submits. Dome and sea are
 * made once, while the sun and clouds are transient meshes filled again for each picture. Those
 * two are modelled at distance 1 around the eye and scaled by the far plane, so they follow the
 * camera.
 */
#include "engine/render/backend/atmosphere.h"

#include "engine/math/noise.h"
#include "engine/render/backend/sky_pictures.h"
#include "engine/render/backend/sprites.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

// The constructor picks zenith, middle and cloud by member pointer, so that all three go through
// the same blend. The glow is mixed apart, from day and twilight alone.
struct Palette {
    Color zenith;
    Color middle;
    Color glow;
    Color cloud;
};

constexpr Palette kDay{Color::Hex(0x2f6fd8), Color::Hex(0x7dbcf5), Color::Hex(0xfff6dc, 0.5f), kWhite};
constexpr Palette kDawn{Color::Hex(0x3f62b8), Color::Hex(0xb79be0), Color::Hex(0xffd2a0, 0.9f), Color::Hex(0xffc4d2)};
constexpr Palette kDusk{Color::Hex(0x2c2f84), Color::Hex(0xa8609f), Color::Hex(0xff9638), Color::Hex(0xffa48c)};
constexpr Palette kNight{Color::Hex(0x090e30), Color::Hex(0x18235c), kClear, Color::Hex(0x46528c)};
constexpr Palette kStorm{Color::Hex(0x232a4c), Color::Hex(0x44548a), kClear, Color::Hex(0x6a76a4)};
constexpr Color kTwilightHorizon = Color::Hex(0xeea6a0);
constexpr Color kStormHorizon = Color::Hex(0x7f98c4);

constexpr int kCloudCount = 64;  ///< At full cover.
// Skips DrawList::Sight, as the sky has no bounds to cull by. It casts no shadow, and its distance
// is 0.
constexpr Sighting kInTheSky{.seen = true};

/// Rings of `sides` corners about an axis; `vertex` gets the ring's number and a unit vector in the xz plane.
template <class MakeVertex>
void AddRings(Mesh& mesh, int rings, int sides, MakeVertex vertex) {
    for (int ring = 0; ring < rings; ++ring) {
        // The first corner is repeated to close the ring, so 32 sides need 33 vertices. The
        // remainder gives the last one exactly the first one's direction, which leaves no crack at
        // the seam.
        for (int k = 0; k <= sides; ++k)
            mesh.vertices.push_back(vertex(ring, YawDirection(360.0f * (k % sides) / sides)));
    }
    JoinGrid(mesh, 0, sides + 1);
}

MeshPtr MakeDome() {
    constexpr float kElevations[] = {-90, -40, -12, 0, 2, 4.5f, 8, 12, 17, 23, 30, 39, 50, 66, 90};
    auto mesh = std::make_shared<Mesh>();
    AddRings(*mesh, std::size(kElevations), 32, [&](int ring, Vec3 way) {
        const float elevation = Radians(kElevations[ring]);
        return Vertex{way * std::cos(elevation) + kUp * std::sin(elevation)};
    });
    return mesh;
}

MeshPtr MakeSea() {
    constexpr int kRings = 20;
    auto mesh = std::make_shared<Mesh>();
    AddRings(*mesh, kRings, 32, [](int ring, Vec3 way) {
        const float share = ring / (kRings - 1.0f);
        // The power draws the rings towards the centre: ring 10 of 0 to 19 lies at about 0.2 of
        // the radius, not at half. The last ring lands on exactly 1.
        return Vertex{way * std::pow(share, 2.5f)};
    });
    return mesh;
}

/// A disc with a soft edge, in a halo.
Material SunLook() { return AsSprite({.lit = false}); }

void AddSun(const Sky& sky, const Atmosphere& air, DrawList& list) {
    constexpr float kRadii[] = {0, 0.85f, 1.05f, 1.5f, 2.4f, 4, 7};
    const Color disc = Lerp(Color::Hex(0xfffdf0), Color::Hex(0xffe9a8), air.sunset);
    Mesh& mesh = list.NewTransientMesh();
    AddRings(mesh, std::size(kRadii), 24, [&](int ring, Vec3 way) {
        const float radius = kRadii[ring];
        // Falls from 1 at the disc's edge to 0 at the outermost ring, so that the halo has no
        // visible rim; radius 4 gives 0.5 before the power. A higher sunConvergence makes it fall
        // off faster.
        const float halo = 0.6f * std::pow(InverseLerp(std::end(kRadii)[-1], 1, radius), 0.6f * sky.sunConvergence);
        return Vertex{.position = kUp + way * (radius * sky.sunSize),
                      .color = Pack(disc.WithAlpha(radius < 1 ? 1 : halo))};
    });
    const Transform place{list.GetView().eye, FromToRotation(kUp, air.toSun), Vec3(list.GetView().farPlane)};
    list.AddSingle(kInTheSky, {nullptr, &mesh, SunLook(), Stage::Backdrop}, {place, kWhite.WithAlpha(air.sunShown)});
}

}  // namespace

Atmosphere::Atmosphere(const Environment& environment, const Light* sun) {
    constexpr Sky kPlain;
    constexpr float kThickestAir = 1.6f;
    const Sky& sky = environment.sky;
    // Settings are measured against a default Sky, so an unchanged exposure counts as 1. The floor
    // at zero matters because a negative base in the power below would give NaN.
    const float exposure = std::max(sky.exposure / kPlain.exposure, 0.0f);
    toLight = sun ? -sun->Owner().Forward() : kUp;
    toSun = sky.toSun.value_or(toLight);
    daylight = std::pow(exposure, 0.8f);
    // 0 up to thickness 1, 0.5 at 1.3, and 1 from kThickestAir on.
    sunset = SmoothStep(1, kThickestAir, sky.atmosphereThickness);
    sunShown = sun ? SmoothStep(0.4f, 0.95f, exposure) * (1 - sky.overcast) : 0;

    const Color tint{sky.tint.r / kPlain.tint.r, sky.tint.g / kPlain.tint.g, sky.tint.b / kPlain.tint.b};
    const Palette& twilight = sky.morning ? kDawn : kDusk;
    const float darkness = InverseLerp(0.8f, 0.16f, daylight);
    // A storm's sky follows the exposure all the way, so that lightning shows in it.
    const auto blend = [&](Color Palette::*part) {
        const Color fair = Lerp(kDay.*part, twilight.*part, sunset).Shaded(daylight);
        // The storm is mixed in last, so at full overcast neither the time of day nor the night
        // palette shows, only the storm's colours dimmed by daylight.
        return Lerp(Lerp(fair, kNight.*part, darkness), (kStorm.*part).Shaded(0.45f + 0.65f * daylight), sky.overcast);
    };
    zenith = blend(&Palette::zenith) * tint;
    middle = blend(&Palette::middle) * tint;
    cloud = blend(&Palette::cloud);
    // Starts from the fog's colour, which distant things fade to, so that they meet a similar sky.
    // Even in a full sunset under full overcast, 0.4 * 0.3 = 12 % of it remains.
    horizon = Lerp(environment.fogColor, kTwilightHorizon.Shaded(daylight), 0.6f * sunset);
    horizon = Lerp(horizon, kStormHorizon.Shaded(0.25f + 0.75f * daylight), 0.7f * sky.overcast);
    // The larger of the two and not their sum: a stormy night gives 0.45, no more than a clear
    // one.
    gloom = std::max(0.45f * darkness, 0.4f * sky.overcast);
    glow = Lerp(kDay.glow, twilight.glow, sunset);
    // This also removes the bright tinge that AddClouds gives to clouds near the sun, as it is
    // weighted by this alpha.
    glow.a *= sunShown;
}

Backdrop::Backdrop() : dome(MakeDome()), sea(MakeSea()), ripples(PaintRipples()), clouds(PaintClouds()) {}

void Backdrop::Submit(const Sky& sky, const Atmosphere& air, DrawList& list) const {
    if (air.sunShown > 0) AddSun(sky, air, list);
    AddClouds(sky, air, list);
}

void Backdrop::AddLooks(LookList& looks) const {
    // Both looks come from the functions that the drawing uses, so what is readied here matches
    // what Submit draws.
    looks.Add(SunLook(), Stage::Backdrop);
    looks.Add(CloudLook(), Stage::Backdrop);
}

Material Backdrop::CloudLook() const { return AsSprite({.texture = clouds, .lit = false}); }

void Backdrop::AddClouds(const Sky& sky, const Atmosphere& air, DrawList& list) const {
    // Turning each cloud by this angle from the last spreads any number of them evenly around the
    // sky, and a change in cover does not rearrange those already there.
    constexpr float kGoldenAngle = 137.508f;
    const View& view = list.GetView();
    // Nights are clearer, for the stars.
    const float fairCover = sky.cloudCover * Lerp(0.4f, 1, air.daylight);
    const float count = Lerp(fairCover, 1, sky.overcast) * kCloudCount;
    Mesh& mesh = list.NewTransientMesh();
    for (int i = 0; i < count; ++i) {
        // The draws depend only on the cloud's index, so a cloud keeps its shape and height
        // although the mesh is rebuilt for each picture.
        const auto draw = [i](int which) { return Hash01(i, which, 11); };
        // Most lie low, where they are small, slow and hazy, as far clouds are.
        const float height = Square(draw(0));
        const float yaw = i * kGoldenAngle + Time::Now() * Lerp(0.04f, 0.22f, height);
        const Quat facing = Euler(-Lerp(4, 34, height) * Lerp(1, Lerp(0.6f, 1.6f, draw(3)), sky.overcast), yaw);
        const Vec3 way = facing * kForward;
        const float halfWidth =
            Lerp(0.11f, 0.25f, std::sqrt(height)) * Lerp(0.7f, 1.25f, draw(1)) * Lerp(1, 1.9f, sky.overcast);

        // The fourth power keeps the tinge close to the sun: 1 towards it, about 0.06 at a right
        // angle and 0 opposite.
        const float nearSun = Square(Square(0.5f + 0.5f * Dot(way, air.toSun)));
        const Color lit = air.cloud.Shaded(1 - 0.45f * sky.overcast * draw(4));
        const Color color = Lerp(lit, Lerp(air.glow, kWhite, 0.45f), nearSun * air.glow.a);
        // The last cloud fades in instead of popping up: a count of 10.3 draws cloud 10 at 0.3 of
        // its alpha.
        const float alpha = Lerp(0.6f, 0.96f, 3 * height) * Clamp01(count - i);
        const float row = static_cast<float>(i % kCloudShapes);
        // The sign mirrors about half of the clouds, for more variety from the same pictures,
        // which are stacked as rows in one texture.
        AddSprite(mesh, way, facing * kRight * (halfWidth * Sign(draw(2) - 0.5f)),
                  facing * kUp * (halfWidth / kCloudAspect), color.WithAlpha(alpha),
                  {{0, row / kCloudShapes}, {1, (row + 1) / kCloudShapes}});
    }
    list.AddSingle(kInTheSky, {nullptr, &mesh, CloudLook(), Stage::Backdrop}, {{view.eye, {}, Vec3(view.farPlane)}});
}

}  // namespace vandrel
