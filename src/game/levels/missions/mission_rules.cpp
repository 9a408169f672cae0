/*
 * Works out a mission's kind, times and obstacles from its number, chapter and route, keeping no
 * state between calls. ParTime and LockedGates share GateCount, so the seconds granted for guards
 * follow the number of gates.
 */
#include "game/levels/missions/mission_rules.h"

#include "engine/math/format.h"
#include "engine/math/scalar.h"
#include "game/core/game_events.h"

namespace vandrel::MissionRules {
namespace {

// Indexed by the value of Kind, so the rows must keep the enum's order.
constexpr KindTexts kTexts[]{
    {"race", "Sky Race", "Fly through every checkpoint in order. Beat the gold time!", "Take no damage"},
    {"ambush", "Ambush Run", "Fly the route. Sky raiders will attack along the way!", "Defeat every sky raider"},
    {"gates", "Guarded Gates", "Some checkpoints are locked. Defeat their guard dragons to open them!",
     "Lose less than half your health"},
    {"storm", "Fire Storm", "Fire rains from the sky. Dodge the red circles as you fly the route!",
     "Get hit by fire at most twice"},
    {"canyon", "Canyon Run", "Fly low! Stay under the height limit or the clock runs double.",
     "Never fly above the limit"},
    {"boss", "Guardian", "A guardian dragon blocks the last checkpoint. Defeat it to finish the chapter!",
     "Lose less than half your health"},
};

constexpr int kOpeningRaces = 2;
constexpr int kCheckpointsPerGate = 3;
constexpr int kMostGates = 4;

constexpr float kSecondsPerCheckpoint = 4;
/// From the first chapter to the seventh.
constexpr Range kParSlack{1.35f, 1.1f};
constexpr float kAmbushSeconds = 25;
constexpr float kGateSeconds = 30;
constexpr float kGuardianSeconds = 75;
constexpr float kCanyonSlack = 1.15f;
constexpr int kBeginnerMissions = 5;
constexpr float kBeginnerSlack = 1.5f;
constexpr float kShortestPar = 45;

// One gate for 2 checkpoints, three for 10 and four from 12 on.
int GateCount(int checkpoints) { return Clamp(checkpoints / kCheckpointsPerGate, 1, kMostGates); }

}  // namespace

const KindTexts& TextsOf(Kind kind) { return kTexts[static_cast<int>(kind)]; }

bool IsLevelScene(std::string_view sceneName) { return sceneName.starts_with("Level"); }

int CurrentChapter() { return std::max(1, GameEvents::CurrentLevel().chapter); }

Kind PickKind(int missionId, bool hasTemplate, int checkpoints) {
    using enum Kind;
    // With a template, missions 10 to 60 by tens get the guardian, and so does 62 as the last.
    if (missionId == kMissionCount || missionId % kMissionsPerChapter == 0) return hasTemplate ? Boss : Storm;
    if (missionId <= kOpeningRaces) return Race;
    switch (missionId % 5) {
        case 1: return Race;
        case 2: return hasTemplate ? Ambush : Race;
        case 3: return hasTemplate && checkpoints >= kCheckpointsPerGate ? Gates : Storm;
        case 4: return Storm;
        // Multiples of 5 that are not multiples of 10, such as 15.
        default: return Canyon;
    }
}

// In chapter 1, past the beginner missions, a race of 1440 m with 10 checkpoints gets (60 + 40) *
// 1.35 = 135 seconds. The same route with gates gets 3 * 30 more, 225.
int ParTime(const Course& course) {
    float seconds = (course.length / FlySpeed + kSecondsPerCheckpoint * course.checkpoints) *
                    kParSlack.At(InverseLerp(1, 7, course.chapter));
    if (course.kind == Kind::Ambush) seconds += kAmbushSeconds;
    if (course.kind == Kind::Gates) seconds += kGateSeconds * GateCount(course.checkpoints);
    if (course.kind == Kind::Canyon) seconds *= kCanyonSlack;
    if (course.kind == Kind::Boss) seconds += kGuardianSeconds;
    // Comes after the added seconds, so that it stretches them too.
    if (course.missionId <= kBeginnerMissions) seconds *= kBeginnerSlack;
    return RoundToInt(std::max(kShortestPar, seconds));
}

int TimeLimit(int par) { return RoundToInt(par * 17 / 10.0 + 40); }

std::set<int> LockedGates(int checkpoints) {
    const int count = GateCount(checkpoints);
    std::set<int> gates;
    // 10 checkpoints give gates at 2, 5 and 7. Index 0 stays open. The bounds need at least two
    // checkpoints, and PickKind asks for three before it chooses Gates.
    for (int i = 1; i <= count; ++i) gates.insert(Clamp(i * checkpoints / (count + 1), 1, checkpoints - 1));
    return gates;
}

std::set<int> Ambushes(int checkpoints, int chapter) {
    const int stretches = chapter < 4 ? 3 : 4;
    std::set<int> ambushes;
    // 9 checkpoints give 3 and 6 before chapter 4, and 2, 4 and 6 from then on.
    for (int i = 1; i < stretches; ++i) ambushes.insert(i * checkpoints / stretches);
    return ambushes;
}

// 37.5 m in chapter 1, 22.5 in chapter 7 and the floor of 22 from chapter 8 on.
float CanyonCeiling(int chapter) { return std::max(22.0f, 40 - 2.5f * chapter); }

float DamageFactor(int chapter) { return 1 + 0.08f * (chapter - 1); }

std::string Clock(float seconds) { return MinutesAndSeconds(std::floor(std::max(0.0f, seconds))); }

}  // namespace vandrel::MissionRules
