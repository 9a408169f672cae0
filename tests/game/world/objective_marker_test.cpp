/*
 * Places the objective marker through the main camera and checks that its box, labels included,
 * stays clear of other HUD elements. Objectives are made by casting a ray through a chosen pixel,
 * so a test decides where on the screen the marker would like to be. Screen y grows upwards, so
 * moving below a line means a smaller y.
 */
#include "game/world/objective_marker.h"

#include "content/scenes/flying_kit/hud.h"
#include "content/scenes/services.h"
#include "engine/render/camera.h"
#include "game/core/ads/thread_save_executor.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/rewarded_ad_offer.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

class ObjectiveMarkerTest : public EngineTest {
protected:
    // The marker needs both the HUD and a camera with the main tag, as the tests read
    // Camera::Main() without checking for null.
    ObjectiveMarkerTest() {
        LoadScene("Hud", [] {
            AddHud();
            Object& camera = Object::Create("Camera");
            camera.SetTag(Camera::kMainTag);
            camera.Add<Camera>();
        });
    }

    static Box2 BoxOf(const char* line) { return RectOf(*FindObject(line)->FindChild("Backdrop")).ScreenBox(); }

    // The labels can reach beyond the marker's own rectangle, so the box is widened to hold each
    // of them; otherwise a covered distance text would go unnoticed.
    static Box2 MarkerBox() {
        const Object& marker = *FindObject("Objective Marker");
        Box2 box = RectOf(marker).ScreenBox();
        for (const TextLabel* label : marker.GetAllBelow<TextLabel>()) {
            const Box2 text = RectOf(*label).ScreenBox();
            box = {glm::min(box.min, text.min), glm::max(box.max, text.max)};
        }
        return box;
    }
};

TEST_F(ObjectiveMarkerTest, ItDropsBelowTheHudsLinesRatherThanWriteOverThem) {
    const char* const lines[] = {"Region Banner UI", "Guide UI", "Daily UI"};
    // All three lines carry text at once, so evading one must not push the marker onto another.
    for (const char* line : lines)
        OpenWorldHud::SetLine(OpenWorldHud::CreateLine(line, {}), std::string(line) + " text");
    Seconds(0.6);
    ObjectiveMarker marker;
    marker.Build();
    const Camera& camera = *Camera::Main();
    for (const char* over : lines) {
        SCOPED_TRACE(over);
        const Vec2 pixel = BoxOf(over).Center() + Vec2(-60, 0);
        // The marker is drawn 6 above its objective. Taking 6 off the point on the ray puts the
        // marker itself on the pixel, right over the line's text.
        marker.Update(Objective{camera.ScreenToRay(pixel).At(300) - kUp * 6.0f, kWhite}, {});
        const Box2 box = MarkerBox();
        for (const char* line : lines) EXPECT_FALSE(box.Overlaps(BoxOf(line))) << line;
        // It has to end up below the lowest line, with half a pixel allowed for rounding.
        EXPECT_LT(box.max.y, BoxOf("Daily UI").min.y + 0.5f);
        EXPECT_NEAR(box.Center().x, pixel.x, 1) << "it keeps its bearing";
    }
}

TEST_F(ObjectiveMarkerTest, OnTheRightEdgeItMakesWayForAnOfferThatWouldHideItsDistance) {
    ThreadSaveExecutor::Boot();
    AddServices();
    // The offer can only be made once an ad is ready, so this waits for up to 5 seconds.
    Until(RewardedAdOffer::Ready, 5);
    ASSERT_TRUE(RewardedAdOffer::Offer("Free treasure key\n(watch ad)", 15, {}));
    Frames(2);
    const Box2 offer = RectOf(*Find<RewardedAdOffer>()).ScreenBox();
    ObjectiveMarker marker;
    marker.Build();
    const Camera& camera = *Camera::Main();
    const Vec2 screen = camera.PixelSize();
    // Below the offer the climb control pushes it up; above, nothing but the offer is in its way.
    for (const float y : {offer.min.y, offer.Center().y, offer.max.y + 20}) {
        SCOPED_TRACE(y);
        // An x of one and a half screens lies off the right side, which pins the marker to that
        // edge, where the offer is.
        marker.Update(Objective{camera.ScreenToRay({1.5f * screen.x, y}).At(400), kWhite}, {});
        const Box2 box = MarkerBox();
        EXPECT_FALSE(box.Overlaps(offer)) << box.min.y << " to " << box.max.y;
        // Dodging sideways would also avoid the overlap, so this makes sure the marker moved up or
        // down instead.
        EXPECT_GT(box.min.x, offer.min.x) << "it keeps to the right edge";
    }
}

}  // namespace
}  // namespace vandrel
