/*
 * Turns stored numbers and flags into the story's rules: difficulty factors, choices, conditions
 * and the ending they earn. Difficulty and choices read as -1 until set, and that value must never
 * serve as an array index or count as merciful. Everything derived, such as Mercy or SecretsFound,
 * is counted afresh on each call.
 */
#include <algorithm>

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "game/progress/story_data.h"

namespace vandrel::StoryData {
namespace {

struct DifficultyFactors {
    float enemyHealth;
    float enemyDamage;
    float rewards;
};

// One row for each name in kDifficultyNames, in the same order: on Hard, 100 health becomes 150.
constexpr std::array<DifficultyFactors, kDifficultyNames.size()> kFactors{
    {{0.6f, 0.6f, 1}, {1, 1, 1}, {1.5f, 1.4f, 1.25f}}};
constexpr int kNormal = 1;
constexpr int kHardest = kFactors.size() - 1;
constexpr int kNotChosen = -1;
constexpr int kMerciful = 0;
constexpr int kMercyForPeace = 2;

constexpr std::string_view kDifficultyKey = "Story_Difficulty";
constexpr std::string_view kLastEndingKey = "Story_Ending";

std::string ChoiceKey(std::string_view id) { return std::string("Story_Choice_").append(id); }
std::string EndingKey(std::string_view id) { return std::string("Story_Ending_").append(id); }
std::string SecretKey(int index) { return "Story_Secret_" + std::to_string(index); }

}  // namespace

int Difficulty() { return Preferences::GetInt(kDifficultyKey, kNotChosen); }

void SetDifficulty(int difficulty) { Preferences::StoreInt(kDifficultyKey, Clamp(difficulty, 0, kHardest)); }

// Maps -1 to Normal before clamping; the clamp alone would turn it into 0, which is Story.
int D() { return Difficulty() == kNotChosen ? kNormal : Clamp(Difficulty(), 0, kHardest); }

float EnemyHealth() { return kFactors[D()].enemyHealth; }
float EnemyDamage() { return kFactors[D()].enemyDamage; }
float RewardMultiplier() { return kFactors[D()].rewards; }

int ChoiceOf(std::string_view id) { return Preferences::GetInt(ChoiceKey(id), kNotChosen); }

void SetChoice(std::string_view id, int option) { Preferences::StoreInt(ChoiceKey(id), option); }

// Looks up each id through ChoiceOf and counts the zeros, so a choice not yet made is not
// merciful.
int Mercy() { return static_cast<int>(std::ranges::count(kChoiceIds, kMerciful, ChoiceOf)); }

bool Passes(std::string_view when) {
    const std::size_t equals = when.find('=');
    // "huts=1" splits into "huts" and 1. While that choice is unmade it reads -1, so both "huts=0"
    // and "huts=1" fail.
    return equals == when.npos || ChoiceOf(when.substr(0, equals)) == ParseInt(when.substr(equals + 1));
}

std::string EarnedEnding() {
    // Sparing the chief needs one more merciful choice for "peace". With the other two merciful
    // but not the chief, Mercy is 2 and the result is "home".
    if (ChoiceOf("chief") == kMerciful && Mercy() >= kMercyForPeace) return "peace";
    return Mercy() == 0 ? "fury" : "home";
}

bool EndingSeen(std::string_view id) { return Preferences::GetFlag(EndingKey(id)); }

int EndingsSeen() { return static_cast<int>(std::ranges::count_if(Endings(), EndingSeen, &Ending::id)); }

std::string LastEnding() { return Preferences::GetString(kLastEndingKey, Endings().front().id); }

void RecordEnding(std::string_view id) {
    Preferences::SetString(kLastEndingKey, id);
    Preferences::StoreFlag(EndingKey(id));
}

bool SecretFound(int index) { return Preferences::GetFlag(SecretKey(index)); }

int SecretsFound() {
    int found = 0;
    for (int index = 0; index < std::ssize(Secrets()); ++index) found += SecretFound(index);
    return found;
}

bool AllSecretsFound() { return SecretsFound() == std::ssize(Secrets()); }

void RecordSecret(int index) { Preferences::StoreFlag(SecretKey(index)); }

}  // namespace vandrel::StoryData
