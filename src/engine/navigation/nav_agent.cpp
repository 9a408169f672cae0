/*
 * Moves agents along their routes and steers them round each other. Each update lets the route
 * follow the agent's feet, takes a velocity along it, bends that for the neighbours in a snapshot
 * shared by all agents, and then either walks the object or leaves the result in desiredVelocity
 * for other code. Positions on the mesh are corrected to the height of the colliders before the
 * object is placed. The route is created on first use, and positions here are those of the feet,
 * baseOffset below the object.
 */
#include "engine/navigation/backend/nav_route.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

/// Metres from the end of a path that count as being there.
constexpr float kArrived = 0.05f;
/// Agents swerve for meetings up to this many seconds ahead.
constexpr float kForesight = 1.2f;
/// The distance at which they aim to pass, as a multiple of the one at which they touch.
constexpr float kClearance = 1.3f;
/// The rate, per second, at which agents that overlap are pushed apart.
constexpr float kShoveRate = 12;

struct Neighbour {
    const NavAgent* agent;  ///< Only compared, never followed.
    Vec3 position;
    Vec3 velocity;
    float radius;
};

/// Every running agent as the frame found it, so that none gains by its place in the update order.
const std::vector<Neighbour>& Crowd() {
    static std::vector<Neighbour> crowd;
    static std::int64_t frame = -1;
    // The first call in a frame refills the list; later calls get their own frame number back from
    // the exchange. An agent destroyed meanwhile stays listed until the next frame, which is why
    // its pointer must not be followed.
    if (std::exchange(frame, Time::Frame()) == Time::Frame()) return crowd;
    crowd.clear();
    for (const NavAgent* agent : FindAll<NavAgent>()) {
        if (agent->IsEnabled()) crowd.push_back({agent, agent->Position(), agent->Velocity(), agent->radius});
    }
    return crowd;
}

struct Avoidance {
    /// A share of the agent's speed.
    Vec3 swerve{};
    /// The move that would end its overlaps.
    Vec3 shove{};
};

// Finds when each neighbour will be closest if both hold their course, and steers away from where
// it will then be. Overlaps that exist already go into the shove instead.
Avoidance Avoid(const NavAgent& agent, Vec3 wanted) {
    const Vec3 position = agent.Position();
    // Twice the agent's own speed allows for others coming at the same pace: at 3.5 m/s it looks
    // 8.4 m ahead.
    const float range = 2 * Length(wanted) * kForesight;
    const float height = NavWorld::Get().settings.agentHeight;
    Avoidance avoidance;
    bool pastSelf = false;
    for (const Neighbour& other : Crowd()) {
        // Must precede the skip below. When two agents share one spot, the earlier in the list is
        // pushed left and the later right, so they part instead of moving together.
        pastSelf |= other.agent == &agent;
        const float touching = agent.radius + other.radius;
        const Vec3 offset = Flat(other.position - position);
        if (LengthSquared(offset) > Square(touching + range) || other.agent == &agent) continue;
        if (std::abs(other.position.y - position.y) > height) continue;

        if (LengthSquared(offset) < Square(touching)) {
            const Vec3 towards = Normalize(offset) != Vec3{} ? Normalize(offset) : pastSelf ? kRight : -kRight;
            // Each of the pair takes half: agents that touch at 1 m and stand 0.6 m apart move 0.2
            // m each.
            avoidance.shove -= towards * (touching - Length(offset)) / 2.0f;
        }
        const Vec3 closing = wanted - other.velocity;
        const float seconds = Dot(offset, closing) / LengthSquared(closing);
        // Written as a negation so that it also rejects the NaN of 0 / 0, which comes up when both
        // move alike.
        if (!(seconds > 0 && seconds < kForesight)) continue;
        const Vec3 miss = offset - closing * seconds;
        // Falls from 1 for a direct hit to 0 at the clearance: touching at 1 m, a miss of 0.65 m
        // gives 1 - 0.65 / 1.3 = 0.5.
        const float danger = 1 - Length(miss) / (touching * kClearance);
        if (danger <= 0) continue;
        // Head on, both turn to their right.
        const Vec3 aside = Length(miss) > kArrived ? -miss : Cross(kUp, closing);
        avoidance.swerve += Normalize(aside) * danger;
    }
    avoidance.swerve = ClampLength(avoidance.swerve, 1);
    avoidance.shove = ClampLength(avoidance.shove, agent.radius);
    return avoidance;
}

/// The mesh's heights are rough; the colliders know better.
Vec3 OnScenery(Vec3 point) {
    const NavSettings& settings = NavWorld::Get().settings;
    // Starts below head height, so a ceiling the agent fits under is not taken for the floor. With
    // an agent of 4 m it searches from 3 m above the point to 5 m below.
    const Ray down{point + kUp * settings.agentHeight * 0.75f, kDown};
    const float reach = 2 * settings.agentHeight;
    std::optional<SurfacePoint> ground;
    for (const ColliderProxy* proxy :
         CollisionWorld::Get().Along(down, 0, reach, {.layers = settings.layers, .bodies = false})) {
        // Each hit shortens the next cast, so the last one kept is the highest ground.
        const auto hit = proxy->shape.Cast(down, 0, ground ? ground->distance : reach);
        if (hit && IsScenery(*proxy)) ground = hit;
    }
    return ground ? WithY(point, ground->point.y) : point;
}

}  // namespace

NavRoute& NavAgent::Route() const {
    if (!*route) *route = std::make_shared<NavRoute>();
    return **route;
}

// Ground whose tile is still waiting counts too, so a destination can be set as soon as an area
// opens.
bool NavAgent::IsOnArea() const {
    return IsActiveAndEnabled() && (NavWorld::Get().IsWaiting(Feet()) || NavRoute::Footing(Feet()));
}

// On false, the current path stays as it was.
bool NavAgent::SetDestination(Vec3 point) {
    if (IsNowhere(point) || !IsOnArea()) return false;
    Route().Plan(Feet(), point);
    return true;
}

void NavAgent::ClearPath() {
    if (*route) Route().Clear();
    desiredVelocity = {};
}

// A point on a waiting tile is taken as it is, since there is no mesh yet to snap it to. Setting
// lastFeet to the new place keeps the jump from being measured as velocity.
bool NavAgent::Warp(Vec3 point) {
    const Vec3 place = NavWorld::Get().IsWaiting(point) ? point : NavRoute::Footing(point).point;
    if (IsNowhere(place)) return false;
    ClearPath();
    velocity = {};
    lastFeet = OnScenery(place);
    Owner().SetPosition(lastFeet + kUp * baseOffset);
    return true;
}

// Tests the pointer first, so that asking does not create a route.
bool NavAgent::HasPath() const { return *route && Route().IsUnderWay() && PathStatus() != NavPath::Status::Invalid; }
NavPath::Status NavAgent::PathStatus() const { return Route().Status(); }
Vec3 NavAgent::Destination() const { return IsNowhere(Route().Destination()) ? Feet() : Route().Destination(); }
Vec3 NavAgent::PathEnd() const { return HasPath() ? Route().End() : Feet(); }

float NavAgent::RemainingDistance() const {
    if (!HasPath()) return 0;
    float remaining = 0;
    Vec3 from = Feet();
    for (const Vec3& corner : Route().Corners()) remaining += FlatDistance(std::exchange(from, corner), corner);
    remaining += FlatDistance(from, PathEnd());
    // Within kArrived of the stopping distance, the result is capped to it, so a caller that
    // compares the two sees the arrival: with a stopping distance of 2 m, 2.04 is returned as 2
    // but 2.06 stays.
    return remaining > stoppingDistance + kArrived ? remaining : std::min(remaining, stoppingDistance);
}

void NavAgent::OnDisable() {
    ClearPath();
    velocity = {};
    // Makes the first update after enabling again measure no velocity, wherever the object has
    // gone since.
    lastFeet = kNowhere;
}

void NavAgent::OnUpdate() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    if (!movesObject) {
        // Other code moves the object, so the velocity is read off how far the feet went since the
        // last update.
        const Vec3 before = std::exchange(lastFeet, Feet());
        velocity = IsNowhere(before) ? Vec3{} : Flat(lastFeet - before) / seconds;
        if (!*route || !Route().IsUnderWay()) return;
    }
    if (!Route().Follow(Feet())) {
        desiredVelocity = {};
        if (movesObject) velocity = {};
        return;
    }
    const Vec3 wanted = stopped || !HasPath() ? Vec3{} : VelocityAlongPath(seconds);
    const Avoidance avoidance = stopped ? Avoidance{} : Avoid(*this, wanted);
    // The swerve turns or slows the agent but cannot make it faster than wanted. An agent that
    // wants to stand still is only shoved.
    desiredVelocity = ClampLength(wanted + avoidance.swerve * Length(wanted), Length(wanted));
    if (movesObject) Walk(avoidance.shove * Damping(kShoveRate, seconds), seconds);
}

// The pace is the least of full speed, a braking speed and the one that would cover the rest in
// this frame, which prevents overshooting. With an acceleration of 8 and 0.5 m to go, braking
// allows sqrt(4) = 2 m/s.
Vec3 NavAgent::VelocityAlongPath(float seconds) {
    const auto heading = Route().Look();
    if (!heading) return desiredVelocity;
    const float toGo = heading->remaining - stoppingDistance;
    if (toGo <= kArrived) {
        // A partial or provisional path is kept at its end, so the agent can go on if the way
        // opens.
        if (PathStatus() == NavPath::Status::Complete && !Route().IsProvisional()) Route().Finish();
        if (movesObject) velocity = {};
        return {};
    }
    // Brakes with half its strength, which leaves the rest for steering.
    const float pace = std::min({speed, std::sqrt(acceleration * toGo), toGo / seconds});
    return Normalize(Flat(heading->corner - Feet())) * pace;
}

void NavAgent::Walk(Vec3 shove, float seconds) {
    velocity = MoveTowards(velocity, desiredVelocity, acceleration * seconds);
    // Spares an idle agent the mesh and collider queries, unless something else has moved its
    // object.
    if (velocity == Vec3{} && shove == Vec3{} && Feet() == lastFeet) return;
    Owner().SetPosition(OnScenery(Route().Slide(Feet() + velocity * seconds + shove)) + kUp * baseOffset);
    lastFeet = Feet();
    // Without a velocity there is no direction to face, so a mere shove does not turn the agent.
    if (velocity == Vec3{}) return;
    Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(velocity), turnSpeed * seconds));
}

}  // namespace vandrel
