/*
 * Puts the menu's panels on its root and gives each a home page button that opens it. The
 * leaderboards have no panel here: their button calls the score reporter directly. The badge
 * helpers also serve the missions page.
 */
#include "content/scenes/main_menu/panels.h"

#include "content/art/ui/theme.h"
#include "content/scenes/main_menu/home_page.h"
#include "game/menu/panels/dragon_pass_panel.h"
#include "game/menu/panels/progress_panel.h"
#include "game/menu/panels/skill_tree_panel.h"
#include "game/menu/score_reporter.h"
#include "game/story/journal_panel.h"

namespace vandrel {
namespace {

template <class Panel>
Button& AddPanel(const MenuScene& menu, HomeEntry entry) {
    // Any type with a `theme` and an `Open` will do.
    Panel& panel = menu.root.Add<Panel>();
    panel.theme = StandardTheme();
    return AddHomeEntry(menu, entry, [target = Ref(panel)] { target->Open(); });
}

}  // namespace

Object& AddCountBadge(UiNode parent, std::string name) {
    Image& disc = AddPicture(parent, std::move(name), "button_round_red");
    RectOf(disc).Place({1, 1}, {-12, -10}, {56, 56});
    RichLabel& number = AddCaption(disc, "", 30);
    number.font = Font::Text;
    RectOf(number).Stretch({6, 6, 6, 0});
    return disc.Owner();
}

void CountOnBadge(Button& entry, MissionsBadge::Source source) {
    // The entry must come with a "Badge". It goes at once, so that the new one is the sole child
    // of that name.
    entry.Owner().FindChild("Badge")->DestroyNow();
    auto& counter = entry.Owner().Add<MissionsBadge>();
    counter.source = source;
    counter.badge = AddCountBadge(entry, "Badge");
    counter.badge->SetActive(false);
    // The badge has just been switched off, so without Include the search would miss its label.
    counter.count = counter.badge->GetBelow<TextLabel>(Inactive::Include);
}

void AddPanels(const MenuScene& menu) {
    CountOnBadge(AddPanel<DragonPassPanel>(menu, HomeEntry::Pass), MissionsBadge::Source::Pass);
    AddPanel<SkillTreePanel>(menu, HomeEntry::Skills);
    AddPanel<JournalPanel>(menu, HomeEntry::Journal);
    AddPanel<ProgressPanel>(menu, HomeEntry::Progress);
    AddHomeEntry(menu, HomeEntry::Boards, Quillon::ScoreReporter::ShowLeaderboardUI);
}

}  // namespace vandrel
