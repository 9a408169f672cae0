/*
 * Sculpts the head around its joint: a skull and a separately bound jaw, then horns, frill and
 * face. Shapes are given in a plain head's measures, and At turns them into model space, applying
 * the look's head size and snout length. Sculpt makes the centred parts with pairing off and then
 * turns it on, so that features given for the right side alone appear on both. It leaves early on
 * coarser levels, which drops the small features and keeps those that shape the outline.
 */
#include "content/art/dragon/dragon_mesh.h"

namespace vandrel {
namespace {

constexpr Color kMouth = Color::Hex(0x7a2636);
constexpr Color kTooth = Color::Hex(0xfffaea, 0.4f);
constexpr Color kPupil = Color::Hex(0x1c1020);

/// A cut through the skull or the jaw.
struct Slice {
    float z;
    float halfWidth;
    float lip;    ///< The height of the mouth's edge.
    float crown;  ///< The height of the skull's top, or the jaw's underside.
};

/// Works in the head's own space, in which a plain head is 1.5 long and its joint is the origin.
class HeadSculptor {
public:
    // Keeps references to the sculptor and the look, so both must outlive this object.
    HeadSculptor(Sculptor& target, const DragonLook& dragon, Vec3 joint)
        : sculptor(target), look(dragon), colors(dragon.colors), origin(joint) {}

    void Sculpt() {
        // Set explicitly, because the tail tip may have left pairing on.
        sculptor.SetPaired(false);
        Skull();
        Jaw();
        if (look.noseHorn > 0) NoseHorn();
        sculptor.SetPaired(true);
        Horns();
        if (look.frill > 0) Frill();
        // What comes before this line is made on each level. The eye and brow need at least the
        // middle one, the nostril and teeth the near one.
        if (!sculptor.Shows(Sculptor::Detail::Middle)) return;
        Eye();
        if (look.fierce) Brow();
        if (!sculptor.Shows(Sculptor::Detail::Near)) return;
        Nostril();
        if (look.fierce) Teeth();
    }

private:
    static constexpr float kSnoutStart = 0.6f;

    Vec3 At(Vec3 p) const {
        // Only what lies ahead of kSnoutStart is stretched, so the snout's length leaves the eyes
        // and temples in place. With a snout of 1, a z of 1.5 becomes 0.6 + 0.9 * 0.86 = 1.374.
        if (p.z > kSnoutStart) p.z = kSnoutStart + (p.z - kSnoutStart) * 0.86f * look.snout;
        return origin + p * look.head;
    }
    Section Root(Vec3 p, Vec2 radius, Color color, int bone = Bone::kHead) const {
        return {At(p), radius * look.head, bone, color};
    }

    /// `outline` runs down the right side from the crown (y = 1) to the lip (y = 0).
    KnotGrid Rings(const std::vector<Slice>& slices, const std::vector<Vec2>& outline, int bone) const {
        KnotGrid rings;
        for (const Slice& slice : slices) {
            KnotRow& ring = rings.emplace_back();
            const auto add = [&](Vec2 p) {
                ring.push_back({At({p.x * slice.halfWidth, Lerp(slice.lip, slice.crown, p.y), slice.z}), bone});
            };
            for (const Vec2& point : outline) add(point);
            // Comes back up the left side, leaving out the crown point, which would otherwise be
            // doubled. Five outline points make a ring of nine. The outline must not be empty, or
            // the unsigned index would wrap round.
            for (std::size_t i = outline.size() - 1; i > 0; --i) add({-outline[i].x, outline[i].y});
        }
        return rings;
    }

    void Skull() {
        // The first and last slices have no width and equal heights, so the shell closes to a
        // point at both ends.
        const std::vector<Slice> slices{
            {-0.3f, 0, 0.05f, 0.05f},      {-0.16f, 0.31f, -0.2f, 0.3f}, {0.16f, 0.43f, -0.17f, 0.42f},
            {0.52f, 0.35f, -0.15f, 0.36f}, {0.8f, 0.26f, -0.16f, 0.2f},  {1.12f, 0.22f, -0.17f, 0.125f},
            {1.34f, 0.21f, -0.17f, 0.14f}, {1.5f, 0.12f, -0.2f, 0.03f},  {1.56f, 0, -0.17f, -0.17f}};
        const std::vector<Vec2> near{{0, 1}, {0.55f, 0.93f}, {0.9f, 0.62f}, {1, 0.22f}, {0.88f, 0}};
        const std::vector<Vec2> outline = sculptor.Pick(near, near, {{0, 1}, {1, 0}});
        // The column after the outline's last point joins the right lip to the left one, and so is
        // the roof of the mouth. That is column 4 of nine on the finer levels and 1 of three on
        // the coarsest.
        const int palate = static_cast<int>(outline.size()) - 1;
        sculptor.Shell(Rings(slices, outline, Bone::kHead), [&](int row, int column) {
            // The first two rows lie behind the mouth, so they take the belly's colour.
            if (column == palate) return row > 1 ? kMouth : colors.belly;
            // Columns 0 and 2 * palate are the two faces that meet at the crown.
            const bool onTop = sculptor.Shows(Sculptor::Detail::Middle) && (column == 0 || column == 2 * palate);
            return onTop ? Lerp(colors.hide, colors.back, 0.55f) : colors.hide;
        });
    }

    void Jaw() {
        // The crown lies below the lip here, so the same kind of outline runs down to the
        // underside, and the face between the lips becomes the floor of the mouth.
        const std::vector<Slice> slices{{-0.12f, 0, -0.2f, -0.2f},       {0.1f, 0.37f, -0.15f, -0.48f},
                                        {0.52f, 0.3f, -0.16f, -0.41f},   {0.9f, 0.19f, -0.18f, -0.33f},
                                        {1.32f, 0.155f, -0.19f, -0.34f}, {1.44f, 0, -0.2f, -0.2f}};
        const std::vector<Vec2> near{{0, 1}, {0.75f, 0.7f}, {1, 0}};
        const std::vector<Vec2> outline = sculptor.Pick(near, near, {{0, 1}, {1, 0}});
        const int tongue = static_cast<int>(outline.size()) - 1;
        sculptor.Shell(Rings(slices, outline, Bone::kJaw),
                       [&](int, int column) { return column == tongue ? kMouth.Shaded(1.25f) : Sunlit(colors.belly); });
    }

    /// A low dome on the side of the head.
    void Lens(Vec3 center, Vec3 facing, Vec2 radius, float depth, Color color, int sides) {
        // The slant drops towards the snout and lessens as the eyes grow: 0.3 at a size of 1,
        // level at 2.
        const Vec3 slant{0, -0.3f * (2 - look.eyes), 1};
        sculptor.Limb(
            {Root(center, radius, color), {At(center) + facing * (depth * look.head), {}, Bone::kHead, color}}, sides,
            slant);
    }

    void Eye() {
        const Vec3 facing = Normalize(Vec3(0.9f, 0.12f, 0.42f));
        const Vec3 center{0.335f, 0.15f, 0.5f};
        // Height grows faster than width, so larger eyes are rounder: 0.125 by 0.075 at a size of
        // 1, and about 0.177 by 0.15 at 2.
        const Vec2 size = Vec2(0.125f, 0.075f * std::sqrt(look.eyes)) * std::sqrt(look.eyes);
        Lens(center, facing, size * 1.35f, 0.015f, colors.back.Shaded(0.5f), 6);
        // The rim, iris, pupil and glint each start further out along `facing`. In one plane they
        // would fight for the same depth and flicker.
        Lens(center + facing * 0.015f, facing, size, 0.03f, Glowing(colors.eye), 8);
        // The pupil widens with the square of the size. At 1 it is a slit, 0.03 by 0.06; at 2 it
        // is nearly round, 0.12 by 0.123.
        Lens(center + facing * 0.036f, facing, {0.03f * Square(look.eyes), size.y * 0.82f}, 0.015f, kPupil, 8);
        Lens(center + facing * 0.052f + Vec3(-0.006f, 0.026f, 0.014f) * look.eyes, facing, Vec2(0.018f * look.eyes),
             0.005f, Glowing(kWhite), 5);
    }

    void Nostril() {
        // Dividing by the eyes' size makes the nostrils shrink as the eyes grow.
        Lens({0.135f, 0.055f, 1.39f}, Normalize(Vec3(1)), Vec2(0.06f, 0.03f) / look.eyes, 0.02f,
             colors.back.Shaded(0.45f), 4);
    }

    void Brow() {
        // Raises the brow to clear larger eyes, by 0.05 at a size of 1.5. The rear point takes no
        // lift and stays where it is.
        const float lift = 0.1f * (look.eyes - 1);
        sculptor.Limb({Root({0.21f, 0.08f + lift, 0.8f}, {}, colors.back),
                       Root({0.31f, 0.235f + lift, 0.56f}, {0.1f, 0.055f}, colors.back),
                       Root({0.34f, 0.33f + lift, 0.26f}, {0.1f, 0.07f}, colors.back),
                       Root({0.48f, 0.45f, -0.05f}, {}, colors.crest)},
                      4);
    }

    void Teeth() {
        const auto tooth = [&](float x, float z, float length, int bone) {
            // The sign of the length gives the direction: upper teeth point down, lower ones up.
            sculptor.Horn(Root({x, -0.16f, z}, Vec2(0.036f), kTooth, bone), {At({x, -0.16f + length, z})}, kTooth, 3);
        };
        tooth(0.165f, 1.33f, -0.2f, Bone::kHead);
        tooth(0.175f, 1.12f, -0.11f, Bone::kHead);
        tooth(0.19f, 0.94f, -0.12f, Bone::kHead);
        tooth(0.225f, 0.76f, -0.1f, Bone::kHead);
        // These stand in the gaps between the upper teeth and a little further in, so the rows
        // interlock when the mouth shuts. Being bound to the jaw, they move with it.
        for (const float z : {0.85f, 1.05f, 1.26f}) tooth(0.12f, z, 0.09f, Bone::kJaw);
    }

    /// `path` is measured from the root, and grows with the look's horn length.
    void Horn(Vec3 root, float radius, std::vector<Vec3> path) {
        // The offsets are added after At, so a long snout cannot distort a horn that curves
        // forwards. The radius does not follow hornLength, so longer horns look slimmer.
        for (Vec3& point : path) point = At(root) + point * (look.hornLength * look.head);
        const Color rootColor = Lerp(colors.crest, colors.horn, 0.5f).Shaded(0.75f);
        sculptor.Horn(Root(root, Vec2(radius), rootColor), path, Sunlit(colors.horn), path.size() > 2 ? 5 : 4,
                      {0.5f, -0.8f, 0});
    }

    void Horns() {
        constexpr Vec3 kTemple{0.2f, 0.3f, 0.12f};
        switch (look.horns) {
            case DragonLook::Horns::Swept:
                Horn(kTemple, 0.14f,
                     {{0.1f, 0.22f, -0.3f}, {0.2f, 0.31f, -0.66f}, {0.27f, 0.42f, -1}, {0.27f, 0.68f, -1.28f}});
                Horn({0.3f, 0.1f, 0}, 0.09f, {{0.16f, 0.03f, -0.3f}, {0.27f, 0.16f, -0.62f}});
                break;
            case DragonLook::Horns::Ram:
                Horn(kTemple, 0.19f,
                     {{0.14f, 0.28f, -0.2f},
                      {0.32f, 0.24f, -0.55f},
                      {0.46f, -0.1f, -0.68f},
                      {0.55f, -0.42f, -0.45f},
                      {0.62f, -0.45f, -0.08f},
                      {0.7f, -0.2f, 0.22f}});
                break;
            case DragonLook::Horns::Antlers:
                Horn(kTemple, 0.1f,
                     {{0.16f, 0.3f, -0.2f}, {0.4f, 0.55f, -0.5f}, {0.55f, 0.85f, -0.75f}, {0.5f, 1.25f, -0.85f}});
                // The tines start at the first and second points of the beam above. The offset is
                // scaled by hornLength here because Horn scales paths but not roots; changing
                // those beam points means changing these too.
                Horn(kTemple + Vec3(0.16f, 0.3f, -0.2f) * look.hornLength, 0.07f,
                     {{0, 0.25f, 0.12f}, {-0.05f, 0.52f, 0.12f}});
                Horn(kTemple + Vec3(0.4f, 0.55f, -0.5f) * look.hornLength, 0.06f,
                     {{0.25f, 0.03f, -0.15f}, {0.5f, 0.2f, -0.3f}});
                break;
            case DragonLook::Horns::Crown:
                Horn({0.12f, 0.34f, 0.12f}, 0.12f, {{0.06f, 0.42f, -0.28f}, {0.1f, 1, -0.5f}});
                Horn({0.26f, 0.26f, 0.06f}, 0.12f, {{0.28f, 0.26f, -0.3f}, {0.6f, 0.66f, -0.55f}});
                Horn({0.32f, 0.08f, 0.02f}, 0.1f, {{0.32f, 0.04f, -0.25f}, {0.7f, 0.18f, -0.48f}});
                break;
            case DragonLook::Horns::Bull:
                Horn(kTemple, 0.18f,
                     {{0.36f, 0.1f, -0.16f}, {0.7f, 0.24f, -0.06f}, {0.82f, 0.46f, 0.28f}, {0.68f, 0.62f, 0.75f}});
                break;
            case DragonLook::Horns::Nubs: Horn(kTemple, 0.12f, {{0.05f, 0.22f, -0.12f}, {0.08f, 0.36f, -0.32f}}); break;
        }
    }

    void NoseHorn() {
        const Vec3 root{0, 0.08f, 1.22f};
        const float length = look.noseHorn * look.head;
        // The root follows the snout's length, while the horn's own shape depends on noseHorn and
        // the head's size alone.
        sculptor.Horn(Root(root, {0.08f, 0.13f}, colors.horn.Shaded(0.8f)),
                      {At(root) + Vec3(0, 0.25f, 0.03f) * length, At(root) + Vec3(0, 0.52f, -0.1f) * length},
                      colors.horn, 4);
    }

    void Frill() {
        const Vec3 root{0.33f, -0.08f, 0.22f};
        KnotRow tips;
        for (const Vec3& ray : {Vec3(0.36f, 0.2f, -0.62f), Vec3(0.4f, -0.12f, -0.62f), Vec3(0.22f, -0.38f, -0.48f)}) {
            // The rays point backwards from a root behind kSnoutStart, so passing them through At
            // scales them with the head without any stretch from the snout.
            tips.push_back({At(root + ray * look.frill), Bone::kHead, Translucent(colors.fringe)});
        }
        sculptor.Fan({At(root), Bone::kHead, Translucent(colors.membrane)}, tips, 0.3f);
    }

    Sculptor& sculptor;
    const DragonLook& look;
    const DragonColors& colors;
    Vec3 origin;
};

}  // namespace

void SculptHead(Sculptor& sculptor, const DragonLook& look, const DragonSkeleton& skeleton) {
    HeadSculptor(sculptor, look, skeleton.joints[Bone::kHead]).Sculpt();
}

}  // namespace vandrel
