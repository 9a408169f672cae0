/*
 * Keeps a list of slow factors for an agent, sets its speed from the smallest one whenever a slow
 * is added, and restores the original speed when the list runs empty or the agent is removed.
 */
#include "game/levels/towerdefense/agents/agent_slower.h"

#include "game/levels/poolable.h"

namespace vandrel::TowerDefense {

void AgentSlower::Initialize(float slowFactor, const Object* effectTemplate, Vec3 offset, float scale) {
    currentEffects.push_back(slowFactor);
    // Slows do not multiply: 0.5 and 0.8 on an original speed of 4 give 2.
    GetAgent().PathAgent().speed = std::ranges::min(currentEffects) * GetAgent().OriginalMovementSpeed();
    if (slowEffect || !effectTemplate) return;
    slowEffect = Poolable::TryGetPoolable(*effectTemplate);
    slowEffect->SetParent(&Owner(), Keep::Local);
    slowEffect->SetLocal({.position = offset, .scale = slowEffect->LocalScale() * scale});
}

void AgentSlower::RemoveSlow(float slowFactor) {
    // Takes out a single entry, so two equal slows need two removals.
    if (const auto entry = std::ranges::find(currentEffects, slowFactor); entry != currentEffects.end())
        currentEffects.erase(entry);
    if (currentEffects.empty()) ResetAgent();
}

void AgentSlower::ResetAgent() {
    GetAgent().PathAgent().speed = GetAgent().OriginalMovementSpeed();
    if (slowEffect) {
        slowEffect->SetLocalScale(1);
        Poolable::TryPool(*slowEffect);
    }
    // At once: the same physics step may slow the agent anew.
    DestroyNow();
}

}  // namespace vandrel::TowerDefense
