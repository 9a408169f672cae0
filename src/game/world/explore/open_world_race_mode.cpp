/*
 * Runs a lap race through a countdown, the flight itself and a result line, after which the menu
 * loads. Begin builds the circuit and fills racers, with the player in front, and until then
 * OnUpdate does nothing. Each racer carries a count of rings passed, from which the next ring, the
 * lap and the ranking are worked out. The place, the ring colours and the HUD line all take
 * racers.front() for the player, so that order must hold.
 */
#include "game/world/explore/open_world_race_mode.h"

#include <algorithm>

#include "engine/math/format.h"
#include "game/core/best_time.h"
#include "game/core/game_events.h"
#include "game/core/loc.h"
#include "game/core/open_world_placement.h"
#include "game/core/spawning.h"
#include "game/core/wallet.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/open_world_atlas.h"

namespace vandrel {
namespace {

using Sound = OpenWorldSfx::Sound;

// With the same settings a fixed seed gives the same circuit every time, so that best times can be
// compared.
constexpr int kCircuitSeed = 77;
constexpr Vec3 kCircuitCenter{500, 0, 1250};
constexpr float kGridDistance = 60;
constexpr float kGridSpacing = 12;
constexpr float kBodyHeight = 2.5f;
constexpr float kReturnSeconds = 7;
/// A finisher ranks above everyone still racing.
constexpr float kFinishedProgress = 10000;
/// The distance at which the next ring counts as a whole ring away.
constexpr float kLongestLeg = 300;
constexpr Color kNextRingColor{0.2f, 1, 0.4f};

// With four entries, index 5 gives entry 3. The table must not be empty, for then there is no last
// entry to fall back on.
template <class T>
const T& EntryOrLast(const std::vector<T>& table, int index) {
    return table[std::min<std::size_t>(index, table.size() - 1)];
}

/// Whole, since a language writes its places as its own words.
std::string FinishedIn(int place) {
    switch (place) {
        case 1: return Loc::T("You finished 1st!");
        case 2: return Loc::T("You finished 2nd!");
        case 3: return Loc::T("You finished 3rd!");
        default: return Loc::T(Format("You finished {0}th!", place));
    }
}

}  // namespace

Routine OpenWorldRaceMode::Begin() {
    // Connected before there is a circuit, which is harmless: NextRing answers null while racers
    // is empty.
    OpenWorldAtlas::ObjectiveWanted().Connect(this, [this](ObjectiveQuery& query) {
        if (const Ring* ring = NextRing()) query.Offer(ObjectiveQuery::Source::Race, {ring->center, kNextRingColor});
    });
    co_await NextFrame();
    hud = OpenWorldHud::CreateLine("RaceMode UI", {75, -70});
    BuildCircuit();
    co_await WaitFrames(3);

    Creature* player = OpenWorldPlacement::FindPlayer();
    // Leaving here keeps racers empty, and so the whole mode idle.
    if (!player || rings.empty()) co_return;
    racers.push_back({player});
    PlaceOnGrid(*player, 0);
    for (int i = 0; i < rivals && !rivalTemplates.empty(); ++i) SpawnRival(i);
    ColourRings();
}

void OpenWorldRaceMode::BuildCircuit() {
    const TerrainList terrains = OpenWorldPlacement::GetTerrains();
    Object& root = Object::Create("Race Course (runtime)");
    SeededRandom random(kCircuitSeed);
    // Ten rings stand 36 degrees apart, each 136 to 195.5 metres from the centre. A ring draws
    // first its distance and then its height, so one more draw would move all the rings after it.
    for (int i = 0; i < ringsPerLap; ++i) {
        const Vec3 point =
            kCircuitCenter + OnCircle(360.0f * i / ringsPerLap, courseRadius * random.Between(0.8f, 1.15f));
        rings.push_back({OpenWorldPlacement::OnGround(terrains, point) + kUp * random.In(heightAboveGround)});
    }

    std::vector<Waypoint*> route;
    // A second pass, because a ring's direction depends on the neighbours on both sides, which
    // must already have their centres.
    for (int i = 0; i < ringsPerLap; ++i) {
        Ring& ring = rings[i];
        // The ring faces along the line from the one before it to the one after. Adding
        // ringsPerLap - 1 instead of subtracting 1 keeps the index from going negative: for ring 0
        // of 10 it gives 9.
        ring.normal =
            Normalize(rings[(i + 1) % ringsPerLap].center - rings[(i + ringsPerLap - 1) % ringsPerLap].center);
        ring.radius = ringRadius;
        ring.Draw(root, "Ring", ringMaterial);
        route.push_back(
            &root.CreateChild(Format("Race Waypoint {0}", i), ring.center).Add<Waypoint>(Waypoint::Kind::Air));
    }
    // The loop leads from the last ring back to the first, so that rivals can fly any number of
    // laps.
    Waypoint::LinkInLoop(route);
    if (!route.empty()) firstWaypoint = route.front()->Owner();
}

void OpenWorldRaceMode::PlaceOnGrid(Creature& creature, int slot) const {
    const Ring& first = rings.front();
    const Vec3 side = Normalize(Cross(kUp, first.normal));
    // The row stands 60 before the first ring and is centred on its axis. With 3 rivals, slots 0
    // to 3 lie at -18, -6, 6 and 18 to the side.
    creature.Teleport(first.center - first.normal * kGridDistance + side * ((slot - rivals * 0.5f) * kGridSpacing) -
                      kUp * kBodyHeight);
    creature.Owner().SetRotation(YawRotation(YawOf(first.normal)));
    creature.Fly();
}

void OpenWorldRaceMode::SpawnRival(int index) {
    Creature* rival = SpawnCreature(EntryOrLast(rivalTemplates, index),
                                    {.name = Format("Rival {0}", index + 1), .without = Without::OwnWill});
    if (!rival) return;
    // Slot 0 is the player's. A rival that could not be made leaves its slot empty and does not
    // enter racers.
    PlaceOnGrid(*rival, index + 1);
    rival->speeds.ScaleFlight(EntryOrLast(rivalSpeed, index));
    racers.push_back({rival});
}

void OpenWorldRaceMode::OnUpdate() {
    if (racers.empty() || !hud || finished) return;
    started ? UpdateRace() : CountDown();
}

void OpenWorldRaceMode::CountDown() {
    // The last of its seconds is the one in which "GO!" shows.
    const int before = CeilToInt(countdown - 1);
    countdown -= Time::Delta();
    const int remaining = CeilToInt(countdown - 1);
    if (remaining <= 0) return StartRace();
    if (remaining != before) OpenWorldSfx::Play(Sound::CountdownTick);
    OpenWorldHud::SetLine(hud, Format("Race starts in {0}...", remaining));
}

void OpenWorldRaceMode::StartRace() {
    started = true;
    OpenWorldHud::SetLine(hud, "GO!");
    OpenWorldSfx::Play(Sound::RaceStart);
    for (const Racer& racer : racers) {
        // An animal may be gone, and one without an AiControl gets no target; neither stops the
        // others from being sent off.
        auto* control = racer.animal ? racer.animal->Owner().GetBelow<AiControl>() : nullptr;
        if (control) control->SetTarget(firstWaypoint);
    }
}

void OpenWorldRaceMode::UpdateRace() {
    raceTime += Time::Delta();
    for (Racer& racer : racers) {
        if (!racer.animal || racer.finishTime || !PassesRing(racer)) continue;
        if (racer.animal->isPlayer) OpenWorldSfx::Play(Sound::Ring);
        // At most one ring counts per racer and frame. With 2 laps of 10 rings the twentieth ends
        // the race for that racer.
        if (++racer.passed < TotalRings()) continue;
        racer.finishTime = raceTime;
        ++finishedCount;
        // The player comes first in the list, so she wins a finish in the same frame as a rival.
        // Returning here also keeps the running line below from replacing the result.
        if (racer.animal->isPlayer) return FinishPlayer(finishedCount);
    }
    ColourRings();
    const int passed = racers.front().passed;
    // After 13 rings of 10 a lap this reads lap 2, ring 4.
    OpenWorldHud::SetLine(hud, Format("Position {0}/{1}   Lap {2}/{3}   Ring {4}/{5}   {6}", PlayersPlace(),
                                      racers.size(), std::min(laps, passed / ringsPerLap + 1), laps,
                                      passed % ringsPerLap + 1, ringsPerLap, MinutesAndSeconds(raceTime, 1)));
}

bool OpenWorldRaceMode::PassesRing(const Racer& racer) const {
    const Ring& ring = RingAheadOf(racer);
    const Creature& animal = *racer.animal;
    // The player must fly through the ring. For a rival it is enough to come within two radii, 28
    // metres by default, so that one which misses the hoop is not stuck at it.
    return animal.isPlayer ? ring.IsCrossedBy(animal) : Distance(animal.Center(), ring.center) < 2 * ring.radius;
}

float OpenWorldRaceMode::ProgressOf(const Racer& racer) const {
    // The earlier finish keeps the higher value: 80 seconds give 9920 and 90 give 9910.
    if (racer.finishTime) return kFinishedProgress - *racer.finishTime;
    // Rings passed, less the part of a leg still to fly. With 5 passed and 150 metres to go it is
    // 4.5, and from 300 metres on it stays at 4.
    return racer.passed - std::min(Distance(racer.animal->Center(), RingAheadOf(racer).center) / kLongestLeg, 1.0f);
}

int OpenWorldRaceMode::PlayersPlace() const {
    const float own = ProgressOf(racers.front());
    // A tie goes to the player, since only a strictly higher progress counts. The animal is tested
    // first because ProgressOf reads its position.
    return 1 +
           std::ranges::count_if(racers, [&](const Racer& racer) { return racer.animal && ProgressOf(racer) > own; });
}

void OpenWorldRaceMode::ColourRings() const {
    for (const Ring& ring : rings) ring.Show({0.3f, 0.6f, 1, 0.5f}, 1.4f);
    // Has to follow the loop, which gives this ring the plain colour as well.
    RingAheadOf(racers.front()).Show(kNextRingColor, 3);
}

void OpenWorldRaceMode::FinishPlayer(int place) {
    const Wallet::Transaction together;
    // Stops OnUpdate, so rivals still under way are no longer timed, and makes NextRing null.
    finished = true;
    GameEvents::ModeResult("Race", Format("place{0}", place), place);
    // Places count from 1 and the table from 0. Fifth place already gets the last entry, 100.
    const int coins = EntryOrLast(placeCoins, place - 1);
    Wallet::Pay(coins, place == 1 ? winGems : 0);
    // Whatever the record answers other than None is announced as a best.
    const bool isBest = RecordBestTime(BestKey, raceTime) != TimeRecord::None;
    // Each piece is translated alone, since which of them a finish says varies.
    const std::string pay = place == 1 ? Loc::T(Format("+{0} coins +{1} gems", coins, winGems)) : Loc::PlusCoins(coins);
    OpenWorldHud::SetLine(hud, FinishedIn(place) + "  " + MinutesAndSeconds(raceTime, 1) +
                                   (isBest ? "  " + Loc::T("NEW BEST!") : "") + "   " + pay);
    OpenWorldSfx::Play(Sound::RaceFinish);
    RunAfter(kReturnSeconds, [this] { Scenes::Load(menuScene); });
}

}  // namespace vandrel
