/*
 * Times the recurring gift, draws a value for it and plays the popup that pays one wheel spin.
 * quillonReward polls the timer for the button's countdown, and on a tap it opens the popup and
 * restarts the interval inside one wallet transaction. RewardUIController owes the spin before its
 * animation begins and pays it after the ticks, or as soon as the popup is disabled or destroyed.
 * The drawn value sets only the number of ticks, not the payment.
 */
#include "game/menu/daily_reward_controller.h"

#include "engine/math/format.h"
#include "engine/math/random.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/menu/app_services.h"
#include "game/menu/owed_prizes.h"
#include "game/menu/sound_manager.h"
#include "game/menu/tower_defense_main_menu.h"
#include "game/ui/ui_node.h"
#include "toolkit/tween/tween.h"

namespace vandrel::Quillon {
namespace {

constexpr int kGiftStep = 5;
constexpr int kGiftSpins = 1;
constexpr const char* kOwedSpin = "Gift";

}  // namespace

void DailyRewardController::OnWake() {
    // The first instance stays. A later one destroys its whole object, not just this component.
    if (Instance && Instance != this) {
        Owner().Destroy();
        return;
    }
    Instance = this;
}

DateTime DailyRewardController::NextRewardTime() const { return Utilities::GetTime(kNextTimeKey, Clock::Now()); }

double DailyRewardController::TimeUntilReward() const {
    return static_cast<double>(NextRewardTime().Ticks() - Clock::Now().Ticks()) / DateTime::kTicksPerSecond;
}

int DailyRewardController::GetRandomReward() const {
    // The + 1 makes the maximum reachable: with 20 and 50, Below(31) adds 0 to 30. The maximum
    // must not be less than the minimum.
    return minRewardValue + Random().Below(maxRewardValue - minRewardValue + 1);
}

void DailyRewardController::ResetNextRewardTime() const {
    // Counted from the moment of the claim, not from when the gift fell due, so gifts do not pile
    // up while the player is away. The defaults give 6 * 3600 = 21600 seconds.
    const double seconds = rewardIntervalHours * 3600.0 + rewardIntervalMinutes * 60.0 + rewardIntervalSeconds;
    Utilities::StoreTime(kNextTimeKey, Clock::Now().AddSeconds(seconds));
}

void RewardUIController::Reward(int value) {
    if (isRewarding) return;
    isRewarding = true;
    // Owed before the first frame of the animation, so the spin does not depend on the routine
    // reaching its end.
    OwedPrizes::Owe(kOwedSpin, {.spins = kGiftSpins});
    Run(Animate(value));
}

Routine RewardUIController::Animate(int value) {
    SetShown(closeButton, false);
    SetShown(congratsText, false);
    SetShown(reward, false);
    SetShown(sunburst, false);
    SetShown(animatedGiftBox, true);
    SetShown(openingText, true);
    Object* box = animatedGiftBox;
    // Steps of 0.07 up to 2 seconds make 29 shakes.
    for (float t = 0; t < kShakeSeconds; t += kShakeStep) {
        if (box) {
            box->SetLocalRotation(AngleAxis(Random().Between(-10, 10), kForward));
            box->SetLocalScale(
                {Random().Between(0.9f, 1.3f), Random().Between(0.9f, 1.3f), Random().Between(0.9f, 1.3f)});
        }
        co_await WaitSeconds(kShakeStep);
    }
    if (box) {
        const Vec3 from = box->LocalScale();
        for (float t = 0; t < kBurstSeconds; t += Time::Delta()) {
            // t stays below 0.15, so the fraction stays below 0.75 and the box is hidden while
            // still growing: from a scale of 1 it stays under 1 + 19 * 0.75 = 15.25.
            box->SetLocalScale(from + (Vec3(20) - from) * (t / 0.2f));
            co_await NextFrame();
        }
    }
    SetShown(animatedGiftBox, false);
    SetShown(openingText, false);
    // The page shows what the gift pays. The drawn value only sets how long the ticks roll before it is paid: counted
    // up on the screen, it read as a reward of its own that never reached the wallet.
    if (rewardText) rewardText->text = Format("+{0}", kGiftSpins);
    SetShown(reward, true);
    // A value of 35 rolls 35 ticks, a little over a second at 0.03 each; 0 rolls none and goes
    // straight to the payment.
    for (int i = 1; i <= value; ++i) {
        SoundManager::Play(&SoundManager::tick);
        co_await WaitSeconds(kCountStep);
    }
    PaySpin();
    co_await WaitSeconds(0.2f);
    SoundManager::Play(&SoundManager::rewarded);
    SetShown(congratsText, true);
    SetShown(sunburst, true);
    if (reward) Tweens::Punch(*reward, Vec3(0.25f), 0.5f);
    co_await WaitSeconds(kShowSeconds);
    // Close does nothing while this is set, so it is cleared before its button comes back.
    isRewarding = false;
    SetShown(closeButton, true);
}

void RewardUIController::PaySpin() { OwedPrizes::Pay(kOwedSpin); }

// Also cleans up after an animation cut short: with isRewarding left set, Reward would refuse the
// next gift and Close would not work.
void RewardUIController::OnDisable() {
    PaySpin();
    isRewarding = false;
    SetShown(closeButton, true);
}

void RewardUIController::OnDestroy() { PaySpin(); }

void RewardUIController::Close() {
    if (isRewarding) return;
    Owner().SetActive(false);
    if (mainMenu) mainMenu->Back();
}

void quillonReward::OnUpdate() {
    const DailyRewardController* timer = DailyRewardController::Instance;
    // Does no work while the button is out of sight.
    if (!timer || timer->disable || !dailyRewardBtn || !dailyRewardBtn->IsActiveInTree()) return;
    const bool ready = timer->CanRewardNow();
    if (dailyRewardBtnTimeText) dailyRewardBtnTimeText->Owner().SetActive(!ready);
    if (dailyRewardBtnFullText) dailyRewardBtnFullText->Owner().SetActive(ready);
    if (ready) {
        if (dailyRewardBtnFullText) dailyRewardBtnFullText->text = "FULL!";
        return;
    }
    // Whole seconds, fractions dropped: 3725.9 becomes 3725 and shows as 01:02:05. Hours are not
    // wrapped at 24.
    const auto left = static_cast<std::int64_t>(timer->TimeUntilReward());
    if (dailyRewardBtnTimeText) {
        dailyRewardBtnTimeText->text =
            Loc::T("REWARD IN") + Format(" {0:00}:{1:00}:{2:00}", left / 3600, left / 60 % 60, left % 60);
    }
}

void quillonReward::GrabDailyReward() {
    const DailyRewardController* timer = DailyRewardController::Instance;
    if (!timer || !timer->CanRewardNow()) return;
    // The spin is owed in the same change that spends the timer.
    const Wallet::Transaction together;
    // Integer division rounds down to a multiple of five: 47 / 5 * 5 = 45. `together` has to be a
    // named object, since an unnamed one would end before these two calls.
    ShowRewardUI(timer->GetRandomReward() / kGiftStep * kGiftStep);
    timer->ResetNextRewardTime();
}

void quillonReward::ShowRewardUI(int rewardValue) {
    if (mainMenu) mainMenu->OpenRewardPage();
    if (!rewardUI) return;
    // Activated first, so that the popup is live when Reward starts its routine.
    rewardUI->SetActive(true);
    if (auto* popup = rewardUI->Get<RewardUIController>()) popup->Reward(rewardValue);
}

void quillonReward::HideRewardUI() {
    if (auto* popup = rewardUI ? rewardUI->Get<RewardUIController>() : nullptr) popup->Close();
}

}  // namespace vandrel::Quillon
