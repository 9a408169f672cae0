/*
 * Builds the mine's meshes in code: a rock wall, the fittings of a tunnel part and two crystal
 * obstacles. Each public function fills its own MeshBuilder and returns what it builds. The
 * irregular shapes come from seeded random numbers and hashes, so a given seed yields the same
 * mesh on every call.
 */
#include "content/scenes/runner/runner_meshes.h"

#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/render/mesh_builder.h"

namespace vandrel::RunnerMeshes {
namespace {

// A wall is 2 * 5.15 = 10.3 m long against a part of 10 m, so it reaches 0.15 m past each end and
// neighbouring parts overlap instead of leaving a slit.
constexpr float kHalfLength = 5.15f;
constexpr float kHalfWidth = 2.4f;
constexpr Color kTimber = Color::Hex(0x8a5a36);
constexpr Color kIron = Color::Hex(0x59607a);
constexpr Color kLamp = Color::Hex(0xffd27a, 0);
constexpr Color kCrystal = Color::Hex(0xff4f9a, 0.55f);

// A five-sided spike that swells to its full radius at 70% of its length and then closes to a
// point. With length 0.5 and radius 0.06 it is 0.042 at the foot, 0.06 at 0.35 and 0 at 0.5.
// `direction` must be a unit vector, or the length is scaled with it.
void AddShard(MeshBuilder& mesh, Vec3 foot, Vec3 direction, float length, float radius) {
    mesh.Tube({{foot, radius * 0.7f}, {foot + direction * (0.7f * length), radius}, {foot + direction * length, 0}}, 5);
}

// Only the half with positive x is modelled, and the beam ends at x = 0 so that it meets its
// mirror image. The mark is taken before the first tube, so that MirrorX leaves alone whatever the
// mesh held already, such as an earlier frame.
void AddFrame(MeshBuilder& mesh, float z) {
    const auto half = mesh.Here();
    mesh.color = kTimber;
    mesh.Tube({{{1.85f, -2.1f, z}, 0.19f}, {{1.8f, 1.9f, z}, 0.16f}}, 5);
    mesh.Tube({{{2.1f, 1.8f, z}, 0.17f}, {{0, 1.86f, z}, 0.17f}}, 5);
    mesh.Tube({{{1.8f, 1, z}, 0.1f}, {{1.05f, 1.8f, z}, 0.1f}}, 4);
    mesh.color = kIron;
    mesh.Tube({{{1.45f, 1.35f, z - 0.15f}, 0.02f}, {{1.45f, 1.08f, z - 0.15f}, 0.11f}}, 5);
    mesh.color = kLamp;
    mesh.Ellipsoid({1.45f, 0.95f, z - 0.15f}, {0.12f, 0.17f, 0.12f}, 6, 4);
    mesh.MirrorX(half);
}

}  // namespace

MeshPtr Wall(int seed) {
    constexpr int kAcross = 7;
    constexpr int kAlong = 12;
    std::vector<MeshBuilder::Ring> rows(kAcross + 1);
    for (int i = 0; i <= kAcross; ++i) {
        const float x = Lerp(-kHalfWidth, kHalfWidth, static_cast<float>(i) / kAcross);
        for (int j = 0; j <= kAlong; ++j) {
            // The last row repeats the first, so that parts join; the edges rise to round the corners off.
            const float bump = 0.32f * Hash01(i, j % kAlong, seed) - 0.3f + 0.5f * std::pow(x / kHalfWidth, 4.0f);
            // With a hash from 0 to 1, the height runs from about -0.3 to 0.02 near the middle and
            // from 0.2 to 0.52 at the two long edges.
            rows[i].emplace_back(x, bump, Lerp(-kHalfLength, kHalfLength, static_cast<float>(j) / kAlong));
        }
    }
    MeshBuilder mesh;
    mesh.Sheet(rows);
    // The faces get shades of white only, which leaves the hue to the tint.
    mesh.RecolorFaces(
        [seed](Vec3 at, Vec3, Color) { return kWhite.Shaded(0.62f + 0.22f * Noise(XZ(at) * 1.3f, seed)); });

    SeededRandom random(seed);
    mesh.color = Color(1.6f, 1.9f, 2, 0.2f);
    for (int i = 0; i < 9; ++i) {
        // The sign picks a side and the distance stays between 1.1 and 1.8, so the middle strip of
        // the wall is kept free of shards.
        const float x = Sign(random.Between(-1, 1)) * random.Between(1.1f, 1.8f);
        const Vec3 foot{x, -0.1f, random.Between(-4.5f, 4.5f)};
        // The random part is at most 0.6 long, so the upward part stays at 0.4 or more: a shard
        // cannot point into the rock, and the vector to normalize is never zero.
        const Vec3 lean = Normalize(kUp + random.InSphere() * 0.6f);
        AddShard(mesh, foot, lean, random.Between(0.25f, 0.5f), 0.06f);
    }
    return mesh.Build();
}

MeshPtr Fittings() {
    MeshBuilder mesh;
    AddFrame(mesh, -2.5f);
    AddFrame(mesh, 2.5f);
    mesh.color = kTimber.Shaded(0.8f);
    // Ten sleepers, from -4.5 to 4.5. The next part's first one lies at 10 - 4.5 = 5.5, so the 1 m
    // spacing carries on across the join.
    for (float z = -4.5f; z < 5; ++z) mesh.Box({0, -1.95f, z}, {1.5f, 0.1f, 0.26f});
    mesh.color = kIron;
    for (const float x : {-0.5f, 0.5f}) mesh.Box({x, -1.86f, 0}, {0.07f, 0.09f, 2 * kHalfLength});
    return mesh.Build();
}

MeshPtr CrystalCluster() {
    MeshBuilder mesh;
    SeededRandom random(5);
    for (int i = 0; i < 14; ++i) {
        mesh.color = kCrystal.Shaded(random.Between(0.75f, 1.1f));
        const Vec3 direction = random.OnSphere();
        AddShard(mesh, {}, direction, random.Between(0.45f, 0.68f), 0.15f);
    }
    return mesh.Build();
}

MeshPtr Pillar() {
    // The crystals start 2.3 from the middle, 0.3 beyond the floor and roof of a tunnel 4 m high,
    // which buries their feet.
    constexpr float kReach = 2.3f;
    MeshBuilder mesh;
    SeededRandom random(8);
    // Crystals grow from the floor and from the roof and meet in the middle, thinnest where they cross.
    for (const float end : {-1.0f, 1.0f}) {
        for (int i = 0; i < 4; ++i) {
            mesh.color = kCrystal.Shaded(random.Between(0.7f, 1.1f));
            const Vec3 outwards = YawDirection(90.0f * i + random.Between(-30, 30));
            const Vec3 foot = kUp * (end * kReach) + outwards * (i == 0 ? 0.05f : 0.28f);
            const Vec3 lean = Normalize(kDown * end + outwards * (i == 0 ? 0.03f : 0.12f));
            // The first crystal of each end is the long one: 2.9 from -2.3 takes it to about 0.6,
            // past its counterpart coming down. The other three are at most 2 long and stop short
            // of the middle.
            AddShard(mesh, foot, lean, i == 0 ? 2.9f : random.Between(1.2f, 2.0f), i == 0 ? 0.34f : 0.2f);
        }
        for (int i = 0; i < 5; ++i) {
            mesh.color = kCrystal.Shaded(random.Between(0.8f, 1.15f));
            const Vec3 outwards = YawDirection(random.Between(0, 360));
            AddShard(mesh, kUp * (end * kReach) + outwards * 0.45f, Normalize(outwards * 0.6f - kUp * end),
                     random.Between(0.5f, 0.9f), 0.13f);
        }
    }
    mesh.RecolorFaces(
        [](Vec3 at, Vec3 normal, Color old) { return old.Shaded(0.85f + 0.2f * Noise(Vec2(normal.x * 3, at.y))); });
    return mesh.Build();
}

}  // namespace vandrel::RunnerMeshes
