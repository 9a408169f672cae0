/*
 * Keeps all running tweens in one list, which a persistent driver object steps in its late update.
 * Run adds an entry, Step turns its elapsed time into a pass and a progress, and ApplyPass eases
 * that and hands it to the tween's callback. Kill and Complete only mark entries as ended; Advance
 * removes them after its walk, so callbacks may start, kill or complete tweens, even their own.
 */
#include "toolkit/tween/tween.h"

#include <list>

#include "engine/device/log.h"
#include "engine/scene/time.h"

namespace vandrel::Tweens {
namespace {

struct Tween {
    TweenId id;
    EntityId owner;
    std::function<void(float)> apply;
    TweenSettings settings;
    double elapsed = 0;
    bool ended = false;

    // The owner is looked up by id each time, so its destruction ends the tween without any notice
    // being given.
    bool IsLive() const { return !ended && EntityTable::Find(owner); }
    bool IsEndless() const { return settings.loops < 0; }
};

/// A list, because callbacks start tweens while it is being walked. Only Advance erases.
std::list<Tween> tweens;
// Raised before use, so the first id is 1 and TweenId::None never names a tween.
std::uint64_t lastId = 0;

// Passes count from 0, so with yoyo the odd ones run from 1 back to 0.
void ApplyPass(const Tween& tween, int pass, float t) {
    const bool backwards = tween.settings.yoyo && pass % 2 == 1;
    Log::Guard([&] { tween.apply(Eased(tween.settings.ease, backwards ? 1 - t : t)); });
}

void Finish(Tween& tween) {
    // Marked first, so that a callback that completes the same tween again does not finish it
    // twice.
    tween.ended = true;
    if (tween.IsEndless()) return;
    // Applies the exact end of the last pass. With yoyo and 2 loops that is pass 1, run backwards,
    // so the value ends where it began.
    ApplyPass(tween, tween.settings.loops - 1, 1);
    // The owner is looked up again because the callback just above may have destroyed it.
    if (tween.settings.onComplete && EntityTable::Find(tween.owner)) Log::Guard(tween.settings.onComplete);
}

void Step(Tween& tween) {
    const TweenSettings& settings = tween.settings;
    tween.elapsed += settings.realTime ? Time::RealDelta() : Time::Delta();
    if (tween.elapsed < settings.delay) return;
    // Also keeps the division below from dividing by zero. An endless tween without a length ends
    // here.
    if (settings.seconds <= 0) return Finish(tween);

    // With delay 0.2 and seconds 0.5, an elapsed time of 0.95 gives 1.5 passes: pass 1, half way
    // through.
    const double passes = (tween.elapsed - settings.delay) / settings.seconds;
    if (!tween.IsEndless() && passes >= settings.loops) return Finish(tween);
    const int pass = FloorToInt(passes);
    ApplyPass(tween, pass, static_cast<float>(passes - pass));
}

/// Leaves out the tweens that `visit` itself starts.
template <class Visit>
void ForEachLive(Visit visit) {
    // Ids only grow, so anything started during the walk has a higher one and is skipped, even
    // though the walk reaches it at the list's end.
    const TweenId newest{lastId};
    for (Tween& tween : tweens) {
        if (tween.id <= newest && tween.IsLive()) visit(tween);
    }
}

void Advance() {
    ForEachLive(Step);
    tweens.remove_if([](const Tween& tween) { return !tween.IsLive(); });
}

class Driver : public Component {
public:
    static constexpr int kOrder = -1000;
    void OnLateUpdate() override { Advance(); }
};

void EnsureDriver() {
    static Ref<Driver> driver;
    // The driver is made on first use, and again if it has been destroyed.
    if (driver) return;
    Object& object = Object::Create("Tweens");
    object.MakePersistent();
    driver = object.Add<Driver>();
}

}  // namespace

TweenId Run(const Entity& owner, std::function<void(float)> apply, TweenSettings settings) {
    EnsureDriver();
    // Nothing is applied yet: the first value comes with a later Advance, so a caller that needs
    // the start value shown at once must set it, as ScaleAnimation::Play does.
    tweens.push_back({TweenId{++lastId}, owner.Id(), std::move(apply), std::move(settings)});
    return tweens.back().id;
}

TweenId Scale(Object& object, Vec3 to, TweenSettings settings) {
    const auto set = [&object](Vec3 scale) { object.SetLocalScale(scale); };
    // The start is read now, not when the delay has passed, so a change made to the scale during
    // the delay is overwritten.
    return Between(object, object.LocalScale(), to, set, std::move(settings));
}

TweenId Move(UiRect& rect, Vec2 to, TweenSettings settings) {
    const auto set = [&rect](Vec2 position) { rect.position = position; };
    return Between(rect, rect.position, to, set, std::move(settings));
}

TweenId Fade(CanvasGroup& group, float to, TweenSettings settings) {
    const auto set = [&group](float alpha) { group.alpha = alpha; };
    return Between(group, group.alpha, to, set, std::move(settings));
}

TweenId Tint(Graphic& graphic, Color to, TweenSettings settings) {
    const auto set = [&graphic](Color color) { graphic.color = color; };
    return Between(graphic, graphic.color, to, set, std::move(settings));
}

TweenId Spin(Object& object, float fromDegrees, float toDegrees, TweenSettings settings) {
    // The angle is blended, not the rotation, so going from 0 to 720 makes two turns.
    const auto set = [&object](float degrees) { object.SetLocalRotation(AngleAxis(degrees, kForward)); };
    return Between(object, fromDegrees, toDegrees, set, std::move(settings));
}

TweenId Punch(Object& object, Vec3 amount, float seconds, int vibrato, float elasticity) {
    // A swing is half a sine wave: vibrato 10 over 0.3 s gives 3, to one side, the other and back.
    // At least 2 are made, so that there is one to each side.
    const int swings = std::max(2, RoundToInt(vibrato * seconds));
    const auto apply = [&object, rest = object.LocalScale(), amount, swings, elasticity](float t) {
        // The envelope is 1 at the first swing's peak.
        const float swing = std::sin(kPi * swings * t) * (1 - t) / (1 - 0.5f / swings);
        // The scale at the time of the call is the rest, and the envelope falls to 0 at the end to
        // return there. With elasticity 0 the swings to the other side vanish.
        object.SetLocalScale(rest + amount * (swing < 0 ? swing * elasticity : swing));
    };
    // Linear, because the function shapes the motion itself and easing would bend the timing of
    // the swings.
    return Run(object, apply, {.seconds = seconds, .ease = Ease::Linear});
}

bool IsRunning(TweenId id) {
    return std::ranges::any_of(tweens, [&](const Tween& tween) { return tween.id == id && tween.IsLive(); });
}

bool IsRunning(const Entity& owner) {
    return std::ranges::any_of(tweens, [&](const Tween& tween) { return tween.owner == owner.Id() && tween.IsLive(); });
}

void Kill(TweenId id) {
    // Assigning false to the others changes nothing, since only tweens that have not ended are
    // visited.
    ForEachLive([&](Tween& tween) { tween.ended = tween.id == id; });
}

void Kill(const Entity& owner) {
    ForEachLive([&](Tween& tween) { tween.ended = tween.owner == owner.Id(); });
}

void Complete(TweenId id) {
    ForEachLive([&](Tween& tween) {
        if (tween.id == id) Finish(tween);
    });
}

void Complete(const Entity& owner) {
    // The id is copied up front because a completion callback may destroy the owner while later
    // tweens are still to be compared.
    ForEachLive([id = owner.Id()](Tween& tween) {
        if (tween.owner == id) Finish(tween);
    });
}

}  // namespace vandrel::Tweens
