/*
 * Points the player to an objective with a diamond and its distance, held to the screen's edge
 * with an arrow when the place is out of view. Build makes the parts hidden; Update decides
 * whether they show and hands the projected point to PlaceOver. That sets the marker first and
 * then shifts it off controls or text lines, since both checks measure it where it stands.
 */
#include "game/world/objective_marker.h"

#include <algorithm>

#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/ui/hud_styler.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/rewarded_ad_offer.h"
#include "game/ui/ui_kit.h"
#include "toolkit/touch/touch_control.h"

namespace vandrel {
namespace {

constexpr float kHiddenWithin = 20;  ///< Metres.
constexpr float kHoverHeight = 6;
constexpr float kKilometre = 1000;
/// Of the screen's height.
constexpr float kEdgeMargin = 40.0f / 370;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kDiamondSize = 11;
constexpr float kOutlineWidth = 1;
constexpr float kArrowSize = 16;
constexpr float kArrowDistance = 16;
constexpr float kTextSize = 11;
/// Of the whole marker, which must be found at a glance.
constexpr float kScale = 1.45f;

Image& AddDiamond(UiRect& root, std::string name, float size) {
    Image& image = UiKit::Img(root, std::move(name), nullptr);
    RectOf(image).Place(kCentre, {}, Vec2(size));
    image.Owner().SetLocalRotation(AngleAxis(45, kForward));
    return image;
}

std::string DistanceText(float metres) {
    return metres >= kKilometre ? Format("{0:0.0} km", metres / kKilometre) : Format("{0} m", RoundToInt(metres));
}

}  // namespace

// Without a HUD canvas `root` stays unset, and Update then does nothing.
void ObjectiveMarker::Build() {
    const Canvas* canvas = OpenWorldHud::HudCanvas();
    if (!canvas) return;
    root = UiKit::Rect("Objective Marker", canvas).Place({0, 0}, {}, {40, 40});
    AddDiamond(*root, "Outline", kDiamondSize + 2 * kOutlineWidth).color = kBlack.WithAlpha(0.8f);
    diamond = AddDiamond(*root, "Diamond", kDiamondSize);
    arrow = UiKit::Img(root, "Arrow", UiTheme::Pick(&UiTheme::hudArrow));
    RectOf(*arrow).Place(kCentre, {}, Vec2(kArrowSize));
    text = UiKit::Text(root, "", kTextSize, kWhite, Align::Center, true);
    RectOf(*text).Place(kCentre, {0, -14}, {90, 16});
    root->Owner().SetLocalScale(kScale);
    root->Owner().SetActive(false);
}

void ObjectiveMarker::Update(const std::optional<Objective>& objective, Vec3 player) {
    if (!root) return;
    const Camera* camera = Camera::Main();
    // No objective counts as distance 0, which is under the 20 metre limit and hides the marker.
    // The code below may therefore read the objective unasked.
    const float distance = objective ? Distance(player, objective->position) : 0;
    const bool shown = camera && Time::Scale() > 0 && distance >= kHiddenWithin;
    root->Owner().SetActive(shown);
    if (!shown) return;

    PlaceOver(camera->WorldToScreen(objective->position + kUp * kHoverHeight), camera->PixelSize());
    diamond->color = arrow->color = objective->color;
    text->text = DistanceText(distance);
}

void ObjectiveMarker::PlaceOver(Vec3 projected, Vec2 screen) {
    const Vec2 middle = screen / 2.0f;
    // How far the marker may go from the middle. On a screen of 1600 by 740 the margin is 80 on
    // all sides, which leaves 720 by 290.
    const Vec2 room = middle - screen.y * kEdgeMargin;
    const bool behind = projected.z < 0;
    // Behind the camera the projection comes out mirrored, and the sign turns it back.
    Vec2 offset = (Vec2(projected) - middle) * Sign(projected.z);

    const bool offScreen = behind || std::abs(offset.x) > room.x || std::abs(offset.y) > room.y;
    arrow->Owner().SetActive(offScreen);
    if (offScreen) {
        // A target straight behind has no direction to normalize, so the marker points down.
        if (LengthSquared(offset) < 1) offset = {0, -1};
        arrow->Owner().SetLocalRotation(AngleAxis(Degrees(std::atan2(offset.y, offset.x)), kForward));
        RectOf(*arrow).position = Normalize(offset) * kArrowDistance;
        // Scales the offset until it meets the nearer edge. With room of 720 by 290, (1440, 290)
        // is halved to (720, 145), and (100, 50) from behind the camera grows to (580, 290). The
        // floor of 1 prevents division by zero.
        const Vec2 reach = room / glm::max(glm::abs(offset), 1.0f);
        offset *= std::min(reach.x, reach.y);
    }
    root->SetScreenPosition(middle + offset);
    if (offScreen) {
        // At a side edge it slides vertically, axis 1, otherwise horizontally. The half pixel
        // allows for rounding in the scaling above.
        KeepClearOfControls(middle, offset, room, std::abs(offset.x) >= room.x - 0.5f ? 1 : 0);
    } else {
        KeepClearOfLines(middle + offset, middle.y - room.y);
    }
}

void ObjectiveMarker::KeepClearOfControls(Vec2 middle, Vec2 offset, Vec2 room, int along) {
    // It slides along the edge that holds it to the nearest place where no stick or button lies under it, nor the
    // offer at the right edge, which would hide the distance's first digits.
    std::vector<Box2> taken = ShownControlBoxes();
    for (const RewardedAdOffer* offer : FindAll<RewardedAdOffer>()) taken.push_back(RectOf(*offer).ScreenBox());
    const Range centres{middle[along] - room[along], middle[along] + room[along]};
    const std::optional<float> by = MoveClear(WholeBox(), along, centres, taken);
    // No answer means no free place within the range, and the marker then stays where it is.
    if (!by || *by == 0) return;
    offset[along] += *by;
    root->SetScreenPosition(middle + offset);
}

void ObjectiveMarker::KeepClearOfLines(Vec2 at, float lowest) {
    // Over the HUD's text lines its label would be drawn on theirs, so it drops below them and keeps its bearing.
    std::vector<Box2> lines;
    for (const HudStyler* styler : FindAll<HudStyler>())
        std::ranges::copy(styler->lines.ShownBoxes(), back_inserter(lines));
    if (lines.empty()) return;
    const Box2 whole = WholeBox();
    // The lower edge of the lowest line, as y grows upwards.
    const float below = std::ranges::min(lines, {}, [](const Box2& line) { return line.min.y; }).min.y;
    // Its centre stays below them all, so that it never climbs onto the counters above the lines.
    const std::optional<float> by = MoveClear(whole, 1, {lowest, below}, lines);
    if (by && *by != 0) root->SetScreenPosition(at + Vec2(0, *by));
}

// The label is 90 wide on a root of 40, so the root's box alone would miss its ends.
Box2 ObjectiveMarker::WholeBox() const {
    const Box2 own = root->ScreenBox();
    const Box2 label = RectOf(*text).ScreenBox();
    return {glm::min(own.min, label.min), glm::max(own.max, label.max)};
}

}  // namespace vandrel
