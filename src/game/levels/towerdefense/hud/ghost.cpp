/*
 * Moves the ghost of a tower and lays discs for the ranges of a tower. Move sets a target and a
 * material, and OnUpdate glides towards that target frame by frame. The discs are kept in a list
 * that grows on demand, and are parented to a tower or ghost while in use and to their controller
 * otherwise.
 */
#include "game/levels/towerdefense/hud/ghost.h"

#include "engine/math/spring.h"

namespace vandrel::TowerDefense {
namespace {

/// Metres.
constexpr float kCloseEnough = 0.1f;

}  // namespace

void TowerPlacementGhost::Initialize(Tower& tower) {
    controller = tower;
    const auto renderers = Owner().GetAllBelow<MeshRenderer>();
    meshRenderers.assign(renderers.begin(), renderers.end());
}

void TowerPlacementGhost::Show() {
    // A ghost already in view keeps its target and speed, so repeated calls do not break its
    // glide.
    if (Owner().IsActive()) return;
    Owner().SetActive(true);
    targetPosition = kNowhere;
    moveVelocity = {};
}

void TowerPlacementGhost::Move(Vec3 position, Quat rotation, bool valid) {
    // Stores the new target and tests the old one in a single step. The old one is kNowhere just
    // after Show, which makes this move a jump.
    if (IsNowhere(std::exchange(targetPosition, position))) Owner().SetPosition(position);
    Owner().SetRotation(rotation);
    for (MeshRenderer* renderer : meshRenderers) renderer->material = valid ? material : invalidPositionMaterial;
}

void TowerPlacementGhost::OnUpdate() {
    if (!IsNowhere(targetPosition) && Distance(Position(), targetPosition) > kCloseEnough) {
        Owner().SetPosition(SmoothDamp(Position(), targetPosition, moveVelocity, dampSpeed, Time::Delta()));
    } else {
        // Drops leftover speed, so the next glide starts from rest.
        moveVelocity = {};
    }
}

void RadiusVisualizerController::SetupRadiusVisualizers(const Tower& tower, Object* ghost) {
    const auto providers = tower.levels[tower.CurrentLevel()]->GetRadiusVisualizers();
    // Discs beyond this tower's count are not touched, so HideRadiusVisualizers has to run first
    // when the last tower had more.
    for (std::size_t i = 0; i < providers.size(); ++i) {
        if (i == radiusVisualizers.size()) radiusVisualizers.push_back(radiusVisualizerTemplate->Clone());
        Object& disc = *radiusVisualizers[i];
        disc.SetActive(true);
        disc.SetParent(ghost ? ghost : &tower.Owner());
        // The scale is a diameter: a radius of 3 makes a disc 6 metres across.
        disc.SetLocal({kUp * radiusVisualizerHeight, Euler(localEuler.x, localEuler.y, localEuler.z),
                       Vec3(2 * providers[i]->EffectRadius())});
        if (Renderer* renderer = disc.Get<Renderer>()) renderer->tint = providers[i]->radiusEffectColor;
    }
}

void RadiusVisualizerController::HideRadiusVisualizers() {
    for (Object* disc : radiusVisualizers) {
        // Taken back so that a disc is no longer a child of a tower or ghost that is about to go.
        disc->SetParent(&Owner());
        disc->SetActive(false);
    }
}

}  // namespace vandrel::TowerDefense
