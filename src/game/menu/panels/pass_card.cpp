/*
 * Builds and updates a single reward card, and provides the picture and label helpers that the
 * track uses too. The constructor creates the fixed parts once, with placeholder contents. Show
 * then sets texts, icon, brightness and glow from the reward and its state, and can be called
 * again whenever they change. What a card says is settled in FaceOf, apart from the drawing.
 */
#include "engine/math/format.h"
#include "game/core/loc.h"
#include "game/menu/panels/pass_track.h"
#include "game/progress/open_world_progress.h"
#include "game/ui/ui_juice.h"

namespace vandrel {
namespace {

using DragonPass::Reward;

constexpr Color kInk = Color::Hex(0x180E28);

/// The one item of a reward that its card shows large, and a note of what comes with it.
struct CardFace {
    std::string amount;
    std::string_view icon;
    std::string sub;
};

// The number is already in the phrase that gets translated: "1 spin", but "3 spins".
std::string Counted(int count, std::string_view thing) {
    return Loc::T(Format(count == 1 ? "{0} {1}" : "{0} {1}s", count, thing));
}

// The order of the tests is the order of importance, and the note names one more thing at most. A
// reward of 2 spins, 20 gems and 500 coins shows "2 spins" with "+20 gems", and the coins go
// unmentioned.
CardFace FaceOf(const Reward& reward) {
    const std::string gold = reward.coins > 0 ? Loc::T(Format("+{0:N0} gold", reward.coins)) : "";
    const std::string extra = reward.gems > 0 ? Loc::T(Format("+{0:N0} gems", reward.gems)) : gold;
    if (!reward.skin.empty()) return {Loc::T(Format("{0} skin", reward.skin)), "icon_itemicon_gift1_Purple", extra};
    if (reward.spins > 0) return {Counted(reward.spins, "spin"), "set_icon_menu_00_chest", extra};
    if (reward.keys > 0) return {Counted(reward.keys, "key"), "icon_itemicon_key_bronze", extra};
    if (reward.tickets > 0) return {Loc::T(Format("{0} tickets", reward.tickets)), "icon_itemicon_tv", extra};
    if (reward.dragonXp > 0) return {Format("{0:N0} XP", reward.dragonXp), "icon_itemicon_book_skill", extra};
    if (reward.gems > 0) {
        // Up to 24 gems show the small heap, 25 to 59 the middle one and 60 or more the large one.
        const char* heap = reward.gems > 59 ? "set_icon_gem_4" : reward.gems > 24 ? "set_icon_gem_2" : "set_icon_gem_1";
        // The note is the gold here, as extra would repeat the gems.
        return {Format("x{0:N0}", reward.gems), heap, gold};
    }
    // Whatever is left counts as coins, so an empty reward reads "x0".
    return {Format("x{0:N0}", reward.coins), reward.coins >= 1000 ? "set_icon_gold_2" : "set_icon_gold_1", ""};
}

}  // namespace

Image& PassLook::Picture(UiNode parent, std::string name, std::string_view sprite, Vec2 anchor, Vec2 position,
                         Vec2 size, Color fallback) {
    Image& image = UiKit::Icon(parent, std::move(name), FindSprite(sprite));
    // The fallback colour only matters when the sprite is not found. A sprite that is found keeps
    // its own colours.
    if (!image.sprite) image.color = fallback;
    RectOf(image).Place(anchor, position, size);
    return image;
}

RichLabel& PassLook::Label(UiNode parent, std::string text, float size, Color color, Align align) {
    RichLabel& label = UiKit::Text(parent, std::move(text), size, color, align);
    UiKit::Stretch(label);
    label.wrap = false;
    label.overflow = TextLabel::Overflow::Spill;
    // The outline grows with the text: size 28 gets about 3.1.
    label.outline = TextEdge{kInk, size * 0.11f};
    return label;
}

CardView::CardView(UiNode column, bool premium, Action onTap)
    : accent(premium ? PassLook::PremCol : PassLook::FreeCol) {
    using PassLook::Picture;
    constexpr Vec2 kMiddle{0.5f, 0.5f};
    root = UiKit::Rect(premium ? "Premium" : "Free", column)
               .Place(kMiddle, {0, premium ? -kOffset : kOffset}, {Card, Card});
    // Sits at the same distance above or below the middle of the column, where the track puts the
    // tier's node.
    glow = Picture(root, "Glow", "image_glow_circle", kMiddle, {}, {255, 255}, kClear);
    frame = Picture(root, "Frame", premium ? "frame_itemframe_02_purple" : "frame_itemframe_01_n_blue", kMiddle, {},
                    {Card, 159});
    frame->preserveAspect = false;
    // The button is on the root, which has no image, so the frame catches the taps for it.
    frame->catchesPointer = true;
    icon = Picture(root, "Icon", "set_icon_gem_2", kMiddle, {0, 6}, {105, 88});
    amount = PassLook::Label(root, "", 28);
    amount->autoSize = Range{14, 28};
    UiKit::Place(amount, 0.5f, 0, 0, 28, 130, 36);
    sub = PassLook::Label(root, "", 20, PassLook::GoldCol);
    sub->autoSize = Range{12, 20};
    UiKit::Place(sub, 0.5f, 1, 0, -20, 120, 26);
    overlay = Picture(root, "Overlay", "icon_color_check_01_l", kMiddle, {0, 8}, {76, 80});
    root->Owner().Add<Button>().clicked.Connect(std::move(onTap));
}

void CardView::Show(const Reward& reward, bool reached, bool claimed) const {
    const CardFace face = FaceOf(reward);
    const bool isSkin = !reward.skin.empty();
    amount->text = face.amount;
    amount->color = (isSkin ? PassLook::GoldCol : kWhite).WithAlpha(claimed ? 0.6f : 1);
    sub->text = face.sub;
    // With an unknown icon name the previous picture stays.
    if (SpritePtr sprite = FindSprite(face.icon)) icon->sprite = std::move(sprite);

    // Claimed is tested before reached, so a claimed card is the darkest, one ready to claim has
    // full light, and one not yet reached lies between.
    const float light = claimed ? 0.45f : reached ? 1 : 0.62f;
    frame->color = kWhite.Shaded(light);
    icon->color = (isSkin ? Lerp(kWhite, OpenWorldProgress::SkinColor(reward.skin), 0.5f) : kWhite).Shaded(light);
    // Without its sprite the check mark would be a plain block over the card, so it stays hidden.
    overlay->Owner().SetActive(claimed && overlay->sprite);

    if (reached && !claimed) {
        // Halfway from the accent to a warm light: a red of 0.4 becomes 0.7.
        glow->color = {Lerp(accent.r, 1, 0.5f), Lerp(accent.g, 0.85f, 0.5f), 0.4f, 0.85f};
        UiJuice::Breathe(root, 0.05f, 0.8f);
    } else {
        glow->color = kClear;
        // Needed for a card that was glowing until it was claimed just now.
        UiJuice::StopBreathe(root);
    }
}

void CardView::Punch() const { UiJuice::Punch(root, 0.15f); }

}  // namespace vandrel
