/*
 * Builds level pages from small templates and reads the result as a string of child names, one per
 * level, either open or locked. The game manager supplies the level list and the stars earned, so
 * tests change it first and build the page afterwards.
 */
#include "game/menu/level_select.h"

#include "game/core/game_manager.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

class LevelSelectTest : public EngineTest {
protected:
    LevelSelectTest() {
        // Both list fields share the same three levels, so the two kinds of page can be compared
        // on equal terms.
        manager->levelList = manager->levelList1 =
            std::make_shared<LevelList>(std::vector<LevelItem>{{"1"}, {"2"}, {"3"}});
    }

    /// The names of the page's buttons. An open one has a single star image.
    template <class Page>
    std::string Build() {
        Object& open = Object::CreateTemplate("open");
        auto& button = open.Add<LevelSelectButton>();
        button.titleDisplay = open.Add<RichLabel>();
        button.stars = {open.Add<Image>()};
        Object& root = Object::Create("Page");
        auto& page = root.Add<Page>();
        page.selectionTemplate = open;
        page.lockTemplate = Object::CreateTemplate("locked");
        page.layout = root.Add<StackLayout>();
        // The page fills itself in during these frames; its children are read afterwards.
        Frames();
        std::string names;
        for (const Object* child : root.Children()) names += child->Name() + " ";
        return names;
    }

    // Initialised before the constructor body runs, which already needs it.
    Ref<GameManager> manager = CreatePersistent<GameManager>("Game Manager");
};

TEST_F(LevelSelectTest, MissionsOpenByCompletionAndHuntsByTwoStars) {
    EXPECT_EQ(Build<LevelSelectScreen>(), "open locked locked ");
    manager->CompleteLevel("1", 3);
    manager->CompleteLevel("2", 1);
    EXPECT_EQ(Build<LevelSelectScreen>(), "open open open ");
    // Level 2 was completed with one star: enough to open mission 3, one short for hunt 3.
    EXPECT_EQ(Build<LevelSelectHunting>(), "open open locked ");
}

TEST_F(LevelSelectTest, WhatIsMissingIsSkipped) {
    manager->levelList = std::make_shared<LevelList>(std::vector<LevelItem>{{"1"}});
    EXPECT_EQ(Build<LevelSelectScreen>(), "open ");
    // With no level assigned, a click must not start a scene load.
    Object::Create("Button without a level").Add<LevelSelectButton>().ButtonClicked();
    EXPECT_FALSE(Scenes::IsLoading());
}

}  // namespace
}  // namespace vandrel
