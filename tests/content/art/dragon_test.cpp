/*
 * Checks the dragon's meshes and its animated skeleton, many of them over the roster's looks and
 * five more. The mesh tests ask for finished levels or sculpt a body directly, and need no scene.
 * The model tests write a CreatureMotion into a model, advance it with Frames, Animate or Settle,
 * and read the bones back by name. Writing the motion alone is not enough: one of those steps has
 * to run before the pose is measured.
 */
#include "content/art/dragon/dragon_mesh.h"
#include "content/art/dragon/dragon_model.h"
#include "content/catalogues/dragon_looks.h"
#include "support/fixtures.h"
#include "support/posed_skin.h"

namespace vandrel {
namespace {

using DragonModelTest = EngineTest;

std::vector<NamedLook> AllLooks() {
    std::vector<NamedLook> looks(RosterLooks().begin(), RosterLooks().end());
    looks.insert(looks.end(), {{"raider", RaiderLook()},
                               {"flyer", FlyerLook()},
                               {"hatchling", HatchlingLook()},
                               {"elder wyrm", ElderWyrmLook()},
                               {"frost wyrm", FrostWyrmLook()}});
    return looks;
}

DragonModel& AddModel(const DragonLook& look = {}) { return DragonModel::AddTo(Object::Create("Dragon"), look); }
Vec3 PlaceOf(const DragonModel& model, std::string_view bone) { return model.Owner().FindBelow(bone)->Position(); }

/// The box around the skin as it is posed now.
Bounds PosedBounds(const DragonModel& model) {
    Bounds bounds;
    for (const Triangle& triangle : PosedTriangles(*model.Owner().Get<SkinnedMeshRenderer>())) {
        for (const Vec3& corner : triangle) bounds.Add(corner);
    }
    return bounds;
}

TEST(DragonMesh, EveryLookIsSoundAndEachLevelCostsLittleMoreThanHalfTheOneBefore) {
    // A level takes over where the one before it is seen at about half its size.
    constexpr float kMostShare = 0.6f;
    for (const auto& [name, look] : AllLooks()) {
        SCOPED_TRACE(name);
        const DragonMeshes meshes = MeshesFor(look);
        // Asking again for the same look must give an equal mesh handle, so that dragons of one
        // look can share their meshes.
        EXPECT_EQ(meshes.middle, MeshesFor(look).middle);
        EXPECT_LT(meshes.near->TriangleCount(), 3300);
        const std::array levels{meshes.near, meshes.middle, meshes.far};
        for (std::size_t level = 1; level < levels.size(); ++level) {
            const Mesh& before = *levels[level - 1];
            const Mesh& coarser = *levels[level];
            // The limit is taken from the level just before, not from the nearest one: after 3000
            // triangles the middle level must stay below 1800, and a far level after 1799 below
            // about 1079.
            EXPECT_LT(coarser.TriangleCount(), kMostShare * before.TriangleCount()) << "level " << level;
            EXPECT_LT(coarser.vertices.size(), kMostShare * before.vertices.size()) << "level " << level;
            // Every level is driven by the same bones, so a bone number has to mean the same at
            // each distance.
            EXPECT_EQ(coarser.bindPose.size(), before.bindPose.size());
        }
        for (const MeshPtr& mesh : levels) {
            for (const SkinWeights& skin : mesh->skin) {
                // The weights are whole numbers that must add up to exactly 255; a sum of 254
                // would already fail. The bone numbers index bindPose, so the largest must lie
                // below its size.
                ASSERT_EQ(skin.weights[0] + skin.weights[1] + skin.weights[2] + skin.weights[3], 255);
                ASSERT_LT(std::ranges::max(skin.bones), mesh->bindPose.size());
            }
            for (const std::uint32_t index : mesh->indices) ASSERT_NEAR(Length(mesh->vertices[index].normal), 1, 0.01f);
        }
    }
}

/// The dark stretches that cross the top of the back between the hips and the tail's last joint, seen from straight
/// above, just beside the crest's sail.
int BandsAlongTheBack(const DragonLook& look, Sculptor::Detail detail) {
    constexpr float kAside = 0.03f;
    constexpr float kStep = 0.02f;
    const DragonSkeleton skeleton(look);
    Sculptor sculptor(detail);
    SculptBody(sculptor, look, skeleton);
    const Mesh body = sculptor.Finish();

    // How dark the topmost face is at each step.
    std::vector<float> darkness;
    // The walk starts at the last tail joint and goes towards larger z, so the hips must lie ahead
    // of the tail for it to take any step.
    const float from = skeleton.joints[Bone::kTail + Bone::kTailCount - 1].z;
    for (float z = from; z < skeleton.joints[Bone::kHips].z; z += kStep) {
        float top = -kInfinity;
        float dark = 0;
        for (std::size_t i = 0; i + 2 < body.indices.size(); i += 3) {
            const std::array corners{&body.vertices[body.indices[i]], &body.vertices[body.indices[i + 1]],
                                     &body.vertices[body.indices[i + 2]]};
            const auto flat = [&](int k) { return Vec2(corners[k]->position.x, corners[k]->position.z); };
            const Vec2 e1 = flat(1) - flat(0);
            const Vec2 e2 = flat(2) - flat(0);
            // Solves for the point's shares of the three corners in the plane seen from above.
            // With corners (0, 0), (1, 0) and (0, 1) and the point at (0.25, 0.5), the area is 1,
            // u is 0.25 and v is 0.5, which leaves 0.25 for the first corner.
            const Vec2 p = Vec2(kAside, z) - flat(0);
            const float area = e1.x * e2.y - e1.y * e2.x;
            // A face seen edge-on from above covers no ground, and its area would be a division by
            // almost zero below.
            if (std::abs(area) < 1e-9f) continue;
            const float u = (p.x * e2.y - p.y * e2.x) / area;
            const float v = (e1.x * p.y - e1.y * p.x) / area;
            // A negative share, or two that add up to more than 1, means that the point lies
            // outside this triangle.
            if (u < 0 || v < 0 || u + v > 1) continue;
            const std::array share{1 - u - v, u, v};
            float y = 0;
            float light = 0;
            for (int k = 0; k < 3; ++k) {
                const Color color = Unpack(corners[k]->color);
                y += share[k] * corners[k]->position.y;
                light += share[k] * (color.r + color.g + color.b);
            }
            // Only the highest face under the point counts, since it hides the belly and whatever
            // else lies below. The light is negated so that a larger value is darker: white gives
            // -3 and black 0.
            if (y > top) std::tie(top, dark) = std::pair{y, -light};
        }
        darkness.push_back(dark);
    }
    const auto [least, most] = std::ranges::minmax(darkness);
    int bands = 0;
    bool inBand = false;
    for (const float dark : darkness) {
        // The threshold lies halfway between the lightest and the darkest step, so it follows the
        // look's own colours. A back of one even colour never rises above it and has no bands.
        const bool now = dark > (least + most) / 2;
        // Counts only the step at which a band begins: light, dark, dark, light, dark makes two.
        bands += now && !inBand;
        inBand = now;
    }
    return bands;
}

TEST(DragonMesh, TheMiddleLevelKeepsTheLengthOfTheMarkings) {
    const DragonLook banded{.markings = DragonLook::Markings::Bands, .crest = DragonLook::Crest::Sail};
    const int near = BandsAlongTheBack(banded, Sculptor::Detail::Near);
    EXPECT_GE(near, 6);
    // One band more or fewer is let through, as coarser faces may merge or split a stripe at an
    // end; losing the markings further along the tail would cost more than that.
    EXPECT_NEAR(BandsAlongTheBack(banded, Sculptor::Detail::Middle), near, 1);
}

TEST(DragonMesh, TheRosterHasSixteenSilhouettesWithAshkaFirst) {
    std::set<std::string_view> names;
    std::set<std::tuple<DragonLook::Horns, DragonLook::Crest, DragonLook::TailTip>> silhouettes;
    for (const auto& [name, look] : RosterLooks()) {
        names.insert(name);
        // The three parts are compared together, so two dragons may share horns or a crest, but a
        // pair alike in all three would leave only 15 entries.
        silhouettes.emplace(look.horns, look.crest, look.tailTip);
    }
    EXPECT_EQ(RosterLooks().front().name, "Ashka");
    EXPECT_EQ(names.size(), 16);
    EXPECT_EQ(silhouettes.size(), 16);
}

TEST_F(DragonModelTest, ADisabledCopyGetsItsMeshWhenShownAndStandsWithFoldedWings) {
    for (const auto& [name, look] : AllLooks()) {
        SCOPED_TRACE(name);
        Object& original = Object::CreateTemplate("Dragon");
        DragonModel::AddTo(original, look).SetEnabled(false);
        // The disabled model must not build a mesh for the template. The clone then has to have
        // its skin by the time PosedBounds reads it, as no frame runs in between.
        EXPECT_EQ(original.Get<SkinnedMeshRenderer>()->mesh, nullptr);

        const Bounds bounds = PosedBounds(*original.Clone().Get<DragonModel>());
        EXPECT_NEAR(bounds.min.y, 0, 0.15f);
        EXPECT_LT(bounds.Size().x, 5.5f);
    }
}

TEST_F(DragonModelTest, AWingBeatTravelsFromTheShoulderToTheTip) {
    DragonModel& model = AddModel();
    model.motion = {.state = CreatureState::Flight, .grounded = false, .speed = 21, .pitch = -30, .throttle = 1};
    Frames();
    std::vector<float> elbow;
    std::vector<float> tip;
    for (int frame = 0; frame < 50; ++frame) {
        Frames();
        const float shoulder = PlaceOf(model, "R UpperArm").y;
        // Heights are taken from the shoulder, so that a rise or fall of the body does not count
        // as movement of the wing.
        elbow.push_back(PlaceOf(model, "R Forearm").y - shoulder);
        tip.push_back(PlaceOf(model, "R FingerTip").y - shoulder);
        EXPECT_NEAR(PlaceOf(model, "L FingerTip").y, PlaceOf(model, "R FingerTip").y, 0.01f);
    }
    const auto lag = (std::ranges::min_element(tip) - tip.begin()) - (std::ranges::min_element(elbow) - elbow.begin());
    // The lowest points may fall on either side of the recording's end, so the lag wraps at its 50
    // frames. An elbow lowest at frame 45 and a tip at frame 3 give -42, which becomes 8 and
    // passes.
    EXPECT_THAT((lag + 50) % 50, testing::AllOf(testing::Ge(2), testing::Le(12)));
    EXPECT_GT(std::ranges::max(tip) - std::ranges::min(tip), 5);
}

TEST_F(DragonModelTest, AFootThatIsDownDoesNotSlide) {
    for (const float speed : {4.0f, -2.0f}) {
        DragonModel& model = AddModel();
        model.motion.speed = speed;
        Frames();
        int plantedFrames = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = PlaceOf(model, "L Forefoot");
            // The test carries the body along itself, at the speed that the motion reports. A
            // planted foot must therefore step back under the body just as fast to keep its place
            // in the world.
            model.Owner().Move(kForward * speed * kFrameSeconds);
            Frames();
            // A foot counts as planted when it moved less than a quarter of the body's way in that
            // frame. The negative speed needs the absolute value here, or no frame could pass.
            plantedFrames += Distance(before, PlaceOf(model, "L Forefoot")) < 0.25f * std::abs(speed) * kFrameSeconds;
        }
        EXPECT_GT(plantedFrames, 40) << speed;
    }
}

TEST_F(DragonModelTest, NothingSnapsWhenStatesChangeOrGesturesAreCutShort) {
    DragonModel& model = AddModel();
    Frames();
    const std::vector<Object*> bones = model.Owner().Tree();
    // The fixed seed repeats the same 200 changes on each run, so a failure can be found again by
    // its change number.
    SeededRandom random(1);
    for (int change = 0; change < 200; ++change) {
        // Read before the motion is replaced, which also puts gestureProgress back to its default.
        const Gesture last = model.motion.gesture;
        const auto state = static_cast<CreatureState>(random.Below(4));
        model.motion = {.state = state, .grounded = random.Chance(0.5f), .speed = random.Between(-2, 12)};
        model.motion.turnRate = random.Between(-160, 160);
        model.motion.gesture = static_cast<Gesture>(random.Below(static_cast<int>(Gesture::DodgeRight) + 1));
        // The same gesture twice running would look to the model like one whose progress jumps
        // back, not like a new gesture, so it is replaced by none.
        if (model.motion.gesture == last) model.motion.gesture = Gesture::None;
        // A state lasts from 1 to 50 frames, so many changes come while the blend or gesture
        // before them is still under way.
        for (int frame = 1 + random.Below(50); frame > 0; --frame) {
            std::vector<Quat> before;
            for (const Object* bone : bones) before.push_back(bone->Rotation());
            model.motion.gestureProgress += kFrameSeconds / 0.9f;
            Frames();
            for (std::size_t i = 0; i < bones.size(); ++i) {
                // The limit is in degrees for a single frame. World rotations are compared, so a
                // jump in a parent bone shows up in its children too.
                ASSERT_LT(Angle(before[i], bones[i]->Rotation()), 35) << bones[i]->Name() << " at change " << change;
            }
        }
    }
}

/// How far each foot hangs below the joint that its leg hangs from.
std::vector<float> FootDrops(const DragonModel& model) {
    std::vector<float> drops;
    for (const char* side : {"R ", "L "}) {
        for (const auto& [top, foot] : {std::pair{"Foreleg", "Forefoot"}, {"Thigh", "Foot"}}) {
            // The drop is positive while the foot is below its joint and shrinks as the leg folds.
            drops.push_back(PlaceOf(model, std::string(side) + top).y - PlaceOf(model, std::string(side) + foot).y);
        }
    }
    return drops;
}

TEST_F(DragonModelTest, InFlightTheLegsAreTuckedUntilSheComesDownToLand) {
    // Sets 9 seconds in the state, so that these motions are long past the take-off unless a case
    // resets it.
    const auto flying = [](CreatureMotion motion) {
        motion.state = CreatureState::Flight;
        motion.stateSeconds = 9;
        motion.grounded = false;
        return motion;
    };
    const std::pair<const char*, CreatureMotion> tucked[] = {
        {"glide", flying({.speed = 21})},
        {"wing beat", flying({.speed = 21, .pitch = -20, .throttle = 1})},
        {"dive", flying({.speed = 33, .pitch = 50})},
        {"sprint", flying({.speed = 30, .throttle = 1, .sprinting = true})},
        {"hover", flying({})},
    };
    for (const auto& [name, look] : AllLooks()) {
        DragonModel& model = AddModel(look);
        // Measured on the new model, before any flight motion is set. Each later drop is divided
        // by it, which lets one limit serve looks with short and long legs.
        const std::vector<float> standing = FootDrops(model);
        // `near` is the matcher that each foot's ratio has to meet, not a distance.
        const auto expectEachFoot = [&](const std::string& what, auto near) {
            const std::vector<float> drops = FootDrops(model);
            for (std::size_t foot = 0; foot < drops.size(); ++foot) {
                EXPECT_THAT(drops[foot] / standing[foot], near) << name << ", " << what << ", foot " << foot;
            }
        };
        for (const auto& [what, motion] : tucked) {
            model.motion = motion;
            model.Settle();
            expectEachFoot(what, testing::Lt(0.6f));
        }
        model.motion = flying({.speed = 2, .flare = 1});
        model.Settle();
        expectEachFoot("landing", testing::Gt(0.55f));

        // Just off the ground they are still down, and they fold as she climbs away.
        model.motion = {};
        // Settling in the default motion first puts the legs back down, so that the take-off
        // starts from a standing pose and not from the landing before it.
        model.Settle();
        model.motion = flying({.speed = 6, .pitch = -20, .throttle = 1});
        // Overrides the 9 seconds from `flying`, so that the model takes her to have only just
        // left the ground.
        model.motion.stateSeconds = 0;
        model.Animate(0.1f);
        expectEachFoot("taking off", testing::Gt(0.65f));
        for (int frame = 0; frame < 120; ++frame) model.Animate(kFrameSeconds);
        expectEachFoot("climbing away", testing::Lt(0.6f));
    }
}

TEST_F(DragonModelTest, TheDeadLieOnTheGround) {
    for (const auto& [name, look] : AllLooks()) {
        DragonModel& model = AddModel(look);
        model.motion.state = CreatureState::Death;
        model.Settle();
        // A tolerance as large as the value lets the head lie anywhere from 0 to 1.2 above the
        // ground.
        EXPECT_NEAR(PlaceOf(model, "Head").y, 0.6f, 0.6f) << name;
    }
}

// Nothing but the skin reads a crowd's bones, and it must find them as if they had been set all along.
TEST_F(DragonModelTest, ACrowdsBonesWaitForTheSkinAndThenMatchThoseSetAtOnce) {
    const CreatureMotion flapping{.state = CreatureState::Flight, .grounded = false, .speed = 21, .throttle = 1};
    DragonModel& single = AddModel();
    DragonModel& member = AddModel();
    member.inCrowd = true;
    // Cloned before anything is animated, so both start at rest and the copy must find bones of
    // its own.
    Object& copy = member.Owner().Clone();
    DragonModel& copied = *copy.Get<DragonModel>();
    const auto forearm = [](const DragonModel& model) { return model.Owner().FindBelow("R Forearm")->LocalRotation(); };
    const Quat resting = forearm(member);
    for (DragonModel* model : {&single, &member, &copied}) {
        model->motion = flapping;
        model->Animate(0.3f);
    }
    // Makes sure that the beat does move this bone; otherwise the comparison with the resting pose
    // would prove nothing.
    ASSERT_NE(forearm(single), resting);
    EXPECT_EQ(forearm(member), resting);

    // Called for its effect and not for its result: asking the skin for its bounds makes it pose
    // the waiting bones. The copy goes first, while the original is still at rest, so that a
    // mix-up between their bones would show.
    copy.Get<SkinnedMeshRenderer>()->WorldBounds();
    EXPECT_EQ(forearm(copied), forearm(single));
    EXPECT_EQ(forearm(member), resting) << "the copy's skin moved the original's bones";
    member.Owner().Get<SkinnedMeshRenderer>()->WorldBounds();
    EXPECT_EQ(forearm(member), forearm(single));
}

}  // namespace
}  // namespace vandrel
