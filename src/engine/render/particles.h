#pragma once

#include <span>

#include "engine/math/curve.h"
#include "engine/render/renderers.h"

namespace vandrel {

/// Where particles are born, and which way they set off, in the object's space.
struct EmitterShape {
    enum class Kind {
        Point,       ///< Along +z.
        Sphere,      ///< From within `radius`, outwards.
        Hemisphere,  ///< The +z half of that.
        Cone,        ///< From a disc of `radius` in the xy plane, within `angle` of +z.
        Circle,      ///< From that disc, outwards in its plane.
        Box,         ///< From within `size`, along +z.
    };

    Kind kind = Kind::Point;
    float radius = 1;
    float angle = 25;
    Vec3 size{1, 1, 1};
    /// The share of a disc's radius, from its rim inwards, that particles are born in.
    float thickness = 1;
};

struct ParticleSettings {
    float duration = 1;  ///< Seconds of one round of emission.
    bool loop = true;
    bool playOnEnable = true;
    bool prewarm = false;
    bool destroyWhenDone = false;  ///< Destroys the object once it has stopped and its last particle is gone.
    bool worldSpace = true;
    bool realTime = false;
    int maxParticles = 200;

    float rate = 10;  ///< Per second.
    int burst = 0;    ///< At the start of each round.
    EmitterShape shape;

    Range lifetime = 1;
    Range speed = 1;
    Range size = 1;      ///< Metres across.
    Range rotation = 0;  ///< Degrees.
    Range spin = 0;      ///< Degrees per second.
    Color color = kWhite;
    std::optional<Color> otherColor;  ///< When set, each particle starts somewhere between the two.

    float gravity = 0;          ///< Multiples of the world's.
    float drag = 0;             ///< Share of speed lost per second.
    Vec3 drift{};               ///< Metres per second in world space, on top of each particle's own velocity.
    Vec3 velocitySpread{};      ///< A new particle's velocity varies by up to this much either way, axis by axis.
    float turbulence = 0;       ///< Metres per second of wandering.
    float inheritVelocity = 0;  ///< Share of the emitter's own velocity that a new particle keeps.
    Gradient colorOverLife{kWhite};
    Curve sizeOverLife{1.0f};

    float stretch = 0;        ///< Draws each particle as a streak as long as its travel in this many seconds.
    float maxScreenSize = 1;  ///< Share of the screen's height.
    /// Metres from the eye within which a particle fades away, so that a cloud flown through leaves the view clear.
    float fadeNear = 0;
    /// Metres beyond which it is not drawn, multiplied by Quality's `lodBias`. It runs on all the same.
    float drawDistance = kInfinity;
    bool atInfinity = false;  ///< Drawn as part of the sky: behind everything, and never clipped or fogged.
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 1;
};

/// Camera-facing particles, soft dots unless the material has a texture.
/// They draw on a generator of their own, so they never change the course of the game.
class ParticleSystem : public Renderer {
public:
    ParticleSystem() = default;
    ParticleSystem(ParticleSettings emitter, Material look) : settings(std::move(emitter)) {
        material = std::move(look);
    }

    /// Read live.
    ParticleSettings settings;
    /// Off holds back new particles while the system plays on.
    bool emitting = true;

    /// Play, Stop, Pause and Clear also act on the systems below this one.
    void Play();
    /// Lets the living particles finish.
    void Stop();
    void Pause();
    void Clear();
    bool IsPlaying() const { return state->playing && !state->paused; }
    /// Playing, or with particles left.
    bool IsAlive() const { return state->playing || !state->particles.empty(); }

    void Emit(int count);
    void Emit(const Particle& particle);
    std::span<const Particle> Particles() const { return state->particles; }
    void SetParticles(std::vector<Particle> replacement);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void AddLooks(LookList& looks) const override;

    /// After whatever moves the emitter.
    static constexpr int kOrder = 1000;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct State {
        std::vector<Particle> particles;
        bool playing = false;
        bool paused = false;
        bool used = false;  ///< It has played or emitted, and so can be done.
        bool burstDue = false;
        bool prewarmDue = false;
        float roundTime = 0;
        float owed = 0;  ///< The fraction of a particle that the rate has built up.
        Vec3 lastPosition = kNowhere;
        Vec3 velocity{};
    };

    void Begin();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void EmitOverTime(float seconds);
    /// `age` back-dates it, so that a stream is even at any frame rate.
    void Spawn(float age);
    Transform Space() const;

    Transient<State> state;
};

}  // namespace vandrel
