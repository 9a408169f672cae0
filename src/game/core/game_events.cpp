/*
 * Builds analytics events from the game's calls and passes them to the device's analytics service.
 * The named calls, such as LevelStart or AdShown, compose an id and go through Design, Progression
 * or Ad, which end in Send. Send asks Ready first, and Ready starts analytics on first use, so
 * callers need not initialize anything. Nothing is queued: an event that comes after a failed
 * start is lost.
 */
#include "game/core/game_events.h"

#include "engine/device/log.h"
#include "engine/device/preferences.h"
#include "engine/device/services.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "engine/scene/scene.h"
#include "game/core/level_list.h"

namespace vandrel::GameEvents {
namespace {

constexpr int kMissionsPerChapter = 10;

bool startAttempted = false;
bool started = false;

std::string_view StatusName(ProgressionStatus status) {
    if (status == ProgressionStatus::Start) return "start";
    return status == ProgressionStatus::Complete ? "complete" : "fail";
}

}  // namespace

void InitializeAnalytics() {
    // The flag is set before the attempt, so an exception below cannot lead to a second one.
    if (std::exchange(startAttempted, true)) return;
    try {
        // Goes to the service directly: Send would ask Ready, which is still false here, and drop
        // the event.
        Device().analytics->Send({.id = "app:started"});
        started = true;
        Log::Info("[Analytics] Started");
    } catch (const std::exception& failure) {
        Log::Warning(Format("[Analytics] Could not start: {0}", failure.what()));
    }
}

bool Ready() {
    InitializeAnalytics();
    return started;
}

void Send(const AnalyticsEvent& event, std::string_view warningPrefix) {
    if (!Ready()) return;
    try {
        Device().analytics->Send(event);
    } catch (const std::exception& failure) {
        Log::Warning(Format("{0}{1}", warningPrefix, failure.what()));
    }
}

void Design(std::string_view id, std::optional<float> value) { Send({.id = std::string(id), .value = value}); }

void Progression(ProgressionStatus status, int chapter, int mission, std::optional<int> score) {
    // Completing mission 7 of chapter 2 with 3 stars gives "complete:chapter02:mission07" with the
    // value 3. Without a score the value stays empty.
    Send({.kind = AnalyticsEvent::Kind::Progression,
          .id = Format("{0}:{1}:{2}", StatusName(status), Chapter(chapter), Mission(mission)),
          .value = score});
}

void Ad(AdAction action, std::string_view format, std::string_view provider, std::string_view placement) {
    const char* actionName = action == AdAction::Shown ? "shown" : "reward_received";
    Send({.kind = AnalyticsEvent::Kind::Advert,
          .id = Format("{0}:{1}:{2}:{3}", actionName, Clean(format), Clean(provider), Clean(placement))});
}

std::string Clean(std::string_view text) {
    // Colons separate the parts of an id, so one inside a part would split it: "Boss: Rush"
    // becomes "boss__rush".
    return text.empty() ? "unknown" : ReplaceAll(ReplaceAll(ToLower(text), " ", "_"), ":", "_");
}

std::string Chapter(int number) { return Format("chapter{0:00}", number); }

std::string Mission(int number) { return Format("mission{0:00}", number); }

LevelNumbers CurrentLevel() {
    constexpr std::string_view kPrefix = "Level";
    const std::string_view scene = Scenes::Current();
    // Only the one character after the prefix is read, so "Level3_Boss" is chapter 3. A character
    // that is no digit gives 0.
    const int chapter = scene.starts_with(kPrefix) ? ParseInt(scene.substr(kPrefix.size(), 1)).value_or(0) : 0;
    // The stored number counts from 0, so 23 is mission 4 of its chapter: 23 % 10 + 1.
    return {chapter, Preferences::GetInt(kLevelNumberKey) % kMissionsPerChapter + 1};
}

void AdOpportunity(std::string_view placement, std::string_view blockedBy) {
    // The empty case is settled before Clean, which would turn it into "unknown".
    Design(Format("ads:opportunity:{0}:{1}", Clean(placement), blockedBy.empty() ? "shown" : Clean(blockedBy)));
}

void AdShown(std::string_view format, std::string_view placement, std::string_view provider) {
    // One showing makes two events, and only the advert event names the provider.
    Design(Format("ads:show:{0}:{1}", Clean(format), Clean(placement)));
    Ad(AdAction::Shown, format, provider, placement);
}

void AdRewarded(std::string_view placement) {
    Design("ads:reward:" + Clean(placement));
    Ad(AdAction::RewardReceived, "rewarded", "tavex", placement);
}

void AdRevenue(std::string_view format, double value, std::string_view currency) {
    Design(Format("ads:revenue:{0}:{1}", Clean(format), Clean(currency)), static_cast<float>(value));
}

void AdSkipped(std::string_view placement) { Design("ads:skipped:" + Clean(placement)); }

void LevelStart(int chapter, int mission) { Progression(ProgressionStatus::Start, chapter, mission); }

void LevelComplete(int chapter, int mission, int stars) {
    Progression(ProgressionStatus::Complete, chapter, mission, stars);
}

void LevelFail(int chapter, int mission) { Progression(ProgressionStatus::Fail, chapter, mission); }

void ModeStart(std::string_view mode) { Design("mode:start:" + Clean(mode)); }

void ModeResult(std::string_view mode, std::string_view result, float score) {
    Design(Format("mode:result:{0}:{1}", Clean(mode), Clean(result)), score);
}

void StoryChapter(int chapter) { Design(Format("story:chapter:{0:00}", chapter)); }

void StoryChoice(std::string_view id, int option) { Design(Format("story:choice:{0}:{1}", Clean(id), option)); }

void StoryEnding(std::string_view id) { Design("story:ending:" + Clean(id)); }

void StorySecret(int index) { Design(Format("story:secret:{0:00}", index)); }

void TutorialStep(std::string_view step) { Design("tutorial:step:" + Clean(step)); }

void AchievementClaimed(std::string_view id) { Design("achievement:claim:" + Clean(id)); }

void Currency(std::string_view currency, int delta) {
    if (delta == 0) return;
    // The direction is in the id and the value is the size: -50 coins give "economy:coins:spend"
    // with 50. The conversion to float comes before std::abs, because the lowest int has no
    // positive counterpart.
    Design(Format("economy:{0}:{1}", currency, delta > 0 ? "earn" : "spend"), std::abs(static_cast<float>(delta)));
}

void Spend(std::string_view what, std::string_view currency, int amount) {
    // Here the id names what was paid for, and the amount goes out as given, even when it is 0.
    Design(Format("economy:spend:{0}:{1}", Clean(what), currency), static_cast<float>(amount));
}

}  // namespace vandrel::GameEvents
