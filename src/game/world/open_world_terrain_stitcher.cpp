/*
 * Makes neighbouring terrains meet without steps, in passes that each finish for all patches
 * before the next begins. Blend pulls heights near a shared edge towards the mean of both sides,
 * read from the untouched originals, so that the order of the patches does not matter. SnapEdges
 * then lays finer borders onto the blended surface beside them, as grids of different spacing
 * could still part between samples. Last, only terrains whose samples changed get a new height
 * field.
 */
#include "game/world/open_world_terrain_stitcher.h"

#include "engine/scene/scene.h"

namespace vandrel {
namespace {

/// How far past an edge to look for the terrain on its other side, in metres.
constexpr float kProbe = 0.5f;

/// A terrain while it is being stitched.
struct Patch {
    Terrain* terrain;
    Box2 area;
    float base;
    std::shared_ptr<const HeightField> original;
    HeightField field;

    Vec2 PointAt(int row, int column) const {
        // Samples lie on both borders, so there is one interval fewer than samples: with 5 over
        // 100 m, column 3 is 75 m in.
        return area.min + Vec2(column, row) * area.Size() / static_cast<float>(field.resolution - 1);
    }
    float WorldHeight(float sample) const { return base + field.size.y * sample; }
    // A height outside this terrain's own range is cut to its bottom or top.
    float SampleFor(float worldHeight) const { return Clamp01((worldHeight - base) / field.size.y); }
};
using Patches = std::vector<Patch>;

/// The nearest shared edge found so far, and the height both sides should have there.
struct Seam {
    float distance = kInfinity;
    float height = 0;
};

const Patch* TerrainAt(const Patches& patches, Vec2 point, const Patch& excluded) {
    for (const Patch& patch : patches) {
        if (&patch != &excluded && patch.area.Contains(point)) return &patch;
    }
    return nullptr;
}

float SampleOriginal(const Patch& patch, Vec2 point) {
    const HeightField& field = *patch.original;
    const int last = field.resolution - 1;
    // A point beside the area is read at its border. With 5 samples over 100 m, 30 m in gives grid
    // 1.2: samples 1 and 2, the second weighing 0.2.
    const Vec2 grid = glm::clamp((point - patch.area.min) / patch.area.Size(), 0.0f, 1.0f) * static_cast<float>(last);
    const Int2 low = grid;
    const Int2 high = glm::min(low + 1, last);
    const Vec2 weight = grid - Vec2(low);
    const auto along = [&](int row) { return Lerp(field.At(row, low.x), field.At(row, high.x), weight.x); };
    return patch.WorldHeight(Lerp(along(low.y), along(high.y), weight.y));
}

Seam NearestSeam(const Patches& patches, const Patch& patch, Vec2 point, float reach) {
    // Starting at `reach` drops farther edges before a neighbour is looked up; a result still at
    // `reach` means no seam.
    Seam best{reach};
    const auto checkEdge = [&](Vec2 edgePoint, Vec2 outward) {
        const float distance = Dot(edgePoint - point, outward);
        if (distance >= best.distance) return;
        if (const Patch* neighbour = TerrainAt(patches, edgePoint + outward * kProbe, patch)) {
            best = {distance, (SampleOriginal(patch, edgePoint) + SampleOriginal(*neighbour, edgePoint)) / 2};
        }
    };
    checkEdge({patch.area.min.x, point.y}, {-1, 0});
    checkEdge({patch.area.max.x, point.y}, {1, 0});
    checkEdge({point.x, patch.area.min.y}, {0, -1});
    checkEdge({point.x, patch.area.max.y}, {0, 1});
    return best;
}

void Blend(const Patches& patches, Patch& patch, float blendDistance) {
    for (int row = 0; row < patch.field.resolution; ++row) {
        for (int column = 0; column < patch.field.resolution; ++column) {
            const Seam seam = NearestSeam(patches, patch, patch.PointAt(row, column), blendDistance);
            if (seam.distance >= blendDistance) continue;
            float& sample = patch.field.At(row, column);
            // The pull is full on the edge and gone at the blend distance. With edges at 10 and 14
            // m the seam is 12; at 30 of 60 m from it, a height of 20 goes to 16.
            const float pull = 1 - SmoothStep(seam.distance / blendDistance);
            sample = patch.SampleFor(Lerp(patch.WorldHeight(sample), seam.height, pull));
        }
    }
}

/// Lays the border of a grid onto the surface of each neighbour whose grid is no finer.
void SnapEdges(const Patches& patches, Patch& patch) {
    const int last = patch.field.resolution - 1;
    const auto outward = [&](int index) { return index == 0 ? -kProbe : index == last ? kProbe : 0; };
    for (int row = 0; row <= last; ++row) {
        // Between the first and last rows only the two end columns are visited.
        const int step = row == 0 || row == last ? 1 : last;
        for (int column = 0; column <= last; column += step) {
            const Vec2 point = patch.PointAt(row, column);
            const Patch* neighbour = TerrainAt(patches, point + Vec2(outward(column), outward(row)), patch);
            // The finer side gives way, since its samples can follow a coarser surface but not the
            // reverse.
            if (!neighbour || patch.field.Spacing().x > neighbour->field.Spacing().x) continue;
            const float surface = neighbour->base + neighbour->field.HeightAt(point - neighbour->area.min);
            patch.field.At(row, column) = patch.SampleFor(surface);
        }
    }
}

}  // namespace

void OpenWorldTerrainStitcher::OnWake() {
    Patches patches;
    for (Terrain* t : terrains.empty() ? FindAll<Terrain>() : std::vector<Terrain*>(terrains.begin(), terrains.end())) {
        if (t) patches.push_back({t, t->Area(), t->Position().y, t->Heights(), *t->Heights()});
    }
    for (Patch& patch : patches) Blend(patches, patch, blendDistance);
    for (Patch& patch : patches) SnapEdges(patches, patch);
    for (Patch& patch : patches) {
        // The fields are moved out here, so all snapping must be over: it reads the neighbours'
        // fields.
        if (patch.field.samples == patch.original->samples) continue;
        patch.terrain->SetHeights(std::make_shared<const HeightField>(std::move(patch.field)));
    }
}

}  // namespace vandrel
