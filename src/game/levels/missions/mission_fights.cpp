/*
 * Adds the fights to a mission: ambushes, guards at locked gates and the guardian at the last
 * checkpoint. Raiders and guards come from SpawnRaider, the guardian from SpawnGuardian, and all
 * are copies of the enemy template made stronger by chapter. The gate and guardian updates wait
 * for the player to come near, spawn the keeper, and unlock the checkpoint once it is down. If a
 * keeper cannot be made, the checkpoint opens, so the route can still be finished.
 */
#include "engine/math/format.h"
#include "game/core/loc.h"
#include "game/core/spawning.h"
#include "game/dragon/camera_shake.h"
#include "game/dragon/creature_space.h"
#include "game/dragon/enemies/air_raider.h"
#include "game/dragon/enemies/boss_telegraph.h"
#include "game/levels/missions/mission_director.h"
#include "game/ui/hud_toast.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/open_world_sfx.h"

namespace vandrel {
namespace {

using Sound = OpenWorldSfx::Sound;

// Metres, and degrees.
constexpr float kAmbushDistance = 70;
constexpr float kAmbushHeight = 25;
constexpr float kAmbushSpread = 35;

constexpr float kGuardWakeDistance = 140;
constexpr float kGuardHeight = 30;
constexpr float kGuardHealthFactor = 1.4f;

constexpr float kGuardianWakeDistance = 90;
constexpr float kGuardianStandOff = 12;
constexpr float kGuardianScale = 1.5f;
constexpr Color kGuardianTint{0.55f, 0.25f, 0.25f};

void Announce(std::string_view english, float seconds, Sound cue) {
    HudToast::Show(Loc::T(english), seconds);
    OpenWorldSfx::Play(cue);
}

}  // namespace

Creature* MissionDirector::Keeper() const {
    Creature* keeper = kind == Kind::Boss ? boss.creature : gateGuard.creature;
    // A guard that has fallen, or has not appeared yet, counts as down and gives null.
    return IsLocked(next) && !Down(keeper) ? keeper : nullptr;
}

Creature* MissionDirector::SpawnRaider(Vec3 at, const std::string& name) {
    Creature* raider =
        AirRaider::Spawn(enemyTemplate, at, templateHealth * (0.6f + 0.1f * chapter), &Owner(), name + " (spawned)");
    // The health factor is 1 because the health was already set by the spawn; only the damage
    // grows here.
    if (raider) Scale(*raider, 1, MissionRules::DamageFactor(chapter));
    return raider;
}

void MissionDirector::SpringAmbush() {
    const int count = chapter < 5 ? 2 : 3;
    for (int k = 0; k < count; ++k) {
        // Spreads the raiders evenly about the player's heading: two come at -17.5 and 17.5
        // degrees, three at -35, 0 and 35.
        const Vec3 way = YawDirection(player->Yaw() + (k - (count - 1) / 2.0f) * kAmbushSpread);
        Creature* raider = SpawnRaider(player->Position() + way * kAmbushDistance + kUp * kAmbushHeight, "Sky Raider");
        if (!raider) continue;
        raiders.emplace_back(raider);
        // Counted only after a successful spawn, so the total matches the raiders that really
        // appeared.
        ++raidersSpawned;
    }
    Announce("Ambush! Sky raiders incoming!", 2.5f, Sound::WaveStart);
    CameraShake::Shake(0.4f, 0.3f);
}

void MissionDirector::UpdateGates() {
    if (!IsLocked(next)) return;
    const Vec3 gate = route[next]->Position();
    if (!gateGuard.spawned && Distance(player->Position(), gate) < kGuardWakeDistance) {
        Creature* guard = SpawnRaider(gate + kUp * kGuardHeight, "Gate Guard");
        if (!guard) return Unlock(next);
        // Comes on top of the raider's own factor: in chapter 3 a guard has 0.9 * 1.4 = 1.26 of
        // the template's health.
        Scale(*guard, kGuardHealthFactor, 1);
        gateGuard = {guard, true};
        Announce("This gate is locked! Defeat its guard.", 2.5f, Sound::Locked);
    }
    // A guard that has not appeared is not down, so a distant gate stays shut.
    if (!gateGuard.IsDown()) return;
    Unlock(next);
    Announce("Gate open!", 2, Sound::CampCleared);
}

void MissionDirector::UpdateGuardian() {
    const int last = RouteLength() - 1;
    if (!boss.spawned) {
        if (!IsLocked(last)) return;
        if (!enemyTemplate || !route[last]) return Unlock(last);
        if (Distance(player->Position(), route[last]->Position()) >= kGuardianWakeDistance) return;
        SpawnGuardian(route[last]->Position());
    }
    WriteBossLine();
    // The lock is tested as well because the guardian stays down: without it, the victory would be
    // announced again at each update.
    if (!boss.IsDown() || !IsLocked(last)) return;
    Unlock(last);
    Announce("Guardian defeated!", 2.5f, Sound::BossDefeated);
}

void MissionDirector::SpawnGuardian(Vec3 checkpoint) {
    // Stands the guardian 12 metres from the checkpoint, on the player's side of it.
    Vec3 at = checkpoint + Normalize(player->Position() - checkpoint) * kGuardianStandOff;
    // The ray starts 50 metres above the spot and reaches 150 below it, so ground on either side
    // is found. When it hits nothing, the spot keeps its height.
    if (const auto ground = Physics::Raycast({at + kUp * 50.0f, kDown}, 200, kScenery)) at = ground->point + kUp * 0.5f;

    const auto prepare = [this](Object& guardian) {
        // The copy may have stars from the template below it, and they are removed here.
        for (Star* star : guardian.GetAllBelow<Star>(Inactive::Include)) star->DestroyNow();
        guardian.Add<BossTelegraph>().damageScale = 0.7f + 0.08f * chapter;
    };
    // With a template health of 100, chapter 3 gives 100 * 8 = 800.
    bossMax = templateHealth * (chapter + 5);
    // Set whatever the spawn returns: a missing creature then counts as down, and UpdateGuardian
    // unlocks the checkpoint in the same call.
    boss.spawned = true;
    boss.creature = SpawnCreature(enemyTemplate, {.name = "Guardian (spawned)",
                                                  .position = at,
                                                  .rotation = YawRotation(YawOf(player->Position() - at)),
                                                  .parent = &Owner(),
                                                  .scale = kGuardianScale,
                                                  .health = bossMax,
                                                  .damageFactor = 1.2f + 0.1f * chapter,
                                                  .tint = kGuardianTint,
                                                  .prepare = prepare});
    Announce("The guardian awakens!", 3, Sound::BossRoar);
    CameraShake::Shake(0.7f, 0.6f);
}

void MissionDirector::WriteBossLine() const {
    // IsDown is asked first because the creature may no longer exist once it is down.
    const float fraction = boss.IsDown() ? 0 : Clamp01(boss.creature->health.Value() / bossMax);
    // Rounded up, so a living guardian does not show 0%: 3 of 800 health is 0.375% and reads as
    // 1%.
    OpenWorldHud::SetLine(bossLine, boss.IsDown() ? Loc::T("Guardian defeated! Fly through the last checkpoint.")
                                                  : Loc::T("Guardian") + Format("  {0}%", CeilToInt(fraction * 100)));
    OpenWorldHud::SetBar(bossLine, fraction);
}

}  // namespace vandrel
