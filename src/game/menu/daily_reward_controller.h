#pragma once

#include "engine/device/clock.h"
#include "engine/gui/controls.h"
#include "engine/gui/label.h"

namespace vandrel {
class TowerDefenseMainMenu;
class MainMenu;
}  // namespace vandrel

namespace vandrel::Quillon {

/// The timer of the daily gift: one gift, then another after the interval.
class DailyRewardController : public Component {
public:
    static constexpr const char* kNextTimeKey = "QUILLON_NEXT_DAILY_REWARD_TIME";
    static inline Ref<DailyRewardController> Instance;

    bool disable = false;
    int rewardIntervalHours = 6;
    int rewardIntervalMinutes = 0;
    int rewardIntervalSeconds = 0;
    int minRewardValue = 20;
    int maxRewardValue = 50;

    /// Now, while none is stored: the first gift waits for nobody.
    DateTime NextRewardTime() const;
    /// Seconds; 0 or less when a gift can be taken.
    double TimeUntilReward() const;
    bool CanRewardNow() const { return TimeUntilReward() <= 0; }
    int GetRandomReward() const;
    void ResetNextRewardTime() const;

private:
    void OnWake() override;
};

/// The gift's popup: the box shakes and bursts, the ticks roll, and the wheel spin that it shows goes into the wallet.
class RewardUIController : public Component {
public:
    static constexpr float kShakeSeconds = 2;
    static constexpr float kShakeStep = 0.07f;
    static constexpr float kBurstSeconds = 0.15f;
    static constexpr float kCountStep = 0.03f;
    static constexpr float kShowSeconds = 3;

    Ref<Object> animatedGiftBox, congratsText, sunburst, reward;
    /// Says what the shaking box is doing, so that the player waits for it; shown with the box.
    Ref<Object> openingText;
    /// The page's button that closes the popup: hidden while the gift is being counted, when a tap on it would do
    /// nothing.
    Ref<Object> closeButton;
    Ref<TextLabel> rewardText;
    Ref<MainMenu> mainMenu;
    bool isRewarding = false;

    void Reward(int value);
    void Close();

private:
    void OnDisable() override;
    void OnDestroy() override;

    Routine Animate(int value);
    /// The one spin of a gift, paid once: at the end of the count, when the popup goes before it, or at the next start
    /// when the app went first.
    static void PaySpin();
};

/// The home page's gift button, with its countdown.
class quillonReward : public Component {
public:
    Ref<TextLabel> dailyRewardBtnFullText, dailyRewardBtnTimeText;
    Ref<Object> rewardUI, dailyRewardBtn;
    Ref<TowerDefenseMainMenu> mainMenu;

    void GrabDailyReward();
    void ShowRewardUI(int rewardValue);
    void HideRewardUI();

private:
    void OnUpdate() override;
};

}  // namespace vandrel::Quillon
