/*
 * Builds the HUD for flying on a single canvas. The helpers create images and labels, attach the
 * component that drives them and hand it the rectangles it has to move or fill. AddHud gathers the
 * results into a Hud, through which scenes can add counters or reach the controls. Most offsets
 * are measured from an anchor on the parent, given as a share of its size, with y pointing up.
 */
#include "content/scenes/flying_kit/hud.h"

#include "content/art/ui/theme.h"
#include "game/ui/coin_counter.h"
#include "game/ui/hud_styler.h"
#include "game/ui/ui_kit.h"
#include "toolkit/creature/stat_bar.h"
#include "toolkit/radar/radar.h"

namespace vandrel {
namespace {

constexpr Vec2 kHudSize{1152, 648};
constexpr Vec2 kCenter{0.5f, 0.5f};
/// The bars are laid out at twice the size at which they show.
constexpr float kBarScale = 0.48f;
constexpr Color kGold{1, 0.86f, 0.55f};

// A layer starts out covering its parent. The caller can still place it otherwise, as AddStatBar
// does with the back.
UiRect& AddBarLayer(UiNode parent, const char* name, const char* sprite, Color color = kWhite) {
    Image& image = UiKit::Img(parent, name, FindSprite(sprite), true);
    image.color = color;
    return RectOf(image).Stretch();
}

// The pointer to member tells the bar which stat of the creature to read, so one function serves
// health and stamina. Scaled by 0.48, a bar 300 wide shows at 144; with centres at -78 and 78, a
// gap of 12 remains between the two.
void AddStatBar(Object& stats, const char* name, float x, Stat Creature::*stat) {
    UiRect& back = AddBarLayer(stats, name, "rounded", kBlack.WithAlpha(0.6f)).Place(kCenter, {x, 16}, {300, 34});
    back.Owner().SetLocalScale(kBarScale);
    UiRect& area = UiRect::Create("Fill Area", &back.Owner()).Stretch({4, 4, 4, 4});
    auto& bar = back.Owner().Add<StatBar>();
    bar.stat = stat;
    // Trail and fill share one area and one sprite, so they line up exactly and differ in colour
    // alone.
    bar.trail = AddBarLayer(area, "Trail", "hud_bar_fill", kWhite.WithAlpha(0.75f));
    bar.fill = AddBarLayer(area, "Fill", "hud_bar_fill");
    AddBarLayer(back, "FrontFrame", "hud_bar_frame");
}

// The node has no size of its own: it marks a point 48 below the middle of the top edge, from
// which bars and counters take their offsets.
Object& AddStats(Object& canvas) {
    Object& stats = UiRect::Create("Stats", &canvas).Place({0.5f, 1}, {0, -48}, {}).Owner();
    AddStatBar(stats, "Slider_Blue", -78, &Creature::health);
    AddStatBar(stats, "Slider_Blue (1)", 78, &Creature::stamina);
    // AddHudCounter returns the label, so Parent() leads back to the pill, which is where the
    // CoinCounter goes.
    AddHudCounter(stats, "Coins UI").Owner().Parent()->Add<CoinCounter>();
    return stats;
}

TextLabel& AddBearing(UiNode parent, const char* letter, float size) {
    auto& label = UiRect::Create(letter, &*parent).Place(kCenter, {}, Vec2(2 * size)).Owner().Add<PlainLabel>();
    label.text = letter;
    label.fontSize = size;
    label.color = kGold;
    label.outline = TextEdge{kBlack.WithAlpha(0.8f), 1.2f};
    return label;
}

Object& AddRadar(Object& canvas) {
    Image& face = UiKit::Img(canvas, "Radar", FindSprite("hud_radar"));
    RectOf(face).Place({0, 1}, {84, -82}, {136, 136});
    auto& radar = face.Owner().Add<Radar>();
    radar.range = 320;
    // An inset of 13 on each side of the 136 wide face leaves the markers an area 110 across.
    radar.iconArea = UiRect::Create("Markers", &face.Owner()).Stretch({13, 13, 13, 13});
    radar.dial = UiRect::Create("Dial", &face.Owner()).Stretch().Owner();
    TextLabel& north = AddBearing(radar.dial, "N", 15);
    RectOf(north).Place({0.5f, 1}, {0, -3}, {30, 30});
    // The letter is a child of the dial and moves with it; this list names it as something for the
    // radar to hold upright.
    radar.upright.push_back(north.Owner());

    Image& arrow = UiKit::Img(face, "Player Arrow", FindSprite("marker_player"));
    arrow.color = kGold;
    radar.arrow = RectOf(arrow).Place(kCenter, {}, {22, 22}).Owner();
    return face.Owner();
}

Object& AddCompassBar(Object& canvas) {
    Image& strip = UiKit::Img(canvas, "Compass Bar", FindSprite("hud_compass"));
    RectOf(strip).Place({0.5f, 0}, {0, 22}, {440, 32});
    auto& compass = strip.Owner().Add<CompassBar>();
    compass.iconArea = UiRect::Create("Markers", &strip.Owner()).Stretch({.left = 24, .right = 24});
    compass.iconScale = 1.35f;
    // The yaw grows by 90 per letter: N is 0, E 90, S 180 and W 270. The letters must stay in this
    // clockwise order.
    float yaw = 0;
    for (const char* letter : {"N", "E", "S", "W"}) {
        // On the strip's upper edge, where no marker covers it.
        UiRect& rect = RectOf(AddBearing(compass.iconArea, letter, 16));
        rect.position.y = 20;
        compass.points.push_back({rect, yaw});
        yaw += 90;
    }
    return strip.Owner();
}

Button& AddPauseButton(Object& panel) {
    Image& face = UiKit::Img(panel, "Button_Pause", FindSprite("hud_circle"));
    face.color = {0.55f, 0.5f, 0.75f, 0.92f};
    face.catchesPointer = true;
    RectOf(face).Place({1, 1}, {-28, -28}, {54, 54});
    RectOf(UiKit::Img(face, "Icon", FindSprite("icon_white_pause"))).Stretch(Vec2(0.26f), Vec2(0.74f));
    auto& button = face.Owner().Add<Button>();
    button.targetGraphic = face;
    button.navigable = false;
    return button;
}

}  // namespace

// Each counter gets the same place here, whatever its name, so the final arrangement of several is
// not decided in this function.
TextLabel& AddHudCounter(Object& stats, const std::string& name) {
    Image& pill = UiKit::Img(stats, name, FindSprite("hud_pill"), true, 1.0f / 3);
    RectOf(pill).Place(kCenter, {-150, -20}, {128, 26});
    auto& label = UiRect::Create("Text", &pill.Owner()).Stretch().Owner().Add<RichLabel>();
    label.fontSize = 15;
    label.wrap = false;
    label.outline = TextEdge{kBlack.WithAlpha(0.7f), 1};
    return label;
}

Hud AddHud() {
    Canvas& canvas = Canvas::Create("HUD", kHudSize);
    Object& root = canvas.Owner();
    auto& styler = root.Add<HudStyler>();
    styler.theme = StandardTheme();
    // Low enough for the changer on top of it to stay clear of the roll button's caption.
    styler.attackCenter = {-144, 88};
    // The attack group is first placed with other numbers in AddAttackButtons; a change to its
    // look has to consider both places.
    styler.attackSize = 104;
    const TouchControls controls = AddTouchControls(root);
    Object& radar = AddRadar(root);
    Object& compass = AddCompassBar(root);
    Object& stats = AddStats(root);

    auto& playInfo = root.Add<HudPlayInfo>();
    Image& panel = UiKit::Img(root, "PlayTimeInfo", FindSprite("hud_pill"), true, 0.7f);
    playInfo.info = RectOf(panel).Pin({1, 1}, {-14, -12}, {250, 56});
    // The pause button is a child of the info panel, so moving or hiding the panel takes the
    // button along.
    return {canvas, stats, {radar, compass}, playInfo, AddPauseButton(panel.Owner()), controls};
}

}  // namespace vandrel
