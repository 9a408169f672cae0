#include "engine/device/preferences.h"
#include "game/menu/first_time_guide.h"
#include "game/menu/tower_defense_main_menu.h"
#include "game/ui/menu_panel_base.h"
#include "game/ui/model_window.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using MenuWalkPlay = PlayTest;

/// What the screen shows: the page, and any panel or window over it.
std::string Showing() {
    std::string shown = Find<TowerDefenseMainMenu>()->CurrentPage()->Name();
    for (const MenuPanelBase* panel : FindAll<MenuPanelBase>()) shown += panel->IsOpen() ? "+panel" : "";
    return shown + (ModelWindowAsset::IsOpen() ? "+window" : "");
}

TEST_F(MenuWalkPlay, EveryWayFromTheHomePageLeadsSomewhereAndTheBackKeyLeadsHome) {
    Preferences::SetInt(FirstTimeGuide::kStepKey, FirstTimeGuide::kDone);
    Start();
    Seconds(0.6);
    Tap("START");
    Seconds(0.6);
    for (const char* entry : {"PLAY", "LEVELS", "PASS", "UPGRADE", "SHOP", "MISSIONS", "SKILLS", "JOURNAL", "PROGRESS",
                              "BOARDS", "GIFT", "WHEEL", "Options"}) {
        SCOPED_TRACE(entry);
        ASSERT_EQ(Showing(), "Main");
        Tap(entry);
        Seconds(1);
        EXPECT_NE(Showing(), "Main");
        // The daily gift counts a while before it can be left by its button; the back key leaves at once.
        for (int presses = 0; presses < 3 && Showing() != "Main"; ++presses) {
            Press(Key::Escape);
            Seconds(0.6);
        }
        EXPECT_EQ(Showing(), "Main");
    }
    EXPECT_TRUE(TakeExceptions().empty());
}

}  // namespace
}  // namespace vandrel
