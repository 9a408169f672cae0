/*
 * Works out two coin amounts from the last level result, counts them up on the labels and pays
 * them on a claim. OnEnable fixes the amounts and starts the count-up. Claim shares the claimed
 * flag with it, so a claim also cuts the count short.
 */
#include "game/levels/missions/complete_level_reward.h"

#include "game/core/wallet.h"
#include "game/levels/missions/mission_rules.h"
#include "game/levels/missions/my_end_game_screen.h"
#include "game/menu/sound_manager.h"

namespace vandrel {

void CompleteLevelReward::OnEnable() {
    const int chapter = MissionRules::CurrentChapter();
    const int stars = Clamp(MyEndGameScreen::LastStars, 0, MissionRules::kMaxStars);
    // A win with 3 stars in chapter 2 gives 300 + 150 + 250 = 700 and a bonus of 150; a loss there
    // gives 70 and 25.
    reward = MyEndGameScreen::LastWin ? 100 * stars + 75 * chapter + 250 : 10 * chapter + 50;
    rewardBonus = MyEndGameScreen::LastWin ? 25 * chapter + 100 : 25;
    claimed = false;
    Run(CountUp());
}

Routine CompleteLevelReward::CountUp() {
    for (float seconds = 0; seconds < 1 && !claimed; seconds += Time::RealDelta()) {
        ShowShare(seconds);
        co_await NextFrame();
    }
    ShowShare(1);
}

void CompleteLevelReward::ShowShare(float share) const {
    rewardText->text = std::to_string(RoundToInt(share * reward));
    bonusText->text = std::to_string(RoundToInt(share * rewardBonus));
}

void CompleteLevelReward::Claim(int factor) {
    if (std::exchange(claimed, true)) return;
    const Wallet::Transaction together;
    // Multiplied in the fields themselves, so that ShowShare(1) below writes the amounts really
    // paid.
    reward *= factor;
    rewardBonus *= factor;
    if (RewardPopUp) RewardPopUp->SetActive(true);
    Wallet::Pay(reward);
    Wallet::Pay(rewardBonus);
    ShowShare(1);
    Quillon::SoundManager::Play(&Quillon::SoundManager::rewardSound);
}

}  // namespace vandrel
