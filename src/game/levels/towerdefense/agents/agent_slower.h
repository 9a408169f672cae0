#pragma once

#include "game/levels/towerdefense/agents/agent.h"

namespace vandrel::TowerDefense {

/// Something that acts on the agent on its object for a while.
class AgentEffect : public Component {
protected:
    Agent& GetAgent() const { return *Owner().Get<Agent>(); }
};

/// Holds an agent at the slowest speed that it has been given, until the last slow is taken away. Then it goes too.
class AgentSlower : public AgentEffect {
public:
    /// Adds one slow. `effectTemplate` may be null.
    void Initialize(float slowFactor, const Object* effectTemplate, Vec3 offset, float scale);
    void RemoveSlow(float slowFactor);

private:
    void OnWake() override { GetAgent().removed.Connect(this, &AgentSlower::ResetAgent); }
    void ResetAgent();

    std::vector<float> currentEffects;
    Ref<Object> slowEffect;
};

}  // namespace vandrel::TowerDefense
