/*
 * Assembles the playable scene in code: land, places to build, the raiders' route, waves, nest,
 * camera and controls. Build runs the steps in order and passes results along: the nest's node
 * ends the route, the route's start feeds the waves, and the finished level goes to the controls
 * and the HUD. Positions come from Island's constants, which keeps nodes and grid in line with the
 * ground. RegisterScene makes all this available by name and has the land prepared in advance.
 */
#include "content/scenes/tower_defense/tower_defense_scene.h"

#include "content/art/effects/effect_materials.h"
#include "content/scenes/services.h"
#include "content/scenes/tower_defense/hud.h"
#include "content/scenes/tower_defense/island.h"
#include "content/scenes/tower_defense/parts.h"
#include "content/scenes/tower_defense/raiders.h"
#include "content/scenes/tower_defense/tower_models.h"
#include "content/scenes/tower_defense/towers.h"
#include "game/levels/poolable.h"

namespace vandrel::TowerDefense {
namespace {

using Island::OnFloor;

constexpr int kStartingGold = 220;
constexpr float kNestHealth = 10;

Object& Place(std::string name, Vec3 position) {
    Object& object = Object::Create(std::move(name));
    object.SetPosition(position);
    return object;
}

// The renderer starts with the empty material, so a new tile looks right before its state has ever
// changed.
PlacementTile& TileTemplate(MeshPtr mesh, Material empty) {
    Object& object = Object::CreateTemplate("Tile");
    auto& tile = object.Add<PlacementTile>();
    tile.emptyMaterial = empty;
    tile.filledMaterial = Material{.color = Color::Hex(0xb3a998)};
    tile.tileRenderer = object.Add<MeshRenderer>(std::move(mesh), empty);
    tile.tileRenderer->castsShadow = false;
    return tile;
}

void BuildPlacementAreas() {
    // Placed at the green's corner, (-13.5, -7.5), not at its middle. From there 9 by 5 cells of 3
    // metres fill it exactly, and the first cell's centre is (-12, -6), as in the island's bare
    // ground.
    Object& green = Place("Grid", OnFloor(-Island::kGreen / 2.0f));
    green.SetLayer(Layers::kPlacement);
    green.Add<BoxCollider>();
    auto& grid = green.Add<TowerPlacementGrid>();
    grid.dimensions = Island::kCells;
    grid.gridSize = Island::kCell;
    grid.placementTileTemplate =
        TileTemplate(TileMesh(), {.color = Color::Hex(0xf4ffd0, 0.24f), .blend = Material::Blend::Alpha});

    Object& outpost = Place("Outpost", OnFloor(Island::kOutpost));
    outpost.SetLayer(Layers::kPlacement);
    outpost.Add<BoxCollider>().size = {5, 0.2f, 5};
    outpost.Add<SingleTowerPlacementArea>().placementTileTemplate = TileTemplate(PlinthMesh(), {});
}

/// A square that agents aim into, within a trigger that is tall enough for flyers.
Node& AddNode(std::string name, Vec2 place, float halfSide, float reach) {
    Object& object = Place(std::move(name), OnFloor(place));
    auto& trigger = object.Add<CapsuleCollider>();
    trigger.isTrigger = true;
    trigger.radius = reach;
    trigger.height = 20;
    auto& node = object.Add<Node>();
    node.areaMesh = object.Add<AreaMeshCreator>();
    // In order around the square; another order would make the outline cross itself.
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        node.areaMesh->PointsTransform().CreateChild("Corner", FromXZ(corner * halfSide));
    return node;
}

/// From the camp to the nest, by either side of the green's gate. Returns where it starts.
Node& BuildWay(Node& nest) {
    // No node stands on the green itself: the lanes end west of it at x = -16.5 and the gate is
    // east of it at 18.5. Navigation finds the way between them, around whatever towers have been
    // built.
    Node& camp = AddNode("Camp Node", Island::kCamp, 1.2f, 2);
    camp.Owner().SetRotation(YawRotation(180));
    Node& bend = AddNode("Bend Node", Island::kBend, 1, 2);
    Node& north = AddNode("North Node", {-16.5f, 1.5f}, 0.7f, 1);
    Node& south = AddNode("South Node", {-16.5f, -2}, 0.7f, 1);
    Node& gate = AddNode("Gate Node", Island::kFarGate, 1, 2);
    // Only the bend offers a choice, so weight can matter only for its two lanes.
    south.weight = 2;
    camp.Owner().Add<FixedNodeSelector>().linkedNodes = {bend};
    bend.Owner().Add<RandomNodeSelector>().linkedNodes = {north, south};
    for (Node* lane : {&north, &south}) lane->Owner().Add<FixedNodeSelector>().linkedNodes = {gate};
    gate.Owner().Add<FixedNodeSelector>().linkedNodes = {nest};
    return camp;
}

// Expects the object of the route's last node, so that arriving there means arriving at the base.
// The bursts and sounds hang on children, to be triggered by the base.
PlayerHomeBase& AddHomeBase(Object& nest) {
    auto& base = nest.Add<PlayerHomeBase>();
    base.configuration.SetMaxHealth(kNestHealth);
    base.configuration.alignment = AlignmentOf(Side::Defenders);
    Object& eggs = nest.CreateChild("Eggs");
    eggs.Add<MeshRenderer>(ClutchMesh(), Material{.rim = 0.4f, .gloss = 0.6f});
    base.attackPfx = AddBurst(eggs.CreateChild("Strike", kUp), kVenomColors, 0.45f);
    base.attackSound = AddRandomSound(eggs, "explosion", 0.6f);
    Object& alarm = nest.CreateChild("Alarm", kUp * 2.0f);
    base.chargePfx = AddGlitter(alarm, Color::Hex(0xff5040), 2.5f, true);
    // A looping glitter would otherwise start with the scene; the alarm has to wait for the base
    // to play it.
    base.chargePfx->settings.playOnEnable = false;
    base.chargeSound = AddRandomSound(alarm, "roar", 0.35f, 1.4f);
    AddHealthBar(base, 4.5f, 5, Color::Hex(0x6fe06a));
    return base;
}

void BuildWaves(WaveManager& manager, Node& start) {
    struct Band {
        const AgentConfiguration& kind;
        int count;
        float gap;  ///< Seconds before each.
    };
    // Bands follow one another within a wave, each adding count equal instructions that start from
    // the same node. The wave joins the manager's list at the end, so the order of these calls is
    // the order of the waves.
    const auto fill = [&](Wave& wave, std::initializer_list<Band> bands) {
        for (const Band& band : bands)
            wave.spawnInstructions.insert(wave.spawnInstructions.end(), band.count, {band.kind, band.gap, start});
        manager.waves.push_back(wave);
    };
    const auto timed = [&](float seconds) -> Wave& {
        auto& wave = manager.Owner().CreateChild("Wave").Add<TimedWave>();
        wave.timeToNextWave = seconds;
        return wave;
    };
    const auto [walker, flyer, brute] = BuildRaiders();
    // Spawning takes 6 * 1.6 = 9.6 of the 18 seconds. The next two need 12.1 of 20 and 13.2 of 24,
    // so each is fully out before its timer ends; check this sum when adding raiders.
    fill(timed(18), {{walker, 6, 1.6f}});
    fill(timed(20), {{flyer, 3, 1.2f}, {walker, 5, 1.1f}, {flyer, 3, 1}});
    fill(timed(24), {{walker, 5, 0.9f}, {brute, 1, 1.5f}, {walker, 6, 1.2f}});
    // A plain Wave with no timer, since nothing comes after it.
    fill(manager.Owner().CreateChild("Last Wave").Add<Wave>(),
         {{brute, 1, 1}, {flyer, 5, 0.9f}, {walker, 8, 0.8f}, {brute, 1, 1.5f}, {flyer, 4, 0.8f}});
}

LevelManager& BuildLevel() {
    Object::Create("Pools").Add<PoolManager>();
    // Made before the route, because the gate links to it.
    Node& nest = AddNode("Home Base", Island::kNest, 0.5f, 3.4f);
    Object& object = Object::Create("Level Manager");
    // C++ does not fix which argument is evaluated first, which is fine here as neither needs the
    // other.
    BuildWaves(object.Add<WaveManager>(), BuildWay(nest));
    auto& intro = object.Add<TimedLevelIntro>();
    intro.time = 0.5f;

    auto& level = object.Add<LevelManager>();
    level.intro = intro;
    level.towerLibrary = BuildTowerLibrary();
    level.startingCurrency = kStartingGold;
    level.currencyGainer.constantCurrencyAddition = 1;
    level.currencyGainer.constantCurrencyGainRate = 1;
    level.homeBases = {AddHomeBase(nest.Owner())};
    return level;
}

CameraRig& BuildCamera() {
    constexpr float kFurthest = 68;
    const Quat view = Euler(46, 0);
    Object& object = Object::Create("Main Camera");
    object.SetTag(Camera::kMainTag);
    // Steps back 68 metres along the line of sight from a point on the floor, which puts the
    // camera about 49 above it. The distance equals furthestZoom, so the pose agrees with the zoom
    // that CameraInitialState starts from.
    object.SetPose(OnFloor({0, 1}) - view * kForward * kFurthest, view);
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = 36;
    camera.nearPlane = 4;
    object.Add<AudioListener>();

    auto& rig = object.Add<CameraRig>();
    rig.floorY = Island::kFloor;
    rig.nearestZoom = 30;
    rig.furthestZoom = kFurthest;
    rig.maxZoom = 90;
    rig.mapSize = {{-44, -34}, {44, 56}};
    // Only its rotation matters: zooming in flattens the view from 46 degrees towards 36.
    rig.zoomedCamAngle = Object::Create("Near View");
    rig.zoomedCamAngle->SetRotation(Euler(36, 0));
    object.Add<CameraInitialState>().startZoomMode = CameraInitialState::StartZoomMode::FurthestZoom;
    return rig;
}

RadiusVisualizerController& BuildRangeDiscs() {
    Object& disc = Object::CreateTemplate("Range Disc");
    disc.Add<MeshRenderer>(RangeDiscMesh(), EffectMaterial("Unlit")).castsShadow = false;
    auto& controller = Object::Create("Range Discs").Add<RadiusVisualizerController>();
    controller.radiusVisualizerTemplate = disc;
    // Lifted a little, so that the disc does not flicker against the floor.
    controller.radiusVisualizerHeight = 0.2f;
    return controller;
}

void BuildControls(CameraRig& rig, LevelManager& level) {
    Object& object = rig.Owner();
    auto& controller = object.Add<InputController>();
    controller.trackMouseButtons = 3;
    controller.mouseWheelSensitivity = 5;
    controller.tapTime = 0.35f;
    auto& ui = object.Add<GameUI>();
    // Ghosts have a layer of their own, so a tower still being placed cannot be selected.
    ui.towerSelectionLayer = MaskOf(kTowerLayer);
    ui.radiusVisualizerController = BuildRangeDiscs();

    auto& touch = object.Add<TowerDefenseTouchInput>();
    touch.cameraRig = rig;
    touch.panSpeed = 25;
    touch.panAreaScreenPercentage = 0.06f;
    touch.flickDecayFactor = 0.85f;
    auto& desk = object.Add<TowerDefenseKeyboardMouseInput>();
    desk.cameraRig = rig;
    desk.screenPanThreshold = 20;
    desk.mouseRmbPanSpeed = 5;
    desk.nearZoomPanSpeedModifier = touch.nearZoomPanSpeedModifier = 0.6f;
    object.Add<TowerDefenseInputSchemeSwitcher>();
    // Last, since the HUD is given the interface, touch input and level already set up.
    BuildHud(ui, touch, level);
}

// Services come first because AddSound looks for the GameManager while the level is being built.
// The level precedes the controls, whose HUD needs it.
void Build() {
    AddServices();
    Island::Build();
    BuildPlacementAreas();
    LevelManager& level = BuildLevel();
    BuildControls(BuildCamera(), level);
}

}  // namespace

// Island::Prepare fills the same static land that Build uses. Without it the scene would still
// load, but the first Build would have to do that work.
void RegisterScene() { Scenes::Register("TowerDefense", {.build = Build, .preparations = {Island::Prepare}}); }

}  // namespace vandrel::TowerDefense
