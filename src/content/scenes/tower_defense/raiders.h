#pragma once

#include "game/levels/towerdefense/agents/agent.h"

namespace vandrel::TowerDefense {

struct Raiders {
    AgentConfiguration walker, flyer, brute;
};

/// Makes this scene's enemy templates.
Raiders BuildRaiders();

}  // namespace vandrel::TowerDefense
