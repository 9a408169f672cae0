/*
 * Draws the trees, the cactus and the bush from a few shared builders for conifers, broadleaved
 * crowns and bare forking limbs. The public functions mostly choose sizes and colours by variant
 * and pass them on. Strokes take the sketch's current colour, so bark is set before a trunk or
 * limb is drawn, while leaves are recoloured afterwards from a mark. Far levels use fewer sides
 * and parts but keep roughly the same outline, so that the change of form is hard to notice.
 * Trunks start a metre below the foot, which keeps them in the ground on a slope.
 */
#include "content/art/scenery/scenery_shapes.h"

namespace vandrel::SceneryShapes {
namespace {

constexpr Color kBark = Color::Hex(0x6b4630);

struct Foliage {
    Color shade;
    Color light;
};

/// One skirt of boughs, with a drooping, jagged hem.
void Boughs(Sketch& s, Range heights, float radius, Foliage foliage) {
    // The near count must stay even. Odd corners are notches, and the closing corner, 10, has to
    // come out as a point just like corner 0, whose place it shares.
    const int corners = s.far ? 5 : 10;
    const float twist = s.random.Between(0, 360);
    const auto hem = [&](int corner) -> MeshBuilder::Point {
        const bool notch = !s.far && corner % 2 == 1;
        const Vec3 out = OnCircle(twist + 360.0f * (corner % corners) / corners, notch ? radius * 0.68f : radius);
        return {WithY(out, heights.min + (notch ? radius * 0.16f : 0)),
                Lerp(foliage.shade, foliage.light, notch ? 0 : 0.45f)};
    };
    const MeshBuilder::Point tip{kUp * heights.max, foliage.light};
    if (s.far) {
        // Seen from afar the facets are a few pixels wide, and corners shared by the whole skirt cost far less to draw.
        MeshBuilder::Ring tips(corners + 1, tip);
        MeshBuilder::Ring hemline;
        for (int i = 0; i <= corners; ++i) hemline.push_back(hem(i));
        // Set for this sheet alone and put back after it, so that later strokes keep their flat
        // facets.
        s.smooth = true;
        s.Sheet({tips, hemline});
        s.smooth = false;
        return;
    }
    for (int i = 0; i < corners; ++i) s.Triangle(tip, hem(i + 1), hem(i));
    // The underside, which is what a walking dragon sees.
    const MeshBuilder::Point heart{kUp * heights.At(0.3f), foliage.shade.Shaded(0.7f)};
    // Steps from point to point and skips the notches, giving five faces. The corners run the
    // opposite way round from the skirt above, so these faces look down.
    for (int i = 0; i < corners; i += 2) s.Triangle(heart, hem(i), hem(i + 2));
}

void Conifer(Sketch& s, float height, float radius, Foliage foliage) {
    s.color = kBark;
    // The far form has no trunk, and its lowest skirt hangs nearer the ground to make up for it.
    if (!s.far) s.Pole(-kUp, kUp * height * 0.4f, 0.75f, 0.4f);
    const int tiers = s.far ? 2 : 4;
    const float lowest = s.far ? 0.08f : 0.17f;
    for (int tier = 0; tier < tiers; ++tier) {
        const float up = static_cast<float>(tier) / tiers;
        const float bottom = lowest + 0.76f * up;
        // Near skirts overlap by half: the first spans 0.17 to 0.55 of the height, the second
        // starts at 0.36 and the third at 0.55. The last is stretched to the full height so that
        // the tree ends in a point.
        const float top = tier == tiers - 1 ? 1 : bottom + (s.far ? 0.64f : 0.38f);
        Boughs(s, {height * bottom, height * top}, radius * (1 - 0.72f * up), foliage);
    }
}

/// Clouds of leaves around `center`, each on a limb from `fork`.
void Crown(Sketch& s, Vec3 fork, Vec3 center, Vec3 radii, Foliage foliage) {
    constexpr int kLimbs = 3;
    std::vector<Vec3> clouds;
    for (int i = 0; i < kLimbs && !s.far; ++i) {
        // Limbs are 120 degrees apart with up to 50 added, so two neighbours are never closer than
        // 70 degrees.
        const float angle = i * 360.0f / kLimbs + s.random.Between(0, 50);
        clouds.push_back(center + OnCircle(angle, radii.x * 0.58f) + kUp * radii.y * (0.2f * i - 0.5f));
        s.Pole(fork, clouds.back(), radii.x * 0.06f, radii.x * 0.03f, 3);
    }
    // Marked after the limbs, so that the recolouring below reaches the leaves and leaves the bark
    // alone.
    const auto leaves = s.Here();
    if (s.far) {
        // One slightly larger lump stands in for the whole cluster of clouds.
        s.Lump(center, radii * 1.12f);
    } else {
        s.Lump(center + kUp * radii.y * 0.3f, radii * 0.8f);
        for (Vec3 cloud : clouds) s.Lump(cloud, radii * Vec3(0.62f, 0.52f, 0.62f));
    }
    // A little glow stands for the light that comes through leaves.
    s.Fade(foliage.shade.WithAlpha(0.86f), foliage.light.WithAlpha(0.86f),
           {center.y - radii.y, center.y + radii.y * 0.7f}, leaves);
    s.Mottle(0.05f, leaves);
}

void Broadleaf(Sketch& s, float height, float spread, Foliage foliage) {
    // The crown of a 14 m oak is centred at 9.5 m with a half height of 5.3 m, so it begins near
    // 4.2 m. The fork at 5 m and the trunk's end at 9.1 m are both hidden in leaves.
    const Vec3 fork{0.4f, height * 0.36f, 0.2f};
    s.color = kBark;
    if (s.far) {
        s.Pole(-kUp, fork * 2.0f, 1.1f, 0, 3);
    } else {
        s.Tube({{-kUp, 1.5f}, {kUp * 0.9f, 0.8f}, {fork, 0.62f}, {fork * 1.8f, 0.3f}}, 5, MeshBuilder::Ends::Open,
               kForward);
    }
    Crown(s, fork, WithY(fork, height * 0.68f), {spread, height * 0.38f, spread}, foliage);
}

// Calls itself until forks runs out, doubling the limbs each time: 3 forks make 1 + 2 + 4 + 8 = 15
// poles, and 2 make 7. The last ones taper to a point. The reach must not be zero, as it is
// normalized.
void Branch(Sketch& s, Vec3 from, Vec3 reach, float radius, int forks) {
    s.Pole(from, from + reach, radius, forks > 0 ? radius * 0.62f : 0, radius > 0.4f ? 5 : 3);
    if (forks == 0) return;
    const float angle = s.random.Between(0, 360);
    for (float turn : {0.0f, 170.0f}) {
        const Vec3 bent = Normalize(reach) + OnCircle(angle + turn, s.random.Between(0.5f, 0.95f));
        // Starting a little short of the parent's end buries the joint. Each child is 0.74 as long
        // and 0.6 as thick, so a trunk of radius 0.7 leads to limbs of 0.42, 0.25 and 0.15.
        Branch(s, from + reach * 0.95f, Normalize(bent) * Length(reach) * 0.74f, radius * 0.6f, forks - 1);
    }
}

}  // namespace

void Pine(Sketch& s) {
    Conifer(s, s.Pick({21.0f, 17.0f, 25.0f}), s.Pick({5.6f, 5.4f, 5.2f}),
            s.Pick<Foliage>({{Color::Hex(0x17483f), Color::Hex(0x3f8a55)},
                             {Color::Hex(0x1f5638), Color::Hex(0x62a04e)},
                             {Color::Hex(0x153f42), Color::Hex(0x357c62)}}));
}

void SnowPine(Sketch& s) {
    Conifer(s, s.Pick({15.0f, 12.0f}), s.Pick({4.2f, 4.0f}), {Color::Hex(0x14474d), Color::Hex(0xf4faff)});
}

void Birch(Sketch& s) {
    constexpr Color kPaper = Color::Hex(0xf5f0e4, 0.8f);
    constexpr Color kScar = Color::Hex(0x4a4440);
    const float height = s.Pick({14.0f, 16.0f, 12.5f});
    const Vec3 top{s.Pick({0.7f, -0.5f, 0.2f}), height * 0.7f, 0.4f};
    s.color = kPaper;
    if (s.far) {
        s.Pole(-kUp, top, 0.6f, 0, 3);
    } else {
        s.Pole(-kUp, top, 0.46f, 0.22f, 5);
        s.color = kScar;
        // The trunk's radius is 0.46 - 0.24 * up, so each scar is 0.06 wider. With only three
        // sides it cuts through the trunk, and just its corners show as dark patches.
        for (float up : {0.16f, 0.3f, 0.47f})
            s.Pole(Lerp(-kUp, top, up), Lerp(-kUp, top, up + 0.025f), 0.52f - up * 0.24f, 0.5f - up * 0.24f, 3);
        // Back to paper, because Crown draws its limbs in the current colour.
        s.color = kPaper;
    }
    Crown(s, Lerp(-kUp, top, 0.5f), top, {3.7f, height * 0.33f, 3.7f},
          s.Pick<Foliage>({{Color::Hex(0x62ad3c), Color::Hex(0xbfe45a)},
                           {Color::Hex(0x4ea349), Color::Hex(0x9edb5e)},
                           {Color::Hex(0xe0a22e), Color::Hex(0xf7dc5a)}}));
}

void Oak(Sketch& s) {
    Broadleaf(s, s.Pick({14.0f, 12.0f}), s.Pick({7.0f, 6.4f}), {Color::Hex(0x2f8244), Color::Hex(0x78c64c)});
}

void Blossom(Sketch& s) {
    Broadleaf(s, s.Pick({10.5f, 9.0f}), s.Pick({5.6f, 5.0f}), {Color::Hex(0xd9629a), Color::Hex(0xffc9dc)});
}

void Palm(Sketch& s) {
    const Vec3 top{s.Pick({2.6f, 1.2f}), s.Pick({12.0f, 9.5f}), 0};
    s.color = Color::Hex(0x9a6d44);
    if (s.far) {
        s.Pole(-kUp, top, 0.6f, 0.3f, 3);
    } else {
        // The sideways share runs ahead of the height, 0.45 against 0.3 and 0.85 against 0.65, so
        // the trunk leans out first and then straightens up.
        s.Tube({{-kUp, 0.7f}, {top * Vec3(0.45f, 0.3f, 0), 0.45f}, {top * Vec3(0.85f, 0.65f, 0), 0.36f}, {top, 0.3f}},
               5, MeshBuilder::Ends::Open, kForward);
    }
    const int fronds = s.far ? 5 : 9;
    for (int i = 0; i < fronds; ++i) {
        const Vec3 out = OnCircle(360.0f * i / fronds, 1);
        // Even fronds are lighter and rise higher, odd ones are darker and hang lower. The tips
        // end 0.7 or 1.9 below the top of the trunk.
        const float lift = i % 2 == 0 ? 1.7f : 0.5f;
        s.color = i % 2 == 0 ? Color::Hex(0x6db847) : Color::Hex(0x3b9148);
        s.Leaf(top, top + out * 2.8f + kUp * lift, top + out * 5.6f + kUp * (lift - 2.4f), 2.1f);
    }
}

void Cactus(Sketch& s) {
    const float height = s.Pick({7.5f, 5.6f, 6.6f});
    const int sides = s.far ? 3 : 6;
    const auto limb = [&](std::vector<MeshBuilder::Joint> path, Vec3 tip) {
        // Read before the joints below are added, since they change what the back of the path is.
        const float radius = path.back().radius;
        if (!s.far) path.push_back({tip - kUp * radius * 0.9f, radius * 1.05f});
        path.push_back({tip, s.far ? radius * 0.6f : radius * 0.4f});
        s.Tube(path, sides, s.far ? MeshBuilder::Ends::Open : MeshBuilder::Ends::Capped, kForward);
    };
    limb({{-kUp, 0.68f}}, kUp * height);
    for (int arm = 0; arm < s.Pick({2, 1, 3}); ++arm) {
        const Vec3 out = OnCircle(arm * 155.0f, 1.8f);
        // Arms start on the trunk's axis, which hides their open roots. The highest one possible
        // starts at 0.58 of the height and ends at 0.96, still below the top.
        const Vec3 shoulder = kUp * height * (0.32f + 0.13f * arm);
        limb({{shoulder, 0.42f}, {shoulder + out + kUp * 0.35f, 0.5f}}, shoulder + out * 1.08f + kUp * height * 0.38f);
    }
    s.Fade(Color::Hex(0x2f7a4e), Color::Hex(0x7dbb5c), {0, height});
    s.Mottle(0.08f);
    s.color = s.Pick({Color::Hex(0xff6f91), Color::Hex(0xffd447)});
    // Comes after Fade and Mottle, which cover the whole sketch and would paint over the flower.
    if (!s.far) s.Ellipsoid(kUp * (height + 0.15f), {0.36f, 0.3f, 0.36f}, 4, 2);
}

void DeadTree(Sketch& s) {
    Branch(s, -kUp, {0.5f, 4.6f, 0}, 0.7f, s.far ? 2 : 3);
    s.Fade(Color::Hex(0x5d4334), Color::Hex(0xa98a6c), {0, 8});
}

// Does not look at the level: the bush has no distances in its recipe, so only the near form is
// drawn.
void Bush(Sketch& s) {
    s.Lump({0, 0.8f, 0}, {1.9f, 1.5f, 1.9f});
    s.Lump({1.6f, 0.4f, s.Pick({0.6f, -0.9f})}, {1.3f, 1.1f, 1.3f});
    s.Fade(Color::Hex(0x2b6e3c), s.Pick({Color::Hex(0x74b84a), Color::Hex(0x9cc04e)}), {0, 2.2f});
}

}  // namespace vandrel::SceneryShapes
