/*
 * Shapes the tutorial's island from a height function and sets its landmarks by hand. Relief sums
 * the hills, Height flattens building sites and joins the result to the coast, and both the land
 * and OnGround read Height, so objects and ground agree. Made keeps the costly land and beach in a
 * static, while Build creates new scene objects from it on each call.
 */
#include "content/scenes/tutorial/tutorial_isle.h"

#include "content/art/land/land.h"
#include "content/art/scenery/plumes.h"
#include "engine/scene/object.h"

namespace vandrel::TutorialIsle {
namespace {

constexpr float kSide = 600;
constexpr Vec2 kSprings{332, 232};
constexpr Mound kPeak{{205, 450}, 140, 108};

const Coast& Outline() {
    static const Coast coast({{0, 0}, {kSide, 0}, {kSide, kSide}, {0, kSide}});
    return coast;
}

float Relief(Vec2 point) {
    using namespace Landforms;
    // Only the peak, the mesas and the far hill use the wandered point, for uneven outlines. The
    // rise at kStart uses the plain one and so stays centred.
    const Vec2 wandered = Wander(point, 70, 12, 3);
    const float meadow = 24 + 5 * Swell(point, 110, 7) + Hill(point, {kStart, 150, 14});
    return Outline().Bluffs(point, meadow + Peak(wandered, kPeak, 8) + Mesa(wandered, {{405, 505}, 75, 52}) +
                                       Mesa(wandered, {{115, 250}, 66, 38}) + Hill(wandered, {{490, 235}, 85, 30}));
}

float Height(Vec2 point) {
    // The first site also holds the nest: it lies about 22 from the site's centre, within the
    // radius of 34.
    static constexpr std::array<Site, 3> kLevel{{{kStart + Vec2(0, 12), 34}, {kSprings, 20}, {kOutpost, 28}}};
    static const HeightFunction levelled = Landforms::Levelled(Relief, kLevel, 28);
    // Hem comes last, so that no levelled site can alter the join with the coast.
    return Outline().Hem(point, levelled(point));
}

std::vector<SceneryPlacement> Landmarks() {
    using enum Scenery;
    std::vector<SceneryPlacement> placed;
    const auto put = [&](Scenery kind, Vec2 point, float scale) {
        // The number placed so far sets the turn: the third piece is turned 2 × 137 = 274 degrees.
        // Inserting a landmark therefore turns all those after it.
        const int count = static_cast<int>(placed.size());
        placed.push_back({kind, FromXZ(point), 137.0f * static_cast<float>(count), scale, count});
    };
    const auto around = [&](Scenery kind, Site ring, std::initializer_list<float> yaws, float scale) {
        for (const float yaw : yaws) put(kind, ring.center + XZ(YawDirection(yaw)) * ring.radius, scale);
    };
    put(Nest, kNest, 0.8f);
    around(Blossom, {kNest, 19}, {-115, -65, -15}, 1.25f);
    around(Blossom, {kStart, 44}, {58, 85, 130, 175, 225}, 1.1f);
    around(Bush, {kNest, 13}, {-90, -40, 15}, 0.8f);

    put(Spring, kSprings, 1.1f);
    put(Spring, kSprings + Vec2(-13, -9), 0.6f);
    around(GreyRock, {kSprings, 17}, {10, 60, 120}, 1.1f);
    around(Blossom, {kSprings, 26}, {30, 85}, 1.3f);
    put(Crag, {352, 345}, 0.7f);
    put(Crag, {372, 322}, 0.45f);

    around(Hut, {kOutpost, 21}, {10, 80}, 1);
    around(Banner, {kOutpost, 17}, {190, 260}, 1);
    around(Lookout, {kOutpost, 23}, {130}, 1);
    put(Brazier, kOutpost, 1);
    return placed;
}

struct Isle {
    Land land;
    std::vector<BeachStretch> beach;
};

const Isle& Made() {
    const GroundPaint paint = [](Vec3 point, Vec3 normal) { return Biomes::Meadow().palette.At(point, normal); };
    // Built on the first call and then kept. The three clearings from kStart overlap into one open
    // lane, from z = 130 to z = 325.
    static const Isle isle{
        Land({.area = {{0, 0}, {kSide, kSide}},
              .height = Height,
              .biome = Biomes::Meadow(),
              .seed = 11,
              .landmarks = Landmarks(),
              .clearings = {{kStart, 40}, {kStart + Vec2(0, 60), 42}, {kStart + Vec2(0, 125), 30}, {kOutpost, 36}},
              .bareGround = {{kNest, 7}, {kSprings, 13}, {kOutpost, 14}}}),
        Outline().MakeBeach(paint)};
    return isle;
}

}  // namespace

Vec3 OnGround(Vec2 point) { return FromXZ(point, Height(point)); }

void Prepare() { Made(); }

void Build() {
    Made().land.Build(Object::Create("Isle"));
    Object& coast = Object::Create("Coast");
    BuildBeach(coast, Made().beach);
    Outline().BuildWalls(coast);
    BuildSeaAndSky();

    Object& plumes = Object::Create("Plumes");
    AddPlume(plumes, OnGround(kSprings) + kUp, Plumes::kSteam);
    AddPlume(plumes, OnGround(kOutpost) + kUp * 3.0f, Plumes::kSmoke);
}

}  // namespace vandrel::TutorialIsle
