#pragma once

#include "engine/render/renderers.h"
#include "game/levels/towerdefense/towers/tower.h"

namespace vandrel::TowerDefense {

/// The see-through tower that shows where one would be built.
class TowerPlacementGhost : public Component {
public:
    float dampSpeed = 0.075f;  ///< Seconds of smoothing.
    Material material;
    Material invalidPositionMaterial;

    void Initialize(Tower& tower);
    /// The template that it stands for.
    Tower& Controller() const { return *controller; }

    void Show();
    void Hide() { Owner().SetActive(false); }
    /// The first move after being shown is a jump; later ones glide.
    void Move(Vec3 position, Quat rotation, bool valid);

private:
    void OnUpdate() override;

    Ref<Tower> controller;
    std::vector<Ref<MeshRenderer>> meshRenderers;
    Vec3 targetPosition = kNowhere;
    Vec3 moveVelocity{};
};

/// Lays a disc on the ground for each range of a tower. The discs are reused.
class RadiusVisualizerController : public Component {
public:
    /// One metre across.
    Ref<Object> radiusVisualizerTemplate;
    float radiusVisualizerHeight = 0.02f;
    Vec3 localEuler{};

    /// Under the ghost if there is one, or else under the tower.
    void SetupRadiusVisualizers(const Tower& tower, Object* ghost = nullptr);
    void HideRadiusVisualizers();

private:
    std::vector<Ref<Object>> radiusVisualizers;
};

}  // namespace vandrel::TowerDefense
