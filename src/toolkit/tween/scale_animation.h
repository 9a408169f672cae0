#pragma once

#include "toolkit/tween/tween.h"

namespace vandrel {

/// A tween of its object's scale that a scene sets up and code only starts: a highlight's pulse, a reward's pop.
class ScaleAnimation : public Component {
public:
    Vec3 from{1, 1, 1};
    Vec3 to{1.2f, 1.2f, 1.2f};
    TweenSettings settings;
    bool playOnEnable = false;

    /// From the beginning.
    void Play() {
        Stop();
        Owner().SetLocalScale(from);
        const auto set = [this](Vec3 scale) { Owner().SetLocalScale(scale); };
        Tweens::Between(*this, from, to, set, settings);
    }
    void Stop() { Tweens::Kill(*this); }
    bool IsPlaying() const { return Tweens::IsRunning(*this); }

    void OnEnable() override {
        if (playOnEnable) Play();
    }
};

}  // namespace vandrel
