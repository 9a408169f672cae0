#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace vandrel {

class NavRoute;

/// Makes the ground inside a box around its object walkable while it is active and enabled. Areas are views onto tiles
/// that are baked once and shared, so they may overlap, and opening one never stalls a frame: the tiles are baked over
/// the next frames, those near agents first. The box takes in the ground at any height. Only still, solid colliders
/// count, as they stand when a tile is baked.
class NavArea : public Component {
public:
    Vec3 size{100, 100, 100};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnUpdate() override;
};

/// How a scene's tiles are baked. Every scene starts from these defaults; change them before the first area opens.
/// The open areas may cover two million cells in all.
struct NavSettings {
    static NavSettings& Current();

    float cellSize = 1;  ///< Metres, like the three below.
    float agentRadius = 2;
    float agentHeight = 4;
    float maxClimb = 1.5f;
    float maxSlope = 45;  ///< Degrees.
    LayerMask layers = MaskOf(Layers::kDefault);
};

struct NavPath {
    enum class Status { Complete, Partial, Invalid };

    Status status = Status::Invalid;
    std::vector<Vec3> corners;
};

/// Walks to a destination on the open areas, keeping clear of other agents. Its fields are read live.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8;
    float turnSpeed = 120;  ///< Degrees per second.
    float radius = 0.5f;
    float stoppingDistance = 0;
    /// Metres that the object floats above the ground.
    float baseOffset = 0;
    bool stopped = false;
    /// Off leaves the moving to other code, which steers by DesiredVelocity; the agent then follows its object.
    bool movesObject = true;

    /// False when the agent stands on no open area.
    bool SetDestination(Vec3 point);
    Vec3 Destination() const;
    void ClearPath();
    bool Warp(Vec3 point);

    bool IsOnArea() const;
    /// Until it arrives. An agent at the end of a partial path still has it.
    bool HasPath() const;
    /// Follows the obstacles as they come and go. No path counts as partial while its area is still being baked.
    NavPath::Status PathStatus() const;
    float RemainingDistance() const;
    /// Where the path ends, which falls short of the destination when it is partial.
    Vec3 PathEnd() const;
    Vec3 Velocity() const { return velocity; }
    Vec3 DesiredVelocity() const { return desiredVelocity; }

private:
    void OnDisable() override;
    void OnUpdate() override;

    NavRoute& Route() const;
    Vec3 Feet() const { return Position() - kUp * baseOffset; }
    Vec3 VelocityAlongPath(float seconds);
    void Walk(Vec3 shove, float seconds);

    mutable Transient<std::shared_ptr<NavRoute>> route;
    Vec3 velocity{};
    Vec3 desiredVelocity{};
    Vec3 lastFeet = kNowhere;
};

/// Carves a box out of the walkable ground while it is active and enabled.
class NavObstacle : public Component {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
};

/// These answer at once, and so first bake the tiles that they need: about a millisecond for each.
namespace Navigation {

/// The nearest walkable point of an open area.
std::optional<Vec3> Nearest(Vec3 point, float maxDistance);
NavPath FindPath(Vec3 from, Vec3 to);

}  // namespace Navigation
}  // namespace vandrel
