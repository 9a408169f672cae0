/*
 * Opens the pause menu's map page and switches between its tabs, of which one exists at a time.
 * Open adds the page to the popup's parent, builds it and then shows it. A press on a tab goes
 * through ShowTab to Refresh, which throws away the old tab's rectangle and builds the wanted tab
 * anew.
 */
#include "game/world/explore/world_map_page.h"

#include <cstdio>

#include "engine/math/format.h"
#include "game/core/loc.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/explore/open_world_pause_pages.h"
#include "game/world/open_world_atlas.h"
#include "toolkit/creature/creature.h"

namespace vandrel {
namespace {

using UiKit::Style;

constexpr std::array<std::string_view, 3> kTabNames{"Map", "Quests", "Regions"};

}  // namespace

Object& WorldMapPage::Open(OpenWorldPausePages& opener) {
    UiRect& popup = opener.Page("World Map Page", "World map", 1640, 960);
    Object& root = *popup.Owner().Parent();
    auto& page = root.Add<WorldMapPage>();
    page.pages = opener;
    page.Build(popup);
    opener.Show(root);
    return root;
}

// One signal shared by all pages, made on first use. A listener answers by filling in the optional
// it is handed; if none does, there is no main quest.
Signal<std::optional<WorldMapPage::MainQuest>&>& WorldMapPage::MainQuestWanted() {
    static Signal<std::optional<MainQuest>&> wanted;
    return wanted;
}

std::optional<WorldMapPage::MainQuest> WorldMapPage::ActiveStory() {
    std::optional<MainQuest> quest;
    MainQuestWanted().Emit(quest);
    return quest;
}

Vec3 WorldMapPage::PlayerPosition() {
    const Creature* player = OpenWorldPlacement::FindPlayer();
    return player ? player->Position() : Vec3{};
}

std::string WorldMapPage::Muted(const std::string& text, int percent) {
    const Color32 color = Pack(MutedColor());
    // Six hexadecimal digits and the terminating zero; the alpha is left out.
    char code[7];
    std::snprintf(code, sizeof code, "%02X%02X%02X", color.r, color.g, color.b);
    return Format("<size={0}%><color=#{1}>{2}</color></size>", percent, code, text);
}

void WorldMapPage::Build(UiRect& popup) {
    for (int i = 0; i < std::ssize(kTabNames); ++i) {
        Button& button = UiKit::Btn(popup, Loc::T(kTabNames[i]), Style::Gray, 260, 84,
                                    [self = Ref(this), i] { self->ShowTab(Tab{i}); });
        // Centres lie at -280, 0 and 280, which leaves gaps of 20 between buttons 260 wide.
        UiKit::Place(button, 0.5f, 1, (i - 1) * 280.0f, -150, 260, 84);
        tabs.emplace_back(button);
    }
    // Must exist before Refresh, which puts the tab's rectangle inside it.
    content = UiKit::Stretch(UiKit::Rect("Content", popup), 60, 150, 60, 205);
    Refresh();
}

void WorldMapPage::ShowTab(Tab wanted) {
    tab = wanted;
    Refresh();
}

void WorldMapPage::Refresh() {
    const auto current = static_cast<std::size_t>(tab);
    for (std::size_t i = 0; i < tabs.size(); ++i) UiKit::SetStyle(*tabs[i], i == current ? Style::Yellow : Style::Gray);
    if (area) {
        // Hidden first, so that the old tab is out of sight even if its destruction comes later.
        area->Owner().SetActive(false);
        area->Owner().Destroy();
    }
    // The old chart belonged to the discarded rectangle, so the reference is dropped before a tab
    // is built.
    mapRect = nullptr;
    area = UiKit::Stretch(UiKit::Rect(Format("Tab {0}", kTabNames[current]), content));
    if (OpenWorldAtlas* atlas = OpenWorldAtlas::Instance()) atlas->RefreshLiberation(false);
    switch (tab) {
        case Tab::Map: return BuildMap();
        case Tab::Quests: return BuildQuests();
        case Tab::Regions: return BuildRegions();
    }
}

void WorldMapPage::SetWaypoint(Vec3 point, const std::string& label) {
    if (OpenWorldAtlas* atlas = OpenWorldAtlas::Instance()) atlas->SetWaypoint(point, label);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Item);
}

}  // namespace vandrel
