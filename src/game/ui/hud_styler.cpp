/*
 * Dresses the HUD once, then keeps it up to date. OnStart hides the canvas and starts Begin, which
 * waits some frames, finds the counters' parent, styles buttons, counters and bars, and unveils
 * the canvas. From then on OnUpdate refreshes the attack label and looks for new text lines, and
 * OnLateUpdate lays those lines out. Both wait for `styled` and need `stats`, which is found
 * through the coin counter; in a scene without that counter the buttons are still styled but the
 * rest is left alone.
 */
#include "game/ui/hud_styler.h"

#include "engine/device/services.h"
#include "engine/math/strings.h"
#include "game/core/control_options.h"
#include "game/core/loc.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/ui_juice.h"
#include "game/ui/ui_kit.h"
#include "toolkit/touch/touch_button.h"

namespace vandrel {
namespace {

struct SmallButton {
    const char* name;
    Vec2 position;
    const char* label;
};

constexpr SmallButton kSmallButtons[] = {
    {"Button-Run", {-50, 72}, "SPRINT"},    {"Button-Fly", {-46, 185}, "FLY"},    {"Button-Roll", {-128, 230}, "ROLL"},
    {"Button-LockOn", {-215, 198}, "LOCK"}, {"Button-Roar", {-248, 108}, "ROAR"}, {"Button-Tail", {-302, 200}, "TAIL"},
};

/// By then the combat buttons have been made.
constexpr int kStartFrames = 8;
// Makes the hold 10 frames, a little longer than the wait of 8, so that it does not run out before
// Unveil ends it.
constexpr int kHeldFramesToSpare = 2;
constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Color kAttackRing{0.95f, 0.45f, 0.3f};
constexpr Color kSmallRing{0.55f, 0.5f, 0.75f};
constexpr Color kSwapRing{0.85f, 0.7f, 1};

// Measures from the parent's bottom right corner to the button's centre: {-128, 230} puts the
// centre 128 to the left and 230 up, whatever the side.
void Place(Object& object, Vec2 position, float side) {
    RectOf(object).Place({1, 0}, position, {side, side}).pivot = kCenter;
}

/// Centres a rectangle on its parent, at a share of its size.
void Inset(UiRect& rect, float scale) { rect.Stretch(Vec2((1 - scale) / 2), Vec2((1 + scale) / 2)); }

Image& AddPicture(Object& parent, const char* name, SpritePtr sprite) {
    Image& image = UiKit::Img(parent, name, std::move(sprite));
    image.preserveAspect = true;
    return image;
}

// Does nothing without a sprite or when there is an icon already.
void AddIcon(Object& parent, SpritePtr sprite, float scale) {
    if (sprite && !parent.FindChild("Icon")) Inset(RectOf(AddPicture(parent, "Icon", std::move(sprite))), scale);
}

// The "Bg" child marks a button as done. Without a circle sprite there is no background, but the
// pictures are still recoloured and inset.
void Round(Object& button, Color ring, float iconScale) {
    if (button.FindChild("Bg")) return;
    if (SpritePtr circle = UiTheme::Pick(&UiTheme::hudCircle)) {
        Image& background = UiKit::Img(button, "Bg", std::move(circle));
        background.color = ring.WithAlpha(0.92f);
        background.Owner().MoveToFirst();
        RectOf(background).Stretch();
    }
    for (SpriteAnimator* animator : button.GetAllBelow<SpriteAnimator>(Inactive::Include)) {
        animator->color = kWhite;
        // Keeps the animator's own pressed sprite and replaces the other settings.
        if (UiJuice::Enabled()) animator->pressed = {true, animator->pressed.sprite, {1, 0.92f, 0.75f}, 0.82f, 0.06f};
        // A share of 0.6 gives anchors from 0.2 to 0.8 of the button, which leaves an even rim for
        // the ring.
        Inset(RectOf(*animator), iconScale);
    }
}

const char* AttackName(const Object& button) {
    // "FireBreath" must be tested first, since it contains "Fire" as well and would come out as a
    // fireball.
    return Contains(button.Name(), "FireBreath") ? "BREATH" : Contains(button.Name(), "Fire") ? "FIREBALL" : "BITE";
}

}  // namespace

void HudStyler::OnStart() {
    // A canvas that is already disabled is not taken as `veiled`, so Unveil will not switch on
    // what something else had switched off.
    if (Canvas* canvas = UiKit::RootCanvas(Owner()); canvas && canvas->IsEnabled() && !styled) {
        canvas->SetEnabled(false);
        veiled = canvas;
        // The scene shows first with its HUD: till then the screen keeps the picture that came before.
        App::HoldPicture(kStartFrames + kHeldFramesToSpare);
        holdsPicture = true;
    }
    Run(Begin());
}

// Runs at the end of Begin and also from OnDisable, so a HUD disabled halfway leaves neither the
// canvas hidden nor the picture held. Both marks are cleared, which makes a second call harmless.
void HudStyler::Unveil() {
    if (veiled) veiled->SetEnabled(true);
    veiled = nullptr;
    if (std::exchange(holdsPicture, false)) App::ReleasePicture();
}

Routine HudStyler::Begin() {
    // Set before any styling, which picks its sprites through UiTheme.
    UiTheme::SetCurrent(theme);
    co_await WaitFrames(kStartFrames);
    if (const Object* coins = OpenWorldHud::FindCoinsUi()) {
        stats = coins->Parent();
        // The font comes from the coin counter and must be known before StyleButtons, whose new
        // labels use it. Without the counter the default stays.
        if (const auto* label = coins->GetBelow<TextLabel>(Inactive::Include)) font = label->font;
    }
    if (const TouchPanel* panel = Find<TouchPanel>(Inactive::Include)) StyleButtons(panel->Owner());
    if (stats) {
        StyleCounter("Coins UI", -150, 18);
        StyleCounter("Eggs UI", 0, 6);
        StyleCounter("Secrets Counter UI", 150, 6);
        StyleBar("Slider_Blue", -78, {1, 0.38f, 0.35f}, "HEALTH");
        StyleBar("Slider_Blue (1)", 78, {1, 0.82f, 0.3f}, "STAMINA");
    }
    // Must come before the call to OnUpdate, which returns at once while this is false.
    styled = true;
    // This frame's update has gone by: the lines are laid out before the HUD first shows.
    OnUpdate();
    Unveil();
}

void HudStyler::OnUpdate() {
    if (!styled || !stats) return;
    UpdateAttackLabel();
    lines.Search(*stats);
}

void HudStyler::OnLateUpdate() {
    // Done in the late update, after the texts set during this frame's update, so that each line
    // is measured with its current words.
    if (styled && stats) lines.LayOut();
}

// Mirroring is off while the places are written, and the layout options are applied only after the
// last button has its place. The touch positions are committed last, from the final layout.
void HudStyler::StyleButtons(Object& panel) {
    // The places below are right-handed.
    ControlOptions::SetMirrored(panel, false);
    attackGroup = panel.FindBelow("Attack-Buttons");
    if (attackGroup) StyleAttackGroup();
    for (const SmallButton& button : kSmallButtons) Small(panel, button.name, button.position, button.label);
    ControlOptions::ApplyLayout();
    ControlOptions::CommitTouchPositions(panel);
}

void HudStyler::StyleAttackGroup() {
    Place(*attackGroup, attackCenter, attackSize);
    for (Object* child : attackGroup->Children()) {
        UiRect& rect = RectOf(*child);
        rect.pivot = kCenter;
        if (child->Name() != "Button") {
            // The attack buttons all lie on the same spot at full size; the one that is active
            // gives the label its word.
            rect.Place(kCenter, {}, Vec2(attackSize));
            if (child->Get<TouchButton>()) Round(*child, kAttackRing, 0.62f);
            continue;
        }
        // The swap button's centre sits 8 above the middle of the group's top edge.
        rect.Place({0.5f, 1}, {0, 8}, {40, 40});
        auto* image = child->Get<Image>();
        if (SpritePtr circle = UiTheme::Pick(&UiTheme::hudCircle); circle && image) {
            image->sprite = circle;
            image->color = kSwapRing;
        }
        AddIcon(*child, UiTheme::Pick(&UiTheme::hudSwap), 0.55f);
    }
    // Belongs to the group and not to one attack, so it serves whichever is active. It is made
    // after the loop because it adds a child to the list being walked.
    attackLabel = Label(*attackGroup, "BITE", attackSize);
}

// A button that the panel lacks is skipped. A label found on the button is restyled but keeps its
// own text; `text` is used only for a new one.
void HudStyler::Small(Object& panel, const std::string& name, Vec2 position, const char* text) const {
    Object* button = panel.FindBelow(name);
    if (!button) return;
    Place(*button, position, smallSize);
    Round(*button, kSmallRing, 0.6f);
    const Object* labelObject = button->FindChild("Label");
    if (auto* label = labelObject ? labelObject->Get<TextLabel>() : nullptr) {
        StyleLabel(*label, smallSize);
    } else {
        Label(*button, text, smallSize);
    }
}

TextLabel& HudStyler::Label(Object& parent, const char* text, float buttonSize) const {
    auto& label = UiRect::Create("Label", &parent).Owner().Add<PlainLabel>();
    label.text = text;
    StyleLabel(label, buttonSize);
    return label;
}

void HudStyler::StyleLabel(TextLabel& label, float buttonSize) const {
    label.font = font;
    // The attack button's 112 gives 17 and a small button's 70 gives 14. Longer words may shrink
    // to 8.
    label.fontSize = buttonSize > 90 ? 17 : 14;
    label.autoSize = Range{8, label.fontSize};
    label.bold = true;
    label.align = Align::Top;
    label.color = kWhite;
    label.catchesPointer = false;
    label.wrap = true;
    label.overflow = TextLabel::Overflow::Truncate;
    label.outline = TextEdge{kBlack.WithAlpha(0.9f), 1.2f};
    // With the anchors spread over the button's width, 26 is extra width: a button 70 wide gets a
    // label 96 wide, 13 past each side. The pivot at the top makes the label hang from 2 above the
    // button's lower edge.
    RectOf(label).Place({0, 0}, {0, 2}, {26, 22}).anchorMax.x = 1;
    RectOf(label).pivot = {0.5f, 1};
}

// Reads `stats` unchecked, as StyleBar does, so Begin calls them only once it is set. The larger
// left inset of the coin counter leaves room for its coin.
void HudStyler::StyleCounter(const char* name, float x, float leftInset) const {
    Object* counter = stats->FindChild(name);
    if (!counter) return;
    RectOf(*counter).position = {x, -20};
    RectOf(*counter).size = {128, 26};
    auto* pill = counter->Get<Image>();
    if (SpritePtr sprite = UiTheme::Pick(&UiTheme::hudPill); sprite && pill) {
        pill->sprite = sprite;
        pill->mode = Image::Mode::Sliced;
        pill->borderScale = 1.0f / 3;
        pill->color = kWhite.WithAlpha(0.92f);
        pill->SetEnabled(true);
    }
    SpritePtr coin = UiTheme::Pick(&UiTheme::iconCoin);
    // Only the coin counter gets the picture, and only once.
    if (coin && counter == OpenWorldHud::FindCoinsUi() && !counter->FindChild("Coin Icon")) {
        RectOf(AddPicture(*counter, "Coin Icon", coin)).Place({0, 0.5f}, {4, 0}, {30, 30});
    }

    auto* label = counter->GetBelow<TextLabel>(Inactive::Include);
    if (!label) return;
    RectOf(*label).Stretch({.left = leftInset, .right = 6});
    label->fontSize = 15;
    label->bold = true;
    label->align = Align::Center;
    label->wrap = false;
    label->color = kWhite;
    label->outline = TextEdge{kBlack.WithAlpha(0.7f), 1};
}

void HudStyler::StyleBar(const char* name, float x, Color fill, const char* title) const {
    Object* bar = stats->FindChild(name);
    if (!bar) return;
    RectOf(*bar).position = {x, 16};
    for (Image* image : bar->GetAllBelow<Image>(Inactive::Include)) {
        if (&image->Owner() == bar) image->color = kBlack.WithAlpha(0.6f);
        if (image->Name() == "FrontFrame") image->color = kWhite.WithAlpha(0.95f);
        if (image->Name() != "Fill") continue;
        // Without a themed sprite the fill keeps its own and is only tinted.
        if (SpritePtr sprite = UiTheme::Pick(&UiTheme::hudBarFill)) image->sprite = sprite;
        image->color = fill;
    }
    if (bar->FindChild("Bar Label")) return;

    // As wide as the bar, since the anchors span it and the extra width is 0. The pivot at the
    // bottom makes it stand 2 above the bar's top edge.
    UiRect& rect = UiRect::Create("Bar Label", bar).Place({0, 1}, {0, 2}, {0, 32});
    rect.anchorMax.x = 1;
    rect.pivot = {0.5f, 0};
    auto& label = rect.Owner().Add<PlainLabel>();
    label.text = title;
    label.font = font;
    label.fontSize = 26;
    label.bold = true;
    label.align = Align::Bottom;
    label.wrap = false;
    label.outline = TextEdge{kBlack.WithAlpha(0.85f), 2.5f};
}

void HudStyler::UpdateAttackLabel() {
    if (!attackLabel || !attackGroup) return;
    const Object* shown = nullptr;
    for (const Object* child : attackGroup->Children()) {
        // If several are active the last one wins; with none, the label is hidden.
        if (child->IsActive() && child->Get<TouchButton>()) shown = child;
    }
    attackLabel->Owner().SetActive(shown != nullptr);
    // Translated on each update, so the word follows a change of language.
    if (shown) attackLabel->text = Loc::T(AttackName(*shown));
}

}  // namespace vandrel
