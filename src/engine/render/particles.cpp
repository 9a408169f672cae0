/*
 * Simulates particles and draws each system as one mesh of camera-facing sprites. OnLateUpdate
 * measures the emitter's velocity and calls Advance, which moves the living particles and then
 * emits new ones. Spawn rolls a particle's random values and hands it to Emit, which holds the
 * limit. Particles are kept in world space or in the object's, as the settings say, and Space()
 * maps them to the world for bounds and drawing.
 */
#include "engine/render/particles.h"

#include "engine/math/random.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/sprites.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

constexpr float kGravity = 9.81f;
/// An emitter that moves faster than this (metres per second) was put somewhere else.
constexpr float kTeleportSpeed = 400;

// One generator with a fixed seed serves all systems, so an added or skipped draw changes the
// particles born after it.
SeededRandom& Dice() {
    static SeededRandom dice(1);
    return dice;
}

/// Each axis in -1..1.
Vec3 InCube() {
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = Dice().Between(-1, 1);
    return point;
}

Ray Launch(const EmitterShape& shape) {
    using Kind = EmitterShape::Kind;
    switch (shape.kind) {
        case Kind::Sphere:
        case Kind::Hemisphere: {
            Vec3 point = Dice().InSphere();
            if (shape.kind == Kind::Hemisphere) point.z = std::abs(point.z);
            return {point * shape.radius, Normalize(point)};
        }
        case Kind::Cone:
        case Kind::Circle: {
            const Vec2 anywhere = Dice().InCircle();
            // A thickness of 0.5 moves a point from 0.4 of the radius to 0.7. In a 25 degree cone
            // it then tilts by 17.5, so the centre flies straight and the rim at the full angle.
            const Vec3 point{Lerp(Normalize(anywhere), anywhere, shape.thickness), 0};
            const float tilt = shape.kind == Kind::Cone ? Radians(shape.angle) * Length(point) : kPi / 2;
            return {point * shape.radius, Normalize(point) * std::sin(tilt) + kForward * std::cos(tilt)};
        }
        case Kind::Box: return {InCube() * shape.size * 0.5f};
        case Kind::Point: break;
    }
    return {};
}

/// A smooth path of its own for each particle, which its lifetime and size pick out.
Vec3 Wander(const Particle& particle) {
    // Built from values that the simulation leaves alone; a seed that changed with age would make
    // the path jump.
    const float seed = 97 * particle.lifetime + 131 * particle.size;
    return glm::sin(Vec3(2.1f, 1.7f, 2.6f) * particle.age + Vec3(1, 2.3f, 3.7f) * seed + 0.3f * particle.position.y);
}

// Submit and AddLooks both come through here, so the looks announced match those drawn.
Look LookOf(const Material& material, const ParticleSettings& settings) {
    Look look{AsSprite(material), settings.atInfinity ? Stage::Backdrop : Stage::Opaque};
    if (!material.texture) look.material.texture = SoftDot();
    return look;
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetAllBelow<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetAllBelow<ParticleSystem>()) {
        // Clearing `paused` as well lets a paused system's particles move again and finish.
        system->state->playing = system->state->paused = false;
    }
}

void ParticleSystem::Pause() {
    for (ParticleSystem* system : Owner().GetAllBelow<ParticleSystem>()) system->state->paused = true;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Owner().GetAllBelow<ParticleSystem>()) system->state->particles.clear();
}

void ParticleSystem::Begin() {
    state->paused = false;
    // Pause leaves `playing` set, so a paused system resumes its round here. Only a stopped one
    // starts afresh, with its old particles still there.
    if (std::exchange(state->playing, true)) return;
    state->used = state->burstDue = true;
    state->prewarmDue = settings.prewarm;
    state->roundTime = state->owed = 0;
}

void ParticleSystem::Emit(int count) {
    // The minimum bounds the loop, and the other Emit drops what does not fit: with a limit of 200
    // and 150 living, a count of 1000 adds 50.
    for (int i = 0; i < std::min(count, settings.maxParticles); ++i) Spawn(0);
}

void ParticleSystem::Emit(const Particle& particle) {
    state->used = true;
    if (std::ssize(state->particles) < settings.maxParticles) state->particles.push_back(particle);
}

void ParticleSystem::SetParticles(std::vector<Particle> replacement) { state->particles = std::move(replacement); }

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    // A paused system keeps its picture, to be shown again.
    if (!state->paused) *state = {};
}

void ParticleSystem::OnLateUpdate() {
    if (!IsAlive()) {
        state->lastPosition = kNowhere;
        state->velocity = {};
        // `used` spares a system that has not played or emitted yet.
        if (settings.destroyWhenDone && state->used) Owner().Destroy();
        return;
    }
    const float seconds = settings.realTime ? Time::RealDelta() : Time::Delta();
    // A zero step must not reach the division by `seconds` below.
    if (state->paused || seconds <= 0) return;

    if (std::exchange(state->prewarmDue, false)) {
        constexpr int kPrewarmSteps = 30;
        // The steps together span the longest lifetime: with a maximum of 3 seconds, each is 0.1.
        for (int i = 0; i < kPrewarmSteps; ++i) Advance(settings.lifetime.max / kPrewarmSteps);
    }
    const Vec3 velocity = (Position() - std::exchange(state->lastPosition, Position())) / seconds;
    // A teleport counts as standing still, or new particles would be strung out along the jump.
    state->velocity = Length(velocity) < kTeleportSpeed ? velocity : Vec3{};
    Advance(seconds);
}

void ParticleSystem::Advance(float seconds) {
    // Moving comes first, because Spawn already carries a new particle through its age; moving it
    // afterwards would count that time twice.
    MoveParticles(seconds);
    if (state->playing) EmitOverTime(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    // Gravity and drift are meant in world space, so they are turned into the particles' own.
    const Quat fromWorld = Inverse(Space().rotation);
    const Vec3 fall = fromWorld * kDown * (kGravity * settings.gravity * seconds);
    const Vec3 drift = fromWorld * settings.drift;
    const float keptSpeed = 1 - Damping(settings.drag, seconds);
    for (Particle& particle : state->particles) {
        particle.age += seconds;
        particle.rotation += particle.spin * seconds;
        particle.velocity = (particle.velocity + fall) * keptSpeed;
        // Drift goes into the position alone, so drag does not wear it down.
        particle.position += (particle.velocity + drift) * seconds;
        if (settings.turbulence > 0) particle.position += Wander(particle) * (settings.turbulence * seconds);
    }
    std::erase_if(state->particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitOverTime(float seconds) {
    // The burst is used up even while `emitting` is off, so it does not come late.
    if (std::exchange(state->burstDue, false) && emitting) Emit(settings.burst);
    if (emitting && settings.rate > 0) {
        // Without looping, only the rest of the round counts: at 0.95 of a 1 second round, a step
        // of 0.1 emits for 0.05.
        const float span = settings.loop ? seconds : Clamp(settings.duration - state->roundTime, 0, seconds);
        // The cap bounds the loop after a long step. With a rate of 10 and 2.5 owed, the loop
        // spawns at ages 0.15 and 0.05 and leaves 0.5.
        state->owed = std::min<float>(state->owed + settings.rate * span, settings.maxParticles + 1);
        while (state->owed >= 1) Spawn(--state->owed / settings.rate);
    }
    state->roundTime += seconds;
    if (state->roundTime < settings.duration) return;
    // Keeps the overshoot so that rounds do not slip: 1.03 of 1 second leaves 0.03.
    state->roundTime -= settings.duration;
    state->playing = state->burstDue = settings.loop;
}

void ParticleSystem::Spawn(float age) {
    const Ray launch = Launch(settings.shape);
    Particle particle{.position = launch.origin, .color = settings.color, .age = age};
    particle.velocity = launch.direction * Dice().In(settings.speed);
    particle.size = Dice().In(settings.size);
    particle.rotation = Dice().In(settings.rotation);
    particle.spin = Dice().In(settings.spin);
    particle.lifetime = Dice().In(settings.lifetime);
    if (settings.otherColor) particle.color = Lerp(settings.color, *settings.otherColor, Dice().Value());
    if (settings.worldSpace) {
        const Transform& emitter = Owner().World();
        const float scale = LargestScale(emitter);
        // Goes back to where the emitter was `age` seconds ago; the particle's own flight since
        // then is added at the end. At 10 metres per second and age 0.1, that is 1 metre back.
        particle.position = emitter.Apply(particle.position) - state->velocity * age;
        particle.velocity = emitter.rotation * particle.velocity * scale + state->velocity * settings.inheritVelocity;
        particle.size *= scale;
    }
    particle.velocity += InCube() * settings.velocitySpread;
    particle.position += particle.velocity * age;
    Emit(particle);
}

Transform ParticleSystem::Space() const { return settings.worldSpace ? Transform{} : Owner().World(); }

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : state->particles) {
        const float size = particle.size * settings.sizeOverLife.At(particle.age / particle.lifetime);
        // A turned square's corner lies 0.71 of its size from the centre, which this margin
        // covers. The curve may be negative, hence `abs`.
        bounds.Add(Bounds::Around(particle.position, Vec3(1.5f * std::abs(size))));
    }
    return bounds.Transformed(Space());
}

void ParticleSystem::Submit(DrawList& list) {
    if (state->particles.empty()) return;
    const Sighting sighting = settings.atInfinity ? Sighting{.distance = kInfinity, .seen = true}
                                                  : list.Sight(WorldBounds(), Owner().Layer(), false);
    // A system at infinity has an infinite distance, which does not exceed the default
    // `drawDistance`.
    if (!sighting || sighting.distance > settings.drawDistance * Quality::Settings().lodBias) return;

    const View& view = list.GetView();
    const Transform space = Space();
    const float scale = LargestScale(space);
    const glm::mat3 axes = glm::mat3_cast(view.rotation);
    Mesh& mesh = list.NewTransientMesh();
    for (const Particle& particle : state->particles) {
        const Vec3 center = space.Apply(particle.position);
        const Vec3 fromEye = center - view.eye;
        const float depth = Dot(fromEye, axes[2]);
        if (depth <= 0) continue;
        const float life = particle.age / particle.lifetime;
        // `halfExtent.y * depth` is half the picture's height at that depth. With 0.5 and a depth
        // of 4 it is 2 metres, so a `maxScreenSize` of 0.25 holds the sprite to 1 metre of 4.
        const float half = std::min(particle.size * settings.sizeOverLife.At(life) * scale / 2,
                                    settings.maxScreenSize * view.halfExtent.y * depth);
        Color color = particle.color * settings.colorOverLife.At(life);
        if (settings.fadeNear > 0) color.a *= Clamp01(depth / settings.fadeNear);

        Vec2 heading{std::sin(Radians(particle.rotation)), std::cos(Radians(particle.rotation))};
        float streak = 0;
        if (settings.stretch > 0) {
            const Vec3 travel = (space.rotation * particle.velocity * scale + settings.drift) * settings.stretch;
            const Vec3 across = ProjectOnPlane(travel, Normalize(fromEye));
            const Vec2 onScreen{Dot(across, axes[0]), Dot(across, axes[1])};
            // Half the length, as it is added at both ends. Travel straight at the eye gives 0,
            // and the heading from `rotation` stands.
            streak = Length(onScreen) / 2;
            if (streak > 0) heading = onScreen / (2 * streak);
        }
        // One wholly beside or above the picture would cost the driver its corners and nothing more.
        const float reach = 2 * half + streak;
        // `reach` is no less than the distance to a corner, and the sprite's corners all share its
        // centre's depth, so this cannot drop a visible one.
        if (std::abs(Dot(fromEye, axes[0])) - reach > view.halfExtent.x * depth ||
            std::abs(Dot(fromEye, axes[1])) - reach > view.halfExtent.y * depth) {
            continue;
        }
        // The first axis is the heading turned by a quarter; only the second grows with the
        // streak.
        AddSprite(mesh, center, (axes[0] * heading.y - axes[1] * heading.x) * half,
                  (axes[0] * heading.x + axes[1] * heading.y) * (half + streak), color);
    }

    const Look look = LookOf(material, settings);
    list.AddSingle(sighting, {nullptr, &mesh, look.material, look.stage}, {.color = DrawColor()});
}

void ParticleSystem::AddLooks(LookList& looks) const {
    const Look look = LookOf(material, settings);
    looks.Add(look.material, look.stage);
}

}  // namespace vandrel
