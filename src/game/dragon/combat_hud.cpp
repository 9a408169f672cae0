/*
 * Builds the combat controls out of the scene's own HUD and keeps them up to date. Build finds the
 * run button, clones it four times into the same panel, adds the marker there, and then makes the
 * message line and applies the control layout. After that the owner polls the buttons, counts
 * messages down through UpdateMessage and moves the marker through Mark. Every part may be absent,
 * so the methods test for null before they touch a button, label or marker.
 */
#include "game/dragon/combat_hud.h"

#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/core/control_options.h"
#include "game/core/countdown.h"
#include "game/core/loc.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/ui_kit.h"

namespace vandrel {
namespace {

constexpr Vec2 kFirstButton{-72.3f, 251.09f};
constexpr Vec2 kButtonStep{-75, 0};
constexpr Vec2 kLineOffset{75, -500};
constexpr Color kMarkerColor{1, 0.25f, 0.2f, 0.9f};
constexpr float kMarkerSize = 90;
constexpr float kMarkerPulse = 0.12f;
constexpr float kMarkerPulseRate = 8;  // Radians per second.
constexpr float kMarkerSpin = 60;      // Degrees per second.

struct ButtonPlan {
    const char* name;
    const char* label;
    SpritePtr icon;
    Key key;
};

SpritePtr ThemeIconOr(SpritePtr UiTheme::*icon, const SpritePtr& fallback) {
    const SpritePtr themed = UiTheme::Pick(icon);
    return themed ? themed : fallback;
}

void AddLabel(Object& button, const char* text) {
    UiRect& rect = UiRect::Create("Label", &button).Place({0, 0}, {0, 4}, {30, 24});
    rect.anchorMax.x = 1;
    rect.pivot = {0.5f, 1};
    auto& label = rect.Owner().Add<PlainLabel>();
    const Object* coins = OpenWorldHud::FindCoinsUi();
    if (const auto* counter = coins ? coins->GetBelow<TextLabel>(Inactive::Include) : nullptr)
        label.font = counter->font;
    label.text = text;
    label.fontSize = 18;
    label.align = Align::Top;
    label.wrap = false;
    label.outline = TextEdge{kBlack.WithAlpha(0.85f), 1.5f};
}

TouchButton* CloneButton(const TouchButton& run, const ButtonPlan& plan, Vec2 position) {
    Object* panel = run.Owner().Parent();
    // A button of this name is returned untouched, without the planned place, key, icon or
    // caption.
    if (const Object* existing = panel->FindChild(plan.name)) return existing->Get<TouchButton>();

    Object& clone = run.Owner().Clone(panel);
    clone.SetName(plan.name);
    RectOf(clone).position = position;
    auto* button = clone.Get<TouchButton>();
    // Replaces the binding copied from the run button, so the clone does not answer to that
    // button's key.
    button->pressBinding = {.keys = {plan.key}};
    // Without an icon the clone keeps the run button's picture.
    if (plan.icon) {
        for (auto* animator : clone.GetAllBelow<SpriteAnimator>(Inactive::Include)) animator->sprite = plan.icon;
    }
    AddLabel(clone, plan.label);
    // FindButton also accepts an inactive run button, whose clone would otherwise stay hidden.
    clone.SetActive(true);
    return button;
}

}  // namespace

TouchButton* CombatHud::FindButton(std::string_view name) {
    for (TouchButton* button : FindAll<TouchButton>(Inactive::Include)) {
        if (button->Name() == name) return button;
    }
    return nullptr;
}

void CombatHud::ShowCooldown(const TouchButton* button, float secondsLeft, std::string_view readyText) {
    const Object* holder = button ? button->Owner().FindChild("Label") : nullptr;
    if (auto* label = holder ? holder->Get<TextLabel>() : nullptr) {
        // Rounding up keeps "1s" on show for the whole last second; 19.3 reads "20s", and the
        // ready text waits for 0.
        label->text = secondsLeft > 0 ? Format("{0}s", CeilToInt(secondsLeft)) : Loc::T(readyText);
    }
}

void CombatHud::Build() {
    if (const TouchButton* run = FindButton("Button-Run")) BuildButtons(*run);
    line = OpenWorldHud::CreateLine("Combo UI", kLineOffset);
    // Must follow BuildButtons, which turns the panel's mirroring off in order to place the
    // clones.
    ControlOptions::ApplyLayout();
}

void CombatHud::BuildButtons(const TouchButton& run) {
    Object& panel = *run.Owner().Parent();
    // The places below are right-handed.
    ControlOptions::SetMirrored(panel, false);
    const SpritePtr reticle = FindSprite("btn_icon_shine");
    const SpritePtr arrow = FindSprite("icon_white_arrow_next");
    // Starts one step early because add moves on before it places: the buttons land at x = -72.3,
    // -147.3, -222.3 and -297.3.
    Vec2 position = kFirstButton - kButtonStep;
    const auto add = [&](const ButtonPlan& plan) { return CloneButton(run, plan, position += kButtonStep); };
    lock = add({kLockButton, "LOCK", reticle, Key::Tab});
    roll = add({kRollButton, "ROLL", arrow, Key::R});
    roar = add({kRoarButton, "ROAR", ThemeIconOr(&UiTheme::iconRoar, reticle), Key::G});
    tail = add({kTailButton, "TAIL", ThemeIconOr(&UiTheme::iconRestart, arrow), Key::T});

    // With no reticle the marker stays null, and Mark then does nothing.
    if (!reticle) return;
    Image& image = UiKit::Img(panel, "Lock-On Marker", reticle);
    image.color = kMarkerColor;
    marker = RectOf(image).Place({0, 0}, {}, Vec2(kMarkerSize));
    image.Owner().SetActive(false);
}

void CombatHud::ShowMessage(std::string text, float seconds) {
    OpenWorldHud::SetLine(line, std::move(text));
    messageSeconds = seconds;
}

void CombatHud::UpdateMessage(float seconds) {
    if (RunsOut(messageSeconds, seconds)) OpenWorldHud::SetLine(line, {});
}

void CombatHud::Mark(Vec3 point) {
    if (!marker) return;
    // A hidden point, stopped time or a missing camera all leave onScreen at zero, whose z of 0
    // switches the marker off below.
    const Camera* camera = IsNowhere(point) || Time::Scale() == 0 ? nullptr : Camera::Main();
    const Vec3 onScreen = camera ? camera->WorldToScreen(point) : Vec3{};
    Object& object = marker->Owner();
    object.SetActive(onScreen.z > 0);
    if (!object.IsActive()) return;
    marker->SetScreenPosition(Vec2(onScreen));
    // The size swings between 0.88 and 1.12 of normal, about once every 0.8 seconds.
    object.SetLocalScale(1 + kMarkerPulse * std::sin(kMarkerPulseRate * Time::Now()));
    object.SetLocalRotation(AngleAxis(kMarkerSpin * Time::Now(), kForward));
}

}  // namespace vandrel
