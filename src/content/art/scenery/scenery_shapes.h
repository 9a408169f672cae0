#pragma once

#include "engine/math/random.h"
#include "engine/render/mesh_builder.h"

namespace vandrel {

/// One variant of a scenery model being drawn, in its near form or one of its plainer ones.
class Sketch : public MeshBuilder {
public:
    Sketch(int variantIndex, int detailLevel)
        : variant(variantIndex), level(detailLevel), far(detailLevel > 0), random(variantIndex * 101 + 7) {}

    const int variant;
    /// 0 for the near form; each level after it is plainer, and seen from further off.
    const int level;
    /// Any level but the near one.
    const bool far;
    SeededRandom random;

    /// The entry for this variant.
    template <class T>
    T Pick(std::initializer_list<T> choices) const {
        return choices.begin()[variant % choices.size()];
    }

    /// A tapering stick, open at both ends.
    void Pole(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 4);
    /// A lumpy ball of 20 faces, or 80 when `fine`.
    void Lump(Vec3 center, Vec3 radii, bool fine = false);
    /// A leaf or blade that shows from both sides: widest at `middle`, pointed at both ends.
    void Leaf(Vec3 root, Vec3 middle, Vec3 tip, float width);
    /// Pushes every vertex about by up to `amount`; vertices in one place move together.
    void Roughen(Vec3 amount, Mark since = {});
    /// Makes each face a little lighter or darker.
    void Mottle(float amount, Mark since = {});
    /// Colours by height, from `low` at `heights.min` to `high` at `heights.max`.
    void Fade(Color low, Color high, Range heights, Mark since = {});
};

namespace SceneryShapes {

void Pine(Sketch& s);
void SnowPine(Sketch& s);
void Birch(Sketch& s);
void Oak(Sketch& s);
void Blossom(Sketch& s);
void Palm(Sketch& s);
void Cactus(Sketch& s);
void DeadTree(Sketch& s);
void Bush(Sketch& s);

void RedRock(Sketch& s);
void GreyRock(Sketch& s);
void SnowRock(Sketch& s);
void Butte(Sketch& s);
void Hoodoo(Sketch& s);
/// Spans x, 60 m from foot to foot.
void Arch(Sketch& s);
/// Fangs curve towards +z.
void Fang(Sketch& s);
void RedFang(Sketch& s);
/// Broken off level, with room to land on top.
void GreatFang(Sketch& s);
void Crag(Sketch& s);
void IceShard(Sketch& s);
void SnowPeak(Sketch& s);

void Nest(Sketch& s);
/// The door faces +z.
void Hut(Sketch& s);
void Lookout(Sketch& s);
/// Runs along x, 7 m long.
void Fence(Sketch& s);
void Barrel(Sketch& s);
void Crate(Sketch& s);
void Bench(Sketch& s);
void Banner(Sketch& s);
void Brazier(Sketch& s);
void Skull(Sketch& s);
void Ribs(Sketch& s);
void Spring(Sketch& s);
/// Lies flat, and streaks towards +z.
void ScorchMark(Sketch& s);

void Grass(Sketch& s);
void DryGrass(Sketch& s);
void Flowers(Sketch& s);
void Fern(Sketch& s);
void Mushrooms(Sketch& s);
void Pebbles(Sketch& s);
void Agave(Sketch& s);
void Frost(Sketch& s);

}  // namespace SceneryShapes
}  // namespace vandrel
