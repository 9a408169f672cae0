#include "engine/render/backend/terrain_chunks.h"

#include "engine/scene/time.h"

namespace vandrel {
namespace {

constexpr int kChunkCells = 16;
/// Errors are judged on a picture this high, so that a sharper screen costs no more triangles.
constexpr float kReferenceHeight = 720;
/// Even level ground is split until a cell spans this many times the allowed error, to carry its colours.
constexpr float kCellsPerError = 7;
constexpr int kPicturesKept = 600;
/// Meshes made for finer chunks in one frame, about 0.4 ms each. A split that needs more waits for them, and shows the
/// coarser chunk meanwhile, so that a hill coming closer costs no single frame more than the rest: on a busy view
/// at Low, four in a frame were among its slowest frames.
constexpr int kMeshesPerFrame = 2;
/// An eye that has moved farther since the last frame has cut to another place, where all is made at once.
constexpr float kCutMetres = 50;

}  // namespace

TerrainChunks::TerrainChunks(const Terrain& terrain)
    : heights(terrain.Heights()), origin(terrain.Position()), sea(Environment::Current().sea) {
    const int cells = std::min(kChunkCells, heights->resolution - 1);
    root = Measure({.cells = cells, .step = (heights->resolution - 1) / cells}, 0);
}

bool TerrainChunks::Matches(const Terrain& terrain) const {
    return heights == terrain.Heights() && origin == terrain.Position() && sea == Environment::Current().sea;
}

TerrainChunks::Chunk TerrainChunks::Measure(TerrainPatch patch, float parentError) const {
    Chunk chunk;
    const int span = patch.cells * patch.step;
    const Vec2 spacing = heights->Spacing();
    float squares = 0;
    for (int z = 0; z <= span; ++z) {
        for (int x = 0; x <= span; ++x) {
            const Int2 at = patch.corner + Int2(x, z);
            const float height = heights->At(at.y, at.x) * heights->size.y;
            chunk.bounds.Add(origin + FromXZ(Vec2(at) * spacing, height));

            const Int2 cell = patch.corner + glm::min(Int2(x, z), span - 1) / patch.step * patch.step;
            const Vec2 within = Vec2(at - cell) / static_cast<float>(patch.step);
            const auto alongRow = [&](int row) {
                return Lerp(heights->At(row, cell.x), heights->At(row, cell.x + patch.step), within.x);
            };
            const float coarse = Lerp(alongRow(cell.y), alongRow(cell.y + patch.step), within.y) * heights->size.y;
            squares += Square(coarse - height);
            chunk.worstError = std::max(chunk.worstError, std::abs(coarse - height));
        }
    }
    // The worst error alone would keep every chunk with one cliff in it at full detail to the horizon.
    chunk.error = std::min(chunk.worstError, 2 * std::sqrt(squares) / (span + 1));
    chunk.patch = patch;
    chunk.patch.skirt = std::max(parentError, chunk.worstError) + spacing.x * patch.step;
    if (patch.step == 1) return chunk;

    for (const Int2& quarter : {Int2(0, 0), Int2(1, 0), Int2(0, 1), Int2(1, 1)}) {
        const TerrainPatch part{patch.corner + quarter * (span / 2), patch.cells, patch.step / 2};
        chunk.children.push_back(Measure(part, chunk.worstError));
    }
    return chunk;
}

bool TerrainChunks::IsTooCoarse(const Chunk& chunk, float distance, const TerrainDetail& detail,
                                const View& view) const {
    const float allowed = detail.pixelError * distance * view.halfExtent.y / (kReferenceHeight / 2);
    const Vec2 cell = heights->Spacing() * static_cast<float>(chunk.patch.step);
    return chunk.error > allowed ||
           (distance < detail.baseMapDistance && (cell.x + cell.y) / 2 > kCellsPerError * allowed);
}

void TerrainChunks::Submit(const Terrain& terrain, DrawList& list) {
    if (++pictures % kPicturesKept == 0) DropUnused(root);
    cut = !CarriesOn(list.GetView().eye);
    shown.clear();
    Gather(root, terrain, list);
    for (auto& [chunk, sighting] : shown) Draw(*chunk, sighting, list);
}

bool TerrainChunks::CarriesOn(Vec3 eye) {
    const std::int64_t frame = Time::Frame();
    if (frame != eyesFrame) {
        lastEyes = frame == eyesFrame + 1 ? std::exchange(eyes, {}) : std::vector<Vec3>{};
        eyes.clear();
        eyesFrame = frame;
        meshesLeft = kMeshesPerFrame;
    }
    eyes.push_back(eye);
    return std::ranges::any_of(lastEyes, [&](Vec3 last) { return Distance(last, eye) < kCutMetres; });
}

void TerrainChunks::Gather(Chunk& chunk, const Terrain& terrain, const DrawList& list) {
    Sighting sighting = list.Sight(chunk.bounds, terrain.Owner().Layer(), true);
    if (!sighting) return;
    if (!chunk.children.empty() && IsTooCoarse(chunk, sighting.distance, terrain.detail, list.GetView()) &&
        (!chunk.ground || PrepareChildren(chunk, terrain, list))) {
        for (Chunk& child : chunk.children) Gather(child, terrain, list);
        return;
    }
    // Without a coarser stand-in, the ground is made at once.
    if (!chunk.ground) MeshChunk(chunk, terrain);
    chunk.lastUse = chunk.shownIn = pictures;
    shown.emplace_back(&chunk, sighting);
}

void TerrainChunks::Draw(Chunk& chunk, const Sighting& sighting, DrawList& list) {
    HangSkirts(*chunk.ground, UnevenEdges(chunk));
    list.AddSingle(sighting, {.shared = chunk.ground->mesh, .material = kGroundLook, .isGround = true});
    if (!chunk.shallows) return;
    list.AddSingle(sighting, {chunk.shallows, nullptr, kShallowsLook, Stage::Decal});
}

void TerrainChunks::AddLooks(LookList& looks) {
    looks.Add(kGroundLook);
    looks.Add(kShallowsLook, Stage::Decal);
}

EdgeMask TerrainChunks::UnevenEdges(const Chunk& chunk) const {
    const int span = chunk.patch.cells * chunk.patch.step;
    EdgeMask edges = 0;
    for (const auto& [edge, way, facing] : {std::tuple(PatchEdge::West, Int2(-1, 0), PatchEdge::East),
                                            std::tuple(PatchEdge::East, Int2(1, 0), PatchEdge::West),
                                            std::tuple(PatchEdge::South, Int2(0, -1), PatchEdge::North),
                                            std::tuple(PatchEdge::North, Int2(0, 1), PatchEdge::South)}) {
        bool coarser = false;
        const Chunk* neighbour = Find(chunk.patch.corner + way * span, chunk.patch.step, &coarser);
        // Past the terrain's own edge, another terrain may lie at another step. Where nothing is drawn across the
        // edge, the picture cannot see a gap either.
        if (!neighbour || (neighbour->shownIn != pictures && (coarser || IsShownAlong(*neighbour, facing)))) {
            edges |= MaskOf(edge);
        }
    }
    return edges;
}

bool TerrainChunks::IsShownAlong(const Chunk& chunk, PatchEdge edge) const {
    if (chunk.shownIn == pictures) return true;
    // The quarters on each edge, in the order of PatchEdge; they run west to east, then south to north.
    constexpr std::array<std::array<std::size_t, 2>, kPatchEdges> kQuartersAlong{{{0, 2}, {1, 3}, {0, 1}, {2, 3}}};
    if (chunk.children.empty()) return false;
    return std::ranges::any_of(kQuartersAlong[static_cast<std::size_t>(edge)],
                               [&](std::size_t quarter) { return IsShownAlong(chunk.children[quarter], edge); });
}

const TerrainChunks::Chunk* TerrainChunks::Find(Int2 corner, int step, bool* coarserShown) const {
    for (const Chunk* at = &root;;) {
        const int span = at->patch.cells * at->patch.step;
        const Int2 within = corner - at->patch.corner;
        if (glm::any(glm::lessThan(within, Int2(0))) || glm::any(glm::greaterThanEqual(within, Int2(span)))) {
            return nullptr;
        }
        if (at->patch.step == step) return at;
        if (at->children.empty()) return nullptr;
        if (coarserShown && at->shownIn == pictures) *coarserShown = true;
        // The quarters are in the order west to east, then south to north.
        const Int2 quarter = glm::min(within / (span / 2), 1);
        at = &at->children[static_cast<std::size_t>(quarter.x + 2 * quarter.y)];
    }
}

bool TerrainChunks::PrepareChildren(Chunk& chunk, const Terrain& terrain, const DrawList& list) {
    bool ready = true;
    for (Chunk& child : chunk.children) {
        if (child.ground || !list.Sight(child.bounds, terrain.Owner().Layer(), true)) continue;
        if (meshesLeft <= 0 && !cut) {
            ready = false;
            continue;
        }
        MeshChunk(child, terrain);
        // Kept until the split, however many pictures the rest take.
        child.lastUse = pictures;
    }
    return ready;
}

void TerrainChunks::MeshChunk(Chunk& chunk, const Terrain& terrain) {
    --meshesLeft;
    chunk.ground = MeshGround(terrain, chunk.patch);
    if (sea && chunk.bounds.min.y < sea->level) {
        chunk.shallows = MeshShallows(terrain, chunk.patch, *sea, root.bounds.min.y);
    }
}

void TerrainChunks::DropUnused(Chunk& chunk) const {
    if (pictures - chunk.lastUse > kPicturesKept) {
        chunk.ground.reset();
        chunk.shallows = nullptr;
    }
    for (Chunk& child : chunk.children) DropUnused(child);
}

}  // namespace vandrel
