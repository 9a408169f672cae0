/*
 * Plays the press, entrance and breathing motions as tweens on the object that carries them. The
 * scale motions remember a rest scale and the entrance a target alpha, so that a motion cut short
 * can be put back. ButtonJuice and Breather share their owner's scale, so a press settles the
 * breathing first and the release starts it again.
 */
#include "game/ui/juice_components.h"

#include "game/ui/ui_juice.h"
#include "toolkit/tween/tween.h"

namespace vandrel {
namespace {

constexpr float kPressedScale = 0.92f;

bool CoversParent(const Object& object) {
    const auto* rect = object.Get<UiRect>();
    // Anchored to all four corners and with less than one unit of extra size.
    return rect && rect->anchorMin == Vec2(0) && rect->anchorMax == Vec2(1) && LengthSquared(rect->size) < 1;
}

}  // namespace

void ButtonJuice::OnWake() { sel = Owner().Get<Control>(); }

void ButtonJuice::OnPointerDown(const PointerEvent&) {
    if (!UiJuice::Enabled() || (sel && !sel->interactable)) return;
    if (auto* breather = Owner().Get<Breather>()) breather->Settle();
    // Kept if already set: measuring a button that is held down could take 0.92 for its rest and
    // shrink it to about 0.85.
    if (!rest) rest = UiJuice::BaseScale(Owner());
    Tweens::Complete(Owner());
    Tweens::Scale(Owner(), *rest * kPressedScale, {.seconds = 0.08f});
}

void ButtonJuice::OnPointerUp(const PointerEvent&) {
    // Without a rest scale the press was ignored, so there is nothing to undo.
    if (!rest) return;
    const auto breatheAgain = [self = Ref(this)] {
        if (auto* breather = self ? self->Owner().Get<Breather>() : nullptr) breather->Restart();
    };
    Tweens::Kill(Owner());
    Tweens::Scale(Owner(), *rest, {.seconds = 0.28f, .ease = Ease::OutBack, .onComplete = breatheAgain});
    rest.reset();
}

void ButtonJuice::OnDisable() {
    if (!rest) return;
    Tweens::Kill(Owner());
    Owner().SetLocalScale(*rest);
    rest.reset();
}

void AppearJuice::OnEnable() {
    if (std::exchange(skipNext, false) || !UiJuice::Enabled()) return;
    targetAlpha = UiJuice::TargetAlpha(Owner());
    if (targetAlpha < 0) return;
    CanvasGroup& group = UiJuice::Group(Owner());
    // Remembers whose group was zeroed. FadeIn clears the mark when the fade ends, and from then
    // on OnDisable leaves the game's group alone.
    zeroedGameGroup = !UiJuice::IsOurs(&group);
    group.alpha = 0;
    Run(Enter());
}

Routine AppearJuice::Enter() {
    // Whoever shows the popup may still size and fill it in this frame.
    co_await NextFrame();
    if (!fullScreenFadeOnly || !CoversParent(Owner())) {
        UiJuice::PopScale(Owner());
        FadeIn(UiJuice::kPopFadeSeconds);
        co_return;
    }
    FadeIn(0.2f);
    for (Object* child : Owner().Children()) {
        if (child->IsActive() && !CoversParent(*child)) UiJuice::PopIn(child);
    }
}

void AppearJuice::FadeIn(float seconds) {
    const auto done = [self = Ref(this)] {
        if (self) self->zeroedGameGroup = false;
    };
    Tweens::Fade(UiJuice::Group(Owner()), targetAlpha, {.seconds = seconds, .onComplete = done});
}

void AppearJuice::OnDisable() {
    auto* group = Owner().Get<CanvasGroup>();
    if (group && (UiJuice::IsOurs(group) || zeroedGameGroup)) {
        Tweens::Kill(*group);
        group->alpha = zeroedGameGroup ? targetAlpha : 1;
    }
    zeroedGameGroup = false;
}

void Breather::Restart() {
    if (!IsActiveAndEnabled()) return;
    if (!rest) rest = UiJuice::BaseScale(Owner());
    // Back to rest first, so that the swelling runs from 1 to 1.05 times rest and not from
    // wherever it was stopped.
    Settle();
    Tweens::Scale(Owner(), *rest * (1 + amount),
                  {.seconds = seconds, .ease = Ease::InOutSine, .loops = TweenSettings::kForever, .yoyo = true});
}

void Breather::Settle() {
    Tweens::Kill(Owner());
    if (rest) Owner().SetLocalScale(*rest);
}

void Breather::OnStart() {
    if (!rest && UiJuice::Enabled()) Restart();
}

void Breather::OnEnable() {
    // The first enable finds no rest scale and leaves the start to OnStart; later ones resume.
    if (rest) Restart();
}

void RowAppear::OnStart() {
    UiJuice::RowInNow(Owner());
    Destroy();
}

}  // namespace vandrel
