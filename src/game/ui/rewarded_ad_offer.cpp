/*
 * Offers rewarded videos in two ways: a timed button placed on the HUD, and a component that arms
 * a button already in the scene. Both ask AdPacing whether a video is ready and hand it the reward
 * as a callback, so nothing is granted by the press itself. The HUD keeps at most one offer, in
 * `current`, and that offer counts itself down and moves aside for touch controls each frame.
 */
#include "game/ui/rewarded_ad_offer.h"

#include "engine/device/clock.h"
#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "engine/scene/time.h"
#include "game/core/ads/ad_pacing.h"
#include "game/core/game_manager.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/progress/treasure_keys.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/ui_kit.h"
#include "toolkit/touch/touch_control.h"

namespace vandrel {
namespace {

constexpr Vec2 kButtonSize{420, 96};
constexpr float kFreeKeySeconds = 15;
constexpr float kBannerSeconds = 4;
/// Canvas units kept free between the button and a control.
constexpr float kControlGap = 8;

/// Letters, in all the game's languages, are the characters that have a capital.
bool IsLowerCaseLetter(const std::string& character) { return ToUpper(character) != character; }

}  // namespace

bool RewardedAdOffer::Ready() { return AdPacing::RewardedReady(); }

bool RewardedAdOffer::Offer(const std::string& label, float seconds, Action onReward, Vec2 position) {
    const Canvas* canvas = Ready() ? OpenWorldHud::HudCanvas() : nullptr;
    // Comes before the earlier offer is removed, so a failed attempt leaves that one in place.
    if (!canvas) return false;
    if (current) current->Remove();

    // The line break becomes two spaces before the lookup, so translations are keyed by the joined
    // form, such as "Free treasure key  (watch ad)".
    Button& button = UiKit::Btn(canvas, Loc::T(ReplaceAll(label, "\n", "  ")), UiKit::Style::Yellow, kButtonSize.x,
                                kButtonSize.y, {}, UiTheme::Pick(&UiTheme::iconContinue));
    button.Owner().SetName("Ad Offer Button");
    UiRect& rect = RectOf(button).Pin({1, 0.5f}, position, kButtonSize);
    UiKit::FitToCanvas(rect);
    current = button.Owner().Add<RewardedAdOffer>();
    current->timeLeft = seconds;
    // Read back after the fitting, so later shifts start from where the button really fits.
    current->givenPosition = rect.position;
    current->KeepClearOfControls();
    // Connected here and not in Btn, because the listener needs the component added above. The
    // placement comes from the untranslated label, so it is the same in every language.
    button.clicked.Connect([offer = current, onReward = std::move(onReward), placement = PlacementOf(label)] {
        // When the video does not start, the button stays and can be pressed again until its time
        // runs out.
        if (Show(onReward, placement)) offer->Remove();
    });
    return true;
}

bool RewardedAdOffer::Show(Action onReward, const std::string& placement) {
    return Ready() && AdPacing::ShowRewarded(placement, std::move(onReward));
}

// Uses the first line alone: "Free treasure key\n(watch ad)" becomes "offer_free_treasure_key". A
// label without letters gives just "offer_".
std::string RewardedAdOffer::PlacementOf(std::string_view label) {
    std::string words;
    bool afterGap = false;
    for (const char32_t code : DecodeUtf8(ToLower(label.substr(0, label.find('\n'))))) {
        const std::string character = EncodeUtf8({&code, 1});
        const bool letter = IsLowerCaseLetter(character);
        // Digits, spaces and signs have no capital and count as gaps. A run of them gives one
        // underscore, and none at the start: "2x coins!" becomes "x_coins".
        if (letter) words += (afterGap && !words.empty() ? "_" : "") + character;
        afterGap = !letter;
    }
    return "offer_" + words;
}

// The day is part of the key, so a new day starts with an unset flag and nothing has to be
// cleared.
std::string RewardedAdOffer::FreeKeyDay() { return "Ad_FreeKey_" + Clock::Now().DayKey(); }

bool RewardedAdOffer::FreeKeyAvailable() { return Preferences::GetInt(FreeKeyDay()) == 0; }

void RewardedAdOffer::OfferFreeKey(std::function<void(const std::string&, float)> showBanner) {
    if (!FreeKeyAvailable()) return;
    Offer("Free treasure key\n(watch ad)", kFreeKeySeconds, [showBanner = std::move(showBanner)] {
        const Wallet::Transaction together;
        // Stored with the reward and not with the offer, so a button that is ignored or times out
        // does not use up the day.
        Preferences::StoreFlag(FreeKeyDay());
        TreasureKeys::Give();
        if (showBanner) showBanner(Format("Free treasure key! Keys: {0}", TreasureKeys::Count()), kBannerSeconds);
    });
}

void RewardedAdOffer::OnUpdate() {
    // Real time, so the offer also runs out in a paused game.
    timeLeft -= Time::RealDelta();
    if (timeLeft <= 0) return Remove();
    KeepClearOfControls();
}

void RewardedAdOffer::KeepClearOfControls() {
    UiRect& rect = RectOf(*this);
    // Starts again from the given place each frame. Otherwise shifts would add up, and the button
    // would not return once the control is gone.
    rect.position = givenPosition;
    const Canvas* canvas = UiKit::RootCanvas(rect);
    if (!canvas) return;
    // Screen boxes are in pixels and positions in canvas units. At a factor of 2 the gap of 8 is
    // 16 pixels, and a shift of 30 pixels moves the button by 15.
    const float pixels = canvas->ScaleFactor();
    const Box2 screen = RectOf(*canvas).ScreenBox();
    const Box2 box = rect.ScreenBox();
    const Box2 spaced{box.min - kControlGap * pixels, box.max + kControlGap * pixels};
    const float half = spaced.Width() / 2;
    // The limits are for the box's centre. On a screen 1920 wide at a factor of 1, the spaced box
    // is 436 wide, so its centre stays between 218 and 1702. Without a result the button keeps its
    // given place.
    const std::optional<float> by = MoveClearOfControls(spaced, 0, {screen.min.x + half, screen.max.x - half});
    if (by) rect.position.x += *by / pixels;
}

void RewardedAdOffer::Remove() {
    // Hidden at once: the frame's end does not come while a video has the game suspended.
    Owner().SetActive(false);
    Owner().Destroy();
}

// Asks once a second until a video is ready, and only then makes the button pressable.
Routine RewardVideoButton::CanWatchAd() {
    while (!CanShowRewardedAd()) co_await WaitSeconds(1);
    rewardButton->interactable = true;
    // OnEnable starts this again at each showing, and a second connection would request two videos
    // for one press.
    rewardButton->clicked.Disconnect(this);
    rewardButton->clicked.Connect(this, &RewardVideoButton::WatchRewardAd);
}

void RewardVideoButton::OnEnable() {
    if (armWhenShown && rewardButton) Run(CanWatchAd());
}

bool RewardVideoButton::CanShowRewardedAd() const { return AdPacing::RewardedReady(); }

void RewardVideoButton::WatchRewardAd() {
    // A watched video pays even when the button has gone with its scene meanwhile.
    AdPacing::ShowRewarded(Name(), [self = Ref(this), coins = rewardCoins] {
        // The amount is copied beside the reference because the component may be gone by now.
        // While it lives, this path also emits `callback`; the bare payment below does not.
        if (self) return self->OnCompleteRewardedAdToRecoverLostGame();
        Wallet::Pay(coins);
    });
}

void RewardVideoButton::OnCompleteRewardedAdToRecoverLostGame() {
    // Paid first, so listeners that read the wallet find the coins already there.
    GiveRewardAfterVideo();
    callback.Emit();
}

void RewardVideoButton::GiveRewardAfterVideo() { Wallet::Pay(rewardCoins); }

void RewardVideoButton::GiveSpinAfterVideo() {
    // Here `rewardCoins` is a number of spins. Without a game manager nothing is given.
    if (GameManager* manager = GameManager::Instance()) manager->AddSpins(rewardCoins);
}

void RewardVideoButton::GiveRewardAdCurrency() {
    if (GameManager* manager = GameManager::Instance()) manager->AddAdTickets(1);
}

}  // namespace vandrel
