#pragma once

#include <map>

#include "engine/gui/canvas.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"

namespace vandrel::TowerDefense {

/// Plays one of its scene's clips at a time, on real time.
class AnimationPlayer : public Component {
public:
    struct Clip {
        float seconds = 0.2f;
        /// Sets things up as they are at a progress of 0..1.
        std::function<void(float progress)> pose;
        Action onEnd;
    };

    std::map<std::string, Clip, std::less<>> clips;

    /// An unknown name is ignored.
    void Play(const std::string& clipName, float fromProgress = 0);

private:
    void OnUpdate() override;

    std::optional<std::string> playing;
    float progress = 0;
};

/// A panel, with a canvas of its own, that floats beside a point and stays on the screen. It starts hidden.
class MovingCanvas : public Component {
public:
    Ref<UiRect> content;
    Vec2 offset{};  ///< Canvas units.

    bool CanvasEnabled() const { return Owner().Get<Canvas>()->IsEnabled(); }
    void SetCanvasEnabled(bool enabled) { Owner().Get<Canvas>()->SetEnabled(enabled); }
    void TryMove(Vec2 pixel);

private:
    void OnWake() override { SetCanvasEnabled(false); }
};

/// Plays an effect at intervals of real time, and so through a pause too.
class IntervalParticleSystemPlayer : public Component {
public:
    Ref<ParticleSystem> particleSystemToPlay;
    float interval = 1;

private:
    void OnStart() override { nextPlayTime = Time::RealNow() + interval; }
    void OnUpdate() override;

    float nextPlayTime = 0;
};

class Rotator : public Component {
public:
    Vec3 rotationSpeed{};  ///< Pitch, yaw and roll, in degrees per frame.

private:
    void OnUpdate() override;
};

}  // namespace vandrel::TowerDefense
