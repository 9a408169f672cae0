#pragma once

#include <vector>

#include "toolkit/creature/creature.h"

namespace vandrel {

class NavAgent;

/// A stop on a route. One whose only next stop is itself is a place to stay at, and may be moved.
class Waypoint : public Component {
public:
    enum class Kind { Ground, Air };

    /// Makes each lead to the following one, and the last to the first.
    static void LinkInLoop(const std::vector<Waypoint*>& route);

    Waypoint() = default;
    explicit Waypoint(Kind where) : kind(where) {}

    Kind kind = Kind::Ground;
    /// With several, one is drawn at random.
    std::vector<Ref<Waypoint>> next;
};

/// Steers the creature on its object to a target, and on along linked waypoints. It needs no brain. It takes off for an
/// air waypoint, and walks round obstacles where a NavAgent beside it stands on an open area.
class AiControl : public Component {
public:
    static constexpr int kOrder = -50;

    /// Metres left between its body and that of a creature it walks up to, before scaling.
    float stoppingGap = 2.5f;

    Object* Target() const { return target; }
    /// Null stops it.
    void SetTarget(Object* newTarget);
    /// The target, when that is a creature.
    Creature* Quarry() const { return target ? target->Get<Creature>() : nullptr; }

private:
    void OnWake() override;
    void OnUpdate() override;

    void Fly(const Waypoint* waypoint);
    void Walk(const Waypoint* waypoint);
    Vec3 WayTo(Vec3 goal);
    void GiveWay();
    void Continue(const Waypoint& reached);

    Ref<Creature> creature;
    Ref<NavAgent> agent;
    Ref<Object> target;
    float untilReplan = 0;
    float restSeconds = 0;
    bool arrived = false;
};

}  // namespace vandrel
