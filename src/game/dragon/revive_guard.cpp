/*
 * Turns one fatal hit into a choice between a rewarded video and death. A regular check lowers her
 * minimum health while an offer is possible, so that the update after such a hit finds her fallen
 * and calls Ask. The outcome is Revive or GiveUp, and both pass through EndDecision, which lets
 * just the first of them act.
 */
#include "game/dragon/revive_guard.h"

#include "game/core/ads/ad_pacing.h"
#include "game/core/enemies.h"
#include "game/core/game_events.h"
#include "game/core/loc.h"
#include "game/core/open_world_placement.h"
#include "game/dragon/camera_shake.h"
#include "game/dragon/ice_breath.h"
#include "game/ui/hud_toast.h"
#include "game/ui/open_world_sfx.h"
#include "game/ui/story_choice.h"

namespace vandrel {
namespace {

// Until the next check a new player or a newly ready video goes unnoticed, and a fatal hit in that
// gap kills as usual.
constexpr float kCheckSeconds = 0.5f;
constexpr float kLoweredMinimum = -100000;
constexpr float kStunFactor = 0.05f;
constexpr const char* kImmunity = "Revive";

void StunEnemiesAround(Vec3 center, float range, float seconds) {
    IceBreath* status = IceBreath::Instance();
    if (!status) return;
    for (Creature* enemy : LivingEnemies()) {
        if (Distance(enemy->Position(), center) <= range) status->Slow(*enemy, kStunFactor, seconds);
    }
}

}  // namespace

bool ReviveGuard::Holding() { return instance && (instance->deciding || instance->HasFallen()); }

void ReviveGuard::OnUpdate() {
    if (deciding) return;
    if (HasFallen()) return Ask();
    check -= Time::RealDelta();
    if (check > 0) return;
    check = kCheckSeconds;
    Check();
}

void ReviveGuard::OnDisable() {
    // Nobody would be left to let her die.
    if (HasFallen()) deciding = true;
    // Does nothing unless a decision is open. Restore then covers a minimum that was lowered
    // without a fall.
    GiveUp();
    Restore();
    if (instance == this) instance = nullptr;
}

bool ReviveGuard::Allowed() const { return !used && Scenes::Current() != "Tutorial" && AdPacing::RewardedReady(); }

// With an original minimum of 0, a hit of 50 at 30 health leaves -20, which counts as fallen.
bool ReviveGuard::HasFallen() const { return player && originalMin && player->health.Value() <= *originalMin; }

void ReviveGuard::Check() {
    if (Creature* current = OpenWorldPlacement::FindPlayer(); current != player) {
        // Must come before the pointer changes, since it writes the minimum back through player.
        Restore();
        player = current;
    }
    if (IsDead(player)) return;
    Allowed() ? Lower() : Restore();
}

void ReviveGuard::Lower() {
    // A second call must not save the lowered minimum as the original.
    if (!originalMin) originalMin = std::exchange(player->health.min, kLoweredMinimum);
}

void ReviveGuard::Restore() {
    if (player && originalMin) player->health.min = *originalMin;
    originalMin.reset();
}

void ReviveGuard::Ask() {
    used = deciding = true;
    player->health.WriteRaw(0);
    // Held at zero: a blow that lands before the choice pauses the game takes nothing more.
    player->health.HoldImmunity(kImmunity);
    GameEvents::AdOpportunity("revive_offer");
    const auto onPick = [guard = Ref<ReviveGuard>(this)](int option) {
        if (guard) option == 0 ? guard->WatchVideo() : guard->GiveUp();
    };
    StoryChoice::Show("Your dragon has fallen! Watch a short video to fly on with full health?",
                      {"Revive (watch ad)", "Give up"}, {UiKit::Style::Green, UiKit::Style::Red}, onPick,
                      Loc::T("DEFEATED"));
}

void ReviveGuard::WatchVideo() {
    if (!deciding) return;
    pause.Stop();
    const auto then = [guard = Ref<ReviveGuard>(this)](void (ReviveGuard::*outcome)()) {
        return [=] {
            if (guard) (*guard.*outcome)();
        };
    };
    // A false result ends as giving up, and an outcome that arrives later finds the decision
    // closed.
    if (!AdPacing::ShowRewarded("revive", then(&ReviveGuard::Revive), then(&ReviveGuard::GiveUp))) GiveUp();
}

bool ReviveGuard::EndDecision() {
    if (!std::exchange(deciding, false)) return false;
    pause.Release();
    // Also makes HasFallen false, or the zero health that GiveUp leaves would set off another Ask.
    Restore();
    return player;
}

void ReviveGuard::Revive() {
    if (!EndDecision()) return;
    player->Revive();
    player->health.HoldImmunity(kImmunity);
    // Captures the creature rather than the guard, so a later change of player still frees the
    // right one.
    RunAfter(immuneSeconds, [revived = player] {
        if (revived) revived->health.ReleaseImmunity(kImmunity);
    });
    StunEnemiesAround(player->Position(), stunRange, immuneSeconds);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::BossRoar);
    CameraShake::Shake(0.5f, 0.5f);
    HudToast::Show(Loc::T("Revived! Back into the fight!"), 3);
}

void ReviveGuard::GiveUp() {
    if (!EndDecision()) return;
    // Death begins only when the setter sees the health fall.
    player->health.WriteRaw(1);
    player->health.ReleaseImmunity(kImmunity);
    player->health.SetValue(0);
}

}  // namespace vandrel
