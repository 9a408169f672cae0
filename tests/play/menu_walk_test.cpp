#include "engine/device/preferences.h"
#include "engine/gui/gui.h"
#include "engine/math/format.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/menu/first_time_guide.h"
#include "game/menu/tower_defense_main_menu.h"
#include "game/ui/menu_panel_base.h"
#include "game/ui/model_window.h"
#include "support/menu_play.h"

namespace vandrel {
namespace {

/// Every way off the home page.
constexpr const char* kEntries[]{"PLAY",    "LEVELS",   "PASS",   "UPGRADE", "SHOP",  "MISSIONS", "SKILLS",
                                 "JOURNAL", "PROGRESS", "BOARDS", "GIFT",    "WHEEL", "Options"};

/// What a page or panel opens on, so that tapping it there need change nothing: the first tab of the missions page, the
/// journal and the boards, and the skin that a new dragon wears.
constexpr const char* kChosenAlready[]{"Daily missions", "Family Button", "Leaderboards Button", "Natural Button"};

/// What the screen shows: the page, and any panel or window over it.
std::string Showing() {
    std::string shown = Find<TowerDefenseMainMenu>()->CurrentPage()->Name();
    for (const MenuPanelBase* panel : FindAll<MenuPanelBase>()) shown += panel->IsOpen() ? "+panel" : "";
    return shown + (ModelWindowAsset::IsOpen() ? "+window" : "");
}

/// A button, switch, slider or list that a finger can tap: usable, and uncovered at its centre.
struct Tappable {
    std::string name;
    /// Of its first label, if any: a tab's object has a name that others share.
    std::string label;
    Vec2 at;
};

std::vector<Tappable> Tappables() {
    std::vector<Tappable> found;
    for (const Control* control : FindAll<Control>()) {
        if (!control->IsUsable()) continue;
        const Vec2 centre = RectOf(*control).ScreenBox().Center();
        const Graphic* hit = Gui::HitTest(centre);
        if (!hit || !hit->Owner().IsWithin(control->Owner())) continue;
        const TextLabel* label = control->Owner().GetBelow<TextLabel>();
        found.push_back({control->Owner().Name(), label ? label->text : "", centre});
    }
    return found;
}

class MenuWalkPlay : public MenuPlayTest {
protected:
    /// Past the first-time guide.
    void GoHome() {
        Preferences::SetInt(FirstTimeGuide::kStepKey, FirstTimeGuide::kDone);
        MenuPlayTest::GoHome();
    }

    /// What a tap may change: the scene, the page with what covers it, the words, the pictures and the wallet.
    std::string State() const {
        std::string state = Scenes::Current();
        if (Scenes::Current() == "MainMenu") state += "|" + Showing();
        for (const std::string& text : Texts()) state += "|" + text;
        for (const Image* image : FindAll<Image>()) {
            if (image->IsEnabled()) state += "|" + (image->sprite ? image->sprite->name : std::string("-"));
        }
        const GameManager& game = *GameManager::Instance();
        return state + Format("|{0} {1} {2} {3}", game.CoinsCurrency(), game.GemsCurrency(), game.SpinCurrency(),
                              game.RewardAdCurrency());
    }

    /// The back key, pressed until the home page shows; the daily gift counts a while before it lets go.
    bool BackHome() {
        for (int presses = 0; presses < 4 && Showing() != "Main"; ++presses) {
            Press(Key::Escape);
            Seconds(0.6);
        }
        return Showing() == "Main";
    }
};

TEST_F(MenuWalkPlay, EveryWayFromTheHomePageLeadsSomewhereAndTheBackKeyLeadsHome) {
    GoHome();
    for (const char* entry : kEntries) {
        SCOPED_TRACE(entry);
        ASSERT_EQ(Showing(), "Main");
        Tap(entry);
        Seconds(1);
        EXPECT_NE(Showing(), "Main");
        EXPECT_TRUE(BackHome());
    }
    EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(MenuWalkPlay, EveryButtonOfEveryPageDoesSomethingAndTheBackKeyThenLeadsHome) {
    Videos().outcome = ScriptedVideo::Outcome::Reward;
    GoHome();
    int tapped = 0;
    for (const char* entry : kEntries) {
        SCOPED_TRACE(entry);
        Tap(entry);
        Seconds(1);
        const std::string page = Showing();
        const std::vector<Tappable> controls = Tappables();
        EXPECT_FALSE(controls.empty());
        for (std::size_t k = 0; k < controls.size(); ++k) {
            const Tappable& control = controls[k];
            SCOPED_TRACE(control.name);
            if (k > 0) {
                if (Scenes::Current() != "MainMenu" || !BackHome()) GoHome();
                Tap(entry);
                Seconds(1);
            }
            // A page that an earlier tap used up, such as the gift once taken, has no more to try.
            if (Showing() != page) break;
            // A control that an earlier tap took away, such as a reward claimed already, is not there to try.
            const std::vector<Tappable> now = Tappables();
            if (std::ranges::none_of(now, [&](const Tappable& c) {
                    return c.name == control.name && glm::distance(c.at, control.at) < 2;
                }))
                continue;
            const std::string before = State();
            TapAt(control.at);
            Seconds(1);
            ++tapped;
            // What the page opens on may well do nothing; the tap must still break nothing.
            const bool chosen = std::ranges::count(kChosenAlready, control.label) > 0 ||
                                std::ranges::count(kChosenAlready, control.name) > 0;
            if (!chosen) {
                EXPECT_NE(State(), before) << "the tap did nothing";
            }
            if (Scenes::Current() != "MainMenu") {
                GoHome();
                continue;
            }
            EXPECT_TRUE(BackHome()) << Showing();
        }
        if (Scenes::Current() != "MainMenu" || !BackHome()) GoHome();
    }
    // Some seventy controls, less those that an earlier tap used up.
    EXPECT_GT(tapped, 60);
    EXPECT_TRUE(TakeExceptions().empty());
}

}  // namespace
}  // namespace vandrel
