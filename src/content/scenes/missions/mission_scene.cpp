/*
 * Builds the playable scene of a mission from its course. The preparation registered for an id
 * makes the slow course ahead of time, and the build step then finds it kept in CourseOf.
 * BuildMission lays the land, lights it, adds the player's kit, and hangs checkpoints, raiders and
 * results on one monitor, whose signals end the level through LevelManagerNew. The kit has to come
 * before the monitor and the motes, which use its panel and its camera.
 */
#include "content/scenes/missions/mission_scene.h"

#include "content/art/effects/effect_materials.h"
#include "content/scenes/flying_kit/flying_kit.h"
#include "content/scenes/main_menu/main_menu_scene.h"
#include "content/scenes/missions/chapters.h"
#include "content/scenes/missions/checkpoint.h"
#include "content/scenes/missions/end_screen.h"
#include "content/scenes/missions/mission_course.h"
#include "content/scenes/services.h"
#include "engine/math/format.h"
#include "engine/render/particles.h"
#include "engine/scene/assets.h"
#include "game/levels/missions/hard_mode.h"
#include "game/levels/missions/level_manager_new.h"
#include "game/ui/ui_kit.h"
#include "toolkit/creature/creature.h"

namespace vandrel {
namespace {

/// Low enough for a dragon with nothing but her bite to bring down the last guardian.
constexpr float kTemplateHealth = 65;

/// Only the last one is kept, which makes a restart quick.
const MissionCourse& CourseOf(int id) {
    // Asking for another id destroys the course held here, so a reference from an earlier call
    // must not be used after that.
    static std::optional<MissionCourse> course;
    if (!course || course->Mission().id != id) course.emplace(MissionOf(id));
    return *course;
}

void BuildLight(const ChapterLight& look, float startYaw) {
    BuildSeaAndSky();
    Environment& environment = Environment::Current();
    // The sun's bearing counts from the heading of the first leg, so the sun keeps its place
    // relative to the start whichever way the route was turned. The half turn points the light
    // away from where the sun stands: a heading of 90 and a bearing of 30 give a yaw of 300.
    environment.sun->Owner().SetRotation(Euler(look.sunHeight, startYaw + look.sunBearing + 180));
    environment.sun->color = look.sun;
    environment.sun->intensity = 1;
    environment.ambient = look.ambient;
    environment.fogColor = look.fog;
    environment.fogStart = look.fogDistances.min;
    environment.fogEnd = look.fogDistances.max;
    environment.sky = look.sky;
    environment.sea = look.sea;
}

void AddMotes(Object& camera, const Motes& motes) {
    const ParticleSettings settings{
        .prewarm = true,
        .maxParticles = 300,
        .rate = motes.rate,
        .shape = {.kind = EmitterShape::Kind::Box, .size = {70, 36, 70}},
        .lifetime = {2, 3},
        .speed = 0,
        .size = motes.size,
        .color = motes.color,
        .drift = motes.drift,
        .turbulence = 1.5f,
        .colorOverLife = {{0, kWhite.WithAlpha(0)}, {0.2f, kWhite}, {0.8f, kWhite}, {1, kWhite.WithAlpha(0)}},
        .maxScreenSize = 0.02f};
    // The box is 70 deep and centred 45 ahead, so it begins 10 in front of the camera. As the
    // camera's child it goes along with the view.
    camera.CreateChild("Motes", kForward * 45.0f).Add<ParticleSystem>(settings, EffectMaterial(motes.material));
}

/// An icon and, after it, the label that is returned.
TextLabel& AddReading(UiRect& panel, const char* name, const char* icon, Vec2 position, float width) {
    UiRect& reading = UiKit::Rect(name, panel).Pin({0, 0.5f}, position, {width, 28});
    RectOf(UiKit::Icon(reading, "Icon", FindSprite(icon))).Pin({0, 0.5f}, {}, {28, 28});
    RichLabel& label = UiKit::Text(reading, "", 17, Align::Left);
    label.wrap = false;
    RectOf(label).Stretch({.left = 31});
    return label;
}

/// Says what a reading counts, under the panel, as the bars' captions do.
void AddCaptionUnder(Object& reading, std::string caption) {
    RichLabel& label = UiKit::Text(reading, std::move(caption), 13, kWhite, Align::Top, true);
    label.bold = true;
    label.wrap = false;
    label.autoSize = Range{9, 13};
    RectOf(label).Place({0.5f, 0}, {0, -26}, {150, 18});
}

ThingMonitor& AddMonitor(HudPlayInfo& playInfo) {
    auto& monitor = Object::Create("Mission Monitor").Add<ThingMonitor>();
    monitor.CheckpointsText = AddReading(*playInfo.info, "Checkpoints", "icon_race", {18, 0}, 58);
    monitor.TimeText = AddReading(*playInfo.info, "Time", "icon_clock", {80, 0}, 112);
    // The label sits inside its reading, so the caption hangs on the label's parent and is centred
    // under icon and number together.
    AddCaptionUnder(*monitor.TimeText->Owner().Parent(), "TIME LEFT");
    monitor.StarsText = AddReading(*playInfo.info, "Stars", "icon_star", {-60, 0}, 58);
    playInfo.monitor = monitor;
    playInfo.timeText = monitor.TimeText;
    return monitor;
}

void AddRoute(ThingMonitor& monitor, const std::vector<Vec3>& route) {
    // Starts at 1, since route[0] is where the player starts and gets no checkpoint.
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Vec3 onward = route[std::min(i + 1, route.size() - 1)];
        // A checkpoint faces between the way in and the way out, with the way in counting double.
        // Coming in northward and leaving eastward turns it about 27 degrees to the east. At the
        // last one, onward is the checkpoint itself, so only the way in counts.
        const Vec3 way = Normalize(route[i] - route[i - 1]) * 2.0f + Normalize(onward - route[i]);
        AddCheckpoint(monitor, Format("Checkpoint {0}", i), route[i], Normalize(Flat(way)));
    }
}

void AddEnemies(ThingMonitor& monitor, const std::vector<Vec3>& camps) {
    // The director copies the oldest enemy that it finds, and strengthens only those below the monitor.
    Object& model = Templates::Spawn("Raider", {});
    // Spawned ahead of the camps' raiders so that it is the oldest, and given no place below the
    // monitor so that its health stays as set here.
    model.SetName("Enemy Template");
    model.SetActive(false);
    model.Get<Creature>()->health.Reset(kTemplateHealth);
    for (const Vec3& camp : camps) Templates::Spawn("Raider", camp, {}, &monitor.Owner());
}

void WireResults(LevelManagerNew& level, ThingMonitor& monitor, const FlyingKit& kit) {
    monitor.AllDead.Wire(&level, &LevelManagerNew::Win);
    monitor.timeCompleted.Wire(&level, &LevelManagerNew::Lose);
    // While a revive is on offer she has not died yet.
    for (Creature* dragon : kit.rig.GetAllBelow<Creature>(Inactive::Include)) {
        // The signal belongs to the dragon, not to the level, so the level is held by a reference
        // that is tested before use.
        dragon->stateChanged.Wire([level = Ref(level)](CreatureState state) {
            if (state == CreatureState::Death && level) level->Lose();
        });
    }

    Signal<>& opened = AddEndScreen(monitor.StarSet).OnEndGameScreenOpen;
    opened.Wire(&monitor, &ThingMonitor::Pause);
    // The way is no longer worth pointing at, and the compass bar would show through between the buttons.
    opened.Wire([panel = Ref(kit.hud.playInfo.info->Owner()), navigation = kit.hud.navigation] {
        panel->SetActive(false);
        for (const Ref<Object>& part : navigation) part->SetActive(false);
        // Without this, a hit taken behind the end screen could still bring her to the Death
        // state, which calls Lose, even after a win.
        if (Creature* player = Creature::Player()) player->health.HoldImmunity("End screen");
    });
}

void BuildMission(const MissionCourse& course) {
    const Chapter& chapter = ChapterOf(course.Mission().chapter);
    const std::vector<Vec3> route = course.Route();
    // Reads route[1], so a mission needs at least one checkpoint. The light and the kit share this
    // yaw.
    const float startYaw = YawOf(route[1] - route[0]);

    AddServices();
    AddAppServices();
    course.Build();
    BuildLight(chapter.light, startYaw);
    const FlyingKit kit = AddFlyingKit({.start = route[0],
                                        .startYaw = startYaw,
                                        .startsInFlight = true,
                                        .limitAttacks = true,
                                        .returnsAfterDeath = false});
    AddMotes(kit.camera.Owner(), chapter.motes);

    Object& state = Object::Create("Level State");
    auto& level = state.Add<LevelManagerNew>();
    state.Add<HardMode>();
    ThingMonitor& monitor = AddMonitor(kit.hud.playInfo);
    AddRoute(monitor, route);
    AddEnemies(monitor, course.Camps());
    WireResults(level, monitor, kit);
}

}  // namespace

void RegisterMissionScenes() {
    for (int id = 1; id <= MissionRules::kMissionCount; ++id) {
        // The id is captured by value because both lambdas are kept beyond the loop.
        Scenes::Register(MissionOf(id).SceneName(),
                         {.build = [id] { BuildMission(CourseOf(id)); }, .preparations = {[id] { CourseOf(id); }}});
    }
}

}  // namespace vandrel
