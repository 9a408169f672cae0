#pragma once

#include "engine/navigation/navigation.h"
#include "game/levels/timer.h"
#include "game/levels/towerdefense/agents/node.h"
#include "game/levels/towerdefense/health/damageable.h"

namespace vandrel::TowerDefense {

class AttackAffector;
class Tower;

/// An enemy. The NavAgent on its object takes it from node to node.
class Agent : public Targetable {
public:
    enum class State { OnCompletePath, OnPartialPath, Attacking, PushingThrough, PathComplete };

    /// Where, and how large, effects cling to it.
    Vec3 appliedEffectOffset{};
    float appliedEffectScale = 1;
    Signal<Node&> destinationReached;

    /// Brings it into play where it stands, at full health.
    virtual void Initialize();
    void SetNode(Node* node) { currentNode = node; }
    /// Sends it on from a node that it has entered, if that is the one it was heading for.
    void GetNextNode(Node& entered);
    void Remove() override;

    State CurrentState() const { return state; }
    Vec3 Velocity() const override { return pathAgent->Velocity(); }
    NavAgent& PathAgent() const { return *pathAgent; }
    float OriginalMovementSpeed() const { return originalMovementSpeed; }

    void OnWake() override;
    void OnUpdate() override;

protected:
    bool IsPathBlocked() const { return pathAgent->PathStatus() == NavPath::Status::Partial; }
    bool IsAtDestination() const { return pathAgent->RemainingDistance() <= pathAgent->stoppingDistance; }
    Vec3 Feet() const { return Position() - kUp * pathAgent->baseOffset; }
    void FollowPathStatus() { state = IsPathBlocked() ? State::OnPartialPath : State::OnCompletePath; }
    void MoveToNode();

    /// Deals with towers in the way.
    virtual void PathUpdate() = 0;

    Ref<NavAgent> pathAgent;
    Vec3 destination{};
    State state = State::OnCompletePath;

private:
    void KeepGoing();

    Ref<Node> currentNode;
    float originalMovementSpeed = 0;
};

/// Fights its way through towers that block it, with the AttackAffector on its object.
class AttackingAgent : public Agent {
public:
    void Initialize() override;
    void Remove() override;

private:
    void PathUpdate() override;
    void OnPartialPathUpdate();
    void StopAttacking();

    Ref<AttackAffector> attackAffector;
    Ref<Tower> targetTower;
};

/// Flies over towers that block it.
class FlyingAgent : public Agent {
public:
    /// Seconds between looks for open ground.
    float waitTime = 0.5f;

private:
    void PathUpdate() override;
    void PushThrough();

    float currentWaitTime = 0;
};

/// At the way's end, makes the agent on its object wind up, strike the base with the object's Damager, and leave.
class HomeBaseAttacker : public Component {
public:
    float homeBaseAttackChargeTime = 0.5f;

    Agent& GetAgent() const { return *agent; }

private:
    void OnWake() override;
    void OnUpdate() override;
    void AttackHomeBase();

    Ref<Agent> agent;
    Ref<DamageableBehaviour> homeBase;
    std::optional<Timer> chargeTimer;
    bool isCharging = false;
};

struct AgentConfiguration {
    std::string agentName;
    std::string agentDescription;
    Ref<Agent> agentTemplate;
};

}  // namespace vandrel::TowerDefense
