#pragma once

namespace vandrel::TowerDefense {

/// "TowerDefense": four waves of raiders against a nest. No menu opens it.
void RegisterScene();

}  // namespace vandrel::TowerDefense
