/*
 * Assembles the tutorial scene: services, the island, a flying kit, the lesson, a nest and two
 * raiders at the outpost. The kit must come before the lesson and the nest, because AddLesson
 * points the TutorialManager at the kit's touch controls and AddNest needs its rig. The lesson's
 * rings are made here, hidden, and handed over as a list.
 */
#include "content/scenes/tutorial/tutorial_scene.h"

#include "content/art/props/prop_meshes.h"
#include "content/scenes/flying_kit/flying_kit.h"
#include "content/scenes/services.h"
#include "content/scenes/tutorial/tutorial_isle.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/scene/assets.h"
#include "game/dragon/dragon_nest.h"
#include "game/dragon/tutorial_manager.h"
#include "game/ui/ui_kit.h"

namespace vandrel {
namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
/// A button's label hangs right under it, so a ring that marks a button lies within its rim and swells only a little.
constexpr float kRimRing = 66;
constexpr float kAttackRimRing = 96;
// Swells a ring of 66 to about 71.
constexpr float kPulse = 1.08f;

/// A pulsing ring, with a symbol in or beside it.
struct Highlight {
    Vec2 anchor = kCenter;
    Vec2 position{};
    float size = 104;
    const char* symbol = nullptr;
};

Ref<ScaleAnimation> AddHighlight(Object& parent, const Highlight& look) {
    Image& ring = UiKit::Img(parent, "Highlight", FindSprite("hud_highlight"));
    // Starts hidden, so no ring shows until something switches it on.
    ring.Owner().SetActive(false);
    RectOf(ring).Place(look.anchor, look.position, Vec2(look.size));
    // The symbol is a child that fills the middle 46% of the ring, so it pulses along and scales
    // with `size`.
    if (look.symbol) RectOf(UiKit::Icon(ring, "Symbol", FindSprite(look.symbol))).Stretch(Vec2(0.27f), Vec2(0.73f));

    auto& pulse = ring.Owner().Add<ScaleAnimation>();
    pulse.to = Vec3(kPulse);
    pulse.settings = {.seconds = 0.5f, .ease = Ease::InOutSine, .loops = TweenSettings::kForever, .yoyo = true};
    return pulse;
}

TextLabel& AddHint(Canvas& canvas) {
    RichLabel& hint = UiKit::Text(canvas, "", 22, kWhite, Align::Center);
    hint.Owner().SetName("Tutorial Text");
    // Hangs 136 below the middle of the screen's top edge.
    RectOf(hint).Place({0.5f, 1}, {0, -136}, {470, 84});
    return hint;
}

void AddLesson(const Hud& hud) {
    const TouchControls& controls = hud.controls;
    auto& tutorial = Object::Create("Tutorial Manager").Add<TutorialManager>();
    tutorial.joyStick = controls.stickRegion.stick;
    tutorial.touchTrackPad = controls.lookPad;
    tutorial.runButton = controls.run;
    tutorial.flyButton = controls.fly;
    tutorial.flyUpAndDown = controls.climb;
    // Needs at least one weapon button, as `front` on an empty list is undefined.
    tutorial.attackButton = controls.attacks.weaponsButtons.front()->Get<TouchButton>();
    tutorial.switchAttackButton = controls.attacks.weaponChangerButton->Get<Button>();
    tutorial.TutorialText = AddHint(hud.canvas);
    tutorial.practiceTemplate = Templates::Find("Raider");

    // The run button's ring hangs beside it, because the combat buttons are cloned from that button.
    const UiRect& run = RectOf(controls.run);
    // The rings carry no names, so their order is what tells them apart: stick, look pad, run,
    // fly, climb up, climb down, attack, switch, and a last one at a fixed spot on the panel. Keep
    // it when adding one. The run ring copies the button's anchor and position, since it is not
    // the button's child.
    tutorial.ButtonsAnimationList = {
        AddHighlight(tutorial.joyStick->Owner(), {.size = 184}),
        AddHighlight(controls.panel, {.anchor = {0.75f, 0.42f}, .size = 130, .symbol = "marker_touch"}),
        AddHighlight(controls.panel, {.anchor = run.anchorMin, .position = run.position, .size = kRimRing}),
        AddHighlight(controls.fly.Owner(), {.size = kRimRing}),
        AddHighlight(controls.climb.Owner(), {.position = {0, 52}, .size = 72, .symbol = "marker_arrow_up"}),
        AddHighlight(controls.climb.Owner(), {.position = {0, -52}, .size = 72, .symbol = "marker_arrow_down"}),
        AddHighlight(tutorial.attackButton->Owner(), {.size = kAttackRimRing}),
        AddHighlight(tutorial.switchAttackButton->Owner(), {.size = 58}),
        AddHighlight(controls.panel, {.anchor = {1, 0}, .position = {-215, 198}, .size = kRimRing}),
    };
}

Object& EggTemplate() {
    Object& egg = Object::CreateTemplate("Nest Egg");
    Object& shell = egg.CreateChild("Shell", kUp * 0.6f);
    // Scaled on the child, so the egg's root keeps a plain scale and marks the foot.
    shell.SetLocalScale(2.6f);
    shell.Add<MeshRenderer>().mesh = PropMeshes::Egg();
    return egg;
}

void AddNest(Object& rig) {
    Object& hollow = Object::Create("Nest Hollow");
    hollow.SetPosition(TutorialIsle::OnGround(TutorialIsle::kNest));
    auto& trigger = hollow.Add<SphereCollider>();
    // A trigger only notices the dragon; a solid sphere of radius 6 would keep it out of the nest.
    trigger.isTrigger = true;
    trigger.radius = 6;
    auto& nest = hollow.Add<DragonNest>();
    nest.dragon = rig;
    nest.eggTemplate = EggTemplate();
    nest.maxEggs = 1;
}

void BuildTutorial() {
    AddServices();
    TutorialIsle::Build();
    const FlyingKit kit = AddFlyingKit({.start = TutorialIsle::OnGround(TutorialIsle::kStart)});
    AddLesson(kit.hud);
    AddNest(kit.rig);
    // More to fight at the outpost, once the lesson is learned.
    for (const Vec2& offset : {Vec2(-9, -6), Vec2(8, -10)}) {
        // The height is taken at each raider's own spot, not at the outpost's centre. Both stand
        // within 13 of that centre, on ground levelled to a radius of 28.
        Templates::Spawn("Raider", TutorialIsle::OnGround(TutorialIsle::kOutpost + offset), YawRotation(210));
    }
}

}  // namespace

void RegisterTutorialScene() {
    // Prepare fills the same store that Build reads, so the slow work can be done ahead; without
    // it, Build would do that work itself.
    Scenes::Register("Tutorial", {.build = BuildTutorial, .preparations = {TutorialIsle::Prepare}});
}

}  // namespace vandrel
