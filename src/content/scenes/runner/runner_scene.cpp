/*
 * Builds the "Runner" scene: a dragon steered through a tunnel of repeated parts, with coins to
 * collect and crystals to avoid. The ship, the coin, the obstacles and the tunnel part are made as
 * templates and handed to the managers that use them; one copy of the ship is placed at once. The
 * colour manager must exist before the tunnel part, whose walls are listed in it, and the game
 * manager before the interface, whose buttons start and restart the game.
 */
#include "content/scenes/runner/runner_scene.h"

#include "content/art/dragon/dragon_model.h"
#include "content/art/props/prop_meshes.h"
#include "content/catalogues/dragon_looks.h"
#include "content/scenes/main_menu/main_menu_scene.h"
#include "content/scenes/runner/runner_meshes.h"
#include "content/scenes/services.h"
#include "content/templates/props.h"
#include "engine/audio/audio.h"
#include "engine/gui/canvas.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/assets.h"
#include "game/levels/runner/player_controller.h"
#include "game/levels/runner/road.h"
#include "game/levels/runner/scores.h"
#include "game/levels/runner/ui_manager.h"
#include "game/menu/app_services.h"
#include "game/ui/ui_kit.h"

namespace vandrel {
namespace {

using namespace Quillon;

constexpr Vec3 kShipStart{0, 0, 0};
constexpr float kShipScale = 0.11f;
constexpr float kButtonScale = 1.6f;

Object& MakeShip() {
    Object& ship = Object::CreateTemplate("Ship");
    ship.Add<RigidBody>().kinematic = true;
    ship.Add<SphereCollider>().radius = 0.3f;
    ship.Add<RotatePlayer>();

    // The burst is a copy inside a template of its own, so it can be shrunk to a quarter without
    // changing the shared effect.
    Object& crash = Object::CreateTemplate("Crash");
    Templates::Spawn("Fire Burst", {}, {}, &crash).SetLocalScale(0.25f);
    ship.Add<PlayerController>().crashEffect = crash;

    // The scale is used twice, so that the two stay in step: 2.5 model units at 0.11 are 0.275,
    // and lowering the model by that puts the point 2.5 up its body on the ship's origin, where
    // the collider sits.
    Object& model = ship.CreateChild("Model", kDown * (2.5f * kShipScale));
    model.SetLocalScale(kShipScale);
    // The dragon wears the first look of the roster, which must therefore not be empty.
    DragonModel::AddTo(model, RosterLooks().front().look).motion = {
        .state = CreatureState::Flight, .speed = 21, .throttle = 1};
    return ship;
}

// The tag and the trigger sit on the root and only the child with the mesh is scaled, so the
// trigger keeps its radius of 0.5 however small the coin is drawn.
Object& MakeCoin() {
    Object& coin = Object::CreateTemplate("Coin");
    coin.SetTag(PlayerController::kCoinTag);
    auto& trigger = coin.Add<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 0.5f;
    Object& face = coin.CreateChild("Face");
    face.SetLocalScale(0.35f);
    AddHovering(face, PropMeshes::Coin(), 160, 0.1f);
    return coin;
}

ObstacleContrller& MakeObstacle(const char* name, MeshPtr mesh, float height) {
    Object& obstacle = Object::CreateTemplate(name);
    obstacle.SetTag(PlayerController::kObstacleTag);
    obstacle.Add<MeshRenderer>(std::move(mesh), Material{.rim = 0.8f, .gloss = 0.7f});
    auto& solid = obstacle.Add<CapsuleCollider>();
    // Tall obstacles get a thin capsule, low ones a ball. The pillar, 4 high, has a radius of
    // 0.28; the cluster, 0.9 high, has 0.45, which is the length of its shortest shards, so longer
    // ones can stick out of the collider.
    solid.radius = height > 1 ? 0.28f : height / 2;
    solid.height = height;
    return obstacle.Add<ObstacleContrller>();
}

std::vector<Ref<Object>> MakeObstacles() {
    ObstacleContrller& cluster = MakeObstacle("Crystal Cluster", RunnerMeshes::CrystalCluster(), 0.9f);
    cluster.randomStartRotation = true;
    cluster.scaleFrequency = 0.6f;
    cluster.rotationFrequency = 0.7f;
    cluster.centered = true;
    // The pillar gets no random start rotation or frequencies here, only centring: its mesh
    // extends equally up and down from its own middle.
    ObstacleContrller& pillar = MakeObstacle("Crystal Pillar", RunnerMeshes::Pillar(), 4);
    pillar.centered = true;
    return {cluster.Owner(), pillar.Owner()};
}

// Makes the template of one tunnel part. The fittings and the four walls hang below a body object,
// while the coin and the obstacles are given to the part as separate templates.
Object& MakePartOfRoad(ColorManager& colors) {
    Object& root = Object::CreateTemplate("Part Of Road");
    auto& part = root.Add<PartOfRoadManager>();
    part.body = root.CreateChild("Body");
    part.body->Add<MeshRenderer>(RunnerMeshes::Fittings());
    const auto wall = [&](const char* name, float roll) -> Object& {
        Object& object = part.body->CreateChild(name);
        object.SetLocalRotation(Euler(0, 0, roll));
        // The wall mesh faces up, so rolling it by quarter turns makes each of the four face
        // inwards: at 90 degrees, +y becomes -x, as the right wall needs. The angle also serves as
        // the seed, which gives each side its own rock.
        colors.ColorDataList.push_back({object.Add<MeshRenderer>(RunnerMeshes::Wall(RoundToInt(roll)))});
        return object;
    };
    part.bot = wall("Floor", 0);
    part.right = wall("Right Wall", 90);
    part.top = wall("Roof", 180);
    part.left = wall("Left Wall", 270);
    part.coin = MakeCoin();
    part.listEnemys = MakeObstacles();
    return root;
}

void AddCameraAndLight() {
    Object& object = Object::Create("Main Camera");
    object.SetTag(Camera::kMainTag);
    object.SetRotation(Euler(8, 0));
    auto& camera = object.Add<Camera>();
    camera.clear = Camera::Clear::Color;
    camera.nearPlane = 0.1f;
    camera.farPlane = 80;
    object.Add<AudioListener>();
    object.Add<CameraController>();

    auto& glow = Object::Create("Glow").Add<Light>();
    glow.Owner().SetRotation(Euler(35, 25));
    glow.color = Color::Hex(0xffe2b8);
    glow.intensity = 0.85f;
    glow.castsShadows = false;
    Environment::Current().fogStart = 6;
    // The fog is complete at 70, before the far plane at 80, so the tunnel fades out before it is
    // cut off.
    Environment::Current().fogEnd = 70;
}

// The box is one and a half times as high as the letters; `anchor` is a fraction of the parent,
// with {0.5, 1} the middle of its top edge.
RichLabel& AddCaption(UiNode parent, const char* text, float size, Vec2 anchor, Vec2 offset) {
    RichLabel& label = UiKit::Text(parent, text, size, kWhite, Align::Center, true);
    UiKit::UseTitleFont(label);
    RectOf(label).Place(anchor, offset, {900, 1.5f * size});
    return label;
}

void AddInterface(Quillon::GameManager& game) {
    Object& canvas = Canvas::Create("Runner HUD", {1920, 1080}).Owner();
    auto& ui = canvas.Add<UIManager>();
    ui.score = AddCaption(canvas, "0", 110, {0.5f, 1}, {0, -90});
    ui.best = AddCaption(canvas, "", 40, {0.5f, 1}, {0, -180});
    ui.coins = AddCaption(canvas, "0", 56, {1, 1}, {-110, -70});
    UiKit::Place(UiKit::Icon(canvas, "Coin", FindSprite("icon_coin")), 1, 1, -220, -70, 80, 80);

    // The buttons are pressed long after this function has returned, so their callbacks hold a Ref
    // of their own, captured by value.
    const Ref<Quillon::GameManager> manager = game;
    ui.startPage = UiKit::Stretch(UiKit::Rect("Start Page", canvas)).Owner();
    AddCaption(ui.startPage, "Drag left and right to steer", 48, {0.5f, 0}, {0, 210});
    Button& start =
        UiKit::Btn(ui.startPage, "START", UiKit::Style::Green, 250, 84, [manager] { manager->StartGame(); });
    UiKit::Place(start, 0.5f, 0, 0, 100, 250, 84).Owner().SetLocalScale(kButtonScale);

    ui.gameOverPage = UiKit::Stretch(UiKit::Rect("Game Over Page", canvas)).Owner();
    AddCaption(ui.gameOverPage, "GAME OVER", 120, {0.5f, 0.5f}, {0, 60});
    Button& again =
        UiKit::Btn(ui.gameOverPage, "Restart", UiKit::Style::Yellow, 250, 84, [manager] { manager->RestartGame(); });
    UiKit::Place(again, 0.5f, 0, 0, 260, 250, 84).Owner().SetLocalScale(kButtonScale);
}

void BuildRunner() {
    AddServices();
    AddAppServices();
    AddCameraAndLight();

    // The namespace is spelled out because AddServices makes another GameManager, the persistent
    // one with the level list and the mixer.
    auto& game = Object::Create("Runner Game Manager").Add<Quillon::GameManager>();
    game.coinFrequency = 0.3f;
    game.startPlayerPosition = kShipStart;
    game.characters = {MakeShip()};
    // The list holds the template, whereas the controller belongs to the copy that flies, so the
    // two must not be swapped.
    game.playerController = game.characters.front()->Clone(kShipStart, {}).Get<PlayerController>();

    Object& root = Object::Create("Runner");
    root.Add<InputManager>();
    root.Add<ScoreManager>();
    root.Add<CoinManager>();
    auto& colors = root.Add<ColorManager>();
    colors.listColor = {Color::Hex(0x7d6be0), Color::Hex(0x3fa9c9), Color::Hex(0x4fb894), Color::Hex(0x5f86e0)};
    auto& road = root.Add<RoadManager>();
    // The road begins 10 m behind the ship, the length of one part, so there is tunnel at its back
    // from the start.
    road.posBegin = {0, 0, -10};
    road.partOfRoad = MakePartOfRoad(colors);
    AddInterface(game);
    // The runner has no pause, so the back key asks whether to leave the game.
    Object::Create("Back Button").Add<AndroidBackButtonHandler>();
}

}  // namespace

void RegisterRunnerScene() { Scenes::Register("Runner", {.build = BuildRunner}); }

}  // namespace vandrel
