#pragma once

#include "engine/device/clock.h"
#include "game/core/ads/ad_pacing.h"
#include "game/core/singleton.h"

// Small services that the menus and the runner share.

namespace vandrel::Quillon {

/// The app's links and identifiers. Whoever publishes a build fills them in; an empty link opens nothing.
class AppInfo : public PersistentSingleton<AppInfo> {
public:
    std::string APP_NAME = "[YOUR_APP_NAME]";
    std::string APP_VERSION = "1.0";
    std::string APPSTORE_ID, BUNDLE_ID, FACEBOOK_ID, TWITTER_NAME, SUPPORT_EMAIL;
    /// Prefixes: each gets its identifier when this component starts.
    std::string APPSTORE_LINK, PLAYSTORE_LINK, APPSTORE_SHARE_LINK, PLAYSTORE_SHARE_LINK, FACEBOOK_LINK, TWITTER_LINK;
    std::string YOUTUBE_PAGE_LINK, INSTAGRAM_PAGE_LINK, APPSTORE_HOMEPAGE, PLAYSTORE_HOMEPAGE;

private:
    void OnStart() override;
};

namespace Utilities {

// These do nothing without an AppInfo.
void RateApp();
void ShowMoreGames();
void OpenTwitterPage();
void OpenFacebookPage();
void OpenYouTubePage();
void OpenInstagramPage();
void ContactUs();

void ButtonClickSound();
void GoToScene(std::string_view name);
/// Percent-encodes everything but letters, digits and "-_.~".
std::string EscapeURL(std::string_view text);
/// 0 to count - 1, in random order.
std::vector<int> GenerateShuffleIndices(int count);

/// A local time kept in the preferences; `fallback` when nothing readable is stored.
DateTime GetTime(std::string_view key, DateTime fallback);
/// Saves at once.
void StoreTime(std::string_view key, DateTime localTime);

Routine CRWaitForRealSeconds(float seconds);

}  // namespace Utilities

/// Hands the advertising layer its manager, and asks for the runner's videos.
class AdDisplayer : public AdHolder {
public:
    /// Null when there is none.
    static AdDisplayer* Instance() { return dynamic_cast<AdDisplayer*>(AdHolder::Instance()); }

    static Signal<>& CompleteRewardedAdToRecoverLostGame();
    static Signal<>& CompleteRewardedAdToEarnCoins();

    static bool CanShowRewardedAd() { return AdPacing::RewardedReady(); }
    static void ShowRewardedAdToRecoverLostGame();
    static void ShowRewardedAdToEarnCoins();
    static void ShowRewardedAdWithAction(Action onReward);

    int rewardedCoins = 50;
    bool watchAdToEarnCoins = true;
};

/// Asks before quitting, each time the back key is released.
class AndroidBackButtonHandler : public Component {
public:
    std::string title = "Exit Game";
    std::string message = "Are you sure you want to exit?";
    std::string yesButton = "Yes";
    std::string noButton = "No";

private:
    void OnUpdate() override;
};

/// A scene's list of score achievements. It only holds them.
class AchievementUnlocker : public Component {
public:
    struct ScoreAchievement {
        std::string achievementName;
        int scoreToUnlock = 0;
    };

    bool disable = false;
    std::vector<ScoreAchievement> achievements;
};

}  // namespace vandrel::Quillon
