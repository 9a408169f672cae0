#pragma once

#include <array>

#include "engine/gui/image.h"
#include "game/world/explore/open_world_collectibles.h"
#include "game/world/explore/open_world_companion.h"

namespace vandrel {

/// Turns the eggs found in the world into the growth of a baby dragon. A stage is taken up by a visit to the nest, and
/// in the end the baby leaves it to fly with her.
class OpenWorldHatchery : public Component {
public:
    Ref<Object> dragonTemplate;
    Ref<Object> eggTemplate;
    SpritePtr nestIcon;
    Ref<OpenWorldCompanion> companion;
    Vec3 nestNear{545, 0, 470};
    float visitRadius = 30;
    std::array<float, 5> stageScales{0, 0.3f, 0.45f, 0.6f, 0.8f};
    int companionStage = 3;

    static int Stage();
    /// The stage that the eggs found allow.
    int StageReady() const;
    /// On the ground.
    Vec3 Nest() const { return nest; }

private:
    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;

    Routine Begin();
    void LayEggs(const TerrainList& terrains);
    /// Eight for each stage, or all that the world has.
    int EggsNeededFor(int stage) const;
    bool BabyFlies() const { return companion && Stage() >= companionStage; }
    void ShowBaby();
    void Visit();

    Vec3 nest{};
    Ref<Object> baby;
    Ref<Object> eggs;
    Ref<OpenWorldCollectibles> collectibles;
    float checkTimer = 0;
};

}  // namespace vandrel
