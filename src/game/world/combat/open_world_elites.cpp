/*
 * Wakes named elite enemies in lairs that change with the clock, and pays for each kill. Create
 * runs on scene loads, and until Begin has set ready OnUpdate does nothing. On a slow tick
 * CheckLair wakes or removes each elite by the player's distance, while hunting, deaths and the
 * HUD line are handled in each update. visits holds the state of an elite under its index in
 * Elites; Wake sets root and animal together, and Sleep clears them together. Kills and respawn
 * times are kept in Preferences and not in the component.
 */
#include "game/world/combat/open_world_elites.h"

#include "engine/device/clock.h"
#include "engine/device/preferences.h"
#include "engine/gui/label.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "game/core/countdown.h"
#include "game/core/game_events.h"
#include "game/core/loc.h"
#include "game/core/model_tint.h"
#include "game/core/open_world_modes.h"
#include "game/core/spawning.h"
#include "game/core/wallet.h"
#include "game/dragon/enemies/spitter_attack.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/events_calendar.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/combat/open_world_enemy_camps.h"
#include "game/world/open_world_map.h"

namespace vandrel {
namespace {

constexpr int kEliteCount = OpenWorldElites::Elites.size();
constexpr int kStartFrames = 12;
constexpr int kSecondsPerLair = 300;
constexpr int kLairsBetweenElites = 3;
constexpr float kLairCheckSeconds = 1;
constexpr float kNavAreaSize = 180;
constexpr float kSpawnHeight = 0.5f;
constexpr float kHuntDistance = 90;
// Wider than kHuntDistance, so a player who walks up sees the name and health before the elite
// gives chase.
constexpr float kLineDistance = 140;
constexpr float kSpitDamage = 14;
constexpr float kSpitInterval = 1.8f;
constexpr float kBodySeconds = 8;
constexpr float kWarningSeconds = 4;
constexpr float kResultSeconds = 5;
constexpr int kPassXp = 80;
constexpr Color kLineColor{0.9f, 0.6f, 1};
constexpr Color kBarColor{0.6f, 0.25f, 0.8f, 0.85f};

// Holds the Unix second from which the elite may wake again. A changed pattern would lose touch
// with the times already saved.
std::string NextKey(int i) { return Format("OW_Elite_{0}_Next", i); }

}  // namespace

void OpenWorldElites::Boot() { OpenWorldModes::OnEveryLoad(Create); }

void OpenWorldElites::Create() {
    if (!Find<OpenWorldElites>()) Object::Create("Open World Elites").Add<OpenWorldElites>();
}

std::int64_t OpenWorldElites::Now() { return Clock::UtcNow().UnixSeconds(); }

bool OpenWorldElites::Available(int i) { return Now() >= Preferences::GetInt(NextKey(i)); }

int OpenWorldElites::Kills() { return Preferences::GetInt(WorldFlags::kEliteKills); }

// The lair follows from the clock alone, so nothing has to be saved. Every 300 seconds an elite
// moves one entry on, and neighbours in Elites stand three entries apart: at second 1500 elite 0
// has turn 5 and elite 1 turn 8, from second 1800 they have 6 and 9. The remainder wraps a turn
// round the list. Two elites share a lair if three times the difference of their indices is a
// multiple of the list's length.
Vec3 OpenWorldElites::LairOf(int i) const {
    const auto turn = static_cast<std::size_t>(Now() / kSecondsPerLair + kLairsBetweenElites * i);
    return OpenWorldPlacement::OnGround(terrains, FromXZ(Lairs[turn % Lairs.size()]));
}

Routine OpenWorldElites::Begin() {
    co_await WaitFrames(kStartFrames);
    // Only the template is taken from the camps, so inactive ones will do.
    if (const auto* camps = Find<OpenWorldEnemyCamps>(Inactive::Include)) raiderTemplate = camps->enemyTemplate;
    if (OpenWorldModes::Current() != OpenWorldModes::Mode::FreeRoam || !raiderTemplate) {
        Owner().Destroy();
        co_return;
    }
    terrains = OpenWorldPlacement::GetTerrains();
    line = OpenWorldHud::CreateLine("Elite UI", CombatSteps::kLineOffset);
    for (int i = 0; i < kEliteCount; ++i) AddMapMarker(i);
    // Comes last, because OnUpdate relies on terrains, line and the markers being set up.
    ready = true;
}

void OpenWorldElites::AddMapMarker(int i) {
    const Ref<OpenWorldMap> map = OpenWorldMap::Instance();
    if (!map) return;
    // A function and not a fixed colour, as Available changes with kills and with time.
    const auto color = [map, i] { return Available(i) ? MarkerColor : map->clearedColor; };
    if (const RadarMarker* marker = map->AddMarker(LairOf(i), map->campIcon, color)) visits[i].marker = marker->Owner();
}

void OpenWorldElites::OnUpdate() {
    const Creature* player = ready ? OpenWorldPlacement::FindPlayer() : nullptr;
    if (!player) return;

    // Asked once, outside the loop, so that one tick covers all elites.
    const bool checkLairs = IsDue(tick, kLairCheckSeconds);
    for (int i = 0; i < kEliteCount; ++i) {
        if (checkLairs) CheckLair(i, player->Position());
        // Read after CheckLair, which may just have woken this elite or put it to sleep.
        const Creature* animal = visits[i].animal;
        if (!animal) continue;
        if (animal->IsDead()) {
            Defeated(i);
        } else if (Distance(player->Position(), animal->Position()) < kHuntDistance) {
            CombatSteps::Hunt(*animal, *player);
        }
    }
    ShowNearest(player->Position());
}

void OpenWorldElites::CheckLair(int i, Vec3 player) {
    const Visit& visit = visits[i];
    // A woken elite is followed where it stands, so a change of lairs moves neither it nor its
    // marker. The clock's lair counts again once it sleeps.
    const Vec3 where = visit.animal ? visit.animal->Position() : LairOf(i);
    if (visit.marker) visit.marker->SetPosition(where);

    const float distance = Distance(player, where);
    // visit refers to the entry itself, so the next line already sees a root made here.
    // SleepDistance must not be below WakeDistance, or an elite could be removed in the call that
    // woke it.
    if (!visit.root && distance < WakeDistance && Available(i)) Wake(i, where);
    if (visit.root && distance > SleepDistance) Sleep(i);
}

void OpenWorldElites::Wake(int i, Vec3 lair) {
    const Elite& elite = Elites[i];
    Visit& visit = visits[i];
    // The nav area and the elite both hang on this object, so Sleep removes them by destroying it.
    visit.root = Owner().CreateChild(Format("Elite Lair {0}", i), lair);
    CombatSteps::AddNavArea(*visit.root, kNavAreaSize);

    visit.animal = SpawnCreature(raiderTemplate, {.position = lair + kUp * kSpawnHeight,
                                                  .rotation = YawRotation(Random().Between(0, 360)),
                                                  .parent = visit.root,
                                                  .scale = elite.scale,
                                                  .health = elite.health});
    EnemyRoles::Apply(visit.animal, elite.role);
    // Its own name and colour, in place of those that its role gave it.
    Object& body = visit.animal->Owner();
    body.SetName(elite.name);
    TintModel(body, elite.tint);
    if (auto* spit = body.Get<SpitterAttack>()) {
        spit->damage = kSpitDamage;
        spit->interval = kSpitInterval;
    }

    OpenWorldMap::Announce(Loc::T(Format("An elite is near: {0}!", elite.name)), kWarningSeconds);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::BossRoar);
}

// Needs a root that is set. The entry is emptied at once even if the object stays for
// afterSeconds, so a body left lying is neither hunted with nor counted as a second kill.
void OpenWorldElites::Sleep(int i, float afterSeconds) {
    Visit& visit = visits[i];
    visit.root->Destroy(afterSeconds);
    visit.root = nullptr;
    visit.animal = nullptr;
}

void OpenWorldElites::Defeated(int i) {
    const Wallet::Transaction together;
    const Elite& elite = Elites[i];
    // Once Sleep has emptied the entry, this time is what keeps CheckLair from waking the elite
    // again while the player still stands there.
    Preferences::SetInt(NextKey(i), TruncateToInt(static_cast<double>(Now() + RespawnSeconds)));
    Preferences::StoreInt(WorldFlags::kEliteKills, Kills() + 1);

    // The calendar's factor applies to the gems alone; the coins and the offer to double them use
    // the plain amount.
    const int gems = elite.gems * EventsCalendar::EliteGemMultiplier();
    Wallet::Pay(elite.coins, gems);
    CombatSteps::OfferDoubleCoins(elite.coins);
    DragonPass::AddXp(kPassXp, "Elite");
    OpenWorldMap::Announce(Format("{0}{1}{2}!  {3} {4}", Loc::T("Elite defeated"), Loc::Colon(), Loc::T(elite.name),
                                  Loc::PlusCoins(elite.coins), Loc::PlusGems(gems)),
                           kResultSeconds);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::CampCleared);
    // Kills() already includes this one, as it was stored above.
    GameEvents::ModeResult("elite", elite.name, static_cast<float>(Kills()));
    Sleep(i, kBodySeconds);
}

void OpenWorldElites::ShowNearest(Vec3 player) const {
    const auto distanceTo = [player](const Visit& visit) {
        // A sleeping elite counts as infinitely far away, so the distance test below also ensures
        // that animal is set before its health is read.
        return visit.animal ? Distance(player, visit.animal->Position()) : kInfinity;
    };
    const Visit* nearest = std::ranges::min_element(visits, {}, distanceTo);
    if (distanceTo(*nearest) >= kLineDistance) return OpenWorldHud::SetLine(line, {});

    // The position in visits serves as the index into Elites, so the two must keep the same order.
    CombatSteps::ShowLine(line, Loc::T("Elite") + Loc::Colon() + Loc::T(Elites[nearest - visits.data()].name),
                          kLineColor);
    OpenWorldHud::SetBar(line, nearest->animal->health.Fraction(), kBarColor);
}

}  // namespace vandrel
