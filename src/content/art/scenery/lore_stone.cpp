/*
 * Builds one fixed monument in a near and a far form. Build adds the altar, then turns the
 * transform to each of three places and has a stone and its runes added there. Both forms start
 * from the same seed and draw the same random values, so the runes match when one replaces the
 * other. Each mesh is built on first use and then kept.
 */
#include "content/art/scenery/lore_stone.h"

#include <array>

#include "engine/math/random.h"
#include "engine/render/mesh_builder.h"

namespace vandrel {
namespace {

constexpr Color kStone = Color::Hex(0x7d86a3);
constexpr Color kAltar = Color::Hex(0x9aa1b8);
constexpr Color kRune = Color::Hex(0x8ff0ff, 0);
constexpr float kThickness = 1.7f;

/// A few joined strokes, standing proud of both faces of a slab. From afar a stroke is its two faces alone: its rims
/// are a few centimetres high.
void AddRune(MeshBuilder& mesh, float height, SeededRandom& random, bool far) {
    constexpr float kRuneThickness = kThickness + 0.12f;
    mesh.color = kRune;
    Vec2 pen{random.Between(-0.5f, 0.5f), height - 0.7f};
    for (int stroke = 0; stroke < 3; ++stroke) {
        // The sides alternate, and x is measured from the middle of the slab, not from the pen.
        // Every stroke rises by at least 0.2, so its direction is never zero for Normalize. The
        // braces also fix the order of the two draws, which function arguments would not.
        const Vec2 next{(stroke % 2 == 0 ? 1 : -1) * random.Between(0.25f, 0.6f), pen.y + random.Between(0.2f, 0.7f)};
        const Vec2 side = Normalize(Vec2(pen.y - next.y, next.x - pen.x)) * 0.14f;
        const std::array<Vec2, 4> outline{pen - side, pen + side, next + side, next - side};
        if (far) {
            const auto at = [&](int corner, float z) { return Vec3(outline[corner], z); };
            const float face = kRuneThickness / 2;
            mesh.Quad(at(0, -face), at(1, -face), at(2, -face), at(3, -face));
            // The corners run in reverse, so that this quad faces the opposite way.
            mesh.Quad(at(3, face), at(2, face), at(1, face), at(0, face));
        } else {
            mesh.Extrude({outline.begin(), outline.end()}, kRuneThickness);
        }
        pen = next;
    }
}

void AddMenhir(MeshBuilder& mesh, float height, SeededRandom& random, bool far) {
    mesh.color = kStone.Shaded(random.Between(0.9f, 1.1f));
    mesh.Extrude({{-1.5f, -2},
                  {-1.9f, height * 0.45f},
                  {-1.1f, height * 0.9f},
                  {0.2f, height},
                  {1.5f, height * 0.8f},
                  {1.8f, height * 0.3f},
                  {1.4f, -2}},
                 kThickness);
    // A rune spans at most 2.1, from 0.7 below its height to 1.4 above, which the step matches.
    // Stones of 12, 9.5 and 10.5 get three, two and three runes.
    for (float at = 3; at < height * 0.75f; at += 2.1f) AddRune(mesh, at, random, far);
}

MeshPtr Build(bool far) {
    MeshBuilder mesh;
    SeededRandom random(12);
    mesh.color = kAltar;
    mesh.Lathe({{5.2f, -2}, {5, 0.5f}, {3.4f, 0.6f}, {3.1f, 1.3f}, {1.6f, 1.4f}, {2, 2.1f}, {0, 1.9f}}, 9);
    float yaw = 0;
    for (const float height : {12.0f, 9.5f, 10.5f}) {
        mesh.transform = {YawDirection(yaw) * 6.2f, Euler(-7, yaw)};
        AddMenhir(mesh, height, random, far);
        yaw += 120;
    }
    return mesh.Build();
}

}  // namespace

MeshPtr LoreStoneMesh() {
    static const MeshPtr mesh = Build(false);
    return mesh;
}

std::vector<MeshLod> LoreStoneLods() {
    constexpr float kFarDistance = 250;
    static const MeshPtr far = Build(true);
    return {{far, kFarDistance}};
}

}  // namespace vandrel
