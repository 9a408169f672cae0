/*
 * Builds the dragon's four legs by sculpting one foreleg and one hind leg with pairing on, so that
 * the sculptor mirrors each. A leg takes hip, knee and ankle from three joints in a row, turns
 * them into sections from the body to the ground, and hands these to Limb. Toes are short limbs of
 * their own, added at the finest level only.
 */
#include "content/art/dragon/dragon_mesh.h"

namespace vandrel {
namespace {

/// Three clawed toes that spread from the ball of the foot.
void SculptToes(Sculptor& sculptor, const DragonLook& look, Vec3 ball, int bone) {
    const DragonColors& colors = look.colors;
    for (const float yaw : {-30.0f, 4.0f, 38.0f}) {
        // Toes spread with the square root of bulk, while the leg's radii follow bulk itself: at
        // 1.44 the toes reach 1.2 times as far.
        const Vec3 out = YawDirection(yaw) * std::sqrt(look.bulk);
        const Vec3 knuckle = WithY(ball + out * 0.38f, 0.13f);
        sculptor.Limb({{ball, Vec2(0.15f), bone, colors.back},
                       {knuckle, Vec2(0.125f), bone, colors.back},
                       {knuckle + out * 0.06f, Vec2(0.08f), bone, colors.horn},
                       {WithY(knuckle + out * 0.32f, 0), {}, bone, colors.horn}},
                      4);
    }
}

/// `muscle` is the radius of the upper leg, and `ball` where the foot meets the ground.
void SculptLeg(Sculptor& sculptor, const DragonLook& look, const DragonSkeleton& skeleton, int bone, Vec2 muscle,
               Vec3 ball) {
    const DragonColors& colors = look.colors;
    const Vec3 hip = skeleton.joints[bone];
    const Vec3 knee = skeleton.joints[bone + 1];
    const Vec3 ankle = skeleton.joints[bone + 2];
    const Color shin = Lerp(colors.hide, colors.back, 0.55f);
    const float bulk = look.bulk;
    // The first section lies beyond the hip, away from the knee, and follows the parent bone, so
    // it holds to the body while the leg swings.
    std::vector<Section> sections{
        {hip + (hip - knee) * 0.42f - kRight * 0.2f, muscle * (0.4f * bulk), Bone::Parent(bone), colors.hide},
        {Lerp(hip, knee, 0.12f), muscle * bulk, bone, colors.hide},
        {knee, Vec2(0.25f, 0.31f) * bulk, Between(bone, bone + 1), colors.hide},
        {ankle, Vec2(0.17f, 0.2f) * bulk, Between(bone + 1, bone + 2), shin},
        {ball, Vec2(0.23f, 0.2f) * bulk, bone + 2, colors.back},
        {WithY(ball, 0), {}, bone + 2, colors.back}};
    if (sculptor.Shows(Sculptor::Detail::Middle)) {
        // Limb joins sections in order, so the extra one must go in at index 2, just before the
        // knee.
        sections.insert(sections.begin() + 2, {Lerp(hip, knee, 0.58f), muscle * (0.82f * bulk), bone, colors.hide});
    }
    if (sculptor.Shows(Sculptor::Detail::Near)) SculptToes(sculptor, look, ball, bone + 2);
    sculptor.Limb(sections, 8);
}

}  // namespace

void SculptLegs(Sculptor& sculptor, const DragonLook& look, const DragonSkeleton& skeleton) {
    const auto ballOf = [&](int leg, float ahead) { return WithY(skeleton.joints[leg + 2] + kForward * ahead, 0.16f); };
    sculptor.SetPaired(true);
    SculptLeg(sculptor, look, skeleton, Bone::kForeleg, {0.33f, 0.44f}, ballOf(Bone::kForeleg, 0.1f));
    SculptLeg(sculptor, look, skeleton, Bone::kHindLeg, {0.35f, 0.62f}, ballOf(Bone::kHindLeg, 0.3f));
}

}  // namespace vandrel
