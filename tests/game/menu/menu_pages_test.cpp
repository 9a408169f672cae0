/*
 * Drives the main menu and its pages on a real canvas: the history behind Back, the wallet texts,
 * the shop tabs, the loading page and the home dragon. Pages start hidden, and the tests read
 * which ones show by joining the names of the active children, so one letter per page spells out a
 * whole path. Waits are in simulated seconds, because counters, tips and loads advance with the
 * frames. The last tests check the tips and dragon texts against the random draw and the
 * translation catalogue.
 */
#include "game/menu/menu_pages.h"

#include <set>

#include "content/catalogues/dragon_offers.h"
#include "content/scenes/services.h"
#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "engine/gui/toggle_group.h"
#include "engine/math/strings.h"
#include "game/core/game_manager.h"
#include "game/menu/home_dragon_showcase.h"
#include "game/menu/loading_menu.h"
#include "game/progress/journal_data.h"
#include "game/progress/world_flags.h"
#include "game/ui/ui_kit.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

class MenuPagesTest : public EngineTest {
protected:
    template <class Page = SimpleMainMenuPage>
    Page& AddPage(std::string name) {
        Object& object = UiKit::Rect(std::move(name), root).Stretch().Owner();
        // Hidden before the page component is added, so nothing counts as shown until the menu or
        // the test shows it.
        object.SetActive(false);
        return object.Add<Page>();
    }

    /// The names of the pages that show, run together.
    std::string Shown() const {
        std::string names;
        for (const Object* page : root.Children()) names += page->IsActive() ? page->Name() : "";
        return names;
    }

    /// What each of several steps back shows.
    std::string GoBack(int steps) {
        std::string trail;
        for (int i = 0; i < steps; ++i) {
            menu.Back();
            // Recorded after every step, so a repeated letter means either a second showing or a
            // Back that had nowhere to go.
            trail += Shown();
        }
        return trail;
    }

    // Must stay above `menu`: members are initialised in order, and the menu is added to this
    // object.
    Object& root = Canvas::Create("Menu", {1920, 1080}).Owner();
    MainMenu& menu = root.Add<MainMenu>();
};

TEST_F(MenuPagesTest, BackRetracesEveryShowingAndStopsAtTheFirstPage) {
    EXPECT_EQ(GoBack(1), "");
    auto &s = AddPage("S"), &a = AddPage("A");
    auto& b = AddPage<BasicAnimatingMainMenuPage>("B");
    for (IMainMenuPage* page : std::initializer_list<IMainMenuPage*>{&s, &a, &a, &b}) menu.ChangePage(*page);
    EXPECT_EQ(Shown(), "B");
    // The history is S, A, A, B. Five steps give A, A, S and then S twice more, as showing A twice
    // made two entries and the first page is never left.
    EXPECT_EQ(GoBack(5), "AASSS");
}

TEST_F(MenuPagesTest, BackToAPageForgetsWhatCameAfterIt) {
    auto &s = AddPage("S"), &a = AddPage("A"), &b = AddPage("B"), &x = AddPage("X");
    for (auto* page : {&s, &a, &b, &b}) menu.ChangePage(*page);
    // Drops both showings of B from S, A, B, B, so the next step back reaches S.
    menu.Back(a);
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(GoBack(1), "S");

    menu.Back(x);
    EXPECT_EQ(GoBack(1), "X") << "a page that was never shown leaves no history";
}

TEST_F(MenuPagesTest, ShowingAPageCountsItsWalletUp) {
    // The services bring the game manager and a wallet that starts with 100 coins.
    AddServices();
    auto& page = AddPage("Wheel");
    page.currencyText = UiKit::Text(page, "0", 30, Align::Center);
    page.spinCurrencyText = UiKit::Text(page, "", 30, Align::Center);
    GameManager::Instance()->SetSpinCurrency(7);

    page.Show();
    EXPECT_EQ(page.spinCurrencyText->text, "SPINS:  7");
    // The spin text is written at once, but the coins count up over time and must not have arrived
    // yet.
    EXPECT_NE(page.currencyText->text, "100");
    Seconds(2);
    EXPECT_EQ(page.currencyText->text, "100");
}

TEST_F(MenuPagesTest, TheShopResendsItsTabsAndLeavesOtherTogglesAlone) {
    auto& shop = AddPage<ShowShopMenu>("Shop");
    Object& tabs = shop.Owner().CreateChild("Tabs");
    tabs.Add<ToggleGroup>();
    std::string heard;
    const auto addToggle = [&](Object& parent, const std::string& name) -> Toggle& {
        auto& toggle = UiKit::Rect(name, parent).Owner().Add<Toggle>();
        toggle.changed.Connect([&heard, name](bool on) { heard += name + (on ? "+" : "-"); });
        return toggle;
    };
    // Set without a signal, so `heard` is still empty when the shop first shows.
    addToggle(tabs, "a").SetOnQuietly(true);
    Toggle& second = addToggle(tabs, "b");
    addToggle(shop.Owner(), "loose");

    shop.Show();
    EXPECT_EQ(std::exchange(heard, ""), "a+b-");
    second.SetOn(true);
    shop.Show();
    // Turning b on sends b+ and a- through the group; showing the shop then repeats the current
    // states in tab order, a- and b+. The toggle outside the group stays silent both times.
    EXPECT_EQ(heard, "b+a-a-b+");
}

TEST_F(MenuPagesTest, TheLoadingPageFollowsASlowLoadAndChangesItsTip) {
    constexpr int kFrames = 10 * kFramesPerSecond;
    // One empty preparation for each frame of ten seconds stretches the load, so half of it takes
    // about five.
    Scenes::Register("Slow", {.build = [] {}, .preparations = std::vector<Action>(kFrames, [] {})});
    auto& loading = AddPage<LoadingMenu>("Loading");
    loading.loadingProgress = UiKit::Text(loading, "", 30, Align::Center);
    loading.Load("Slow");
    ASSERT_TRUE(loading.tipText);

    // A marker text that is no real tip makes the change detectable: still there after 3.5
    // seconds, replaced by the time half is loaded.
    loading.tipText->text = "first";
    Seconds(3.5);
    EXPECT_EQ(loading.tipText->text, "first");
    Until("Loading... 50%", 2);
    EXPECT_TRUE(loading.tipText->text.starts_with("Tip: "));
    UntilScene("Slow", 6);
}

TEST_F(MenuPagesTest, ALoadThatCannotStartGivesTheMenuBack) {
    // The scene was never registered, so the loading page must hide again and log the failure
    // once.
    AddPage<LoadingMenu>("Loading").Load("Nowhere");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Logged("could not be loaded"), 1);
}

TEST_F(MenuPagesTest, TheHomeDragonsPicturePressesTheUpgradeButton) {
    Object::Create("Showcase").Add<HomeDragonShowcase>().roster = {"Unknown"};
    Frames(2);
    EXPECT_FALSE(CanTap("Dragon Showcase"));

    auto& home = AddPage("Home");
    UiRect& buttons = UiKit::Rect("HomeMenu", home).Stretch();
    std::string pressed;
    // The label carries spaces around the word, and a second button stands beside it, so pressing
    // the wrong one would show in `pressed`.
    for (const char* label : {"Pass", " Upgrade "})
        UiKit::Btn(buttons, label, UiKit::Style::Gray, 200, 80, [&pressed, label] { pressed += label; });
    home.Show();
    // The showcase existed before the home page, so it is given time to take notice of it.
    Seconds(0.6);
    Tap("Dragon Showcase");
    EXPECT_EQ(pressed, " Upgrade ");
}

TEST(LoadingTips, HalfAreLoreOnceSomeIsFound) {
    const auto countLore = [] {
        int lore = 0;
        for (int i = 0; i < 400; ++i) lore += LoadingTips::Random().starts_with("<color=#FFD27A>");
        return lore;
    };
    EXPECT_EQ(countLore(), 0);
    Preferences::SetFlag(WorldFlags::LoreStoneFound(3), true);
    // Half of 400 is 200 with a standard deviation of 10, so the margin of 40 almost never fails
    // by chance.
    EXPECT_NEAR(countLore(), 200, 40);
}

// A tip shows on one load in many, and a dragon's words only when the player pages to her: texts that gathering them
// from play easily misses.
TEST(LoadingTips, EachTipAndEachDragonsWordsCanBeTranslated) {
    // The transparent comparator lets the set be searched with a string_view, without building a
    // string for each lookup.
    std::set<std::string, std::less<>> keys;
    for (const std::string& line : Split(Files::ReadAsset("Localization/en.keys").value_or(""), '\n')) {
        keys.insert(line.substr(0, line.find('\t')));
    }
    std::vector<std::string_view> texts(LoadingTips::Tips.begin(), LoadingTips::Tips.end());
    for (const DragonOffer& offer : DragonOffers()) texts.push_back(offer.info);
    // A missing catalogue reads as empty text; stopping here gives one clear failure instead of
    // one for every tip.
    ASSERT_GT(keys.size(), 500u);
    for (const std::string_view text : texts)
        EXPECT_TRUE(keys.contains(text)) << "\"" << text << "\" is not in the catalogue";
}

}  // namespace
}  // namespace vandrel
