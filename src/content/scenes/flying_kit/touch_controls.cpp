/*
 * Builds the on-screen controls for flying under one panel. A control pairs an image that catches
 * touches with a component that feeds named axes or buttons, and its keyboard keys are set on that
 * same component. Touch and keyboard therefore arrive under the same names, and the code that
 * reads them need not know which was used. The names come from Controls and OrbitCamera, so this
 * code decides layout and bindings but not what an input does.
 */
#include "content/scenes/flying_kit/hud.h"
#include "game/ui/ui_kit.h"
#include "toolkit/camera/orbit_camera.h"
#include "toolkit/creature/creature_input.h"

namespace vandrel {
namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kBottomRight{1, 0};
/// The share of the screen's width in which a thumb finds the stick; the rest looks around.
constexpr float kStickShare = 0.4f;

/// An unseen graphic that takes touches.
Object& AddTouchArea(Object& parent, const char* name) {
    Image& area = UiKit::Img(parent, name, nullptr);
    area.color = kClear;
    area.catchesPointer = true;
    return area.Owner();
}

// Axes and keys are left unset: the caller chooses them, which lets the flight stick and the climb
// control share this function.
TouchStick& AddStick(Object& parent, const char* name, const char* baseSprite, float knobSize) {
    Image& base = UiKit::Img(parent, name, FindSprite(baseSprite));
    base.catchesPointer = true;
    auto& stick = base.Owner().Add<TouchStick>();
    stick.knob = RectOf(UiKit::Img(base, "Knob", FindSprite("hud_stick_knob"))).Place(kCenter, {}, Vec2(knobSize));
    return stick;
}

DynamicRegion& AddFlightStick(Object& panel) {
    Object& area = AddTouchArea(panel, "Joystick Region");
    // On the HUD's canvas of 1152 by 648 this region covers about 461 by 454 units in the lower
    // left corner.
    RectOf(area).Stretch({0, 0}, {kStickShare, 0.7f});
    TouchStick& stick = AddStick(area, "Joystick", "hud_stick_base", 70);
    RectOf(stick).Place({0, 0}, {122, 118}, {144, 144});
    stick.horizontalAxis = Controls::kTurn;
    stick.verticalAxis = Controls::kForward;
    stick.keys = {.up = {Key::W}, .down = {Key::S}, .left = {Key::A}, .right = {Key::D}};
    // Of the two sticks built here, this is the one that also follows the gamepad; the climb
    // control leaves the flag alone.
    stick.followsPadStick = true;

    auto& region = area.Add<DynamicRegion>();
    region.stick = stick;
    return region;
}

LookPad& AddLookPad(Object& panel) {
    Object& area = AddTouchArea(panel, "Look Pad");
    RectOf(area).Stretch();
    auto& pad = area.Add<LookPad>();
    pad.horizontalAxis = OrbitCamera::kLookX;
    pad.verticalAxis = OrbitCamera::kLookY;
    pad.keys = {.up = {Key::Up}, .down = {Key::Down}, .left = {Key::Left}, .right = {Key::Right}};
    return pad;
}

// No horizontal axis is assigned, so sliding the thumb sideways drives nothing. Going down has two
// keys, C and the left Control.
TouchStick& AddClimbControl(Object& panel) {
    TouchStick& climb = AddStick(panel, "Fly Up And Down", "hud_lift_track", 46);
    RectOf(climb).Place(kBottomRight, {-46, 312}, {58, 154});
    climb.verticalAxis = Controls::kClimb;
    climb.keys = {.up = {Key::Space}, .down = {Key::C, Key::LeftControl}};
    return climb;
}

TouchButton& AddButton(Object& parent, const char* name, const char* icon, PressBinding binding) {
    Object& object = AddTouchArea(parent, name);
    Image& picture = UiKit::Img(object, "Icon", FindSprite(icon));
    picture.preserveAspect = true;
    // The picture covers the middle 60 percent of the touch area: on a button of 70 it is 42 wide,
    // while the whole 70 takes the touch.
    RectOf(picture).Stretch(Vec2(0.2f), Vec2(0.8f));
    picture.Owner().Add<SpriteAnimator>();
    auto& button = object.Add<TouchButton>();
    button.pressBinding = std::move(binding);
    return button;
}

WeaponEnable& AddAttackButtons(Object& panel) {
    Object& group = UiRect::Create("Attack-Buttons", &panel).Place(kBottomRight, {-135, 112}, {112, 112}).Owner();
    auto& weapons = group.Add<WeaponEnable>();
    const std::pair<const char*, const char*> attacks[] = {{Controls::kBite, "icon_white_claws"},
                                                           {Controls::kFireBall, "icon_white_fireball"},
                                                           {Controls::kFireBreath, "icon_white_breath"}};
    for (const auto& [attack, icon] : attacks) {
        // The three attacks share the key E. As one button is shown at a time, E stands for the
        // attack now on display.
        Object& button = AddButton(group, attack, icon, {{attack}, {Key::E}, true}).Owner();
        // The list is still empty on the first pass, so the bite starts active and the other two
        // hidden. The test has to come before the button is added to the list.
        button.SetActive(weapons.weaponsButtons.empty());
        weapons.weaponsButtons.emplace_back(button);
    }

    Image& face = UiKit::Img(group, "Button", FindSprite("hud_circle"));
    face.catchesPointer = true;
    RectOf(face).Place({0.5f, 1}, {0, 8}, {40, 40});
    auto& changer = face.Owner().Add<Button>();
    changer.targetGraphic = face;
    changer.navigable = false;
    changer.clicked.Wire(&weapons, &WeaponEnable::ShowNextObject);
    // The shortcut sits on the same object as the changer button, which gives Q and a tap the same
    // effect.
    face.Owner().Add<KeyShortcut>().keys = {Key::Q};
    weapons.weaponChangerButton = face.Owner();
    return weapons;
}

}  // namespace

TouchControls AddTouchControls(Object& canvas) {
    Object& panel = UiRect::Create("Touch Controls", &canvas).Stretch().Owner();
    panel.Add<TouchPanel>();
    // The look pad spans the whole panel, so it is added before the controls that lie over it and
    // must get their touches first.
    LookPad& lookPad = AddLookPad(panel);
    DynamicRegion& stickRegion = AddFlightStick(panel);
    TouchStick& climb = AddClimbControl(panel);

    TouchButton& run = AddButton(panel, "Button-Run", "icon_white_sprint", {{Controls::kSprint}, {Key::LeftShift}});
    // Measured up from the bottom edge, run spans 37 to 107, fly 150 to 220 and the climb track
    // 235 to 389. Enlarging one of them eats into these gaps.
    RectOf(run).Place(kBottomRight, {-50, 72}, {70, 70});
    TouchButton& fly = AddButton(panel, "Button-Fly", "icon_white_fly", {{Controls::kFly}, {Key::F}});
    RectOf(fly).Place(kBottomRight, {-46, 185}, {70, 70});
    // `run` and `fly` have the same type, so swapping them in this list would still compile and
    // exchange the two controls.
    return {panel, stickRegion, lookPad, climb, run, fly, AddAttackButtons(panel)};
}

}  // namespace vandrel
