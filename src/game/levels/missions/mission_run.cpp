/*
 * Drives a running mission: each update adds up time and damage, moves past deactivated
 * checkpoints, runs what the mission's kind needs and rewrites the two HUD lines. The index next
 * names the checkpoint to fly to and equals the route's length once all are passed. ShowCheckpoint
 * makes that checkpoint visible and, unless it is locked, opens its colliders. OnWin and OnLose
 * both go through Finish, which lets one result through and stops further updates.
 */
#include "engine/math/format.h"
#include "engine/physics/collider.h"
#include "engine/scene/assets.h"
#include "game/core/best_time.h"
#include "game/core/game_events.h"
#include "game/core/light_beam.h"
#include "game/core/loc.h"
#include "game/dragon/haptics.h"
#include "game/levels/missions/mission_director.h"
#include "game/ui/hud_toast.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/open_world_sfx.h"

namespace vandrel {
namespace {

constexpr Color kOpenBeam{1, 0.85f, 0.35f, 0.5f};
constexpr Color kLockedBeam{1, 0.25f, 0.2f, 0.55f};
/// Metres above the checkpoint.
constexpr Range kBeamHeights{-2, 140};
constexpr float kBeamWidth = 4;
constexpr int kStormHitsAllowed = 2;
constexpr const char* kPassedMark = " ✓";

constexpr const char* kGold = "#FFD16B";
constexpr const char* kFaded = "#B0A8C0";
constexpr const char* kGood = "#7CFF7C";
constexpr const char* kBad = "#FF7A6B";

std::string Colored(const char* color, const std::string& text) {
    return Format("<color={0}>{1}</color>", color, text);
}

std::string CheckpointText(int number, int count) { return Loc::T(Format("Checkpoint {0}/{1}", number, count)); }

// A destroyed checkpoint counts as passed, like a deactivated one.
bool IsPassed(const Thing* checkpoint) { return !checkpoint || !checkpoint->Owner().IsActive(); }

}  // namespace

void MissionDirector::OnUpdate() {
    if (!monitor || !player || route.empty() || finished) return;
    elapsed += Time::Delta();
    // Only drops are added, so healing takes nothing off the damage already counted.
    damageTaken += std::max(0.0f, lastHp - player->health.Value());
    lastHp = player->health.Value();

    while (next < RouteLength() && IsPassed(route[next])) Advance();
    if (kind == Kind::Gates) UpdateGates();
    if (kind == Kind::Boss) UpdateGuardian();
    if (kind == Kind::Storm) UpdateStorm();
    if (kind == Kind::Canyon) UpdateCanyon();
    // A raider is counted as it leaves the list, and so only once.
    raidersKilled += static_cast<int>(std::erase_if(raiders, Down));
    WriteLines();
}

void MissionDirector::Advance() {
    ++next;
    gateGuard = {};
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Ring);
    Haptics::Pulse(30);
    // After the last checkpoint next lies past the end of the route, so nothing below may use it
    // as an index.
    if (next == RouteLength()) return beam->SetEnabled(false);

    // Marked as passed, since the mission's line beside it already counts the one that comes next.
    HudToast::Show(CheckpointText(next, RouteLength()) + kPassedMark, 1.6f);
    ShowCheckpoint(next, true);
    // An ambush springs when its checkpoint becomes the next one, not when it is passed.
    if (ambushAt.contains(next)) SpringAmbush();
}

void MissionDirector::ShowCheckpoint(int index, bool isNext) {
    if (IsPassed(route[index])) return;
    const Object& checkpoint = route[index]->Owner();
    for (Object* child : checkpoint.Children()) {
        // The first look at a child records whether it was active by design, and later calls keep
        // that record. Reading the state afresh would take a child hidden by the line below for
        // one that is meant to stay hidden.
        const bool designed = childDesign.try_emplace(child->Id(), child->IsActive()).first->second;
        child->SetActive(isNext && designed);
    }
    // Later and locked checkpoints have no working colliders, which keeps the route in order.
    for (Collider* collider : checkpoint.GetAll<Collider>()) collider->SetEnabled(isNext && !IsLocked(index));
    if (isNext) PlaceBeam(checkpoint.Position(), IsLocked(index));
}

void MissionDirector::PointAtNext() {
    if (!player) return;
    const Thing* checkpoint = finished ? nullptr : NextCheckpoint();
    std::optional<Objective> target;
    if (checkpoint)
        target = Objective{checkpoint->Owner().Position(), (IsLocked(next) ? kLockedBeam : kOpenBeam).WithAlpha(1)};
    // The marker is updated even with an empty target, as after the finish, so that it learns
    // there is nothing to point at.
    marker.Update(target, player->Position());
}

void MissionDirector::PlaceBeam(Vec3 at, bool isLocked) {
    if (!beam) {
        beam =
            AddLightBeam(Object::Create("Checkpoint Beam"), kOpenBeam, kBeamHeights.max - kBeamHeights.min, kBeamWidth);
        // Added to a blue sky, neither gold nor red would keep its hue.
        if (const auto soft = Assets<Material>::Find("Trail")) beam->material = *soft;
        beam->material.fog = false;
    }
    beam->Owner().SetPosition(at + kUp * kBeamHeights.min);
    beam->startColor = isLocked ? kLockedBeam : kOpenBeam;
    beam->endColor = beam->startColor.WithAlpha(0);
}

void MissionDirector::Unlock(int index) {
    // Erased first, since ShowCheckpoint reads the lock to open the colliders and recolor the
    // beam.
    locked.erase(index);
    if (next < RouteLength()) ShowCheckpoint(next, true);
}

bool MissionDirector::BonusMet() const {
    switch (kind) {
        // A loss of less than one point is forgiven.
        case Kind::Race: return damageTaken < 1;
        // Without the first test, 0 >= 0 would meet the bonus before any raider appears.
        case Kind::Ambush: return raidersSpawned > 0 && raidersKilled >= raidersSpawned;
        case Kind::Storm: return stormHits <= kStormHitsAllowed;
        case Kind::Canyon: return !flewTooHigh;
        // Gates and Boss: with a maximum of 100, losing 49 is allowed and losing 50 is not.
        default: return player && damageTaken < player->health.max / 2;
    }
}

void MissionDirector::WriteLines() const {
    const std::string gold = Colored(elapsed <= par ? kGold : kFaded, Loc::T("Gold") + " " + MissionRules::Clock(par));
    // Named, so that it is not taken for the time left beside the pause button.
    const std::string time = Loc::T("Time") + " " + MissionRules::Clock(elapsed);
    // The number is capped because next reaches the route's length: after 10 of 10 it reads 10/10,
    // not 11/10.
    OpenWorldHud::SetLine(line, Format("{0}   {1}   {2}   {3}", Loc::T(Texts().name), time, gold,
                                       CheckpointText(std::min(next + 1, RouteLength()), RouteLength())));

    // Raiders can still be defeated later, so that bonus is only "to do". Hits, damage and flying
    // too high are not taken back.
    const std::string status = BonusMet()             ? Colored(kGood, Loc::T("OK"))
                               : kind == Kind::Ambush ? Colored(kGold, Loc::T("to do"))
                                                      : Colored(kBad, Loc::T("missed"));
    OpenWorldHud::SetLine(bonusLine, Format("{0}{1}{2}{3}   {4}", Loc::T("Bonus"), Loc::Colon(), Loc::T(Texts().bonus),
                                            BonusProgress(), status));
}

std::string MissionDirector::BonusProgress() const {
    if (kind == Kind::Storm) return Format(" ({0})", stormHits);
    return raidersSpawned > 0 ? Format(" {0}/{1}", raidersKilled, raidersSpawned) : "";
}

void MissionDirector::OnWin() {
    if (!Finish()) return;
    // For a canyon, elapsed includes the extra seconds charged above the height limit.
    RecordBestTime(std::string(kBestTimePrefix) + std::to_string(missionId), elapsed);
    Report("win", StarsEarned());
}

void MissionDirector::OnLose() {
    if (Finish()) Report("fail");
}

/// False when the mission had finished already.
bool MissionDirector::Finish() {
    if (std::exchange(finished, true)) return false;
    beam->SetEnabled(false);
    for (TextLabel* label : {line, bonusLine, bossLine}) OpenWorldHud::SetLine(label, "");
    return true;
}

void MissionDirector::Report(std::string_view what, std::optional<float> value) const {
    // Gives, for example, mission:win:race:06. A failure is sent without a value.
    GameEvents::Design(Format("mission:{0}:{1}:{2:00}", what, Texts().analyticsWord, missionId), value);
}

}  // namespace vandrel
