/*
 * Builds two hidden pages: the shop, with a row of chests and a row of reward videos, and the page
 * on which a bought chest is opened. They share one ChestUI, which lives on the chest page, holds
 * the list of chests and takes the purchases made in the shop. The chest page therefore has to be
 * built first. The shop gets a button on the home page, while the chest page is handed to the
 * controller.
 */
#include "content/scenes/main_menu/shop_page.h"

#include "content/art/effects/effect_materials.h"
#include "content/catalogues/chests.h"
#include "content/scenes/main_menu/home_page.h"
#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "game/core/game_manager.h"
#include "game/core/loc.h"
#include "game/menu/chest_ui.h"
#include "game/ui/rewarded_ad_offer.h"
#include "toolkit/tween/tween.h"

namespace vandrel {
namespace {

constexpr Vec2 kChestCardSize{320, 560};
constexpr float kChestSpacing = 30;
constexpr Vec2 kVideoSize{520, 170};
constexpr float kVideoSpacing = 60;
// With these sizes the rows start (880 - 560 - 60 - 170) / 2 = 45 below the top of the content.
// The chests end at 605, the videos run from 665 to 835, and 45 is left below them.
constexpr float kRowGap = 60;
/// The chests and the videos stand together in the middle of the page's room, as tall as it lets them.
constexpr float kRowsTop = (kPageContentSize.y - kChestCardSize.y - kRowGap - kVideoSize.y) / 2;
constexpr Color kCardText = Color::Hex(0xfff3c4);

struct VideoOffer {
    const char* name;
    const char* label;
    const char* icon;
    int coins;
    /// After the video, besides the coins.
    void (*grant)();
};

// The label "+150 coins" in the table is separate text and has to change along with this number.
constexpr int kVideoCoins = 150;

// `grant` is called without a check, so an offer that gives nothing but coins has an empty
// function and not a null one.
const VideoOffer kVideos[]{
    {"Video Coins", "+150 coins", "icon_coin", kVideoCoins, [] {}},
    {"Video Spin", "+1 spin", "icon_spin", 0,
     [] {
         // Without a GameManager the spin is skipped.
         if (GameManager* game = GameManager::Instance()) game->AddSpins(1);
     }},
    {"Video Ticket", "+1 ticket", "icon_ticket", 0,
     [] {
         if (GameManager* game = GameManager::Instance()) game->AddAdTickets(1);
     }},
};

// The card belongs to the chest at this index. The button passes the index on when pressed, so the
// list must keep its order once the cards are built.
void AddChestCard(UiNode row, ChestUI& chests, int index) {
    const Chest& chest = chests.chest[index];
    Image& card = AddPicture(row, chest.DisplayName(), "panel_gold");
    RectOf(card).size = kChestCardSize;
    RichLabel& name = AddCaption(card, chest.DisplayName(), 38, kCardText);
    RectOf(name).Pin({0.5f, 1}, {0, -28}, {kChestCardSize.x - 40, 56});
    Image& picture = UiKit::Icon(card, "Picture", chest.closedChestImage);
    RectOf(picture).Place({0.5f, 0.5f}, {0, 52}, {260, 260});
    RichLabel& contents = UiKit::Text(card, "", 26, kWhite, Align::Center);
    // Coins and gems take long words in some languages.
    contents.autoSize = Range{16, 26};
    // A chest needs at least two rewards, with the coins first and the gems second. The numbers
    // are filled in before the translation, so Loc::T receives the finished sentence and not the
    // pattern.
    contents.text =
        Loc::T(Format("{0} coins  ·  {1} gems", chest.rewards[0].rewardCredits, chest.rewards[1].rewardCredits));
    RectOf(contents).Place({0.5f, 0}, {0, 166}, {kChestCardSize.x - 30, 40});

    Button& buy = AddBigButton(card, std::to_string(chest.priceToPurchaseChest), UiKit::Style::Green, {260, 100},
                               [target = Ref(chests), index] { target->PurchaseChestButtonClick(index); });
    buy.Owner().SetName(chest.DisplayName() + " Button");
    RectOf(buy).Pin({0.5f, 0}, {0, 34}, {260, 100});
    // The left inset makes room for the gem, which is added next.
    RectOf(*buy.Owner().GetBelow<TextLabel>()).Stretch({90, 14, 24, 0});
    RectOf(AddPicture(buy, "Gem", "icon_gem")).Place({0, 0.5f}, {58, 6}, {70, 70});
}

RewardVideoButton& AddVideoButton(UiNode row, const VideoOffer& offer) {
    Button& button = AddBigButton(row, offer.label, UiKit::Style::Yellow, kVideoSize, {});
    button.Owner().SetName(offer.name);
    RectOf(button).size = kVideoSize;
    // The two icons overlap on purpose of space: the prize spans 26 to 134 from the left and the
    // screen 120 to 188, so a label that starts at 200 clears both.
    RectOf(*button.Owner().GetBelow<TextLabel>()).Stretch({200, 20, 24, 0});
    RectOf(AddPicture(button, "Prize", offer.icon)).Place({0, 0.5f}, {80, 6}, {108, 108});
    RectOf(AddPicture(button, "Video", "icon_itemicon_tv")).Place({0, 0.5f}, {154, -30}, {68, 68});
    // The button starts locked, so that it can't be pressed before a video is ready.
    button.interactable = false;

    auto& video = button.Owner().Add<RewardVideoButton>();
    video.rewardButton = button;
    video.rewardCoins = offer.coins;
    video.armWhenShown = true;
    // Each video is armed afresh, once the next one is ready.
    video.callback.Wire([target = Ref(video), grant = offer.grant] {
        // The prize is given first. Then the button is locked again and CanWatchAd is started on
        // the component, which must still exist at that point, hence the reference to it.
        grant();
        target->rewardButton->interactable = false;
        target->Run(target->CanWatchAd());
    });
    return video;
}

// `y` is measured up from the top of the parent, so a row further down has a more negative one.
// The row spans the full 1800 and centres what it holds: five chest cards take 5 * 320 + 4 * 30 =
// 1720, and a sixth would no longer fit.
Object& AddRow(UiNode parent, std::string name, float y, float height, float spacing) {
    UiRect& row = UiKit::Rect(std::move(name), parent).Pin({0.5f, 1}, {0, y}, {kPageContentSize.x, height});
    auto& layout = row.Owner().Add<StackLayout>();
    layout.direction = StackLayout::Direction::Horizontal;
    layout.spacing = spacing;
    layout.childAlign = Align::Center;
    return row.Owner();
}

void AddShopPage(const MenuScene& menu, ChestUI& chests) {
    const PageFrame frame = AddPageFrame(menu, "Shop", "Shop");
    // ShowShopMenu has its own field for the tickets, rewardAdsCurrencyText, so the counters are
    // wired by hand and not through AddPage.
    auto& page = frame.root.Add<ShowShopMenu>();
    page.currencyText = frame.wallet.coins;
    page.gemsCurrencyText = frame.wallet.gems;
    page.rewardAdsCurrencyText = frame.wallet.tickets;
    menu.controller.ShopSelectMenu = page;

    Object& chestRow = AddRow(frame.content, "Chests", -kRowsTop, kChestCardSize.y, kChestSpacing);
    // One card for each chest in the list, which AddChestPage has already filled.
    for (int k = 0; k < std::ssize(chests.chest); ++k) AddChestCard(chestRow, chests, k);

    Object& videoRow =
        AddRow(frame.content, "Videos", -kRowsTop - kChestCardSize.y - kRowGap, kVideoSize.y, kVideoSpacing);
    for (const VideoOffer& offer : kVideos) AddVideoButton(videoRow, offer);
    AddHomeEntry(menu, HomeEntry::Shop, menu.Call(&TowerDefenseMainMenu::ShowShopMenu));
}

/// Gold sparks that fly out from behind the chest as it opens: in the world, just in front of the camera, which the
/// page lets show through.
void AddChestBurst(ChestUI& chests) {
    // The scene is still being built, so nothing is awake to be the main camera yet.
    const auto cameras = FindAll<Camera>();
    const auto camera = std::ranges::find_if(cameras, [](Camera* c) { return c->Owner().Tag() == Camera::kMainTag; });
    // With no camera of that tag there is no burst, and OpenChestParticles is left as it was.
    if (camera == cameras.end()) return;
    Object& object = (*camera)->Owner().CreateChild("Chest Burst");
    // Six units ahead of the camera and slightly above its centre. As a child of the camera, the
    // burst keeps that place when the camera moves.
    object.SetLocalPosition(kForward * 6.0f + kUp * 0.32f);
    auto& burst = object.Add<ParticleSystem>();
    burst.material = EffectMaterial("Glow");
    // One puff: with no rate and no loop, the sparks come from the single burst of 70, well under
    // the limit of 120. They keep their full colour for 60% of their life and then fade, while
    // they shrink to 0.3 of their size.
    burst.settings = {.loop = false,
                      .worldSpace = false,
                      .realTime = true,
                      .maxParticles = 120,
                      .rate = 0,
                      .burst = 70,
                      .shape = {.kind = EmitterShape::Kind::Sphere, .radius = 0.2f},
                      .lifetime = {0.7f, 1.3f},
                      .speed = {7, 13},
                      .size = {0.22f, 0.5f},
                      .color = {2, 1.6f, 0.6f},
                      .otherColor = Color{2, 1.1f, 0.3f},
                      .gravity = 0.25f,
                      .drag = 2.6f,
                      .colorOverLife = {{0, kWhite}, {0.6f, kWhite}, {1, kWhite.WithAlpha(0)}},
                      .sizeOverLife = {{0, 1}, {1, 0.3f}}};
    // Switched off, so that it doesn't play while the menu is being set up.
    object.SetActive(false);
    chests.OpenChestParticles = burst;
}

// Makes the page and its ChestUI, then hands that component the objects it works with: both chest
// pictures, the reward display, the claim button and the burst.
ChestUI& AddChestPage(const MenuScene& menu) {
    const PageFrame frame = AddPageFrame(menu, "Chest", "Treasure chest");
    menu.controller.chestPage = AddPage(frame.root, frame.wallet);
    auto& chests = frame.root.Add<ChestUI>();
    chests.chest = ShopChests();
    chests.mainMenu = menu.controller;

    Image& rays = AddPicture(frame.content, "Rays", "sunburst", {1, 0.8f, 0.4f, 0.5f});
    RectOf(rays).Place({0.5f, 0.5f}, {0, 120}, {820, 820});
    // One turn in 30 seconds, or 12 degrees a second. Linear easing keeps the speed even where one
    // loop meets the next.
    Tweens::Spin(rays.Owner(), 0, -360, {.seconds = 30, .ease = Ease::Linear, .loops = TweenSettings::kForever});
    // The closed and the open chest have the same place and size, so that a change from one to the
    // other doesn't jump. Neither has a sprite yet, because that depends on the chest.
    Image& closed = UiKit::Icon(frame.content, "Closed Chest", nullptr);
    RectOf(closed).Place({0.5f, 0.5f}, {0, 120}, {460, 460});
    Image& open = UiKit::Icon(frame.content, "Open Chest", nullptr);
    RectOf(open).Place({0.5f, 0.5f}, {0, 120}, {460, 460});
    chests.closeChestImage = closed;
    chests.openChestImage = open;
    chests.chestImageAnimation = open.Owner();

    Image& display = AddPicture(frame.content, "Reward", "hud_pill");
    RectOf(display).Place({0.5f, 0.5f}, {0, -200}, {440, 120});
    Image& icon = UiKit::Icon(display, "Icon", nullptr);
    RectOf(icon).Place({0, 0.5f}, {40, 4}, {120, 120});
    RichLabel& amount = AddCaption(display, "", 64);
    RectOf(amount).Stretch({110, 10, 30, 0});
    // The pill is both the object of the reward and the one to animate, so its icon and amount
    // move along with it.
    chests.RewardObject = display.Owner();
    chests.rewardCoinsImage = icon;
    chests.rewardCoinsText = amount;
    chests.rewardTextAnimation = display.Owner();

    Button& claim = AddBigButton(frame.content, "CLAIM", UiKit::Style::Green, {420, 130},
                                 [target = Ref(chests)] { target->ClaimNextReward(); });
    RectOf(claim).Place({0.5f, 0}, {0, 70}, {420, 130});
    chests.claimRewardButton = claim;
    AddChestBurst(chests);
    return chests;
}

}  // namespace

// The order matters: the shop's cards are made from the list that AddChestPage puts into the
// ChestUI, and their buttons refer to that same component.
void AddShopPages(const MenuScene& menu) {
    ChestUI& chests = AddChestPage(menu);
    AddShopPage(menu, chests);
}

}  // namespace vandrel
