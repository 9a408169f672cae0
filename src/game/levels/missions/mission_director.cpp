/*
 * Attaches a mission to each level scene as it loads and sets it up from what the scene contains.
 * SetUp finds the monitor and the player, orders the checkpoints into a route, and then picks the
 * kind, the times and the locks, each step using the results of those before it. Only then does it
 * create the HUD lines and listen for the level's win or loss. OnLateUpdate keeps the scene's old
 * star display hidden and the marker on the next checkpoint.
 */
#include "game/levels/missions/mission_director.h"

#include "engine/device/preferences.h"
#include "game/core/enemies.h"
#include "game/core/game_manager.h"
#include "game/core/open_world_placement.h"
#include "game/core/spawning.h"
#include "game/levels/missions/level_intro.h"
#include "game/levels/missions/level_manager_new.h"
#include "game/ui/open_world_hud.h"

namespace vandrel {
namespace {

/// Until the scene's own components have started.
constexpr int kSettlingFrames = 3;
constexpr float kLeastTemplateHealth = 50;
// Added for each chapter after the first: in chapter 3 the health factor is 1 + 0.12 * 2 = 1.24.
constexpr float kHealthPerChapter = 0.12f;

void OnLoaded(const std::string& scene) {
    if (!MissionRules::IsLevelScene(scene)) return;
    Object::Create("Mission Director").Add<MissionDirector>();
    Object::Create("Level Intro").Add<LevelIntro>();
}

ThingMonitor* FindMonitor() {
    for (ThingMonitor* monitor : FindAll<ThingMonitor>()) {
        if (monitor->IsEnabled() && !monitor->Broken()) return monitor;
    }
    return nullptr;
}

}  // namespace

void MissionDirector::Boot() {
    static ListenerId listener = ListenerId::None;
    // Dropping the earlier listener first keeps a repeated Boot from creating two directors for
    // one scene.
    Scenes::Loaded().Disconnect(listener);
    listener = Scenes::Loaded().Connect(OnLoaded);
    // The scene that is already open has had its loading signal, so it is handled directly.
    OnLoaded(Scenes::Current());
}

float MissionDirector::BestTime(int missionId) {
    return Preferences::GetFloat(std::string(kBestTimePrefix) + std::to_string(missionId));
}

void MissionDirector::Scale(Creature& enemy, float healthFactor, float damageFactor) {
    enemy.health.Reset(enemy.health.max * healthFactor);
    ScaleDamage(enemy.Owner(), damageFactor);
}

Routine MissionDirector::SetUp() {
    co_await WaitFrames(kSettlingFrames);
    monitor = FindMonitor();
    player = OpenWorldPlacement::FindPlayer();
    if (monitor && player) BuildRoute();
    // The route is also empty when the monitor or the player was not found, so this one test
    // covers all three cases, and the code below may use both freely.
    if (route.empty()) {
        Owner().Destroy();
        co_return;
    }

    lastHp = player->health.Value();
    chapter = MissionRules::CurrentChapter();
    missionId = GameManager::GetLevelForCurrentId();
    // Must come before StrengthenEnemies: the template's health is the base for raiders and
    // guardian, which apply the chapter themselves. Read afterwards, it could already contain the
    // chapter's factor.
    FindTemplate();
    kind = MissionRules::PickKind(missionId, enemyTemplate != nullptr, RouteLength());
    // The par depends on the kind just picked, and a par above 0 is also what tells the intro that
    // a mission is running.
    SetTimes();
    StrengthenEnemies();
    PrepareKind();
    for (int i = 0; i < RouteLength(); ++i) ShowCheckpoint(i, i == next);
    CreateLines();
    marker.Build();
    if (LevelManagerNew* level = LevelManagerNew::Instance()) {
        level->levelCompleted.Connect(this, &MissionDirector::OnWin);
        level->levelFailed.Connect(this, &MissionDirector::OnLose);
    }
    RememberOldStars();
    Report("start");
}

// Goes from the player to the nearest checkpoint, from there to the nearest one left, and so on.
// This gives a natural flight order, though not necessarily the shortest one.
void MissionDirector::BuildRoute() {
    std::vector<Thing*> remaining = monitor->Owner().GetAllBelow<Thing>();
    std::erase_if(remaining, [](const Thing* thing) { return !thing->IsEnabled(); });
    Vec3 from = player->Position();
    while (!remaining.empty()) {
        const auto nearest = std::ranges::min_element(
            remaining, {}, [from](const Thing* thing) { return Distance(thing->Position(), from); });
        // Read before the erase below, which invalidates the iterator.
        from = (*nearest)->Position();
        route.emplace_back(*nearest);
        remaining.erase(nearest);
    }
}

void MissionDirector::FindTemplate() {
    for (const Creature* creature : FindAll<Creature>(Inactive::Include)) {
        // Inactive creatures qualify too, so an enemy that the scene keeps switched off can serve
        // as the template. Creatures that a mission spawned are passed over by the ending of their
        // names.
        if (!IsEnemy(*creature) || creature->Name().ends_with("(spawned)")) continue;
        enemyTemplate = creature->Owner();
        // A template with 20 health counts as 50, so that what is copied from it is not too weak
        // to matter.
        templateHealth = std::max(kLeastTemplateHealth, creature->health.max);
        return;
    }
}

void MissionDirector::SetTimes() {
    float length = 0;
    Vec3 from = player->Position();
    // Sums the legs in route order, starting with the one from the player to the first checkpoint.
    for (const Thing* checkpoint : route) {
        length += Distance(from, checkpoint->Position());
        from = checkpoint->Position();
    }
    par = MissionRules::ParTime({kind, missionId, chapter, RouteLength(), length});
    monitor->levelTime = MissionRules::TimeLimit(par);
}

void MissionDirector::StrengthenEnemies() const {
    for (Creature* creature : monitor->Owner().GetAllBelow<Creature>(Inactive::Include)) {
        if (IsEnemy(*creature))
            Scale(*creature, 1 + kHealthPerChapter * (chapter - 1), MissionRules::DamageFactor(chapter));
    }
}

void MissionDirector::PrepareKind() {
    if (kind == Kind::Gates) locked = MissionRules::LockedGates(RouteLength());
    if (kind == Kind::Boss) locked = {RouteLength() - 1};
    if (kind == Kind::Ambush) ambushAt = MissionRules::Ambushes(RouteLength(), chapter);
}

void MissionDirector::CreateLines() {
    line = OpenWorldHud::CreateLine("Mission UI", {75, -70});
    bonusLine = OpenWorldHud::CreateLine("Mission Bonus UI", {75, -100});
    if (kind == Kind::Boss) bossLine = OpenWorldHud::CreateLine("Mission Boss UI", {75, -130});
}

void MissionDirector::RememberOldStars() {
    Object& label = monitor->StarsText->Owner();
    oldStars.emplace_back(label);
    // Takes the sibling just before the label as well, child 2 for a label at index 3. A label
    // that comes first has none.
    if (label.Parent() && label.SiblingIndex() > 0)
        oldStars.emplace_back(label.Parent()->Child(label.SiblingIndex() - 1));
}

void MissionDirector::OnLateUpdate() {
    for (Object* object : oldStars) {
        // Repeated each frame, so the old display stays hidden even if something switches it on
        // again.
        if (object) object->SetActive(false);
    }
    PointAtNext();
}

}  // namespace vandrel
