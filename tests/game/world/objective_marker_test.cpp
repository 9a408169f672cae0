#include "game/world/objective_marker.h"

#include "content/scenes/flying_kit/hud.h"
#include "engine/render/camera.h"
#include "game/ui/open_world_hud.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

class ObjectiveMarkerTest : public EngineTest {
protected:
    ObjectiveMarkerTest() {
        LoadScene("Hud", [] {
            AddHud();
            Object& camera = Object::Create("Camera");
            camera.SetTag(Camera::kMainTag);
            camera.Add<Camera>();
        });
    }

    static Box2 BoxOf(const char* line) { return RectOf(*FindObject(line)->FindChild("Backdrop")).ScreenBox(); }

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
    for (const char* line : lines)
        OpenWorldHud::SetLine(OpenWorldHud::CreateLine(line, {}), std::string(line) + " text");
    Seconds(0.6);
    ObjectiveMarker marker;
    marker.Build();
    const Camera& camera = *Camera::Main();
    for (const char* over : lines) {
        SCOPED_TRACE(over);
        const Vec2 pixel = BoxOf(over).Center() + Vec2(-60, 0);
        marker.Update(Objective{camera.ScreenToRay(pixel).At(300) - kUp * 6.0f, kWhite}, {});
        const Box2 box = MarkerBox();
        for (const char* line : lines) EXPECT_FALSE(box.Overlaps(BoxOf(line))) << line;
        EXPECT_LT(box.max.y, BoxOf("Daily UI").min.y + 0.5f);
        EXPECT_NEAR(box.Center().x, pixel.x, 1) << "it keeps its bearing";
    }
}

}  // namespace
}  // namespace vandrel
