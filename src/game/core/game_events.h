#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vandrel {
struct AnalyticsEvent;
}

/// The one door to analytics. Ids are lower-case and joined by colons; no failure ever reaches the caller.
namespace vandrel::GameEvents {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Shown, RewardReceived };

struct LevelNumbers {
    int chapter = 0;
    int mission = 0;
};

/// Starts analytics with the event "app:started", once a run: a failed start is not tried again.
void InitializeAnalytics();
/// Starts analytics if nothing has yet. While this is false, events are dropped.
bool Ready();
/// For an event that needs fields of its own. A failure is logged after `warningPrefix`.
void Send(const AnalyticsEvent& event, std::string_view warningPrefix = "[Analytics] ");
void Design(std::string_view id, std::optional<float> value = {});
void Progression(ProgressionStatus status, int chapter, int mission, std::optional<int> score = {});
void Ad(AdAction action, std::string_view format, std::string_view provider, std::string_view placement);

/// Makes free text fit for an id: "Boss Rush" gives "boss_rush", and nothing gives "unknown".
std::string Clean(std::string_view text);
std::string Chapter(int number);
std::string Mission(int number);
/// The chapter by the scene's name (0 outside the missions), and the mission by the level last chosen.
LevelNumbers CurrentLevel();

/// `blockedBy` is empty when the offer was shown.
void AdOpportunity(std::string_view placement, std::string_view blockedBy = {});
void AdShown(std::string_view format, std::string_view placement, std::string_view provider);
void AdRewarded(std::string_view placement);
void AdRevenue(std::string_view format, double value, std::string_view currency);
void AdSkipped(std::string_view placement);

void LevelStart(int chapter, int mission);
void LevelComplete(int chapter, int mission, int stars);
void LevelFail(int chapter, int mission);
void ModeStart(std::string_view mode);
void ModeResult(std::string_view mode, std::string_view result, float score);

void StoryChapter(int chapter);
void StoryChoice(std::string_view id, int option);
void StoryEnding(std::string_view id);
void StorySecret(int index);
void TutorialStep(std::string_view step);
void AchievementClaimed(std::string_view id);

/// Sends nothing when `delta` is 0.
void Currency(std::string_view currency, int delta);
void Spend(std::string_view what, std::string_view currency, int amount);

}  // namespace vandrel::GameEvents
