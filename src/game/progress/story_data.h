#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

/// The whole story as read-only tables, and the rules over the player's choices. Texts are English until shown.
/// Saved progress names quests and memory orbs by position and by id: neither may change.
namespace vandrel::StoryData {

/// Each is "Speaker: words".
using Lines = std::vector<std::string>;

enum class Kind {
    Say,
    GoTo,
    Stay,
    Fight,
    PickEgg,
    Deliver,
    Rings,
    Burn,
    Hatch,
    Choice,
    Ending,
    Chase,
    Defend,
    Sneak,
    Escort
};

struct Step {
    Kind kind = Kind::Say;
    /// Shown on the HUD; for a choice, its prompt.
    std::string objective;
    /// Names of map points; `places` holds rings, sentries or an escort's route.
    std::string place;
    std::vector<std::string> places;
    Lines lines;
    /// Raiders in a fight, a wave or an ambush, or things to burn.
    int count = 0;
    bool chief = false;
    float seconds = 0;
    std::string eggName;
    std::string choiceId;
    std::array<std::string, 2> options;
    /// Spoken after the first option, or after the second.
    Lines linesA;
    Lines linesB;
    /// A condition for Passes. The step is skipped when it fails.
    std::string when;
    /// Empty for the earned ending.
    std::string endingId;
};

struct Quest {
    std::string id;
    std::string title;
    bool side = false;
    /// Finished chapters needed before a side quest opens.
    int unlockAfterChapter = 0;
    /// The map point where a side quest starts.
    std::string giver;
    int coins = 0;
    int gems = 0;
    int passXp = 0;
    /// When set, a side quest opens only while this holds.
    bool (*requirement)() = nullptr;
    /// Left out of the final summary's count.
    bool secret = false;
    /// Played as Kael, in the past.
    bool memory = false;
    std::vector<Step> steps;
};

struct Ending {
    std::string id;
    std::string title;
    std::string journal;
    Lines lines;
    /// Paid the first time.
    int gems = 0;
    /// Empty when it unlocks none.
    std::string skin;
};

/// One of Kael's memory orbs.
struct Secret {
    /// World x and z.
    Vec2 place;
    std::string title;
    Lines lines;
};

struct NamedPlace {
    std::string_view name;
    /// World x and z.
    Vec2 point;
};

inline constexpr int kChapterCount = 7;
inline constexpr std::array kDifficultyNames{"Story", "Normal", "Hard"};
inline constexpr std::array kChoiceIds{"wounded", "huts", "chief"};

// The tables. They live for the whole run, so pointers into them may be kept.

const std::vector<Quest>& Chapters();
const std::vector<Quest>& SideQuests();
const std::vector<Ending>& Endings();
const std::vector<Secret>& Secrets();
const std::vector<NamedPlace>& Places();
/// The player's start for an unknown name.
Vec2 Place(std::string_view name);
/// The first ending for an unknown id.
const Ending& GetEnding(std::string_view id);

// Difficulty.

/// An index into kDifficultyNames, or -1 when never chosen.
int Difficulty();
void SetDifficulty(int difficulty);
/// The difficulty in effect: Normal until one is chosen.
int D();
float EnemyHealth();
float EnemyDamage();
float RewardMultiplier();

// Choices. Option 0 is always the merciful one.

/// -1 when not made.
int ChoiceOf(std::string_view id);
void SetChoice(std::string_view id, int option);
/// How many choices were merciful.
int Mercy();
/// Tests a condition such as "huts=1". One without "=" always passes.
bool Passes(std::string_view when);
/// The id of the ending that the choices lead to.
std::string EarnedEnding();

// Endings and memory orbs stay found through New Game+.

bool EndingSeen(std::string_view id);
int EndingsSeen();
/// The id of the ending last reached; "home" before any.
std::string LastEnding();
void RecordEnding(std::string_view id);
bool SecretFound(int index);
int SecretsFound();
bool AllSecretsFound();
void RecordSecret(int index);

}  // namespace vandrel::StoryData
