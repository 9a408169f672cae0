/*
 * Turns bound keys and the right mouse button into a held touch button, shows a control's held
 * state on an image, and lets keys press interface buttons. The finger is not looked at here:
 * TouchControl::OnUpdate combines it with what Read returns, and SpriteAnimator reads the
 * resulting State.
 */
#include "toolkit/touch/touch_button.h"

#include "engine/gui/gui.h"
#include "engine/scene/time.h"

namespace vandrel {

bool TouchButton::Feeds(std::string_view axis) const { return std::ranges::count(pressBinding.axes, axis) > 0; }

float TouchButton::AxisValue(std::string_view axis) const { return State().held && Feeds(axis) ? 1 : 0; }

bool TouchButton::Read(bool keysAct) {
    const bool byMouse = pressBinding.rightMouseButton && IsDown(Input::Of(MouseButton::Right));
    return keysAct && (byMouse || IsDown(StateOf(pressBinding.keys)));
}

void SpriteAnimator::OnEnable() {
    // Hiding may have cut a press short, so the scale is put back, but only if the press had
    // changed it.
    if (std::exchange(pressedShare, 0) > 0) Owner().SetLocalScale(1);
    Show(false);
}

void SpriteAnimator::OnUpdate() {
    const auto* control = Owner().GetAbove<TouchControl>();
    const bool held = pressed.enabled && control && control->State().held;
    // With pressed.seconds at 0.1, a frame of 0.02 s moves the share by 0.2; with 0 seconds it
    // jumps at once.
    const float share =
        MoveTowards(pressedShare, held ? 1 : 0, pressed.seconds > 0 ? Time::RealDelta() / pressed.seconds : 1);
    // At rest the scale is left to others, such as a pop-in.
    if (share != std::exchange(pressedShare, share)) Owner().SetLocalScale(Lerp(1, pressed.scale, share));
    Show(held);
}

void SpriteAnimator::Show(bool held) {
    auto* image = Owner().Get<Image>();
    if (!image) return;
    // The image's own sprite is remembered before the pressed one first replaces it, or there
    // would be nothing to go back to.
    if (!sprite) sprite = image->sprite;
    image->sprite = held && pressed.sprite ? pressed.sprite : sprite;
    image->color = color * Lerp(kWhite, pressed.tint, pressedShare);
}

void KeyShortcut::OnUpdate() {
    if ((Time::Scale() == 0 && !whilePaused) || !StateOf(keys).pressed) return;
    const Graphic* topmost = Gui::HitTest(RectOf(*this).ScreenBox().Center());
    // A hit on the button's own object or on one below it, such as its label, does not count as
    // cover; nor does hitting nothing.
    const bool covered = topmost && !topmost->Owner().IsWithin(Owner());
    if (auto* button = Owner().Get<Button>(); button && !covered) button->Press();
}

}  // namespace vandrel
