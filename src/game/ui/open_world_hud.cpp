/*
 * Makes extra HUD lines by cloning the coins counter without its behaviour, and hands out the
 * clone's text label as the handle to the line. A line is looked up by name before it is cloned,
 * so asking twice gives the same label. SetLine, IsSeen and SetBar take that label, and the last
 * two climb from it with LineOf to reach the parts that sit on the line itself.
 */
#include "game/ui/open_world_hud.h"

#include "engine/scene/scene.h"
#include "game/ui/ui_kit.h"

namespace vandrel::OpenWorldHud {
namespace {

constexpr float kLineWidthInCounters = 3;
constexpr float kBarInset = 3;

/// The copy is made asleep, so that the counter's own logic never runs on it.
Object& CloneBare(const Object& counter) {
    Object& cradle = Object::Create("Line Cradle");
    cradle.SetActive(false);
    Object& line = counter.Clone(&cradle);
    // Components on the clone's own object alone are switched off here; those on its children keep
    // their state.
    for (Component* component : line.Components()) {
        if (!dynamic_cast<Graphic*>(component) && !dynamic_cast<UiRect*>(component)) component->SetEnabled(false);
    }
    for (Image* image : line.GetAllBelow<Image>(Inactive::Include)) image->SetEnabled(false);
    // Moved out before the cradle is destroyed, which would take the line with it. Leaving the
    // sleeping cradle can wake the line, so the disabling has to be done by now.
    line.SetParent(counter.Parent(), Keep::Local);
    cradle.DestroyNow();
    return line;
}

Object& LineOf(const TextLabel& label) {
    // For a label at Stats/Boss/Text this gives Boss. With no "Stats" above, the climb ends at the
    // topmost object.
    Object* line = &label.Owner();
    while (line->Parent() && line->Parent()->Name() != "Stats") line = line->Parent();
    return *line;
}

}  // namespace

Object* FindCoinsUi() {
    for (const Canvas* canvas : FindAll<Canvas>()) {
        if (Object* counter = canvas->IsRoot() ? canvas->Owner().FindChild("Stats/Coins UI") : nullptr) return counter;
    }
    return nullptr;
}

Canvas* HudCanvas() { return UiKit::RootCanvas(FindCoinsUi()); }

TextLabel* CreateLine(const std::string& name, Vec2 offsetFromCoins) {
    const Object* counter = FindCoinsUi();
    if (!counter) return nullptr;
    // A line that exists is returned as it stands, and the offset passed this time has no effect.
    if (const Object* made = counter->Parent()->FindChild(name)) return made->GetBelow<TextLabel>(Inactive::Include);

    Object& line = CloneBare(*counter);
    line.SetName(name);
    RectOf(line).position += offsetFromCoins;
    RectOf(line).size.x *= kLineWidthInCounters;
    line.SetActive(true);
    auto* label = line.GetBelow<TextLabel>(Inactive::Include);
    if (!label) return nullptr;
    UiKit::Stretch(label);
    label->align = Align::Center;
    label->wrap = false;
    label->Owner().SetActive(false);
    return label;
}

TextLabel* CreateCounter(const std::string& name, Vec2 offsetFromCoins, Color tint) {
    TextLabel* label = CreateLine(name, offsetFromCoins);
    if (!label) return nullptr;
    Object& counter = LineOf(*label);
    // Undoes the widening by CreateLine, since a counter is as large as the coins'. Size and tint
    // are applied again on a repeated call, unlike the offset.
    RectOf(counter).size = RectOf(*FindCoinsUi()).size;
    if (auto* plate = counter.Get<Image>()) {
        plate->SetEnabled(true);
        plate->color = tint;
    }
    return label;
}

void SetLine(TextLabel* line, std::string text) {
    if (!line) return;
    line->Owner().SetActive(!text.empty());
    line->text = std::move(text);
}

bool IsSeen(const TextLabel& line) {
    if (!line.Owner().IsActiveInTree() || line.text.empty()) return false;
    Canvas* canvas = line.Owner().GetAbove<Canvas>();
    // The group is looked for on the line itself; without one, the line counts as opaque.
    const auto* group = LineOf(line).Get<CanvasGroup>();
    return canvas && canvas->Root().IsEnabled() && (!group || group->alpha > 0);
}

void SetBar(TextLabel* line, float fraction, Color color) {
    Object* backdrop = line ? LineOf(*line).FindChild("Backdrop") : nullptr;
    if (!backdrop) return;
    Object* bar = backdrop->FindChild("Bar Fill");
    // Tested before the bar is made, so hiding a bar that was never shown creates nothing.
    if (fraction < 0) {
        if (bar) bar->SetActive(false);
        return;
    }
    if (!bar) bar = &UiKit::Img(backdrop, "Bar Fill", UiTheme::Pick(&UiTheme::hudBarFill), true, 0.6f).Owner();
    bar->SetActive(true);
    bar->Get<Image>()->color = color;
    // A bar narrower than its insets would turn inside out.
    const float width = RectOf(*backdrop).ResolvedSize().x * Clamp01(fraction);
    // At a width of 100 the right inset is 3. At a width of 2 it is -1, which puts the right edge
    // at 3, level with the left one, so the bar is empty and not reversed.
    const float right = std::min(kBarInset, width - kBarInset);
    RectOf(*bar).Stretch({0, 0}, {Clamp01(fraction), 1}, {kBarInset, kBarInset, right, kBarInset});
}

}  // namespace vandrel::OpenWorldHud
