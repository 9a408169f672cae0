/*
 * Runs one world event at a time: waits, starts a random kind and passes each frame to that kind's
 * update until the event ends. StartEvent marks the kind as running and lets its start method set
 * the scene; if that reports failure, EndEvent takes everything back. Reward also finishes through
 * EndEvent, which clears up after every kind and draws the next wait. `player` is looked up before
 * each use of it, because Ahead and Ground read it unchecked.
 */
#include "game/world/combat/open_world_events.h"

#include "engine/gui/label.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_pass.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/open_world_map.h"

namespace vandrel {
namespace {

constexpr float kEdgeMargin = 60;
/// A point too near the world's edge is drawn this share of the way towards there.
constexpr Vec3 kInland{500, 0, 600};
constexpr float kInlandShare = 0.6f;
/// Where there is no ground, it is taken to lie this far below the player.
constexpr float kAssumedAltitude = 30;
constexpr float kBannerSeconds = 5;
constexpr float kThiefLingerSeconds = 4;
constexpr int kPassXp = 80;
constexpr Color kLineColor{1, 0.78f, 0.45f};

/// By kind.
constexpr std::array kAnnouncements{"EGG THIEF! A raider is escaping with a stolen egg. Catch it!",
                                    "METEOR SHOWER! Collect the glowing stones before they fade",
                                    "LIGHTNING STORM! Fly through the storm rings"};

}  // namespace

Routine OpenWorldEvents::Begin() {
    co_await NextFrame();
    terrains = OpenWorldPlacement::GetTerrains();
    line = OpenWorldHud::CreateLine("Event UI", CombatSteps::kLineOffset);
    timer = firstEventAfter;
}

void OpenWorldEvents::OnUpdate() {
    player = OpenWorldPlacement::FindPlayer();
    if (terrains.empty() || !player) return;

    if (!running) {
        timer -= Time::Delta();
        // The timer runs on during a race, so an overdue event starts in the first frame after it.
        if (timer <= 0 && !CombatSteps::IsRacing())
            StartEvent(static_cast<Kind>(Random().Below(kAnnouncements.size())));
        return;
    }
    timeLeft -= Time::Delta();
    switch (*running) {
        case Kind::EggThief: return UpdateThief();
        case Kind::MeteorShower: return UpdateMeteors();
        case Kind::LightningStorm: return UpdateStorm();
    }
}

void OpenWorldEvents::OnDisable() {
    // The sun's brightness and the forced storm reach beyond this component, so they must be put
    // back before it stops running.
    if (running) EndEvent();
}

void OpenWorldEvents::StartEvent(Kind kind) {
    if (running) EndEvent();
    // Looked up anew, so that a start does not depend on OnUpdate having run before it.
    player = OpenWorldPlacement::FindPlayer();
    if (!player) return;

    running = kind;
    const bool started = kind == Kind::EggThief       ? StartThief()
                         : kind == Kind::MeteorShower ? StartMeteors()
                                                      : StartStorm();
    // Removes whatever a failed start has already made and draws a new wait, instead of trying
    // again in the next frame.
    if (!started) return EndEvent();
    OpenWorldMap::Announce(kAnnouncements[static_cast<int>(kind)], kBannerSeconds);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::BossRoar);
}

Vec3 OpenWorldEvents::Ahead(float distance, float side) const {
    const Vec3 point = player->Position() + YawRotation(player->Yaw()) * Vec3(side, 0, distance);
    // The pull inland applies to all three axes: from {0, 50, 0} the result is {300, 20, 360}. Its
    // height is therefore not that of the ground.
    return OpenWorldPlacement::GroundHeight(terrains, point, kEdgeMargin) ? point : Lerp(point, kInland, kInlandShare);
}

float OpenWorldEvents::Ground(Vec3 point) const {
    return OpenWorldPlacement::GroundHeight(terrains, point, 0).value_or(player->Position().y - kAssumedAltitude);
}

std::vector<Vec3> OpenWorldEvents::LayTrail(Vec3 from, Vec3 direction, const Trail& trail) const {
    std::vector<Vec3> stops;
    for (int i = 0; i < trail.stops; ++i) {
        direction = YawRotation(Random().Between(-trail.maxTurn, trail.maxTurn)) * direction;
        // Tests the next stop before going there and turns straight back if it would leave the
        // world. The starting point itself is not a stop; the first lies one stride away.
        if (!OpenWorldPlacement::GroundHeight(terrains, from + direction * trail.stride, trail.edgeMargin)) {
            direction = -direction;
        }
        from += direction * trail.stride;
        stops.push_back(WithY(from, Ground(from) + trail.height));
    }
    return stops;
}

void OpenWorldEvents::ShowLine(const std::string& progress) const {
    // Rounded up, so the last fraction of a second still reads 1s.
    CombatSteps::ShowLine(line, Format("{0}   {1}s", progress, CeilToInt(timeLeft)), kLineColor);
}

void OpenWorldEvents::Reward(int coins, int gems, const std::string& text) {
    const Wallet::Transaction together;
    Wallet::Pay(coins, gems);
    if (coins > 0) CombatSteps::OfferDoubleCoins(coins);
    DragonPass::AddXp(kPassXp, "World event");
    ++eventsDone;
    OpenWorldSfx::Play(OpenWorldSfx::Sound::DailyDone);
    // Comes last, since it closes the event and shows the reward as its banner.
    EndEvent(gems > 0 ? Loc::T(Format("{0}  +{1} coins +{2} gems", text, coins, gems))
                      : Loc::T(Format("{0}  +{1} coins", text, coins)));
}

void OpenWorldEvents::EndEvent(const std::string& banner) {
    for (Object* object : spawned) {
        // An object may have gone during the event, so each reference is tested first.
        if (object) object->Destroy();
    }
    spawned.clear();
    stones.clear();
    stoneTargets.clear();
    stonesTaken = 0;
    rings.clear();
    ringPoints.clear();
    if (thief) thief->Owner().Destroy(kThiefLingerSeconds);
    thief = nullptr;
    // Clearing `sun` afterwards keeps a later call from writing an old brightness again.
    if (sun) sun->intensity = sunBase;
    sun = nullptr;
    StormState::ForceStorm = false;

    running.reset();
    timer = Random().In(eventEvery);
    OpenWorldHud::SetLine(line, {});
    if (!banner.empty()) OpenWorldMap::Announce(banner, kBannerSeconds);
}

}  // namespace vandrel
