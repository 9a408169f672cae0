#pragma once

#include "engine/gui/label.h"

namespace vandrel {

/// Pays coins for the end screen's last result, once each time it is enabled.
class CompleteLevelReward : public Component {
public:
    Ref<TextLabel> rewardText, bonusText;
    /// Optional. Shown by a claim.
    Ref<Object> RewardPopUp;

    void ClaimReward() { Claim(1); }
    /// For the video button's callback.
    void ClaimDoubleReward() { Claim(2); }

private:
    void OnEnable() override;
    void Claim(int factor);
    Routine CountUp();
    void ShowShare(float share) const;

    int reward = 0;
    int rewardBonus = 0;
    bool claimed = false;
};

}  // namespace vandrel
