/*
 * Gives the menus their small services: opening links, escaping text for URLs, shuffling, storing
 * times, asking for rewarded videos and confirming a quit. The link functions read the AppInfo
 * singleton, whose OnStart completes the prefixes, so a link opened before that lacks its
 * identifier. StoreTime and GetTime are two halves of one format and have to change together. A
 * video's reward comes back through the callback given to AdPacing, which for two of the three
 * requests emits a shared signal.
 */
#include "game/menu/app_services.h"

#include <numeric>

#include "engine/device/preferences.h"
#include "engine/device/services.h"
#include "engine/input/input.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/math/strings.h"
#include "engine/scene/scene.h"
#include "game/menu/sound_manager.h"
#include "game/ui/model_window.h"

namespace vandrel::Quillon {
namespace {

/// A stored time is ticks in UTC, with the top bit set to say that it is meant as a local time.
constexpr std::int64_t kLocalMark = std::numeric_limits<std::int64_t>::min();
// Keeps the low 62 bits, so the mark in bit 63 and the bit below it are both dropped.
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;

/// How far local time is ahead of UTC.
double ZoneSeconds() { return 60.0 * RoundToInt(Clock::Now().SecondsSince(Clock::UtcNow()) / 60); }

void Open(std::string AppInfo::*link) {
    const AppInfo* info = AppInfo::Instance();
    if (info && !(info->*link).empty()) Device().store->OpenLink(info->*link);
}

}  // namespace

// Appends in place, so it must run once for an instance: a second run would add the identifiers
// twice.
void AppInfo::OnStart() {
    APPSTORE_LINK += APPSTORE_ID;
    PLAYSTORE_LINK += BUNDLE_ID;
    APPSTORE_SHARE_LINK += APPSTORE_ID;
    PLAYSTORE_SHARE_LINK += BUNDLE_ID;
    FACEBOOK_LINK += FACEBOOK_ID;
    TWITTER_LINK += TWITTER_NAME;
}

void Utilities::RateApp() { Open(&AppInfo::PLAYSTORE_LINK); }
void Utilities::ShowMoreGames() { Open(&AppInfo::PLAYSTORE_HOMEPAGE); }
void Utilities::OpenTwitterPage() { Open(&AppInfo::TWITTER_LINK); }
void Utilities::OpenFacebookPage() { Open(&AppInfo::FACEBOOK_LINK); }
void Utilities::OpenYouTubePage() { Open(&AppInfo::YOUTUBE_PAGE_LINK); }
void Utilities::OpenInstagramPage() { Open(&AppInfo::INSTAGRAM_PAGE_LINK); }

void Utilities::ContactUs() {
    const AppInfo* info = AppInfo::Instance();
    if (!info || info->SUPPORT_EMAIL.empty()) return;
    const std::string subject = Format("{0} [{1}] Support", info->APP_NAME, info->APP_VERSION);
    Device().store->OpenLink(Format("mailto:{0}?subject={1}", info->SUPPORT_EMAIL, EscapeURL(subject)));
}

void Utilities::ButtonClickSound() { SoundManager::Play(&SoundManager::button); }

void Utilities::GoToScene(std::string_view name) { Scenes::Load(name); }

std::string Utilities::EscapeURL(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const char letter : text) {
        // std::isalnum is undefined for negative values, hence the cast. Bytes from 128 up are
        // escaped whatever the locale says, so a UTF-8 letter gets one group for each of its
        // bytes.
        const auto byte = static_cast<unsigned char>(letter);
        if (byte < 128 && (std::isalnum(byte) || Contains("-_.~", {&letter, 1}))) {
            escaped += letter;
        } else {
            // High half, then low half: a space is 32, and 32 / 16 = 2 with 32 % 16 = 0 gives %20.
            escaped += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return escaped;
}

std::vector<int> Utilities::GenerateShuffleIndices(int count) {
    std::vector<int> indices(std::max(count, 0));
    std::iota(indices.begin(), indices.end(), 0);
    // Place i swaps with one of the places i to count - 1, so a settled place is not touched
    // again. With count 5 and i 3, the draw is between 3 and 4.
    for (int i = 0; i < count; ++i) std::swap(indices[i], indices[i + Random().Below(count - i)]);
    return indices;
}

DateTime Utilities::GetTime(std::string_view key, DateTime fallback) {
    const std::optional<std::int64_t> stored = ParseInt64(Preferences::GetString(key));
    if (!stored) return fallback;
    const DateTime time = DateTime::FromTicks(*stored & kTicksMask);
    // Ticks that DateTime does not give back unchanged count as unreadable.
    if (time.Ticks() != (*stored & kTicksMask)) return fallback;
    // Negative means that the mark is set. The offset is the one in force now: 14:00 stored two
    // hours ahead of UTC is kept as 12:00 and reads as 15:00 where local time is three hours
    // ahead. An unmarked value is returned as it stands.
    return *stored < 0 ? time.AddSeconds(ZoneSeconds()) : time;
}

void Utilities::StoreTime(std::string_view key, DateTime localTime) {
    Preferences::StoreString(key, std::to_string(localTime.AddSeconds(-ZoneSeconds()).Ticks() | kLocalMark));
}

Routine Utilities::CRWaitForRealSeconds(float seconds) { co_await WaitRealSeconds(seconds); }

Signal<>& AdDisplayer::CompleteRewardedAdToRecoverLostGame() {
    static Signal<> signal;
    return signal;
}

Signal<>& AdDisplayer::CompleteRewardedAdToEarnCoins() {
    static Signal<> signal;
    return signal;
}

void AdDisplayer::ShowRewardedAdToRecoverLostGame() {
    AdPacing::ShowRewarded("recover", [] { CompleteRewardedAdToRecoverLostGame().Emit(); });
}

void AdDisplayer::ShowRewardedAdToEarnCoins() {
    AdPacing::ShowRewarded("earn_coins", [] { CompleteRewardedAdToEarnCoins().Emit(); });
}

void AdDisplayer::ShowRewardedAdWithAction(Action onReward) { AdPacing::ShowRewarded("offer", std::move(onReward)); }

void AndroidBackButtonHandler::OnUpdate() {
    if (!Input::Of(Key::Escape).released) return;
    ModelWindowAsset::CreateModelWindow(title, message, yesButton, noButton, App::RequestQuit);
}

}  // namespace vandrel::Quillon
