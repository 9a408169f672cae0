/*
 * Builds the start page and the loading cover, which show the same title. The start page lays a
 * shade, the title, the breathing START button and a row of links over one another, and becomes
 * the controller's StartMenu. The loading cover is a full-screen picture with a canvas of its own,
 * disabled at first. A LoadingMenu on a child object receives that canvas, the bar and the
 * progress text, and the controller keeps it as loadingMenu.
 */
#include "content/art/ui/tones.h"
#include "content/scenes/main_menu/front_pages.h"
#include "game/menu/app_services.h"
#include "game/ui/juice_components.h"

namespace vandrel {
namespace {

using Quillon::AppInfo;

/// Above every popup but the modal window.
constexpr int kLoadingSortOrder = 1500;

// The address is a pointer to a field of AppInfo and only decides whether the button appears. The
// click calls the menu's method without passing the address on.
struct Link {
    std::string AppInfo::*address;
    const char* name;
    const char* icon;
    void (TowerDefenseMainMenu::*open)();
};

constexpr Link kLinks[]{
    {&AppInfo::PLAYSTORE_LINK, "Rate", "icon_white_star", &TowerDefenseMainMenu::RateApp},
    {&AppInfo::PLAYSTORE_HOMEPAGE, "More Games", "icon_white_shop", &TowerDefenseMainMenu::ShowOtherGames},
    {&AppInfo::TWITTER_LINK, "News", "icon_white_mail", &TowerDefenseMainMenu::OpenTwitterPage},
    {&AppInfo::FACEBOOK_LINK, "Community", "icon_white_share", &TowerDefenseMainMenu::OpenFacebookPage},
    {&AppInfo::YOUTUBE_PAGE_LINK, "Videos", "icon_white_video", &TowerDefenseMainMenu::OpenYoutubePage},
    {&AppInfo::INSTAGRAM_PAGE_LINK, "Pictures", "icon_white_photo", &TowerDefenseMainMenu::OpenInstagramPage},
};

/// The game's name in gold, standing on its own darker edge.
UiRect& AddTitle(UiNode parent) {
    // The title is sized here but not placed. Place sets the size too, so both callers pass
    // title.size back to keep it.
    UiRect& title = UiKit::Rect("Title", parent);
    title.size = {1060, 260};
    RichLabel& name = AddCaption(title, "VANDREL", 196, Color::Hex(0xffd45e));
    name.letterSpacing = 0.02f;
    name.outline = TextEdge{Color::Hex(0x4a1630), 9};
    name.shadow = TextShadow{UiArt::kInk.WithAlpha(0.85f), {0, -12}};
    RectOf(name).Stretch();
    RectOf(AddPicture(title, "Divider", "divider")).Place({0.5f, 0}, {0, 14}, {860, 36});
    RichLabel& motto = AddCaption(title, "A mother's fire never goes out", 46, Color::Hex(0xfff3dc));
    RectOf(motto).Place({0.5f, 0}, {0, -44}, {1000, 70});
    return title;
}

/// Only those that the build has an address for.
void AddLinks(const MenuScene& menu, Object& page) {
    const AppInfo* info = Find<AppInfo>(Inactive::Include);
    Vec2 position{40, 40};
    for (const Link& link : kLinks) {
        // A skipped link does not move the position on, so the row has no gaps. A button 100 wide
        // at x 40 puts the next one at 156.
        if (!info || (info->*link.address).empty()) continue;
        UiRect& button = RectOf(AddRoundButton(page, link.name, link.icon, menu.Call(link.open)));
        button.Pin({0, 0}, position, button.size);
        position.x += button.size.x + 16;
    }
}

}  // namespace

void AddStartPage(const MenuScene& menu) {
    Object& page = AddBlankPage(menu, "Start");
    AddShade(UiKit::Rect("Background", page).Stretch(), false, 380, 0.6f);
    UiRect& title = AddTitle(page);
    title.Place({0.5f, 0.76f}, {-360, 0}, title.size);

    UiRect& holder = UiKit::Rect("Begin", page).Place({0.5f, 0.2f}, {-360, 0}, {480, 150});
    holder.Owner().Add<Breather>().amount = 0.03f;
    AddBigButton(holder, "START", UiKit::Style::Green, holder.size,
                 menu.Call(&TowerDefenseMainMenu::ShowMainMenuScreen));
    AddLinks(menu, page);
    menu.controller.StartMenu = page.Add<SimpleMainMenuPage>();
}

void AddLoadingPage(const MenuScene& menu) {
    UiRect& art = RectOf(AddPicture(menu.root, "Loading", "blank", UiArt::kNight.base)).Stretch();
    // Stretched over the whole screen, the cover takes the pointer while it shows, so nothing
    // beneath can be pressed during a load.
    art.Owner().Get<Image>()->catchesPointer = true;
    art.Owner().Add<CanvasGroup>().interactable = false;
    auto& canvas = art.Owner().Add<Canvas>();
    // The cover sits under the menu's root, so it needs an order of its own to be drawn over the
    // other pages and the popups.
    canvas.overrideSorting = true;
    canvas.sortOrder = kLoadingSortOrder;
    // Hidden through the canvas and not by deactivating the object, so the objects below it, the
    // loader among them, stay active.
    canvas.SetEnabled(false);

    const Vec2 middle{0.5f, 0.6f};
    RectOf(AddPicture(art, "Glow", "image_glow_circle", UiArt::kPurple.dark)).Place(middle, {}, {2200, 1500});
    RectOf(AddPicture(art, "Rays", "sunburst", {1, 0.8f, 0.5f, 0.2f})).Place(middle, {0, 190}, {1100, 1100});
    RectOf(AddPicture(art, "Emblem", "icon_dragon")).Place(middle, {0, 210}, {240, 240});
    UiRect& title = AddTitle(art);
    title.Place(middle, {0, -10}, title.size);

    // Beside the art rather than above it, so that nothing fades in: a load may be over sooner than that.
    auto& loading = art.Owner().CreateChild("Loader").Add<LoadingMenu>();
    loading.canvas = canvas;
    Slider& bar = UiKit::MakeSlider(art, 1000, 44, 0, 1, 0, {});
    RectOf(bar).Place({0.5f, 0}, {0, 230}, {1000, 44});
    // Without its handle the slider reads as a plain progress bar.
    bar.handle->Owner().SetActive(false);
    loading.loadingSlider = bar;
    loading.loadingProgress = AddCaption(art, "", 38);
    RectOf(*loading.loadingProgress).Place({0.5f, 0}, {0, 296}, {1000, 60});
    menu.controller.loadingMenu = loading;
}

}  // namespace vandrel
