/*
 * Registers scenes that share one stage of sand floor, sun and camera, each with its own
 * arrangement of dragons. Most arrangements go through AddSitter, which freezes a model in a
 * chosen motion, often at a spot worked out by Cell. The fire scene instead runs live creatures,
 * kept attacking by Performer.
 */
#include "playtest/studios/dragon_studio.h"

#include "content/art/dragon/dragon_model.h"
#include "content/catalogues/dragon_looks.h"
#include "content/templates/creatures.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/quality.h"
#include "engine/scene/assets.h"
#include "toolkit/creature/ai_brain.h"
#include "toolkit/creature/projectile.h"

namespace vandrel {
namespace {

constexpr CreatureMotion kClimbing{
    .state = CreatureState::Flight, .stateSeconds = 9, .grounded = false, .speed = 21, .pitch = -20, .throttle = 1};
constexpr CreatureMotion kGliding{.state = CreatureState::Flight, .stateSeconds = 9, .grounded = false, .speed = 21};
constexpr CreatureMotion kHovering{
    .state = CreatureState::Flight, .stateSeconds = 9, .grounded = false, .speed = 7.5f, .pitch = -20};
constexpr float kBeatSeconds = 1 / 1.2f;

/// Makes its creature use one attack over and over.
struct Performer : Component {
    int ability = Ability::kBreath;

    // An attack is started only when no move is active, so a running one is not begun again, while
    // SustainMode is called on every update. The Creature is used without a null check, so it must
    // be on the same object before the first update.
    void OnUpdate() override {
        Creature& creature = *Owner().Get<Creature>();
        if (!creature.ActiveMove()) creature.ActivateMode(Mode::Fire, ability);
        creature.SustainMode();
    }
};

void BuildStage() {
    constexpr Vec3 kFloorSize{1200, 2, 1200};
    constexpr float kTile = 40;
    MeshBuilder sand;
    sand.color = Color::Hex(0xe2b470);
    // Light and fog are worked out at the corners, so the floor needs many. Shared, they blend across each tile: a
    // floor of separate faces is lit and fogged a tile at a time, and the fire's lamp lights a square of it.
    sand.smooth = true;
    std::vector<MeshBuilder::Ring> rows;
    // Both loops include the far edge: 1200 / 40 gives 30 tiles a side, which needs 31 corners
    // from -600 to 600. Stopping short of the edge would leave the sheet a tile smaller than the
    // collider.
    for (float x = -kFloorSize.x / 2; x <= kFloorSize.x / 2; x += kTile) {
        MeshBuilder::Ring& row = rows.emplace_back();
        for (float z = -kFloorSize.z / 2; z <= kFloorSize.z / 2; z += kTile) row.emplace_back(x, 1, z);
    }
    sand.Sheet(rows);
    Object& floor = Object::Create("Floor");
    // The sheet lies at local height 1, half the collider's thickness, so lowering the object by 1
    // brings the visible sand to world height 0, where the standing sitters are placed.
    floor.SetPosition(kDown);
    floor.Add<MeshRenderer>(sand.Build()).castsShadow = false;
    floor.Add<BoxCollider>().size = kFloorSize;

    Object& sun = Object::Create("Sun");
    sun.SetRotation(Euler(42, -40));
    sun.Add<Light>().color = Color::Hex(0xfff0d6);
    Environment::Current().fogEnd = 600;
    // Some pictures are taken with a long lens.
    Quality::Settings().lodBias = 4;
    Object& camera = Object::Create("Main Camera");
    camera.SetTag(Camera::kMainTag);
    camera.Add<Camera>();
}

/// A model that holds still, `seconds` into a motion.
DragonModel& AddSitter(const DragonLook& look, Vec3 position, float yaw, const CreatureMotion& motion = {},
                       float seconds = 0) {
    Object& object = Object::Create("Sitter");
    object.SetPose(position, YawRotation(yaw));
    DragonModel& model = DragonModel::AddTo(object, look);
    // With the component disabled, the pose comes from the calls below alone. The motion has to be
    // set before Settle and Animate, since both work from it, and a later change to it would not
    // show without calling them again.
    model.SetEnabled(false);
    model.motion = motion;
    model.Settle();
    model.Animate(seconds);
    return model;
}

// Columns are centred on x = 0 and rows run towards +z from 0. Index 5 with 4 columns and spacing
// {15, 9} is column 1, row 1: (1 - 1.5) * 15 = -7.5 across and 9 deep. The row relies on integer
// division happening before the multiplication.
Vec3 Cell(int index, int columns, Vec2 spacing) {
    return {(index % columns - (columns - 1) / 2.0f) * spacing.x, 0, index / columns * spacing.y};
}

void BuildAshka() {
    AddSitter({}, {}, 180);
    AddSitter({}, {100, 20, 0}, 0, kGliding);
    AddSitter({}, {200, 20, 0}, 180, kClimbing, 0.1f);
    AddSitter({}, {300, 0, 0}, 0, {.speed = 4}, 0.1f);
}

void BuildRoster() {
    int index = 0;
    for (const NamedLook& entry : RosterLooks()) {
        // The cell's depth is used as height, so the grid stands upright in the plane z = 0 with
        // its first row at 40 and the next at 31.
        const Vec3 cell = Cell(index++, 4, {15, 9});
        AddSitter(entry.look, {cell.x, 40 - cell.z, 0}, 128, kHovering, 0.1f).Owner().Rotate(-10, kRight);
    }
}

void BuildCast() {
    const CreatureMotion roaring{.gesture = Gesture::Roar, .gestureProgress = 0.2f};
    AddSitter(ElderWyrmLook(), {-21, 0, 34}, 140, roaring).Owner().SetLocalScale(2);
    AddSitter(FrostWyrmLook(), {21, 0, 36}, 215, roaring).Owner().SetLocalScale(2);
    AddSitter(RaiderLook(), {-9, 0, -9}, 115, {.gesture = Gesture::Breath, .gestureProgress = 0.5f});
    AddSitter(FlyerLook(), {0, 9, -2}, 200, kClimbing, 0.1f).Owner().SetLocalScale(0.6f);
    AddSitter({}, {9, 0, -9}, 245);
    AddSitter(HatchlingLook(), {1, 0, -11}, 205).Owner().SetLocalScale(0.4f);
}

void BuildTints() {
    constexpr Color kTints[] = {
        kWhite, {1.25f, 1.15f, 0.6f}, {0.65f, 0.35f, 0.35f}, {0.7f, 1.25f, 0.7f}, {0.6f, 0.85f, 1.35f}};
    int index = 0;
    // The index runs on across looks and the column count is the number of tints, so each look
    // fills one row. The second look starts at index 5, at depth 15, and adding a tint widens the
    // rows without further changes.
    for (const DragonLook& look : {DragonLook{}, RaiderLook(), HatchlingLook()}) {
        for (const Color tint : kTints) {
            AddSitter(look, Cell(index++, std::size(kTints), {10, 15}), 135).Owner().Get<Renderer>()->tint = tint;
        }
    }
}

void BuildWingBeat() {
    constexpr int kSteps = 8;
    for (int i = 0; i < kSteps; ++i) {
        const Vec3 cell = Cell(i, 4, {13, 11});
        // Multiplying before dividing keeps the sum in floating point; i / kSteps on its own would
        // be 0 for every step. Step 3 is posed at about 0.31 seconds, and the last at seven
        // eighths of the period, so the first pose is not repeated.
        AddSitter({}, {cell.x, 40 - cell.z, 0}, 0, kClimbing, kBeatSeconds * i / kSteps).Owner().Rotate(-17, kRight);
    }
}

void BuildPoses() {
    const auto gesture = [](Gesture kind, float progress) {
        return CreatureMotion{.gesture = kind, .gestureProgress = progress};
    };
    const auto flight = [](float speed, float pitch, float flare) {
        return CreatureMotion{
            .state = CreatureState::Flight, .stateSeconds = 9, .speed = speed, .pitch = pitch, .flare = flare};
    };
    // The order here is the order in the grid of four columns, so the four flight poses at the end
    // share the last row. They are raised by 2 when placed.
    const CreatureMotion motions[] = {{.speed = 4},
                                      {.speed = 12},
                                      gesture(Gesture::Bite, 0.33f),
                                      gesture(Gesture::TailLeft, 0.45f),
                                      gesture(Gesture::Roar, 0.5f),
                                      gesture(Gesture::Flinch, 0.25f),
                                      gesture(Gesture::Wounded, 0.5f),
                                      {.state = CreatureState::Death},
                                      flight(0, 0, 0),
                                      flight(0, 0, 1),
                                      flight(33, 50, 0),
                                      kGliding};
    int index = 0;
    for (const CreatureMotion& motion : motions) {
        AddSitter({}, Cell(index++, 4, {14, 17}) + kUp * (motion.state == CreatureState::Flight ? 2.0f : 0), 115,
                  motion, 0.1f);
    }
}

void BuildFire() {
    for (const auto& [x, ability] : {std::pair{0.0f, Ability::kBreath}, {-200.0f, Ability::kFireball}}) {
        Object& dragon = Object::Create("Ashka");
        dragon.SetPosition({x, 8, 0});
        // BuildPlayerDragon comes before Performer, which looks up the Creature on the same
        // object.
        BuildPlayerDragon(dragon, {}).Fly();
        dragon.Add<Performer>().ability = ability;
    }
    Templates::Spawn("Plasma Ball", {-200, 16, -14}).Get<Projectile>()->Fire(nullptr, kForward * 24.0f);
    // The raider stands 42 along z from the fireball dragon and is turned half round. With its
    // brain disabled, it does not act on its own.
    Templates::Spawn("Raider", {-200, 0, 42}, YawRotation(180)).Get<AiBrain>()->SetEnabled(false);
}

void RegisterStudio(std::string name, void (*build)()) {
    // The lambda keeps its own copy of the function pointer, so it stays usable after this call
    // returns. The stage is built first, then the dragons.
    Scenes::Register(std::move(name), {[build] {
                         BuildStage();
                         build();
                     }});
}

}  // namespace

void RegisterDragonStudios() {
    RegisterStudio("StudioAshka", BuildAshka);
    RegisterStudio("StudioRoster", BuildRoster);
    RegisterStudio("StudioCast", BuildCast);
    RegisterStudio("StudioTints", BuildTints);
    RegisterStudio("StudioWingBeat", BuildWingBeat);
    RegisterStudio("StudioPoses", BuildPoses);
    RegisterStudio("StudioFire", BuildFire);
}

}  // namespace vandrel
