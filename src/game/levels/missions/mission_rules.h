#pragma once

#include <set>
#include <string>
#include <string_view>

/// What follows from a mission's number, chapter and route.
namespace vandrel::MissionRules {

enum class Kind { Race, Ambush, Gates, Storm, Canyon, Boss };

inline constexpr int kMissionCount = 62;
inline constexpr int kMissionsPerChapter = 10;
inline constexpr int kMaxStars = 3;
/// Metres per second that the gold time allows for.
inline constexpr float FlySpeed = 24;

/// In English.
struct KindTexts {
    const char* analyticsWord;
    const char* name;
    const char* description;
    const char* bonus;
};
const KindTexts& TextsOf(Kind kind);

bool IsLevelScene(std::string_view sceneName);
/// The digit in the current level scene's name; 1 where there is none.
int CurrentChapter();

/// Missions count from 1. The kinds that spawn enemies need a template to copy.
Kind PickKind(int missionId, bool hasTemplate, int checkpoints);

struct Course {
    Kind kind = Kind::Race;
    int missionId = 1;
    int chapter = 1;
    int checkpoints = 0;
    float length = 0;  ///< Metres, from the start.
};

/// Both in whole seconds.
int ParTime(const Course& course);
int TimeLimit(int par);

/// Positions in the route.
std::set<int> LockedGates(int checkpoints);
std::set<int> Ambushes(int checkpoints, int chapter);

/// Metres above the ground.
float CanyonCeiling(int chapter);
/// On the damage of a chapter's enemies.
float DamageFactor(int chapter);

/// "1:30" for 90.5 seconds, and "0:00" for less than none.
std::string Clock(float seconds);

}  // namespace vandrel::MissionRules
