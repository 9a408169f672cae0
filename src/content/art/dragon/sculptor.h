#pragma once

#include <functional>
#include <vector>

#include "content/art/dragon/dragon_skeleton.h"
#include "engine/render/mesh.h"

namespace vandrel {

/// The bones that a point follows, and how much each.
class Binding {
public:
    Binding(int bone = Bone::kHips) { shares[bone] = 1; }

    friend Binding Lerp(const Binding& a, const Binding& b, float t);
    /// The four strongest bones, or their left twins.
    SkinWeights Weights(bool mirrored) const;

private:
    std::array<float, Bone::kUpperArm + Bone::kPerSide> shares{};
};

/// Half of each bone: the skin over a joint.
inline Binding Between(int bone, int other) { return Lerp(Binding(bone), Binding(other), 0.5f); }

/// A point of the surface.
struct Knot {
    Vec3 position;
    Binding binding;
    Color color;
};
Knot Lerp(const Knot& a, const Knot& b, float t);
using KnotRow = std::vector<Knot>;
using KnotGrid = std::vector<KnotRow>;

/// A cut through a limb.
struct Section {
    Vec3 center;
    Vec2 radius;  ///< Along the limb's `across`, and square to that.
    Binding binding;
    Color color;
};

/// Builds a skinned, softly faceted mesh of the dragon's centre line and right side; the left is mirrored.
class Sculptor {
public:
    /// From the finest. The middle level keeps the silhouette, markings, eyes, horns and wing fingers on fewer sides
    /// and rings, and leaves out nostrils, teeth, toes, thumb claws and the wing's dark hem.
    enum class Detail { Near, Middle, Far };
    /// One colour for the face after a row and a column, in place of its knots' own.
    using Paint = std::function<Color(int row, int column)>;

    explicit Sculptor(Detail level) : detail(level) {}

    /// Whether something that is kept down to the `coarsest` level is made at this one.
    bool Shows(Detail coarsest) const { return detail <= coarsest; }
    /// The value for this level.
    template <typename T>
    T Pick(T near, T middle, T far) const {
        return detail == Detail::Near ? near : detail == Detail::Middle ? middle : far;
    }
    /// While on, everything is made on both sides.
    void SetPaired(bool isPaired) { paired = isPaired; }

    /// A closed skin over rings of equally many knots. Where each face stands for `rowsPerFace` rows of a finer skin,
    /// the paint is asked for the first and the last of them, and the face shades from one to the other along its
    /// length.
    void Shell(const KnotGrid& rings, const Paint& paint = {}, int rowsPerFace = 1);
    /// An open skin, seen from both sides.
    void Sheet(const KnotGrid& grid);
    /// A tube through the sections. Farther away it has fewer sides: a quarter fewer at the middle level, half as many
    /// at the far one.
    void Limb(const std::vector<Section>& sections, int sides, Vec3 across = kRight);
    /// A horn, claw or spine that narrows from `root` to a point, along a smooth curve through `path`.
    void Horn(const Section& root, const std::vector<Vec3>& path, Color tipColor, int sides, Vec3 across = kRight);
    /// A membrane over rays that leave `root`, cut back between their `tips`.
    void Fan(const Knot& root, const KnotRow& tips, float notch);

    Mesh Finish() { return std::move(mesh); }

private:
    struct Corner {
        const Knot* knot;
        Vec3 normal;
        Color color;
    };

    void Skin(const KnotGrid& grid, bool closed, bool flipped, const Paint& paint, int rowsPerFace = 1);
    void Face(std::array<Corner, 4> corners, bool mirrored);

    Detail detail;
    bool paired = false;
    Mesh mesh;
};

/// `count` knots around a section whose limb runs along `tangent`, starting square to `across`.
KnotRow RingAround(const Section& section, Vec3 tangent, Vec3 across, int count);
/// The direction of a limb at one of its sections.
Vec3 TangentAt(const std::vector<Section>& sections, int index);

}  // namespace vandrel
