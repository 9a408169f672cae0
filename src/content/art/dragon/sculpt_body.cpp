/*
 * Builds the dragon's trunk from tail to neck as a tube of cross-sections, then sets a crest along
 * its back and an ornament on the tail's tip. KeySections lays one list of sections from the
 * skeleton and Refined doubles its density; the hide and the crest each choose one of the two by
 * level of detail. Both lists run from the tail forwards, and the parity of an index decides the
 * rhythm of markings and spines. The sculptor's paired setting carries over from call to call, so
 * the steps rely on the state the one before leaves behind.
 */
#include "content/art/dragon/dragon_mesh.h"
#include "engine/math/curve.h"
#include "engine/math/noise.h"

namespace vandrel {
namespace {

using Sections = std::vector<Section>;
constexpr int kLastTailBone = Bone::kTail + Bone::kTailCount - 1;

/// One section at each joint, from the tail's tip to the back of the skull.
Sections KeySections(const DragonLook& look, const DragonSkeleton& skeleton) {
    static constexpr std::array kTailRadii{0.5f, 0.39f, 0.3f, 0.23f, 0.175f, 0.13f, 0.095f};
    static constexpr std::array kNeckRadii{0.62f, 0.47f, 0.38f, 0.33f};
    const auto& joints = skeleton.joints;
    const float bulk = look.bulk;

    // The order matters: the sections run forwards without turning back, and the crest counts from
    // the tail's end. There are 16 in all: the tip, seven tail joints, three for the trunk, four
    // for the neck and one at the skull.
    Sections keys{{skeleton.tailTip, Vec2(0.05f), kLastTailBone}};
    for (int bone = kLastTailBone; bone >= Bone::kTail; --bone) {
        const Vec2 radius = Vec2(0.92f, 1.05f) * (kTailRadii[bone - Bone::kTail] * bulk);
        // A section at a joint is bound between the two bones that meet there, so the hide bends
        // across the joint instead of breaking at it.
        keys.push_back({joints[bone], radius, Between(bone, Bone::Parent(bone))});
    }
    keys.push_back({joints[Bone::kHips], Vec2(0.6f, 0.62f) * bulk, Bone::kHips});
    keys.push_back(
        {joints[Bone::kHips] + kForward * 0.8f, Vec2(0.66f, 0.74f) * bulk, Between(Bone::kHips, Bone::kChest)});
    keys.push_back({joints[Bone::kChest] + Vec3(0, -0.14f, 0.3f), Vec2(0.82f, 0.98f) * bulk, Bone::kChest});
    for (int i = 0; i < Bone::kNeckCount; ++i) {
        const int bone = Bone::kNeck + i;
        // The neck's girth passes from the body's scale to one shared with the head. With a bulk
        // of 1 and a head of 1.44 it is 1, then 1.1, then 1.2 at the third joint.
        const float girth = Lerp(bulk, std::sqrt(bulk * look.head), i / 2.0f);
        keys.push_back({joints[bone], Vec2(0.95f, 1.12f) * (kNeckRadii[i] * girth), Between(bone, bone - 1)});
    }
    keys.push_back({joints[Bone::kHead] + Vec3(0, 0, 0.1f), Vec2(0.29f * look.head), Bone::kHead});
    return keys;
}

/// The rows of the near level's hide between two key sections.
constexpr int kRowsPerKey = 2;

/// Adds a section between each two, on a smooth curve.
Sections Refined(const Sections& keys) {
    const int last = static_cast<int>(keys.size()) - 1;
    Sections sections;
    for (int i = 0; i < last; ++i) {
        // At either end the missing neighbour is replaced by the end key itself, which keeps the
        // indices in range. Sixteen keys become 31 sections, with the keys at the even indices.
        const Section &a = keys[std::max(i - 1, 0)], &b = keys[i], &c = keys[i + 1], &d = keys[std::min(i + 2, last)];
        sections.push_back(b);
        sections.push_back({CatmullRom(a.center, b.center, c.center, d.center, 0.5f),
                            CatmullRom(a.radius, b.radius, c.radius, d.radius, 0.5f),
                            Lerp(b.binding, c.binding, 0.5f)});
    }
    sections.push_back(keys.back());
    return sections;
}

/// `down` runs from 0 on the spine to 1 under the belly.
Color HideColor(const DragonColors& colors, DragonLook::Markings markings, int row, float down) {
    // With twelve sides the middles of the faces lie at 1/12, 3/12 and so on, so the four lowest
    // faces count as belly. They take no markings, just a slight shading on alternate rows.
    if (down > 0.68f) return Sunlit(colors.belly).Shaded(row % 2 == 0 ? 1 : 0.87f);
    // The back's colour has given way to the hide's by about 0.34, which is also where the bands
    // stop.
    const Color plain = Lerp(colors.back, colors.hide, 0.25f + 2.2f * down);
    // The hash depends on the row and the height alone, so both flanks get the same dapples and
    // they stay put from one build to the next.
    const float chance = Hash01(row, RoundToInt(down * 12));
    switch (markings) {
        case DragonLook::Markings::Bands: return row % 2 == 0 && down < 0.34f ? Lerp(plain, colors.back, 0.7f) : plain;
        // A patch with a chance below 0.5 stays plain, and the strongest takes 45 percent of the
        // fringe colour.
        case DragonLook::Markings::Dapples: return Lerp(plain, colors.fringe, 0.45f * SmoothStep(0.5f, 1, chance));
        case DragonLook::Markings::Embers:
            return row % 2 == 0 ? Lerp(plain, Glowing(colors.fringe), Square(SmoothStep(0.1f, 0.65f, down))) : plain;
        case DragonLook::Markings::None: break;
    }
    return plain;
}

/// The coarser levels run through the key sections alone. Each of their faces then stands for two of the near level's
/// rows and shades from the one's colour to the other's, so that the markings keep their length.
void SculptHide(Sculptor& sculptor, const DragonLook& look, const Sections& keys, const Sections& refined) {
    const bool fine = sculptor.Shows(Sculptor::Detail::Near);
    const Sections& sections = fine ? refined : keys;
    const int sides = sculptor.Pick(12, 8, 6);
    const auto markings = sculptor.Pick(look.markings, look.markings, DragonLook::Markings::None);
    KnotGrid rings;
    for (int i = 0; i < std::ssize(sections); ++i) {
        rings.push_back(RingAround(sections[i], TangentAt(sections, i), kRight, sides));
    }
    const auto paint = [&](int row, int column) {
        // Counts down one flank and up the other: of twelve columns, 0 and 11 both give 1/12, and
        // 5 and 6 both give 11/12.
        const float down = PingPong((column + 0.5f) * 2 / sides, 1);
        return HideColor(look.colors, markings, row, down);
    };
    // The last argument keeps rows counted as on the near level, where one gap between keys is two
    // rows. HideColor depends on that, as it tells rows apart by parity.
    sculptor.Shell(rings, paint, fine ? 1 : kRowsPerKey);
}

/// A place on the ridge of the back.
struct Ridge {
    Vec3 position;
    Vec3 up;
    Vec3 back;
    float height;  ///< Of the crest there.
    Binding binding;
};

Ridge RidgeAt(const DragonLook& look, const Sections& sections, int index) {
    const Section& section = sections[index];
    const Vec3 forward = TangentAt(sections, index);
    const Vec3 up = Cross(forward, kRight);
    // Dividing by bulk keeps a stout dragon's crest from growing with its girth. The cap holds
    // back the chest, whose 0.98 counts as 0.75 and gives a height of about 0.58 before
    // crestHeight.
    const float height = (0.17f + 0.55f * std::min(section.radius.y / look.bulk, 0.75f)) * look.crestHeight;
    // The base sits at nine tenths of the radius, sunk into the hide, so that no gap shows where
    // the faceted surface lies inside the true curve.
    return {section.center + up * (section.radius.y * 0.9f), up, -forward, height, section.binding};
}

void SculptSpine(Sculptor& sculptor, const DragonLook& look, const Ridge& ridge, int index) {
    const DragonColors& colors = look.colors;
    // Offsets passed to `at` are in units of this height, so a spine keeps its proportions when it
    // is shortened.
    const float h = ridge.height * (index % 2 == 0 ? 1 : 0.72f);
    const auto at = [&](float up, float back) { return ridge.position + (ridge.up * up + ridge.back * back) * h; };
    const Color rootColor = Sunlit(Lerp(colors.hide, colors.crest, 0.55f));
    if (look.crest == DragonLook::Crest::Spikes) {
        sculptor.Horn({ridge.position, Vec2(0.27f, 0.42f) * h, ridge.binding, rootColor}, {at(1, 0.6f)},
                      Translucent(colors.crest), 4);
    } else if (look.crest == DragonLook::Crest::Plates && index % 2 == 0) {
        sculptor.Limb({{ridge.position, Vec2(0.14f, 0.36f) * h, ridge.binding, rootColor},
                       {at(0.55f, 0.1f), Vec2(0.14f, 0.62f) * h, ridge.binding, colors.crest},
                       {at(1.25f, 0.3f), {}, ridge.binding, colors.crest}},
                      4);
    } else if (look.crest == DragonLook::Crest::Shards) {
        // Even shards are splayed to the right and paired, and odd ones stand single on the ridge.
        // The single ones reach 1.9 times their height, which at 0.72 still makes them about 1.37
        // times as tall as the pairs.
        sculptor.SetPaired(index % 2 == 0);
        const Vec3 splay = kRight * (index % 2 == 0 ? h : 0);
        sculptor.Horn({ridge.position + splay * 0.15f, Vec2(0.22f * h), ridge.binding, rootColor},
                      {at(index % 2 == 0 ? 1 : 1.9f, 0.5f) + splay * 0.7f}, Translucent(colors.crest), 4);
        // Has to be undone here, or the next single shard, the sail and an unpaired tail tip would
        // be doubled.
        sculptor.SetPaired(false);
    }
}

void SculptCrest(Sculptor& sculptor, const DragonLook& look, const Sections& sections) {
    KnotGrid sail;
    // Index 2 of the refined list and index 1 of the keys are the same place, the last tail joint,
    // so the crest starts there on each level. The section at the skull is left out.
    for (int i = sculptor.Pick(2, 2, 1); i + 1 < std::ssize(sections); ++i) {
        const Ridge ridge = RidgeAt(look, sections, i);
        SculptSpine(sculptor, look, ridge, i);
        // Alternating heights give the sail its scalloped edge. For a sail SculptSpine adds
        // nothing, so this sheet is the whole crest.
        const Vec3 edge = (ridge.up + ridge.back * 0.3f) * (ridge.height * (i % 2 == 0 ? 1.4f : 0.95f));
        sail.push_back({{ridge.position, ridge.binding, Translucent(look.colors.membrane)},
                        {ridge.position + edge, ridge.binding, Translucent(look.colors.crest)}});
    }
    if (look.crest == DragonLook::Crest::Sail) sculptor.Sheet(sail);
}

void SculptTailTip(Sculptor& sculptor, const DragonLook& look, Vec3 tip) {
    const DragonColors& colors = look.colors;
    // Positions are measured forwards from the tip, and everything is bound to the last tail bone,
    // so the ornament moves stiffly with it. Positive values start inside the tail and hide the
    // seam.
    const auto section = [&](float z, Vec2 radius, Color color) {
        return Section{tip + kForward * z, radius, kLastTailBone, color};
    };
    const auto edge = [&](Vec3 offset) { return Knot{tip + offset, kLastTailBone, Translucent(colors.fringe)}; };
    const Knot root{tip + kForward * 0.6f, kLastTailBone, Translucent(colors.membrane)};

    switch (look.tailTip) {
        case DragonLook::TailTip::Spade:
            // The spade and the ball of the club are whole shapes on the centre line and need
            // pairing to be off, as it is on entry.
            sculptor.Limb({section(0.2f, Vec2(0.05f), colors.back), section(0.05f, {0.42f, 0.12f}, colors.back),
                           section(-0.35f, {0.24f, 0.09f}, colors.membrane), section(-0.95f, {}, colors.fringe)},
                          4);
            break;
        case DragonLook::TailTip::Club:
            sculptor.Limb({section(0.4f, Vec2(0.07f), colors.back), section(0.1f, Vec2(0.36f), colors.hide),
                           section(-0.3f, Vec2(0.36f), colors.back), section(-0.6f, {}, colors.back)},
                          6);
            sculptor.SetPaired(true);
            for (const Vec3& point : {Vec3(0.85f, 0, 0.1f), Vec3(0.45f, 0.7f, -0.2f), Vec3(0.5f, 0, -0.85f)}) {
                sculptor.Horn(section(-0.1f, Vec2(0.24f), colors.horn), {tip + point}, colors.horn, 4);
            }
            break;
        case DragonLook::TailTip::Fins:
            sculptor.SetPaired(true);
            // The last edge point has x = 0, so the fan and its twin meet on the centre line. The
            // plume does the same.
            sculptor.Fan(root, {edge({0.85f, 0.15f, 0.05f}), edge({0.75f, 0.1f, -0.65f}), edge({0, 0, -0.95f})}, 0.25f);
            break;
        case DragonLook::TailTip::Fork:
            sculptor.SetPaired(true);
            sculptor.Horn(section(0.2f, {0.17f, 0.07f}, colors.back),
                          {tip + Vec3(0.33f, 0, -0.15f), tip + Vec3(0.42f, 0, -0.6f), tip + Vec3(0.28f, 0, -1.15f)},
                          colors.crest, 4);
            break;
        case DragonLook::TailTip::Plume:
            sculptor.SetPaired(true);
            sculptor.Fan(root, {edge({0.6f, 0.5f, -0.5f}), edge({0.4f, 0.25f, -1.2f}), edge({0, 0, -1.7f})}, 0.45f);
            break;
    }
}

}  // namespace

void SculptBody(Sculptor& sculptor, const DragonLook& look, const DragonSkeleton& skeleton) {
    const Sections keys = KeySections(look, skeleton);
    // Needed even when the hide is coarse, since the middle level still sets its crest on the
    // refined sections.
    const Sections refined = Refined(keys);
    sculptor.SetPaired(false);
    SculptHide(sculptor, look, keys, refined);
    // The crest's spines are few triangles each, and their rhythm is part of the silhouette.
    SculptCrest(sculptor, look, sculptor.Shows(Sculptor::Detail::Middle) ? refined : keys);
    SculptTailTip(sculptor, look, skeleton.tailTip);
}

}  // namespace vandrel
