#pragma once

#include "engine/scene/scene.h"

namespace vandrel::TowerDefense {

struct Triangle {
    Vec3 first, second, third;

    float Area() const { return Length(Cross(second - first, third - first)) / 2; }
};

/// A polygon cut into triangles, to pick places from.
class MeshObject {
public:
    /// The corners of a simple polygon, as seen from above.
    explicit MeshObject(const std::vector<Vec3>& corners);

    /// Every place is as likely as any other.
    Vec3 RandomPointInMesh() const;

private:
    std::vector<Triangle> triangles;
};

/// An area whose corners are the children of "Points", as they stand when it is first asked for a place.
class AreaMeshCreator : public Component {
public:
    /// Made when it is missing.
    Object& PointsTransform();
    void ForcePointsFlat();
    Vec3 GetRandomPointInside();

private:
    std::optional<MeshObject> meshObject;
};

/// A trigger on the enemies' way. One without a NodeSelector beside it is where the way ends.
class Node : public Component {
public:
    Ref<AreaMeshCreator> areaMesh;
    int weight = 1;

    bool HasNextNode() const;
    /// Null at the end. Each call makes a new choice.
    Node* GetNextNode() const;
    /// At the node's own height.
    Vec3 GetRandomPointInNodeArea() const;

private:
    void OnTriggerEnter(Collider& other) override;
};

class NodeSelector : public Component {
public:
    std::vector<Ref<Node>> linkedNodes;

    /// Null without any.
    virtual Node* GetNextNode() = 0;
};

/// Takes its nodes in turn, beginning with the second.
class FixedNodeSelector : public NodeSelector {
public:
    Node* GetNextNode() override;

private:
    int nodeIndex = 0;
};

/// Draws by the nodes' weights.
class RandomNodeSelector : public NodeSelector {
public:
    Node* GetNextNode() override;
};

}  // namespace vandrel::TowerDefense
