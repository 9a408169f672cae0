#pragma once

#include <array>
#include <string>

#include "engine/gui/gui.h"
#include "engine/render/renderers.h"
#include "toolkit/creature/creature.h"
#include "toolkit/touch/touch_control.h"
#include "toolkit/tween/scale_animation.h"

namespace vandrel {

/// The lesson teaches climbing and diving before attacking.
enum class TutorialStep { Joystick, ScreenTouch, Run, Fly, Attack, FlyUp, FlyDown, SwitchAttack, Wait };

/// The first flight. It reveals the touch controls one at a time, each with a highlight and a hint, and moves on when
/// the player lets go of that control. The first finish is rewarded.
class TutorialManager : public Component {
public:
    static constexpr const char* RewardKey = "Tutorial_Rewarded";
    static constexpr int RewardCoins = 500;
    static constexpr std::size_t kStepCount = 9;

    static Signal<TutorialStep>& OnTutorialStepChanged();

    Ref<TouchControl> joyStick;
    Ref<TouchControl> touchTrackPad;
    Ref<TouchControl> runButton;
    Ref<TouchControl> flyButton;
    Ref<TouchControl> flyUpAndDown;
    Ref<TouchControl> attackButton;
    Ref<Button> switchAttackButton;
    /// In the order in which the steps are taught.
    std::array<Ref<ScaleAnimation>, kStepCount> ButtonsAnimationList;
    Ref<TextLabel> TutorialText;
    /// A raider that stands ahead of her, where the camera looks, once the attack is taught: something to hit.
    Ref<Object> practiceTemplate;

    TutorialStep Step() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Enter(std::size_t newLesson);
    void TypeHint(std::string text);
    void AddMenuButton() const;
    void StyleHint();
    void FitBackdrop() const;
    void ShowExtraButtons();
    void PlacePracticeRaider();
    /// Its beam marks a foe to fight, so it goes out when the raider falls, not with the body.
    void PutOutPracticeBeam();

    std::size_t lesson = 0;
    Ref<UiRect> hintBackdrop;
    Ref<Creature> practiceRaider;
    Ref<LineRenderer> practiceBeam;
    std::array<Ref<TouchControl>, 4> extra;
};

}  // namespace vandrel
