/*
 * Keeps flocks of drakes, fireflies and a will-o'-wisp around the player in free roam. Boot gives
 * each loaded world one component; Begin waits some frames, then either keeps the drake template
 * or destroys the object. The template doubles as the ready flag: until it is set, OnUpdate does
 * nothing. After that a slow upkeep tick adds and drops flocks and the wisp, while movement,
 * hunting rewards and fireflies are handled every frame.
 */
#include "game/world/explore/open_world_wildlife.h"

#include "engine/math/format.h"
#include "engine/render/lighting.h"
#include "engine/scene/assets.h"
#include "game/core/countdown.h"
#include "game/core/game_audio.h"
#include "game/core/loc.h"
#include "game/core/open_world_modes.h"
#include "game/core/spawning.h"
#include "game/core/wallet.h"
#include "game/dragon/haptics.h"
#include "game/progress/dragon_levels.h"
#include "game/progress/journal_data.h"
#include "game/ui/hud_toast.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/open_world_day_cycle.h"
#include "game/world/open_world_map.h"
#include "game/world/open_world_weather.h"

namespace vandrel {
namespace {

constexpr int kStartFrames = 14;
constexpr float kUpkeepSeconds = 2;

constexpr int kFlockTries = 8;
constexpr float kFlockEdgeMargin = 60;
constexpr Range kFlockHeight{30, 50};
constexpr float kHealedShare = 0.25f;
constexpr int kHuntXp = 5;

// Rolled at each upkeep of a night without a wisp, so with a tick of 2 seconds one turns up after
// about 17 seconds on average.
constexpr float kWispChance = 0.12f;
constexpr float kWispLife = 90;
constexpr float kWispAppearsAt = 70;
constexpr float kWispAppearsAbove = 12;
constexpr float kWispFadesBeyond = 300;
constexpr float kWispFleesWithin = 40;
constexpr float kWispCaughtWithin = 5;
constexpr float kWispFleeSpeed = 16;
constexpr float kWispIdleSpeed = 3;
constexpr Range kWispHeight{4, 40};
constexpr Color kWispColor{0.55f, 1, 0.95f};
constexpr int kWispGems = 2;

constexpr float kFireflyRate = 18;

Vec3 RandomDirection() { return YawDirection(Random().Between(0, 360)); }

}  // namespace

void OpenWorldWildlife::Boot() {
    OpenWorldModes::OnEveryLoad([] {
        if (!Find<OpenWorldWildlife>()) Object::Create("Open World Wildlife").Add<OpenWorldWildlife>();
    });
}

Routine OpenWorldWildlife::Begin() {
    co_await WaitFrames(kStartFrames);
    terrains = OpenWorldPlacement::GetTerrains();
    if (OpenWorldModes::Current() == OpenWorldModes::Mode::FreeRoam && !terrains.empty()) {
        drakeTemplate = Templates::Find("Raider");
    }
    drakeTemplate ? BuildFireflies() : Owner().Destroy();
}

void OpenWorldWildlife::OnUpdate() {
    Creature* player = drakeTemplate ? OpenWorldPlacement::FindPlayer() : nullptr;
    if (!player) return;
    const Vec3 position = player->Position();
    const bool night = OpenWorldDayCycle::Instance() && OpenWorldDayCycle::Instance()->IsNight();
    if (IsDue(tick, kUpkeepSeconds)) {
        KeepFlocks(position, night);
        KeepWisp(position, night);
    }
    for (DrakeFlock& flock : flockList) {
        // Update returns how many drakes were caught in this frame, and each one is paid for
        // separately.
        for (int hunted = flock.Update(position, scatterDistance, catchDistance); hunted > 0; --hunted) {
            Feed(*player, flock.IsGlowing());
        }
    }
    UpdateFireflies(position, night);
    if (wisp) MoveWisp(position);
}

// Drops flocks that are empty or too far off, then tops up to the wanted number. A failed
// SpawnFlock ends the loop, which could otherwise spin where no ground is found; the next upkeep
// tries again.
void OpenWorldWildlife::KeepFlocks(Vec3 player, bool night) {
    std::erase_if(flockList, [&](const DrakeFlock& flock) {
        const bool over = flock.IsEmpty() || Distance(flock.Center(), player) > despawn;
        if (over) flock.Remove();
        return over;
    });
    while (std::ssize(flockList) < flocks && SpawnFlock(player, night)) continue;
}

// Tries up to eight random points, 140 to 280 out by default, and skips those for which
// GroundHeight gives nothing. Night is passed only here, so a flock is not told when day breaks.
bool OpenWorldWildlife::SpawnFlock(Vec3 player, bool night) {
    for (int attempt = 0; attempt < kFlockTries; ++attempt) {
        const Vec3 direction = RandomDirection();
        const Vec3 point = player + direction * Random().Between(spawnMin, spawnMax);
        const auto ground = OpenWorldPlacement::GroundHeight(terrains, point, kFlockEdgeMargin);
        if (!ground) continue;
        flockList.emplace_back(*drakeTemplate, Owner(), WithY(point, *ground + Random().In(kFlockHeight)), perFlock,
                               night);
        return true;
    }
    return false;
}

// A glowing drake doubles coins and experience, 20 to 40 and 5 to 10, but not the healing, which
// is a quarter of the maximum health. A dead player gets no health but still gets the rest.
void OpenWorldWildlife::Feed(Creature& player, bool glowing) const {
    const Wallet::Transaction together;
    const int worth = glowing ? 2 : 1;
    if (!player.IsDead()) player.health.Add(player.health.max * kHealedShare);
    player.stamina.Refill();
    Wallet::Pay(coinsPerHunt * worth);
    DragonLevels::AddXp(kHuntXp * worth);

    if (JournalData::FeedChosen()) {
        const int chosen = JournalData::Pick();
        HudToast::Show(Format(Loc::T("{0} grew stronger! Stage {1}/5"), JournalData::kHatchlings[chosen],
                              JournalData::Growth(chosen)),
                       3.5f);
        // The hatchling's message stands in for the usual one, and the sound and pulse below are
        // skipped; the payment is already made.
        return;
    }
    HudToast::Show(Loc::T("Good hunt! Health and stamina restored") + "  " + Loc::PlusCoins(coinsPerHunt * worth),
                   2.5f);
    GameAudio::Hit(false);
    Haptics::Pulse(30);
}

void OpenWorldWildlife::KeepWisp(Vec3 player, bool night) {
    if (wisp) {
        // Each call stands for one upkeep, so this step must equal the tick: 90 seconds last 45
        // calls.
        wispLife -= kUpkeepSeconds;
        if (!night || wispLife <= 0 || Distance(wisp->Position(), player) > kWispFadesBeyond) wisp->DestroyNow();
        return;
    }
    if (!night || !Random().Chance(kWispChance)) return;
    const Vec3 position = player + RandomDirection() * kWispAppearsAt + kUp * kWispAppearsAbove;
    wisp = SpawnCopy(Templates::Find("Orb"), {.name = "Will-o'-wisp", .position = position, .parent = &Owner()});
    if (!wisp) return;
    ColorProp(*wisp, kWispColor);
    for (Light* light : wisp->GetAllBelow<Light>()) light->range *= 2;
    wispLife = kWispLife;
    HudToast::Show(Loc::T("A will-o'-wisp! Catch it before it fades"), 3);
}

// Within 5 the wisp is caught, within 40 it flees straight away from the player, and farther off
// it drifts at random. The catch returns first, so Normalize never meets a zero vector and a
// destroyed wisp is not moved.
void OpenWorldWildlife::MoveWisp(Vec3 player) {
    const Vec3 away = wisp->Position() - player;
    if (Length(away) < kWispCaughtWithin) {
        Wallet::Pay(0, kWispGems);
        HudToast::Show(Loc::T("Wisp caught!") + "  " + Loc::PlusGems(kWispGems), 2.5f);
        OpenWorldSfx::Play(OpenWorldSfx::Sound::Secret);
        return wisp->DestroyNow();
    }
    const Vec3 wanted =
        Length(away) < kWispFleesWithin ? Normalize(away) * kWispFleeSpeed : Random().InSphere() * kWispIdleSpeed;
    // Blends towards the wanted velocity, about 3 percent a frame at 60 frames a second, which
    // smooths the random direction drawn anew each frame.
    wispVel = Lerp(wispVel, wanted, 2 * Time::Delta());
    Vec3 position = wisp->Position() + wispVel * Time::Delta();
    if (const auto ground = OpenWorldPlacement::GroundHeight(terrains, position, 0)) {
        // Keeps it 4 to 40 above the ground: over ground at 100, a height of 101 becomes 104 and
        // 150 becomes 140. Where no ground is found the height is left alone.
        position.y = *ground + Clamp(position.y - *ground, kWispHeight.min, kWispHeight.max);
    }
    wisp->SetPosition(position);
}

void OpenWorldWildlife::BuildFireflies() {
    // Each one glows: soft discs of their colour were lost against the dark grass.
    const auto glow = Assets<Material>::Find("Glow");
    if (!glow) return;
    const auto alpha = [](float value) { return kWhite.WithAlpha(value); };
    // The rate starts at 0 and UpdateFireflies turns it on. The alpha peaks twice in a life, so
    // one that lives 5 seconds is brightest at 1.5 and at 4.
    const ParticleSettings twinkling{
        .maxParticles = 120,
        .rate = 0,
        .shape = {.kind = EmitterShape::Kind::Box, .size = {60, 12, 60}},
        .lifetime = {4, 7},
        .speed = 0,
        .size = {0.6f, 1.1f},
        .color = {0.85f, 1, 0.45f, 0.9f},
        .turbulence = 1.2f,
        .colorOverLife = {{0, alpha(0)}, {0.3f, alpha(1)}, {0.6f, alpha(0.2f)}, {0.8f, alpha(1)}, {1, alpha(0)}}};
    fireflies = Owner().CreateChild("Fireflies").Add<ParticleSystem>(twinkling, *glow);
}

void OpenWorldWildlife::UpdateFireflies(Vec3 player, bool night) const {
    if (!fireflies) return;
    const OpenWorldMap* map = OpenWorldMap::Instance();
    const bool green =
        map && (map->CurrentRegion() == WorldFlags::kValley || map->CurrentRegion() == WorldFlags::kForest);
    fireflies->Owner().SetPosition(player + kUp * 4.0f);
    fireflies->settings.rate = night && green && !OpenWorldDayCycle::StormActive() ? kFireflyRate : 0;
}

}  // namespace vandrel
