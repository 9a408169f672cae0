/*
 * Builds a wing from an arm, a row of membrane panels and the fingers that hold them, with pairing
 * on for the other side. Ribs turns the skeleton into lines from the leading finger to the flank,
 * and two neighbouring lines bound a panel, so n fingers give n + 2 ribs and n + 1 panels. Fingers
 * are sculpted along the same ribs, which keeps them on the panels' edges. Farther levels use
 * fewer rows and strips and drop the smaller parts.
 */
#include "content/art/dragon/dragon_mesh.h"
#include "engine/math/noise.h"

namespace vandrel {
namespace {

/// Metres that a panel bellies upwards for each metre of its width.
constexpr float kBillow = 0.1f;
/// Where the brightest band lies. Beyond it a dark hem draws the wing's outline, against sand and rock alike.
constexpr float kHem = 0.9f;
constexpr float kRaggedScallop = 1.5f;

/// A line from the wing's leading edge to its trailing edge, along which the membrane is held.
struct Rib {
    Knot root;
    Knot middle;
    Knot tip;

    // Each half of `t` covers one segment: 0.25 is halfway from root to middle, and 0.5 is the
    // middle itself.
    Knot At(float t) const { return t < 0.5f ? Lerp(root, middle, 2 * t) : Lerp(middle, tip, 2 * t - 1); }
};

/// From the leading finger inwards to the flank.
std::vector<Rib> Ribs(const DragonLook& look, const DragonSkeleton& skeleton) {
    const auto& joints = skeleton.joints;
    std::vector<Rib> ribs;
    for (int i = 0; i < look.fingers; ++i) {
        const int bone = Bone::Finger(i);
        ribs.push_back({{joints[bone], bone}, {joints[bone + 1], bone}, {skeleton.fingerTips[i], bone + 1}});
    }
    // With the middle knot halfway along, both segments of At are equal, so the rib runs straight
    // and its binding shifts evenly from root to tip.
    const auto straight = [](const Knot& root, const Knot& tip) { return Rib{root, Lerp(root, tip, 0.5f), tip}; };
    ribs.push_back(straight({joints[Bone::kStrut], Bone::kStrut}, {skeleton.strutTip, Bone::kStrut}));
    ribs.push_back(straight({joints[Bone::kUpperArm], Bone::kChest}, {skeleton.wingRoot, Bone::kHips}));
    return ribs;
}

void SculptPanel(Sculptor& sculptor, const DragonLook& look, const Rib& outer, const Rib& inner) {
    // kHem has to stay a station of the finest level: 0.9 carries the brightest band, and the rows
    // beyond it, 0.94 and 1, form the dark hem.
    const std::vector<float> stations = sculptor.Pick(std::vector{0.0f, 0.5f, kHem, 0.94f, 1.0f},
                                                      std::vector{0.0f, 0.5f, 1.0f}, std::vector{0.0f, 0.56f, 1.0f});
    const int strips = sculptor.Pick(4, 4, 2);
    const DragonColors& colors = look.colors;
    KnotGrid grid;
    for (const float along : stations) {
        KnotRow& row = grid.emplace_back();
        for (int strip = 0; strip <= strips; ++strip) {
            const float across = static_cast<float>(strip) / strips;
            // Zero on both ribs and 1 midway between them; four strips give 0, 0.75, 1, 0.75, 0.
            // Scallop and billow are scaled by it, so neighbouring panels meet along their shared
            // rib without a gap.
            const float slack = 4 * across * (1 - across);
            // The hash depends on the strip and the outer rib but not on the station, so the rows
            // of the hem shift together.
            const float tear =
                look.scallop >= kRaggedScallop ? 2 * Hash01(strip, RoundToInt(outer.tip.position.x * 9)) : 1;
            // Draws the trailing edge in between the ribs. With scallop, slack and tear all 1, the
            // last factor is 1.125 and `t` falls from 1 to about 0.81; on a rib it stays 1.
            const float t =
                along * (1 - 0.17f * look.scallop * slack * (along >= kHem ? Lerp(0.85f, 1.4f, tear - 0.5f) : 1));
            const Knot from = outer.At(t);
            const Knot to = inner.At(t);
            Knot knot = Lerp(from, to, across);
            // A panel 2 m wide rises 0.2 m midway along its trailing edge, and not at all at its
            // root.
            knot.position.y += kBillow * slack * along * Distance(from.position, to.position);
            const Color skin = Lerp(Lerp(colors.back, colors.membrane, 0.35f + 1.5f * along), colors.fringe,
                                    SmoothStep(0.5f, kHem, along) * (0.7f + 0.3f * slack));
            const bool onHem = sculptor.Shows(Sculptor::Detail::Near) && along > kHem;
            knot.color = onHem ? colors.back : Translucent(skin.Shaded(0.88f + 0.12f * slack));
            row.push_back(knot);
        }
    }
    sculptor.Sheet(grid);
}

void SculptArm(Sculptor& sculptor, const DragonLook& look, const DragonSkeleton& skeleton) {
    const DragonColors& colors = look.colors;
    const Vec3 shoulder = skeleton.joints[Bone::kUpperArm];
    const Vec3 elbow = skeleton.joints[Bone::kForearm];
    const Vec3 wrist = skeleton.joints[Bone::kFingers];
    const auto girth = [&](float radius) { return Vec2(radius * std::sqrt(look.bulk)); };
    sculptor.Limb({{shoulder - Vec3(0.3f, 0.2f, 0), girth(0.36f), Bone::kChest, colors.hide},
                   {Lerp(shoulder, elbow, 0.3f), girth(0.26f), Bone::kUpperArm, colors.hide},
                   {elbow, girth(0.15f), Between(Bone::kUpperArm, Bone::kForearm), colors.hide},
                   {Lerp(elbow, wrist, 0.25f), girth(0.16f), Bone::kForearm, colors.hide},
                   {Lerp(elbow, wrist, 0.85f), girth(0.095f), Bone::kForearm, colors.back},
                   {wrist, girth(0.16f), Bone::kForearm, colors.back},
                   {wrist + Normalize(wrist - elbow) * 0.18f, {}, Bone::kForearm, colors.back}},
                  6, kUp);
    if (!sculptor.Shows(Sculptor::Detail::Middle)) return;
    const Color skin = Translucent(Lerp(colors.back, colors.membrane, 0.6f));
    sculptor.Fan({elbow, Bone::kForearm, skin},
                 {{shoulder, Bone::kChest, skin}, {Lerp(elbow, wrist, 0.85f), Bone::kForearm, skin}}, 0.2f);
    if (!sculptor.Shows(Sculptor::Detail::Near)) return;
    sculptor.Horn({wrist, Vec2(0.09f), Bone::kForearm, colors.horn.Shaded(0.8f)},
                  {wrist + Vec3(0.1f, 0.08f, 0.33f), wrist + Vec3(-0.04f, 0.05f, 0.64f)}, colors.horn, 4);
}

void SculptFinger(Sculptor& sculptor, const DragonLook& look, const Rib& rib, float radius) {
    const Color color = look.colors.back;
    const Vec3 claw = rib.tip.position + Normalize(rib.tip.position - rib.middle.position) * 0.28f;
    sculptor.Limb({{rib.root.position, Vec2(radius), rib.root.binding, color},
                   {rib.middle.position, Vec2(radius * 0.8f), rib.middle.binding, color},
                   {rib.tip.position, Vec2(radius * 0.45f), rib.tip.binding, color},
                   {claw, {}, rib.tip.binding, look.colors.horn}},
                  4, kUp);
}

}  // namespace

void SculptWings(Sculptor& sculptor, const DragonLook& look, const DragonSkeleton& skeleton) {
    const std::vector<Rib> ribs = Ribs(look, skeleton);
    sculptor.SetPaired(true);
    SculptArm(sculptor, look, skeleton);
    for (std::size_t i = 0; i + 1 < ribs.size(); ++i) SculptPanel(sculptor, look, ribs[i], ribs[i + 1]);
    // The far level sculpts only the leading finger, while the panels above still span all ribs.
    const int fingers = sculptor.Shows(Sculptor::Detail::Middle) ? look.fingers : 1;
    for (int i = 0; i < fingers; ++i) SculptFinger(sculptor, look, ribs[i], i == 0 ? 0.11f : 0.075f);
}

}  // namespace vandrel
