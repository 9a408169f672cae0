/*
 * Moves interface objects by tweening their scale, position and opacity, and brings the same
 * motion to objects that scenes made. An entrance first settles where the object should end up,
 * then sets it back to a starting state and tweens it home. Rest scales are shared through
 * `baseScales`, so that one motion interrupting another does not leave an object too large or too
 * small. Boot creates the persistent Scanner, which searches the scene at intervals and drops the
 * remembered scales when a scene unloads.
 */
#include "game/ui/ui_juice.h"

#include <unordered_map>

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "engine/scene/scene.h"
#include "game/core/loc.h"
#include "game/ui/juice_components.h"
#include "toolkit/tween/scale_animation.h"

namespace vandrel::UiJuice {
namespace {

constexpr std::string_view kSwitchKey = "Ui_Motion";
constexpr float kHiddenAlpha = 0.01f;
constexpr int kMaxPageChildren = 15;
constexpr float kScanSeconds = 2;
constexpr float kScanDelayAfterLoad = 0.2f;

// Adds no behaviour. Its type alone tells a group added for motion from one the game put there,
// whose alpha must be respected.
class MotionGroup : public CanvasGroup {};

// Rest scales by object, needed because a scale read during a tween is not the one to return to.
std::unordered_map<EntityId, Vec3> baseScales;

bool MayMove(UiNode node) { return node && Enabled(); }
bool IsZero(Vec3 scale) { return LengthSquared(scale) < 1e-10f; }
// "Popup" and "Popup_Shop" match, "PopupShop" does not.
bool HasPopupName(const Object& object) { return object.Name() == "Popup" || object.Name().starts_with("Popup_"); }

/// Ends the object's motion, sets it to a share of its rest scale, and returns that rest scale.
Vec3 RestartScale(Object& object, float share) {
    // Read before the running tween is completed, so that BaseScale sees it running and answers
    // from memory.
    const Vec3 base = BaseScale(object);
    Tweens::Complete(object);
    object.SetLocalScale(base * share);
    return base;
}

void Grow(Object& object, float from, float delay) {
    // The object takes its starting scale at once and holds it through the delay.
    Tweens::Scale(object, RestartScale(object, from), {.seconds = PopTime, .ease = Ease::OutBack, .delay = delay});
}

void FadeIn(Object& object, float seconds, float delay) {
    CanvasGroup& group = Group(object);
    Tweens::Complete(group);
    // Has to come after the earlier fade is completed and before alpha is zeroed; a game's own
    // group would otherwise give a passing value, or count as hidden.
    const float target = TargetAlpha(object);
    group.alpha = 0;
    Tweens::Fade(group, target, {.seconds = seconds, .delay = delay});
}

/// An earlier slide is finished first, or its place in mid-slide would be taken for home.
void SlideIn(UiRect& rect, Vec2 offset, float seconds, float delay) {
    Tweens::Complete(rect);
    const Vec2 home = rect.position;
    rect.position += offset;
    Tweens::Move(rect, home, {.seconds = seconds, .ease = Ease::OutCubic, .delay = delay});
}

void AnimateButtons() {
    for (Button* button : FindAll<Button>(Inactive::Include)) {
        Object& object = button->Owner();
        object.GetOrAdd<ButtonJuice>();
        // The scan comes round again and again, so a button that already breathes is left alone
        // rather than having its pulse restarted.
        if (object.Get<Breather>() || !object.IsActiveInTree()) continue;
        const auto* label = object.GetBelow<RichLabel>(Inactive::Include);
        // A translated PLAY calls for the same pulse.
        if (label && ToUpper(Trim(Loc::SourceOf(label->text, Loc::Current()))).starts_with("PLAY")) {
            Breathe(object, 0.045f, 0.85f);
        }
    }
}

void AnimatePopups() {
    for (UiRect* rect : FindAll<UiRect>(Inactive::Include)) {
        Object& object = rect->Owner();
        // Takes the outermost popup only, or a panel inside another would make an entrance of its
        // own. An AppearJuice already present, as on the kit's popups, also rules it out.
        if (!HasPopupName(object) || HasPopupAncestor(object.Parent()) || object.Get<AppearJuice>()) continue;
        if (object.GetAbove<ScaleAnimation>() || !object.GetAbove<Canvas>()) continue;
        // Marks a popup that was already showing when the scan found it; an inactive one keeps its
        // next entrance.
        object.AddWith<AppearJuice>([&](AppearJuice& entrance) { entrance.skipNext = object.IsActiveInTree(); });
    }
}

}  // namespace

bool Enabled() { return Preferences::GetFlag(kSwitchKey, true); }
void SetEnabled(bool enabled) { Preferences::StoreFlag(kSwitchKey, enabled); }

void PopIn(UiNode node, float delay, float from) {
    if (!MayMove(node) || TargetAlpha(*node) < 0) return;
    Grow(*node, from, delay);
    FadeIn(*node, kPopFadeSeconds, delay);
}

void PopScale(UiNode node, float from) {
    if (MayMove(node)) Grow(*node, from, 0);
}

void Punch(UiNode node, float amount) {
    if (MayMove(node)) Tweens::Punch(*node, RestartScale(*node, 1) * amount, 0.3f, 8, 0.6f);
}

void PageIn(UiNode page) {
    if (!MayMove(page)) return;
    // Counts the children that really move, so that hidden ones leave no gap in the rhythm.
    int moved = 0;
    for (Object* child : page->Children()) {
        auto* rect = child->Get<UiRect>();
        if (!child->IsActive() || !rect || TargetAlpha(*child) < 0) continue;
        // The third child waits 0.08 s; from the tenth on, each waits 0.35 s.
        const float delay = std::min(moved * 0.04f, 0.35f);
        FadeIn(*child, 0.25f, delay);
        // A child stretched over the whole page, such as a background, fades without sliding, or
        // it would bare an edge.
        if (rect->anchorMin != Vec2(0) || rect->anchorMax != Vec2(1)) SlideIn(*rect, {0, -24}, 0.35f, delay);
        if (++moved == kMaxPageChildren) return;
    }
}

void RowIn(UiNode row) {
    if (!MayMove(row)) return;
    Group(*row).alpha = 0;
    row->GetOrAdd<RowAppear>();
}

void RowInNow(UiNode row) {
    if (!row) return;
    // Rows start 0.035 s apart, up to 0.45 s from the fourteenth on, so a long list does not keep
    // the player waiting.
    const float delay = std::min(row->SiblingIndex() * 0.035f, 0.45f);
    Tweens::Fade(Group(*row), 1, {.seconds = 0.22f, .delay = delay});
    for (Object* child : row->Children()) {
        if (auto* rect = child->Get<UiRect>()) SlideIn(*rect, {40, 0}, 0.3f, delay);
    }
}

void CountTo(TextLabel* label, int to) {
    if (!label) return;
    // An earlier count stops where it is, and the new one goes on from the number then on screen.
    Tweens::Kill(*label);
    // Text that is no number falls back to `to`, which makes the gap zero and leads to the direct
    // write below.
    const int from = ParseInt(label->text).value_or(to);
    if (!Enabled() || from == to || !label->Owner().IsActiveInTree()) {
        label->text = std::to_string(to);
        return;
    }
    // Subtracted as double, because the difference of two distant ints can overflow.
    const double gap = static_cast<double>(to) - from;
    const auto write = [=](float t) { label->text = std::to_string(RoundToInt(from + gap * t)); };
    // A gap of 200 takes 0.5 s. Below 140 the time stays at 0.35 s, and above 360 at 0.9 s.
    Tweens::Run(*label, write, {.seconds = Clamp<float>(std::abs(gap) / 400, 0.35f, 0.9f), .ease = Ease::OutCubic});
    if (from < to) Punch(label, 0.22f);
}

void StarsIn(std::span<const Ref<Image>> stars, int earned) {
    for (int i = 0; i < std::ssize(stars); ++i) {
        if (!MayMove(stars[i])) continue;
        Object& star = stars[i]->Owner();
        // Stars start at 0.25, 0.53 and 0.81 s. Their scale goes to zero at once, so later stars
        // are hidden while they wait.
        const float delay = i * 0.28f + 0.25f;
        const Ease ease = i < earned ? Ease::OutBack : Ease::OutQuad;
        Tweens::Scale(star, RestartScale(star, 0), {.seconds = 0.4f, .ease = ease, .delay = delay});
        if (i < earned) Tweens::Spin(star, 0, 360, {.seconds = 0.4f, .delay = delay});
    }
}

void Breathe(UiNode node, float amount, float seconds) {
    if (!MayMove(node)) return;
    auto& breather = node->GetOrAdd<Breather>();
    breather.amount = amount;
    breather.seconds = seconds;
    breather.Restart();
}

void StopBreathe(UiNode node) {
    if (!node) return;
    // Read while the pulse still runs, so that the object returns to its rest scale and not to a
    // moment of the pulse.
    const Vec3 base = BaseScale(*node);
    if (auto* breather = node->Get<Breather>()) breather->DestroyNow();
    Tweens::Kill(*node);
    node->SetLocalScale(base);
}

Vec3 BaseScale(Object& object) {
    Vec3& base = baseScales[object.Id()];
    // Learns a new rest scale only from an object that is still and visible in size. One first met
    // in mid-tween or at zero scale gets 1.
    if (!Tweens::IsRunning(object) && !IsZero(object.LocalScale())) base = object.LocalScale();
    if (IsZero(base)) base = Vec3(1);
    return base;
}

void ForgetBase(const Object& object) { baseScales.erase(object.Id()); }

CanvasGroup& Group(Object& object) {
    auto* group = object.Get<CanvasGroup>();
    return group ? *group : object.Add<MotionGroup>();
}

bool IsOurs(const CanvasGroup* group) { return dynamic_cast<const MotionGroup*>(group) != nullptr; }

float TargetAlpha(const Object& object) {
    const auto* group = object.Get<CanvasGroup>();
    // A fade in progress says nothing about the alpha the game wants, so it counts as fully
    // visible, like a group of our own.
    if (!group || IsOurs(group) || Tweens::IsRunning(*group)) return 1;
    // An alpha of 0.6 is kept as the target; 0.01 or less gives -1, which PopIn and PageIn take as
    // a sign to leave the object alone.
    return group->alpha <= kHiddenAlpha ? -1 : group->alpha;
}

bool HasPopupAncestor(const Object* object) {
    return object && (object->Get<AppearJuice>() || HasPopupName(*object) || HasPopupAncestor(object->Parent()));
}

void Boot() {
    Object& object = Object::Create("UI Juice");
    object.MakePersistent();
    object.Add<Scanner>();
}

void Scanner::OnEnable() {
    Scenes::Unloaded().Connect(this, [this] {
        baseScales.clear();
        // Shortens the wait, so that a new scene's buttons and popups are found soon after the
        // change.
        timer = kScanDelayAfterLoad;
    });
}

void Scanner::OnDisable() { Scenes::Unloaded().Disconnect(this); }

void Scanner::OnUpdate() {
    // Real time keeps the scan going while game time is held. The timer starts at zero, so the
    // first update scans at once.
    timer -= Time::RealDelta();
    if (timer > 0) return;
    timer = kScanSeconds;
    AnimateButtons();
    AnimatePopups();
}

}  // namespace vandrel::UiJuice
