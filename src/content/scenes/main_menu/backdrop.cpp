/*
 * Builds the evening scene behind the main menu and the camera that looks at it. The terrain is a
 * function of position: HeightAt shapes mesas, dunes and a bay, and Plan levels the ground around
 * the nest before handing it to a Land. The dragon, the eggs and the embers are placed relative to
 * the nest. From then on MenuCamera does the work each frame, gliding between two fixed views
 * according to the page the menu shows.
 */
#include "content/scenes/main_menu/backdrop.h"

#include "content/art/dragon/dragon_model.h"
#include "content/art/effects/effect_materials.h"
#include "content/art/land/land.h"
#include "content/catalogues/dragon_looks.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/particles.h"
#include "engine/scene/assets.h"

namespace vandrel {
namespace {

using enum Scenery;

// The nest lies on a mesa at the origin, and looks north over a bay towards the sunset.
constexpr float kLedge = 62;
// Both the sea's surface and the band where palms grow are derived from this, so they move
// together.
constexpr float kSeaLevel = 6;
constexpr Vec3 kNest{0, kLedge, 0};
// A square of 1120 by 1120. Its second coordinate runs north, so the southern edge lies 140 behind
// the nest.
constexpr Box2 kArea{{-560, -140}, {560, 980}};

constexpr Mound kMesas[]{{{4, -18}, 62, kLedge},
                         {{-250, 330}, 120, 84},
                         {{300, 380}, 130, 96},
                         {{-400, 120}, 110, 70},
                         {{200, 130}, 70, 44}};
constexpr Vec2 kBay[]{{-40, 1000}, {-30, 620}, {20, 420}, {-30, 260}};

struct View {
    Vec3 position;
    float pitch;
    float yaw;
};

// The heights of both views are counted from kLedge, so raising the mesa raises the camera with
// it.
constexpr View kOnDragon{{-5.8f, kLedge + 3.8f, -17.5f}, -3, -1};
constexpr View kOnBay{{-26, kLedge + 9, 22}, 2, -4};

// Takes the highest of the dunes and the mesas, then sinks the result towards 0, which is below
// the sea, near the bay and near the borders of the area. The land thus ends in water on all sides
// and never shows a cut edge.
float HeightAt(Vec2 point) {
    using namespace Landforms;
    // The mesas are measured from a displaced point, which makes their outlines ragged instead of
    // smooth.
    const Vec2 ragged = Wander(point, 60, 12, 3);
    float height = 13 + 9 * Dunes(point, 90, 2);
    for (const Mound& mesa : kMesas) height = std::max(height, 6 + Mesa(ragged, mesa));

    // This is the distance from the bay's centre line to its shore: 30 at y = 260, 180 at 580 and
    // 330 at 900, so the bay opens towards the north.
    const float bayWidth = Lerp(30, 330, InverseLerp(260, 900, point.y));
    const float inland = DistanceToPath(Wander(point, 150, 30, 5), kBay) - bayWidth;
    const Vec2 toEdge = glm::min(point - kArea.min, kArea.max - point);
    // The nearer of the shore and the border decides. Away from the bay, ground within 10 of the
    // border is at 0, at 50 it has half its height, and from 90 inwards it has all of it.
    return Lerp(0, height, SmoothStep(-20, 60, std::min(inland, std::min(toEdge.x, toEdge.y) - 30)));
}

// Works on its own copy of the desert biome and limits palms to heights from 7 to 14, a strip just
// above the water.
Biome Shoreland() {
    Biome biome = Biomes::Desert();
    for (Planting& planting : biome.scenery) {
        if (planting.kind == Palm) planting.heights = {kSeaLevel + 1, kSeaLevel + 8};
    }
    return biome;
}

LandPlan Plan() {
    // Being static, it can be used by the height function without a capture, and it is still there
    // when that function runs after Plan has returned.
    static constexpr Site kTop[]{{{0, -8}, 18}};
    return {
        .area = kArea,
        .resolution = 129,
        .height = [](Vec2 point) { return Lerp(HeightAt(point), kLedge, Landforms::Influence(point, kTop[0], 10)); },
        .biome = Shoreland(),
        .seed = 7,
        .landmarks = {{Nest, {0, 0, 0}, 20, 0.62f},
                      {RedRock, {7, 0, 5}, 40, 1.6f, 1},
                      {Cactus, {10, 0, 1}, 0, 0.9f},
                      {Agave, {-3, 0, -8}, 0, 0.7f},
                      {Arch, {-95, 0, 215}, 15, 1},
                      {Butte, {130, 0, 330}, 0, 1},
                      {Hoodoo, {70, 0, 190}, 0, 1.2f},
                      {Hoodoo, {-150, 0, 150}, 90, 1, 1},
                      {Butte, {-150, 0, 640}, 70, 1.1f, 1}},
        .clearings = {{{0, -8}, 70}},
        .bareGround = {{{0, 0}, 5}}};
}

// The land is computed on the first call and kept until the program ends, so coming back to the
// menu builds from the same Land without planning it again.
const Land& MenuLand() {
    static const Land land(Plan());
    return land;
}

// These peaks stand north of the area's edge at 980, so they are placed singly and are no part of
// the land plan.
void AddFarPeaks() {
    Object& peaks = Object::Create("Far Peaks");
    const SceneryPlacement placements[]{{SnowPeak, {420, 0, 1350}, 0, 1.2f},
                                        {SnowPeak, {640, 0, 1300}, 80, 1.45f, 1},
                                        {SnowPeak, {-760, 0, 1050}, 30, 1.3f, 2}};
    for (const SceneryPlacement& peak : placements) PlaceScenery(peaks, peak, -5);
}

void LightForEvening() {
    // The sun must already exist, since its light is changed in place.
    Environment& environment = Environment::Current();
    // The light comes from further round than the sun's disc, so that the dragon is no mere silhouette.
    environment.sun->Owner().SetRotation(Euler(24, 72));
    environment.sun->color = {1, 0.82f, 0.62f};
    environment.sun->intensity = 1.2f;
    environment.sun->cullingMask = MaskOf(Layers::kDefault);
    environment.ambient = {0.5f, 0.44f, 0.62f};
    environment.fogColor = {1, 0.68f, 0.52f};
    environment.sea = Sea{.level = kSeaLevel, .shallow = Color::Hex(0x5aa6b8), .deep = Color::Hex(0x34508f)};
    environment.fogStart = 120;
    environment.fogEnd = 1900;
    environment.sky.tint = {0.5f, 0.42f, 0.68f};
    environment.sky.atmosphereThickness = 1.5f;
    environment.sky.sunSize = 0.05f;
    // The disc hangs about 4 degrees above the horizon, slightly west of north. It is set apart
    // from the direction of the light.
    environment.sky.toSun = Normalize(Vec3(-0.12f, 0.07f, 1));
}

void AddDragon() {
    Object& dragon = Object::Create("Title Dragon");
    dragon.SetPose(kNest + Vec3(-0.2f, 2.7f, 1), YawRotation(222));
    // The first entry of the roster's looks is shown, so that list must not be empty.
    DragonModel::AddTo(dragon, RosterLooks().front().look).motion = {.state = CreatureState::Flight, .grounded = false};
}

void AddEggs() {
    constexpr int kEggs = 5;
    for (int i = 0; i < kEggs; ++i) {
        // Five eggs stand 72 degrees apart, at 20, 92, 164, 236 and 308. The separate turn of 130
        // degrees per egg keeps them from all facing alike.
        const Vec3 place = kNest + OnCircle(360.0f * i / kEggs + 20, 1.15f) + Vec3(0, 0.2f, 0);
        Templates::Spawn("Egg", place, Euler(10, 130.0f * i)).SetLocalScale(1.5f);
    }
}

void AddEmbers() {
    Object& object = Object::Create("Embers");
    object.SetPosition(kNest + Vec3(-12, 3, 8));
    auto& embers = object.Add<ParticleSystem>();
    embers.material = EffectMaterial("Glow");
    // At 12 a second and lifetimes of 4 to 7 seconds, some 48 to 84 embers are alive at once.
    // Their own speed is 0, so drift and turbulence alone carry them, and the alpha of 0 at both
    // ends of life hides their coming and going.
    embers.settings = {.prewarm = true,
                       .rate = 12,
                       .shape = {.kind = EmitterShape::Kind::Box, .size = {50, 10, 44}},
                       .lifetime = {4, 7},
                       .speed = 0,
                       .size = {0.12f, 0.3f},
                       .color = {1, 0.6f, 0.2f},
                       .drift = {0.5f, 0.6f, 0},
                       .turbulence = 0.6f,
                       .colorOverLife = {{0, kWhite.WithAlpha(0)}, {0.3f, kWhite}, {1, kWhite.WithAlpha(0)}}};
}

/// Glides between the two views as the pages change, and never stands quite still.
class MenuCamera : public Component {
public:
    // It must be set before the first late update, which reads it without a check; AddCamera does
    // so as it adds the component.
    Ref<TowerDefenseMainMenu> menu;

private:
    static constexpr float kGlideSeconds = 1.4f;

    void OnLateUpdate() override {
        const bool onStartPage = menu->CurrentPage() == menu->StartMenu.Get();
        // `glide` moves evenly and is eased only afterwards. If the page changes back halfway, at
        // 0.5, the camera turns round from where it is and needs 0.7 seconds to return.
        glide = MoveTowards(glide, onStartPage ? 0 : 1, Time::RealDelta() / kGlideSeconds);
        const float t = SmoothStep(glide);
        const float time = Time::SinceSceneLoad();
        // The two waves last about 30 and 19 seconds, so the sway does not visibly repeat.
        const Vec3 sway{0.5f * std::sin(0.21f * time), 0.2f * std::sin(0.33f * time), 0};
        Owner().SetPose(Lerp(kOnDragon.position, kOnBay.position, t) + sway,
                        Euler(Lerp(kOnDragon.pitch, kOnBay.pitch, t), Lerp(kOnDragon.yaw, kOnBay.yaw, t)));
        KeepWidth(*Owner().Get<Camera>());
    }

    /// A narrow screen sees more sky and ground instead of less of the dragon, as the pages do.
    static void KeepWidth(Camera& camera) {
        constexpr float kHalfHeight = 0.4f, kAspect = 16.0f / 9;
        // At 16 to 9 or wider the angle is about 44 degrees. At 4 to 3 the half height grows from
        // 0.4 to 0.53, which gives about 56 degrees and the same width of view.
        camera.fieldOfView = 2 * Degrees(std::atan(kHalfHeight * std::max(1.0f, kAspect / camera.Aspect())));
    }

    float glide = 0;
};

void AddCamera(TowerDefenseMainMenu& menu) {
    Object& object = Object::Create("Main Camera");
    object.SetTag(Camera::kMainTag);
    auto& camera = object.Add<Camera>();
    // The farthest peak is about 1450 from the nest, within both this distance and the fog's end
    // at 1900.
    camera.farPlane = 2200;
    camera.cullingMask = MaskOf(Layers::kDefault);
    object.Add<AudioListener>();
    // MenuCamera fetches the Camera from its own object and uses it unchecked, so the two must
    // stay together.
    object.Add<MenuCamera>().menu = menu;
}

}  // namespace

void BuildMenuBackdrop(TowerDefenseMainMenu& menu) {
    MenuLand().Build(Object::Create("Landscape"));
    AddFarPeaks();
    BuildSeaAndSky();
    LightForEvening();
    AddDragon();
    AddEggs();
    AddEmbers();
    AddCamera(menu);
}

}  // namespace vandrel
