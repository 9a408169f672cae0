/*
 * Supplies the places that make up the enemies' way and the order in which they are visited. An
 * agent that enters a node's trigger asks that node for a successor, which the NodeSelector beside
 * it chooses, and then asks the successor for a random point to walk to. The area behind such a
 * point is triangulated on first use and kept.
 */
#include "game/levels/towerdefense/agents/node.h"

#include "engine/math/polygon.h"
#include "engine/physics/collider.h"
#include "game/levels/list_extensions.h"
#include "game/levels/towerdefense/agents/agent.h"

namespace vandrel::TowerDefense {

MeshObject::MeshObject(const std::vector<Vec3>& corners) {
    std::vector<Vec2> outline;
    for (const Vec3& corner : corners) outline.push_back(XZ(corner));
    for (const auto& [a, b, c] : Triangulate(outline)) triangles.push_back({corners[a], corners[b], corners[c]});
}

Vec3 MeshObject::RandomPointInMesh() const {
    // Weighting by area keeps the spread even: of two triangles with areas 1 and 3, the second is
    // drawn three times as often.
    const Triangle& triangle = IListExtensions::WeightedSelection(triangles, &Triangle::Area);
    Vec2 shares{Random().Value(), Random().Value()};
    // Shares that add up to 1 or more would land outside the triangle, so they are mirrored back
    // into it: 0.7 and 0.6 become 0.3 and 0.4.
    if (shares.x + shares.y >= 1) shares = 1.0f - shares;
    return triangle.first * shares.x + triangle.second * shares.y + triangle.third * (1 - shares.x - shares.y);
}

Object& AreaMeshCreator::PointsTransform() {
    Object* points = Owner().FindChild("Points");
    return points ? *points : Owner().CreateChild("Points");
}

void AreaMeshCreator::ForcePointsFlat() {
    for (Object* corner : PointsTransform().Children()) corner->SetLocalPosition(Flat(corner->LocalPosition()));
    // The triangles hold the old corners, so they are dropped and built anew at the next request.
    meshObject.reset();
}

Vec3 AreaMeshCreator::GetRandomPointInside() {
    if (!meshObject) {
        std::vector<Vec3> corners;
        for (const Object* corner : PointsTransform().Children()) corners.push_back(corner->Position());
        meshObject.emplace(corners);
    }
    return meshObject->RandomPointInMesh();
}

bool Node::HasNextNode() const {
    const NodeSelector* selector = Owner().Get<NodeSelector>();
    return selector && !selector->linkedNodes.empty();
}

Node* Node::GetNextNode() const { return HasNextNode() ? Owner().Get<NodeSelector>()->GetNextNode() : nullptr; }

Vec3 Node::GetRandomPointInNodeArea() const {
    return areaMesh ? WithY(areaMesh->GetRandomPointInside(), Position().y) : Position();
}

void Node::OnTriggerEnter(Collider& other) {
    if (Agent* agent = other.Owner().Get<Agent>()) agent->GetNextNode(*this);
}

Node* FixedNodeSelector::GetNextNode() {
    return IListExtensions::Next(linkedNodes, nodeIndex, true) ? linkedNodes[nodeIndex].Get() : nullptr;
}

Node* RandomNodeSelector::GetNextNode() {
    if (linkedNodes.empty()) return nullptr;
    return IListExtensions::WeightedSelection(linkedNodes, [](const Node* node) { return node->weight; });
}

}  // namespace vandrel::TowerDefense
