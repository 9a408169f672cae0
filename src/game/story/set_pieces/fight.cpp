/*
 * Spawns squads of raiders around a point, sets them on the player and decides when a fight is
 * won. AggroEnemies recounts the living into track.counter, SpawnRaiders adds to that count and
 * TallyIfBeaten reads it, so a run must keep that order. The chief's fight adds two phases that
 * set in as his health falls. Escort and sneak steps use the same spawning and counting.
 */
#include "engine/math/format.h"
#include "game/core/model_tint.h"
#include "game/core/spawning.h"
#include "game/dragon/camera_shake.h"
#include "game/dragon/enemies/boss_telegraph.h"
#include "game/dragon/enemies/enemy_roles.h"
#include "game/progress/story_progress.h"
#include "game/story/open_world_story.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/combat/combat_steps.h"

namespace vandrel {
namespace {

using Sound = OpenWorldSfx::Sound;

constexpr float kBattlegroundWidth = 260;
constexpr float kBattlegroundHeight = 140;
constexpr float kBattlegroundSeconds = 600;
constexpr float kRaiderRing = 22;
constexpr float kAggroRange = 160;

// By the strength of a spawn, which is the index of the chapter that it belongs to.
constexpr std::array<int, StoryData::kChapterCount + 1> kRoleTiers{1, 1, 2, 2, 2, 3, 3, 3};
constexpr float kBaseHealth = 100;
constexpr float kHealthPerChapter = 30;

/// Only in this chapter has a chief his area attacks and his phases.
constexpr std::string_view kChiefChapter = "ch5";
constexpr float kChiefRing = 6;
constexpr float kChiefScale = 1.6f;
constexpr float kChiefHealth = 4;
constexpr float kChiefAttackScale = 0.8f;
constexpr float kCallsGuardsBelow = 0.6f;
constexpr int kCalledGuards = 2;
constexpr float kRagesBelow = 0.3f;
constexpr float kRageDamage = 1.5f;
constexpr Color kRageTint{1.6f, 0.5f, 0.4f};

// A side quest goes by the chapters done, at least 1, so it grows harder as the story moves on.
// The result indexes kRoleTiers, whose extra slot covers a count equal to kChapterCount.
int StrengthOf(const StoryTrack& track) {
    return track.IsSide() ? std::max(StoryProgress::ChaptersDone(), 1) : track.ChapterIndex();
}

Object& OpenBattleground(Object& parent, Vec3 at) {
    Object& holder = parent.CreateChild("Story Raiders");
    holder.SetPosition(at);
    CombatSteps::AddNavArea(holder, kBattlegroundWidth, kBattlegroundHeight);
    holder.Destroy(kBattlegroundSeconds);
    return holder;
}

}  // namespace

float OpenWorldStory::PlusHealth() const { return StoryProgress::Plus() ? plusHealth : 1; }

void OpenWorldStory::SpawnRaiders(Track& track, Vec3 at, int count, bool chief) {
    if (!enemyTemplate) return;
    Object& holder = OpenBattleground(Owner(), at);
    const int strength = StrengthOf(track);
    // At strength 3 a raider has 100 + 30 * 3 = 190, before the New Game+ and EnemyHealth factors;
    // a chief gets four times the result.
    const float health = (kBaseHealth + kHealthPerChapter * strength) * PlusHealth() * StoryData::EnemyHealth();
    const float damage = (StoryProgress::Plus() ? plusDamage : 1) * StoryData::EnemyDamage();

    std::vector<Ref<Creature>> squad;
    for (int i = 0; i < count + chief; ++i) {
        const bool leads = chief && i == 0;
        // The circle has count + 1 slots, with a chief or without. Three raiders stand at 0, 90
        // and 180 degrees; a chief takes slot 0, nearer the middle, and moves them to 90, 180 and
        // 270.
        const Vec3 outwards = OnCircle(360.0f * i / (count + 1), leads ? kChiefRing : kRaiderRing);
        Creature* raider = SpawnCreature(leads && chiefTemplate ? chiefTemplate : enemyTemplate,
                                         {.name = leads ? std::string(kChiefName) : Format("Raider {0}", i),
                                          .position = OnGround(at + outwards),
                                          .rotation = LookRotation(-outwards),
                                          .parent = &holder,
                                          .scale = leads ? kChiefScale : 1,
                                          .health = leads ? kChiefHealth * health : health,
                                          .damageFactor = damage});
        if (!leads) {
            EnemyRoles::Apply(raider, EnemyRoles::ForIndex(i, kRoleTiers[strength]));
        } else if (track.quest->id == kChiefChapter) {
            raider->Owner().Add<BossTelegraph>().damageScale = StoryData::EnemyDamage() * kChiefAttackScale;
        }
        squad.emplace_back(raider);
    }
    EnemyRoles::MakeSquad(squad);
    track.enemies.insert(track.enemies.end(), squad.begin(), squad.end());
    // Keeps the count right until the next AggroEnemies: guards called in the middle of a run stop
    // TallyIfBeaten from ending the fight in that same run.
    track.counter += std::ssize(squad);
    OpenWorldSfx::Play(Sound::BossRoar);
}

// Counts every living enemy, however far away, but sends only those within range to hunt. Needs a
// player.
void OpenWorldStory::AggroEnemies(Track& track, float range) const {
    track.counter = 0;
    for (const Creature* enemy : track.enemies) {
        if (IsDead(enemy)) continue;
        ++track.counter;
        if (PlayerDistance(enemy->Position()) <= range) CombatSteps::Hunt(*enemy, *player);
    }
}

// Adds the whole enemy list to the total on every true return, so a caller must end its step on
// the first one. It also returns true when no enemies were spawned at all.
bool OpenWorldStory::TallyIfBeaten(Track& track) {
    if (track.counter > 0) return false;
    track.raidersDefeated += std::ssize(track.enemies);
    return true;
}

bool OpenWorldStory::RunFight(Track& track, const Step& step) {
    AggroEnemies(track, kAggroRange);
    if (step.chief && track.quest->id == kChiefChapter) RunChiefPhases(track);
    if (!TallyIfBeaten(track)) return false;
    OpenWorldSfx::Play(Sound::CampCleared);
    return true;
}

// Moves on by at most one phase per call. A blow that takes him from 70% to 20% calls the guards
// in this run and enrages him in the next.
void OpenWorldStory::RunChiefPhases(Track& track) {
    const Creature* chief = LivingChief();
    if (!chief) return;
    const float health = chief->health.Fraction();
    if (track.phase == 0 && health < kCallsGuardsBelow) {
        track.phase = 1;
        SpawnRaiders(track, chief->Position(), kCalledGuards);
        dialogue.Say("Raider Chief: Guards! To me!");
        Announce("The Chief calls his guards!");
    } else if (track.phase == 1 && health < kRagesBelow) {
        track.phase = 2;
        ScaleDamage(chief->Owner(), kRageDamage);
        TintModel(chief->Owner(), kRageTint);
        dialogue.Say("Raider Chief: You think you can beat ME? I'll burn this desert to glass!");
        Announce("The Raider Chief is enraged!");
        OpenWorldSfx::Play(Sound::BossRoar);
        CameraShake::Shake(0.5f, 0.6f);
    }
}

// Searches the main track alone, by the start of the name that SpawnRaiders gave him.
Creature* OpenWorldStory::LivingChief() const {
    if (!main) return nullptr;
    for (Creature* enemy : main->enemies) {
        if (!IsDead(enemy) && enemy->Name().starts_with(kChiefName)) return enemy;
    }
    return nullptr;
}

float OpenWorldStory::ChiefHealth() const {
    const Creature* chief = LivingChief();
    // -1 tells a missing or dead chief apart from a real share of health.
    return chief ? chief->health.Fraction() : -1;
}

}  // namespace vandrel
