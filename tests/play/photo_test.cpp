/*
 * Exercises photo mode from the pause menu: orbiting the camera, saving pictures and completing
 * photo challenges. Open gets there by the same taps a player makes, and Pose puts motionless
 * models at chosen spots in front of the camera. Challenges are tested either through Snap, which
 * also saves, pays and shows a message, or straight through Completed, which asks PhotoChallenges
 * what the present view fulfils. A challenge that was met stays met, so the order of the views
 * matters.
 */
#include "engine/device/files.h"
#include "engine/input/input_feed.h"
#include "engine/scene/assets.h"
#include "game/core/spawning.h"
#include "game/core/wallet.h"
#include "game/world/combat/open_world_events.h"
#include "game/world/explore/open_world_secrets.h"
#include "game/world/explore/open_world_thermals.h"
#include "game/world/explore/photo_challenges.h"
#include "game/world/explore/photo_mode.h"
#include "support/free_roam.h"

namespace vandrel {
namespace {

class PhotoPlay : public FreeRoamTest {
protected:
    void Open() {
        Tap("Button_Pause");
        Seconds(0.5);
        Tap("Photo");
        Frames(2);
    }

    static Object& Eye() { return Camera::Main()->Owner(); }
    // The orbit turns about a point 3 above the dragon's position, so distances are measured from
    // there.
    static float EyeDistance() { return Distance(Eye().Position(), Pilot::Dragon().Position() + kUp * 3.0f); }

    /// Stands still, at a place given from the camera.
    static void Pose(const char* model, const char* name, Vec3 inView) {
        // The position is given in the camera's own axes: {-8, 0, 50} is 8 to the left and 50
        // ahead, wherever the camera looks.
        SpawnCopy(Templates::Find(model),
                  {.name = name, .position = Eye().World().Apply(inView), .without = Without::AnyPart});
    }

    static std::string Completed() {
        std::string ids;
        // The ids are joined without a separator, so an empty string means none was met, and
        // equality with one id means exactly that one.
        for (const auto& challenge : PhotoChallenges::Check(Camera::Main())) ids += challenge.id;
        return ids;
    }
};

TEST_F(PhotoPlay, TheOrbitStartsWhereTheCameraIsAndKeepsItsLimits) {
    Visit();
    // Lets the following camera come to rest, because its position is the reference for entering
    // and for leaving.
    Seconds(2);
    const Vec3 before = Eye().Position();
    Open();
    // Entering while already active must not create a second photo mode.
    PhotoMode::Enter(nullptr);
    EXPECT_EQ(FindAll<PhotoMode>().size(), 1u);
    EXPECT_LT(Distance(Eye().Position(), before), 0.2f);
    EXPECT_FALSE(Shows("Eggs"));

    const float yaw = YawOf(Eye().Forward());
    Drag({400, 400}, {760, 400}, 0.3);
    // 360 pixels of drag make 90 degrees, a quarter of a degree per pixel.
    EXPECT_NEAR(DeltaAngle(yaw, YawOf(Eye().Forward())), 90, 6);

    const float distance = EyeDistance();
    FingerDown(0, {600, 400});
    FingerDown(1, {700, 400});
    FingerMove(1, {760, 400});
    FingerUp(0, {600, 400});
    FingerUp(1, {760, 400});
    // The fingers go from 100 to 160 pixels apart, and those 60 pixels bring the camera 3 closer.
    EXPECT_NEAR(EyeDistance(), distance - 3, 0.1f);

    // Far more than the range allows, so the distance stops at its limit of 60.
    InputFeed::TurnWheel(-100);
    Frames(2);
    EXPECT_NEAR(EyeDistance(), 60, 0.1f);
    // This drag would take the camera below the land; it is held 1.5 above the ground instead.
    Drag({640, 250}, {640, 700}, 0.3);
    EXPECT_NEAR(Eye().Position().y,
                OpenWorldPlacement::OnGround(OpenWorldPlacement::GetTerrains(), Eye().Position()).y + 1.5f, 0.05f);

    // Escape leaves photo mode only. The pause menu is still there and needs its own Resume.
    Press(Key::Escape);
    Seconds(0.5);
    EXPECT_FALSE(PhotoMode::IsActive());
    Tap("Resume");
    Seconds(1);
    EXPECT_TRUE(Shows("Eggs"));
    EXPECT_LT(Distance(Eye().Position(), before), 1);
}

TEST_F(PhotoPlay, PicturesOfOneSecondAreAllKeptAndAFailedOneSaysSo) {
    Resize({480, 270});
    Visit();
    Open();
    // Both pictures fall into the same second and would share a name, so the second one gets the
    // suffix _2.
    Clock::Set(TestStartTime());
    Tap("Snap");
    Tap("Snap");
    EXPECT_TRUE(Shows("Photo saved!"));
    EXPECT_TRUE(Files::Read("DragonPhoto_20260310_120000.png").starts_with("\x89PNG"));
    EXPECT_THAT(PhotoMode::LastPhoto(), testing::EndsWith("/DragonPhoto_20260310_120000_2.png"));

    // Makes the file steps of a photo throw and leaves other files alone.
    Files::SetStepObserver([](std::string_view, std::string_view name) {
        if (name.starts_with("DragonPhoto")) throw FileError("The disk is full");
    });
    Tap("Snap");
    EXPECT_TRUE(Shows("The photo could not be saved"));
    // The failed picture must not replace the last one that was really saved.
    EXPECT_THAT(PhotoMode::LastPhoto(), testing::EndsWith("_2.png"));
}

TEST_F(PhotoPlay, OnePictureCompletesSeveralChallengesOnce) {
    Resize({480, 270});
    Visit();
    Open();
    // Two challenges fit in one view: the wyrm 120 ahead, and a raider on either side of the line
    // to it.
    Pose("Elder Wyrm", "Elder Wyrm", {0, 0, 120});
    Pose("Raider", "Raider", {-8, 0, 50});
    Pose("Raider", "Raider", {8, 0, 50});
    const int gems = Wallet::Gems();
    Tap("Snap");
    EXPECT_TRUE(
        Shows("Photo challenge complete: Photograph the Elder Wyrm!  +30 gems\n"
              "Photo challenges 2/8: Photograph the Frost Wyrm  |  A family picture: 3 hatchlings"));
    // The same view again yields the plain message and no further gems.
    Tap("Snap");
    EXPECT_TRUE(Shows("Photo saved!"));
    EXPECT_EQ(Wallet::Gems(), gems + 30);
}

TEST_F(PhotoPlay, OutsideTheOpenWorldNoChallengeIsHintedOrMet) {
    Resize({480, 270});
    Start("TowerDefense");
    Seconds(1);
    Open();
    // In the open world this view would do for a challenge; here it must count for nothing.
    Pose("Elder Wyrm", "Elder Wyrm", {0, 0, 60});
    EXPECT_THAT(Texts(), testing::Contains("Drag to move the camera, pinch or scroll to zoom"));
    Tap("Snap");
    EXPECT_THAT(Texts(), testing::Contains("Photo saved!"));
    EXPECT_EQ(PhotoChallenges::DoneCount(), 0);
}

TEST_F(PhotoPlay, EachOtherChallengeCanBeMet) {
    Visit();
    Eye().SetPose({500, 480, 500}, {});
    // Half the width of the view at a depth of 30. A hatchling at share 0.5 stands halfway from
    // the middle to the right edge.
    const float halfWidth = 30 * Camera::Main()->HalfExtent().x;
    for (const float share : {0.0f, 0.5f, -0.9f}) Pose("Hatchling", "Your Hatchling", {share * halfWidth, 0, 30});
    Pose("Frost Wyrm", "Frost Wyrm", {0, 0, 150});
    // The hatchling at -0.9 is too close to the edge and the Frost Wyrm, at 150, too far away.
    EXPECT_EQ(Completed(), "");
    // Moving left by 0.2 of the half width turns the shares 0, 0.5 and -0.9 into 0.2, 0.7 and
    // -0.7, which brings the three well inside.
    Eye().Move({-0.2f * halfWidth, 0, 0});
    EXPECT_EQ(Completed(), "family");
    // Now the wyrm is 130 away. The hatchlings are at a depth of 10, where the view is a third as
    // wide, so two of them stand at 2.1 and -2.1, out of sight.
    Eye().Move({0, 0, 20});
    EXPECT_EQ(Completed(), "frost");
    Pose("Egg", "Nest Decoration 1", {0, 0, 50});
    // The Frost Wyrm is still ahead, but a challenge already met is not reported again.
    EXPECT_EQ(Completed(), "nest");

    Eye().SetPose(Find<OpenWorldSecrets>()->SecretSpot(0), LookRotation(kUp, kForward));
    EXPECT_EQ(Completed(), "kael");
    Eye().SetPose(Find<OpenWorldThermals>()->ThermalPosition(0) + Vec3(0, 40, -20), {});
    // Other challenges may be met from this spot too, so only the presence of this one is
    // required.
    EXPECT_THAT(Completed(), testing::HasSubstr("thermal"));
    Find<OpenWorldEvents>()->StartEvent(OpenWorldEvents::Kind::LightningStorm);
    EXPECT_EQ(Completed(), "storm");
}

}  // namespace
}  // namespace vandrel
