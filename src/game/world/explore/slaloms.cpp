/*
 * Plans, draws and runs the low-flying slaloms. Build makes one course for each listed region that
 * has a terrain. In flight, an update either looks for a start ring close by or advances the
 * running course. `running` holds that course's index, and the gate index and both clocks mean
 * something only while it is set. A run that is finished, missed, flown too high or landed ends in
 * End, which clears `running` and brings the start ring back.
 */
#include "game/world/explore/slaloms.h"

#include "engine/math/format.h"
#include "game/core/best_time.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/events_calendar.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/open_world_map.h"

namespace vandrel {
namespace {

constexpr const char* kRegionRoots[] = {"Scene_03", "Scene_05", "Desert"};
constexpr int kGateCount = 10;
constexpr float kGateSpacing = 45;
// Over level ground even the top of a gate's pass sphere, 14 + 10.4 = 24.4 metres, stays below the
// limit of 26.
constexpr Range kGateHeight{8, 14};
constexpr float kMaxTurn = 35;
constexpr float kEdgeMargin = 40;
constexpr float kTurnFromEdge = 150;
constexpr float kStartHeight = 10;
constexpr float kStartRadius = 10;
constexpr float kStartWithin = 11;
// 10.4 metres, a little more than the drawn ring. Passing is judged by distance alone, so the
// direction of flight does not matter.
constexpr float kPassWithin = 1.3f * Slaloms::GateRadius;
constexpr int kGatesShownAhead = 2;

constexpr float kStartWidth = 2.2f;
constexpr float kGateWidth = 1.4f;
constexpr float kIntroSeconds = 2.5f;

constexpr int kBestCoins = 200;
constexpr int kRepeatCoins = 60;
constexpr int kPassXp = 25;

/// The rings' places; they face nowhere yet.
Slaloms::Course Plan(const Terrain& terrain, const TerrainList& terrains, SeededRandom& random) {
    // Keeps the start in the middle part of the terrain: on a side of 1000 metres, between 300 and
    // 700.
    const float u = random.Between(0.3f, 0.7f);
    const float v = random.Between(0.3f, 0.7f);
    Vec3 probe = terrain.Position() + Vec3(u, 0, v) * terrain.Size();
    float heading = random.Between(0, 360);

    Slaloms::Course course;
    course.start = {.center = OpenWorldPlacement::OnGround(terrains, probe) + kUp * kStartHeight,
                    .radius = kStartRadius};
    for (int i = 0; i < kGateCount; ++i) {
        heading += random.Between(-kMaxTurn, kMaxTurn);
        // Looks one step ahead before taking it. Near the edge the heading swings round by 150
        // degrees, where an ordinary turn is at most 35, so the course doubles back.
        if (!OpenWorldPlacement::InsideWorld(terrains, probe + YawDirection(heading) * kGateSpacing, kEdgeMargin)) {
            heading += kTurnFromEdge;
        }
        probe += YawDirection(heading) * kGateSpacing;
        const Vec3 center = OpenWorldPlacement::OnGround(terrains, probe) + kUp * random.In(kGateHeight);
        course.gates.push_back({.center = center, .radius = Slaloms::GateRadius});
    }
    return course;
}

void Draw(Slaloms::Course& course, int index, Object& parent, const Material& material) {
    constexpr int kSegments = 32;
    // Normals are set before Ring::Draw, which poses the line by them. They are flattened so that
    // the hoops stand upright, and each faces the next gate; the last has none to face and takes
    // the start's direction.
    course.start.normal = Normalize(Flat(course.gates.front().center - course.start.center));
    course.start.Draw(parent, Format("Slalom Start {0}", index), material, kSegments);
    course.start.Show(Slaloms::MarkerColor, kStartWidth);
    for (int i = 0; i < kGateCount; ++i) {
        Ring& gate = course.gates[i];
        gate.normal =
            i + 1 < kGateCount ? Normalize(Flat(course.gates[i + 1].center - gate.center)) : course.start.normal;
        gate.Draw(parent, "Slalom Gate", material, kSegments);
        gate.Hide();
    }
}

}  // namespace

void Slaloms::Build(Object& parent, const TerrainList& terrains, int seed, const Material& material) {
    SeededRandom random(seed);
    for (const char* rootName : kRegionRoots) {
        const Terrain* region = nullptr;
        for (const Terrain* terrain : terrains) {
            if (terrain->Owner().Root().Name() == rootName) region = terrain;
        }
        // A missing region draws nothing from the shared generator, so its absence changes the
        // courses planned after it.
        if (!region) continue;
        Course course = Plan(*region, terrains, random);
        Draw(course, static_cast<int>(courses.size()), parent, material);
        if (OpenWorldMap* map = OpenWorldMap::Instance())
            map->AddMarker(course.start.center, map->raceIcon, MarkerColor, false);
        courses.push_back(std::move(course));
    }
}

void Slaloms::UpdateInFlight(Vec3 position, const TerrainList& terrains) {
    if (running) return Advance(position, position.y - OpenWorldPlacement::OnGround(terrains, position).y);
    // Start sets `running`, which ends the loop: where start rings overlap, the course with the
    // lowest index wins.
    for (int i = 0; i < std::ssize(courses) && !running; ++i) {
        if (Distance(position, courses[i].start.center) <= kStartWithin) Start(i);
    }
}

void Slaloms::UpdateOnGround() {
    if (running) End(Loc::T("Landed: slalom over"));
}

void Slaloms::Start(int course) {
    // Must be set before ShowGates, which dereferences it.
    running = course;
    nextGate = 0;
    runTime = 0;
    gateTimer = GateSeconds;
    courses[course].start.Hide();
    ShowGates();
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Ring);
    said.Emit(Loc::T("Slalom! Stay low and fly through the gates"), kIntroSeconds);
}

void Slaloms::Advance(Vec3 position, float aboveGround) {
    runTime += Time::Delta();
    gateTimer -= Time::Delta();
    // Both failures are tested before the gate, so reaching a gate in the frame in which its clock
    // runs out is still a miss.
    if (aboveGround > MaxAboveGround) return End(Loc::T("Too high! Slalom failed: stay close to the ground"));
    if (gateTimer <= 0) return End(Loc::T("Missed a gate! Slalom failed"));

    if (Distance(position, NextGate()->center) < kPassWithin) {
        gateTimer = GateSeconds;
        OpenWorldSfx::Play(OpenWorldSfx::Sound::Ring);
        // After the last gate the index is one past the end, and NextGate would read beyond the
        // list. Finish must therefore follow at once, as it clears the run.
        if (++nextGate == kGateCount) return Finish();
        ShowGates();
    }
    // The rule stays up for long enough to be read.
    if (nextGate == 0 && runTime < kIntroSeconds) return;
    // Sent again each frame, so half a second is enough to keep it up during the run.
    said.Emit(Loc::T(Format("Slalom: gate {0}/{1}  {2:0.0}s", nextGate + 1, kGateCount, runTime)), 0.5f);
}

void Slaloms::ShowGates() const {
    for (int i = 0; i < kGateCount; ++i) {
        const Ring& gate = courses[*running].gates[i];
        gate.Show(i == nextGate ? MarkerColor : MarkerColor.WithAlpha(0.35f),
                  i == nextGate ? 2 * kGateWidth : kGateWidth);
        // Leaves the next gate and the two after it: with `nextGate` at 3, gates 3, 4 and 5 are
        // seen.
        if (i < nextGate || i > nextGate + kGatesShownAhead) gate.Hide();
    }
}

void Slaloms::Finish() {
    // Needs its name: an unnamed temporary would be gone at the end of this line, while this one
    // spans the payment and the rest of the method.
    const Wallet::Transaction together;
    // Records the time as well as judging it, and takes its key from `running`, so it has to come
    // before End.
    const bool isBest =
        RecordBestTime(WorldFlags::Numbered(WorldFlags::kSlalomBest, *running), runTime) != TimeRecord::None;
    // With a multiplier of 2, a best time pays 400 and a repeat 120.
    const int coins = (isBest ? kBestCoins : kRepeatCoins) * EventsCalendar::SlalomMultiplier();
    Wallet::Pay(coins);
    DragonPass::AddXp(kPassXp, "Slalom");
    End(Loc::T(Format("Slalom done: {0:0.0}s", runTime)) + (isBest ? "  " + Loc::T("New best!") : "") + "  " +
        Loc::PlusCoins(coins));
}

void Slaloms::End(const std::string& message) {
    // Only to be called during a run, since the old index is dereferenced. It is taken out first,
    // so listeners to `said` already find no slalom running.
    const Course& course = courses[*std::exchange(running, std::nullopt)];
    for (const Ring& gate : course.gates) gate.Hide();
    course.start.Show(MarkerColor, kStartWidth);
    said.Emit(message, 4);
}

}  // namespace vandrel
