#pragma once

#include <string>

#include "engine/gui/controls.h"

namespace vandrel {

/// The button at the HUD's right edge that offers, for a few seconds, a reward for watching a video.
class RewardedAdOffer : public Component {
public:
    static constexpr Vec2 kUsualPosition{-40, 120};

    static bool Ready();
    /// Replaces the offer on screen. False, and nothing shown, without a ready video or without the HUD.
    static bool Offer(const std::string& label, float seconds, Action onReward, Vec2 position = kUsualPosition);
    /// Plays a video at once, if one is ready and no other is playing.
    static bool Show(Action onReward, const std::string& placement);
    /// "offer_" and the words of the label's first line, so that amounts make no difference.
    static std::string PlacementOf(std::string_view label);

    /// The preference key of today's free treasure key.
    static std::string FreeKeyDay();
    static bool FreeKeyAvailable();
    /// Once a day. The day is used up only when the video paid, and `showBanner` then announces the key.
    static void OfferFreeKey(std::function<void(const std::string& text, float seconds)> showBanner);

    void OnUpdate() override;

private:
    void Remove();
    /// From where the caller put it, it slides left along the edge to the nearest place off the sticks and buttons.
    void KeepClearOfControls();

    static inline Ref<RewardedAdOffer> current;
    float timeLeft = 0;
    /// Canvas units, as scaled to the canvas.
    Vec2 givenPosition;
};

/// A scene's button that pays for a watched video. The grants do nothing without a game manager.
class RewardVideoButton : public Component {
public:
    Ref<Button> rewardButton;
    int rewardCoins = 0;
    /// Waits for a video each time it shows, so that the scene need not start CanWatchAd.
    bool armWhenShown = false;
    /// After the coins of a watched video were granted.
    Signal<> callback;

    /// Waits for a video, then arms the button. For the scene to run.
    Routine CanWatchAd();
    bool CanShowRewardedAd() const;
    void WatchRewardAd();
    void OnCompleteRewardedAdToRecoverLostGame();
    void GiveRewardAfterVideo();
    void GiveSpinAfterVideo();
    void GiveRewardAdCurrency();

private:
    void OnEnable() override;
};

}  // namespace vandrel
