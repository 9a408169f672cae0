/*
 * Moves enemies from node to node and decides what they do when towers block the way. Initialize
 * puts an agent into play. From then on node triggers call GetNextNode, while OnUpdate refreshes
 * the state from the path status, lets the subclass act on it in PathUpdate, and recovers when the
 * path is gone. Entering the last node emits destinationReached, which starts the charge that ends
 * in a strike on the base and in Remove. OnWake has to come before Initialize, since it fetches
 * the NavAgent.
 */
#include "game/levels/towerdefense/agents/agent.h"

#include "engine/device/log.h"
#include "game/levels/poolable.h"
#include "game/levels/towerdefense/flow/level_manager.h"
#include "game/levels/towerdefense/towers/tower.h"

namespace vandrel::TowerDefense {
namespace {

/// Metres from walkable ground that count as being over it.
constexpr float kOverGround = 0.25f;

}  // namespace

void Agent::OnWake() {
    Targetable::OnWake();
    pathAgent = Owner().Get<NavAgent>();
    originalMovementSpeed = pathAgent->speed;
    pathAgent->SetEnabled(false);
}

void Agent::Initialize() {
    configuration.SetHealth(configuration.maxHealth);
    // Until MoveToNode draws a point, the goal is where the agent stands, so one that is used
    // again does not head for its former goal.
    destination = Position();
    pathAgent->SetEnabled(true);
    pathAgent->stopped = false;
    pathAgent->Warp(destination);
    ResetPositionData();
    FollowPathStatus();
    if (LevelManager* level = LevelManager::Instance()) level->IncrementNumberOfEnemies();
}

void Agent::GetNextNode(Node& entered) {
    if (!currentNode) return Log::Warning("Cannot find current node");
    // Passing through the trigger of some other node changes nothing, and neither does entering
    // the last node a second time.
    if (currentNode != &entered || state == State::PathComplete) return;
    if (Node* next = entered.GetNextNode()) {
        SetNode(next);
        return MoveToNode();
    }
    pathAgent->stopped = true;
    state = State::PathComplete;
    destinationReached.Emit(entered);
}

void Agent::MoveToNode() {
    destination = currentNode->GetRandomPointInNodeArea();
    pathAgent->SetDestination(destination);
}

void Agent::Remove() {
    Targetable::Remove();
    if (LevelManager* level = LevelManager::Instance()) level->DecrementNumberOfEnemies();
    pathAgent->SetEnabled(false);
    Poolable::TryPool(Owner());
}

void Agent::OnUpdate() {
    // Attacking and PushingThrough are ended by the subclass that began them, so the path status
    // must not overwrite them here.
    if (state == State::OnCompletePath || state == State::OnPartialPath) FollowPathStatus();
    PathUpdate();
    if (!pathAgent->HasPath() && pathAgent->IsOnArea()) KeepGoing();
}

/// Makes up for a trigger that was never entered, and for a path that was lost.
void Agent::KeepGoing() {
    // Within stopping distance the node is treated as entered. Farther away, or at a node with no
    // successor, the same destination is asked for again.
    if (FlatDistance(Position(), destination) <= pathAgent->stoppingDistance && currentNode &&
        currentNode->HasNextNode()) {
        GetNextNode(*currentNode);
    } else {
        pathAgent->SetDestination(destination);
    }
}

void AttackingAgent::Initialize() {
    Agent::Initialize();
    attackAffector = Owner().Get<AttackAffector>();
    attackAffector->Initialize(configuration.AlignmentProvider());
    attackAffector->SetEnabled(false);
}

void AttackingAgent::Remove() {
    // Null until Initialize has run.
    if (attackAffector) attackAffector->SetEnabled(false);
    targetTower = nullptr;
    Agent::Remove();
}

void AttackingAgent::PathUpdate() {
    if (!attackAffector) return;
    if (state == State::OnPartialPath) OnPartialPathUpdate();
    // Moving the range back to the agent may have lost it the tower, and then there is nothing to stand still for.
    if (state == State::Attacking && (!targetTower || targetTower->IsDead() || !attackAffector->TrackingEnemy()))
        StopAttacking();
    // In a crowd, ranges that all overlap are costly, so it looks out for towers only while they are in its way.
    attackAffector->towerTargetter->attachedCollider->SetEnabled(state == State::OnPartialPath ||
                                                                 state == State::Attacking);
}

void AttackingAgent::OnPartialPathUpdate() {
    Targetter& targetter = *attackAffector->towerTargetter;
    // The range is placed where the blocked path ends, so that it looks for towers at the obstacle
    // and not around the agent.
    targetter.Owner().SetPosition(pathAgent->PathEnd());
    targetTower = dynamic_cast<Tower*>(targetter.GetTarget());
    // The tower must also be near enough to the agent itself: with a radius of 5, a tower 7 away
    // lets it walk on.
    if (!targetTower || Distance(targetTower->Position(), Position()) >= targetter.EffectRadius()) return;
    targetter.Owner().SetLocalPosition({});
    attackAffector->SetEnabled(true);
    pathAgent->stopped = true;
    state = State::Attacking;
}

void AttackingAgent::StopAttacking() {
    targetTower = nullptr;
    attackAffector->SetEnabled(false);
    pathAgent->stopped = false;
    // Draws a new point in the same node and asks for a path to it, before the status is read
    // below.
    MoveToNode();
    FollowPathStatus();
}

void FlyingAgent::PathUpdate() {
    if (state == State::PushingThrough) return PushThrough();
    if (state != State::OnPartialPath || !IsAtDestination()) return;
    // Switched off so that PushThrough can set the position itself while the agent crosses blocked
    // ground.
    pathAgent->SetEnabled(false);
    currentWaitTime = waitTime;
    state = State::PushingThrough;
}

void FlyingAgent::PushThrough() {
    // The goal is taken at the present height, so the flight stays level.
    const Vec3 goal = WithY(destination, Position().y);
    Owner().LookAt(goal);
    Owner().SetPosition(MoveTowards(Position(), goal, pathAgent->speed * Time::Delta()));
    // Ground is looked for once per waitTime and not in each frame: with 0.5 and frames of 0.1
    // seconds, in about every fifth.
    currentWaitTime -= Time::Delta();
    if (currentWaitTime > 0) return;
    currentWaitTime = waitTime;
    const auto ground = Navigation::Nearest(Feet(), NavSettings::Current().agentHeight);
    // The nearest ground may lie off to one side. Unless it is almost straight below, the flight
    // goes on until the next look.
    if (!ground || FlatDistance(*ground, Feet()) > kOverGround) return;
    pathAgent->SetEnabled(true);
    pathAgent->SetDestination(destination);
    FollowPathStatus();
}

void HomeBaseAttacker::OnWake() {
    agent = Owner().Get<Agent>();
    chargeTimer.emplace(homeBaseAttackChargeTime, [this] { AttackHomeBase(); });
    agent->destinationReached.Connect(this, [this](Node& node) {
        homeBase = node.Owner().Get<DamageableBehaviour>();
        // The agent may charge again after an earlier use, so the count starts from 0.
        chargeTimer->Reset();
        isCharging = true;
    });
    // Ends a charge cut short by removal. Otherwise the timer would run on and strike the base for
    // an agent that has left.
    agent->removed.Connect(this, [this](DamageableBehaviour&) { isCharging = false; });
}

void HomeBaseAttacker::OnUpdate() {
    if (isCharging) chargeTimer->Tick(Time::Delta());
}

void HomeBaseAttacker::AttackHomeBase() {
    const Damager* damager = Owner().Get<Damager>();
    if (damager && homeBase)
        homeBase->TakeDamage(damager->damage, Position(), agent->configuration.AlignmentProvider());
    agent->Remove();
}

}  // namespace vandrel::TowerDefense
