#pragma once

#include <cstdint>
#include <functional>

#include "engine/gui/canvas.h"
#include "engine/gui/image.h"
#include "toolkit/tween/ease.h"

namespace vandrel {

struct TweenSettings {
    static constexpr int kForever = -1;

    float seconds = 0.3f;  ///< Of one pass.
    Ease ease = Ease::OutQuad;
    /// Nothing is written until it has passed.
    float delay = 0;
    int loops = 1;
    /// Every second pass runs backwards.
    bool yoyo = false;
    /// Real time goes on while the game is paused.
    bool realTime = true;
    /// Not called for a tween that is killed or loses its owner.
    Action onComplete;
};

enum class TweenId : std::uint64_t { None };

/// Values that move by themselves, once a frame after the updates. A tween ends with its owner, so its callbacks may
/// capture the owner by reference. It goes on while the owner is merely hidden.
namespace Tweens {

/// `apply` gets the eased progress.
TweenId Run(const Entity& owner, std::function<void(float)> apply, TweenSettings settings);

/// For floats, vectors and colours.
template <class T, class Setter>
TweenId Between(const Entity& owner, T from, T to, Setter set, TweenSettings settings) {
    return Run(
        owner, [=](float t) { set(from * (1 - t) + to * t); }, std::move(settings));
}

// Each of these starts from the present value, and is owned by its first argument.
TweenId Scale(Object& object, Vec3 to, TweenSettings settings);
TweenId Move(UiRect& rect, Vec2 to, TweenSettings settings);
TweenId Fade(CanvasGroup& group, float to, TweenSettings settings);
TweenId Tint(Graphic& graphic, Color to, TweenSettings settings);
/// About the screen's axis, anticlockwise; may be more than a full turn.
TweenId Spin(Object& object, float fromDegrees, float toDegrees, TweenSettings settings);
/// Jolts the scale by `amount` and lets it ring out. `vibrato` is swings a second, and `elasticity` how far, 0..1, it
/// swings to the other side.
TweenId Punch(Object& object, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);

/// Also while it waits out its delay.
bool IsRunning(TweenId tween);
bool IsRunning(const Entity& owner);
/// Leaves the value where it is.
void Kill(TweenId tween);
void Kill(const Entity& owner);
/// Jumps to the end. An endless tween has none, and is killed.
void Complete(TweenId tween);
void Complete(const Entity& owner);

}  // namespace Tweens
}  // namespace vandrel
