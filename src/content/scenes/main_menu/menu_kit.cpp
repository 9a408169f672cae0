/*
 * Holds the building blocks shared by the menu's pages: page frames, the wallet, pictures, shades,
 * captions and buttons. The larger ones are made from the smaller: AddPageFrame combines a blank
 * page with a shade, a back button, a title and a wallet, and both the round and the big button
 * end in MakeButton, which makes a picture clickable. Callers get references back, to place, fill
 * or rename the results further.
 */
#include "content/scenes/main_menu/menu_kit.h"

#include "content/art/ui/tones.h"
#include "game/menu/wallet_counter.h"
#include "game/ui/juice_components.h"

namespace vandrel {
namespace {

constexpr float kBarY = -78;
constexpr Vec2 kCounterSize{230, 68};
// Counters are 230 wide, which leaves 50 between them; the icon sticks out 32 to the left into
// that gap.
constexpr float kCounterSpacing = 280;
constexpr Color kShade = Color::Hex(0x150a2e);

TextLabel& AddCounter(UiNode wallet, std::string name, int fromRight, std::string_view icon,
                      WalletCounter::Balance balance) {
    Image& pill = AddPicture(wallet, std::move(name), "hud_pill");
    // Counted from the right edge: 0 for the tickets, while 1 puts the gems at -280 and 2 the
    // coins at -560.
    RectOf(pill).Pin({1, 0.5f}, {-kCounterSpacing * fromRight, 0}, kCounterSize);
    RectOf(AddPicture(pill, "Icon", icon)).Place({0, 0.5f}, {12, 2}, {88, 88});
    RichLabel& label = AddCaption(pill, "", 36);
    label.font = Font::Text;
    RectOf(label).Stretch({58, 4, 22, 4});
    label.Owner().Add<WalletCounter>(balance);
    return label;
}

}  // namespace

Object& AddBlankPage(const MenuScene& menu, std::string name) {
    Object& page = UiKit::Rect(std::move(name), menu.root).Stretch().Owner();
    page.SetActive(false);
    return page;
}

PageFrame AddPageFrame(const MenuScene& menu, std::string name, std::string title) {
    Object& page = AddBlankPage(menu, std::move(name));
    Image& background = AddPicture(page, "Background", "blank", Color::Hex(0x220f52, 0.66f));
    RectOf(background).Stretch();
    AddShade(background, true, 320, 0.85f);

    Button& back = AddRoundButton(page, "Back", "icon_white_arrow_back", menu.Call(&MainMenu::Back));
    RectOf(back).Place({0, 1}, {96, kBarY}, RectOf(back).size);
    RichLabel& heading = AddCaption(page, std::move(title), 66, UiTheme::Pick(&UiTheme::titleColor), Align::Left);
    heading.Owner().SetName("Title");
    // Centred at 590 and 830 wide, the title starts at 175, past the back button's end at 96 + 52
    // = 148.
    RectOf(heading).Place({0, 1}, {590, kBarY + 2}, {830, 100});
    const WalletLabels wallet = AddWallet(page, 50);
    return {page, UiKit::Rect("Content", page).Place({0.5f, 0.5f}, {0, -60}, kPageContentSize), back, wallet};
}

WalletLabels AddWallet(Object& page, float rightMargin) {
    UiRect& wallet = UiKit::Rect("Wallet", page).Place({1, 1}, {-rightMargin, kBarY}, {});
    return {AddCounter(wallet, "Coins", 2, "icon_coin", &GameManager::CoinsCurrency),
            AddCounter(wallet, "Gems", 1, "icon_gem", &GameManager::GemsCurrency),
            AddCounter(wallet, "Tickets", 0, "icon_ticket", &GameManager::RewardAdCurrency)};
}

Image& AddPicture(UiNode parent, std::string name, std::string_view sprite, Color color) {
    Image& image = UiKit::Img(parent, std::move(name), FindSprite(sprite), true);
    image.color = color;
    return image;
}

void AddShade(UiNode page, bool top, float height, float alpha) {
    const float edge = top ? 1 : 0;
    // Anchored along one edge, the strip gets its height next and moves half of it inwards: at the
    // top, 320 high, it sits at -160. The mirrored scale turns the same sprite round for the top.
    UiRect& rect = RectOf(AddPicture(page, "Shade", "fade", kShade.WithAlpha(alpha))).Stretch({0, edge}, {1, edge});
    rect.size.y = height;
    rect.position.y = top ? -height / 2 : height / 2;
    if (top) rect.Owner().SetLocalScale({1, -1, 1});
}

RichLabel& AddCaption(UiNode parent, std::string text, float size, Color color, Align align) {
    RichLabel& label = UiKit::Text(parent, std::move(text), size, color, align);
    UiKit::UseTitleFont(label);
    // Kept on one line, a long text shrinks instead, to no less than half its size.
    label.wrap = false;
    label.autoSize = Range{size / 2, size};
    label.outline = TextEdge{UiArt::kInk, 1 + size / 16};
    return label;
}

Button& MakeButton(Image& face, Action onClick) {
    face.catchesPointer = true;
    Button& button = face.Owner().Add<Button>();
    button.targetGraphic = face;
    button.clicked.Wire(std::move(onClick));
    face.Owner().Add<ButtonJuice>();
    return button;
}

Button& AddRoundButton(UiNode parent, std::string name, std::string_view icon, Action onClick) {
    Image& face = AddPicture(parent, std::move(name), "button_round_purple");
    RectOf(face).size = {104, 104};
    RectOf(AddPicture(face, "Icon", icon)).Stretch({0.24f, 0.28f}, {0.76f, 0.8f});
    return MakeButton(face, std::move(onClick));
}

Button& AddBigButton(UiNode parent, std::string label, UiKit::Style style, Vec2 size, Action onClick) {
    // The label is copied into the name here, before it is moved into the caption. The last
    // argument is 1 for a button 120 high and 1.75 for PLAY's 210.
    Image& face = UiKit::Img(parent, label + " Button", UiKit::StyleSprite(style), true, size.y / 120);
    RectOf(face).size = size;
    RichLabel& caption = AddCaption(face, std::move(label), size.y * 0.48f);
    // The edge takes the style's label colour, or ink where that is white.
    caption.outline->color = UiKit::LabelColor(style) == kWhite ? UiArt::kInk : UiKit::LabelColor(style);
    RectOf(caption).Stretch({30, size.y * 0.14f, 30, 0});
    return MakeButton(face, std::move(onClick));
}

}  // namespace vandrel
