/*
 * Draws the emblems for pickups into a builder, and each accessor hands out the mesh that Shared
 * makes from its drawing function on first use. Most emblems are outlines in the xy plane cut like
 * jewels. A colour's alpha holds how much the light affects it, so strongly glowing faces would
 * look flat; shading is therefore painted into the facets once the shape is complete.
 */
#include "content/art/props/prop_meshes.h"
#include "content/art/props/prop_shapes.h"

namespace vandrel::PropMeshes {
namespace {

constexpr Color kBody = Grey(1, 0.75f);

/// Facets that glow get no shading from the light, so they carry some of their own.
void ShadeFacets(MeshBuilder& m) {
    // Repaints every face drawn so far, so it comes last. A facet facing up is multiplied by 1.2,
    // one facing +z by 0.9 and one facing down by 0.6.
    m.RecolorFaces([](Vec3, Vec3 normal, Color old) { return old.Shaded(0.9f + 0.3f * normal.y + 0.16f * normal.x); });
}

void DrawGem(MeshBuilder& m) {
    m.color = Grey(1, 1);
    m.Icosphere({}, Vec3(0.8f), 1);
    m.RecolorFaces([](Vec3 center, Vec3, Color old) {
        // The large factors make the sine jump from one facet to the next, which gives a sparkle
        // that is the same in every build.
        return old.Shaded(0.92f + 0.1f * center.y + 0.1f * std::sin(Dot(center, {37, 59, 83})));
    });
}

void DrawOrbits(MeshBuilder& m) {
    m.color = Grey(1, 1);
    for (const auto& [tilt, radius] : {std::pair(62.0f, 1.35f), std::pair(118.0f, 1.55f)}) {
        m.transform.rotation = Euler(tilt, 0);
        AddHoop(m, {}, radius, 0.06f, 18, {0, 360}, 3);
        // Starting from the tilt staggers the beads of the two hoops: 62, 182 and 302 degrees on
        // one, 118, 238 and 358 on the other.
        for (int bead = 0; bead < 3; ++bead) m.Ellipsoid({OnDial(tilt + 120 * bead, radius), 0}, Vec3(0.13f), 4, 2);
    }
}

void DrawStar(MeshBuilder& m) {
    m.color = kBody;
    AddJewel(m, StarOutline(5, 1.15f, 0.55f), 0.7f, 0.25f);
    ShadeFacets(m);
}

void DrawHeart(MeshBuilder& m) {
    Outline outline{{0, 0.48f},     {0.2f, 0.76f},   {0.52f, 0.86f}, {0.84f, 0.7f},
                    {0.98f, 0.34f}, {0.82f, -0.12f}, {0, -0.95f}};
    // Mirrors corners 5 to 1 to go back up the left side. Corners 0 and 6 lie on the axis and
    // would be doubled.
    for (int i = 5; i > 0; --i) outline.emplace_back(-outline[i].x, outline[i].y);
    m.color = kBody;
    AddJewel(m, outline, 0.8f);
    ShadeFacets(m);
}

void DrawBolt(MeshBuilder& m) {
    m.color = kBody;
    // The last three corners are the first three negated, which puts the origin in the middle,
    // where AddJewel raises its points.
    AddJewel(m, {{0.42f, 1.15f}, {0.2f, 0.24f}, {0.72f, 0.24f}, {-0.42f, -1.15f}, {-0.2f, -0.24f}, {-0.72f, -0.24f}},
             0.55f, 0.4f);
    ShadeFacets(m);
}

void DrawChevrons(MeshBuilder& m) {
    m.color = kBody;
    for (const float y : {-0.38f, 0.42f}) {
        m.transform.position.y = y;
        // The notch stops at -0.08, below the origin, so the outline still encloses the point
        // towards which AddJewel shrinks it.
        AddJewel(m, {{0, 0.48f}, {0.9f, -0.2f}, {0.9f, -0.66f}, {0, -0.08f}, {-0.9f, -0.66f}, {-0.9f, -0.2f}}, 0.5f,
                 0.8f);
    }
    ShadeFacets(m);
}

void DrawShield(MeshBuilder& m) {
    m.color = Grey(0.8f, 0.6f);
    AddJewel(m,
             {{0, 1},
              {0.36f, 0.8f},
              {0.82f, 0.76f},
              {0.8f, 0},
              {0.5f, -0.62f},
              {0, -1.02f},
              {-0.5f, -0.62f},
              {-0.8f, 0},
              {-0.82f, 0.76f},
              {-0.36f, 0.8f}},
             0.4f, 0.8f);
    m.color = Grey(1, 1);
    // Thicker than the shield, 0.72 against 0.4, so its middle stands 0.16 proud on both faces.
    AddJewel(m, StarOutline(4, 0.95f, 0.36f), 0.72f, 0.3f);
    ShadeFacets(m);
}

void DrawMagnet(MeshBuilder& m) {
    constexpr float kSpan = 0.6f;
    m.color = Grey(0.85f, 0.6f);
    AddHoop(m, {0, 0.12f, 0}, kSpan, 0.52f, 7, {-90, 90}, 6);
    for (const float x : {-kSpan, kSpan}) {
        m.transform.position.x = x;
        m.color = Grey(0.85f, 0.6f);
        // The leg's radius is half the arch's thickness, and its top is at the height of the
        // arch's centre, so the two meet flush.
        m.Lathe({{0.26f, -0.42f}, {0.26f, 0.12f}}, 6);
        m.color = Grey(1, 1);
        m.Lathe({{0.29f, -0.9f}, {0.29f, -0.5f}}, 6);
    }
    ShadeFacets(m);
}

void DrawSnowflake(MeshBuilder& m) {
    const auto spike = [&](Vec2 root, float degrees, float length, float width) {
        const Vec2 way = OnDial(degrees, length);
        // Half as wide at the root, widest at 72% of the length, and closed to a point at the tip.
        m.Tube({{Vec3(root, 0), 0.5f * width}, {Vec3(root + way * 0.72f, 0), width}, {Vec3(root + way, 0), 0}}, 4,
               MeshBuilder::Ends::Open, kForward);
    };
    m.color = Glowing({0.72f, 0.92f, 1}, 0.75f);
    for (int arm = 0; arm < 6; ++arm) {
        const float degrees = 60.0f * arm;
        spike({}, degrees, 1.25f, 0.1f);
        for (const float side : {-55.0f, 55.0f}) {
            spike(OnDial(degrees, 0.48f), degrees + side, 0.38f, 0.06f);
            spike(OnDial(degrees, 0.8f), degrees + side, 0.32f, 0.055f);
        }
    }
    m.color = Glowing({0.3f, 0.62f, 1}, 0.75f);
    // Drawn over the roots of the six arms, where they meet.
    AddJewel(m, StarOutline(6, 0.42f, 0.28f), 0.36f);
    ShadeFacets(m);
}

void DrawGhostEgg(MeshBuilder& m) {
    m.transform = {.position = {0, -0.9f, 0}, .scale = Vec3(2.1f)};
    m.smooth = true;
    AddShell(m, 14, 10);
    // Before the faces are added, as it repaints everything. Positions are already scaled and
    // moved: the egg spans -0.9 to 1.2, and the shade climbs from 0.55 at -0.7 to 1 at 0.3.
    m.Recolor([](Vec3 position, Vec3, Color) { return Grey(Lerp(0.55f, 1, position.y + 0.7f), 0.85f); });
    m.color = Grey(0.08f, 1);
    // Two eyes and a mouth, three times around, so that a face shows from any side.
    for (const float facing : {0.0f, 120.0f, 240.0f}) {
        for (const float eye : {-24.0f, 24.0f}) AddShellSpot(m, 104, facing + eye, {13, 13});
        AddShellSpot(m, 74, facing, {10, 10});
    }
}

}  // namespace

const MeshPtr& Gem() { return Shared<DrawGem>(); }
const MeshPtr& Orbits() { return Shared<DrawOrbits>(); }
const MeshPtr& Star() { return Shared<DrawStar>(); }
const MeshPtr& Heart() { return Shared<DrawHeart>(); }
const MeshPtr& Bolt() { return Shared<DrawBolt>(); }
const MeshPtr& Chevrons() { return Shared<DrawChevrons>(); }
const MeshPtr& Shield() { return Shared<DrawShield>(); }
const MeshPtr& Magnet() { return Shared<DrawMagnet>(); }
const MeshPtr& Snowflake() { return Shared<DrawSnowflake>(); }
const MeshPtr& GhostEgg() { return Shared<DrawGhostEgg>(); }

}  // namespace vandrel::PropMeshes
