/*
 * Adds a row of three buttons to the pause popup and builds the pages behind them. At start Begin
 * reads the terrains, places the owned decorations and then, outside the timed modes, looks up the
 * popup and remembers its parent in pauseContainer. A page stands beside that container: Show
 * swaps the container for the page, and Back swaps them again. Opening a page destroys the one
 * built before it, so its contents follow the player's present progress. Fast travel ends in a
 * routine that closes the menu first and moves the player a frame later.
 */
#include "game/world/explore/open_world_pause_pages.h"

#include <algorithm>

#include "game/core/open_world_modes.h"
#include "game/progress/journal_data.h"
#include "game/ui/open_world_sfx.h"
#include "game/ui/pause_menu.h"
#include "game/world/explore/world_map_page.h"
#include "game/world/open_world_map.h"
#include "toolkit/creature/creature.h"
#include "toolkit/touch/touch_button.h"

namespace vandrel {
namespace {

using UiKit::Style;

constexpr int kStartUpFrames = 6;
constexpr float kButtonRowHeight = 140;
constexpr float kButtonGap = 16;
/// What a popup's ribbon adds to its height.
constexpr float kRibbonRoom = 40;
constexpr float kArrivalHeight = 45;

/// Shrinks a popup until it takes no more than that share of a rectangle.
void Fit(UiRect& popup, const Object& room, Vec2 share) {
    // The ribbon's room is added to the height before dividing. A popup of 1100 by 820 in a room
    // of 1000 by 800, with shares of 0.9 and 0.86, gives 900 / 1100 = 0.82 and 688 / 860 = 0.8.
    const Vec2 scale = RectOf(room).ResolvedSize() * share / (popup.size + Vec2(0, kRibbonRoom));
    // The smaller factor serves both axes, which keeps the proportions, and the 1 keeps a popup
    // that already fits from being enlarged.
    popup.Owner().SetLocalScale(std::min({1.0f, scale.x, scale.y}));
}

}  // namespace

Routine OpenWorldPausePages::Begin() {
    UiTheme::SetCurrent(theme);
    co_await WaitFrames(kStartUpFrames);
    terrains = OpenWorldPlacement::GetTerrains();
    // Needs the terrains read just above, since Place drops every copy to the ground.
    for (const Deco& deco : NestDecorations::All()) {
        if (NestDecorations::Owned(deco)) Place(deco);
    }
    if (OpenWorldModes::IsTimed()) co_return;

    // A hidden popup must be found too, and it is looked up only this once.
    const Object* pausePopup = FindObject("Pause Popup", Inactive::Include);
    const Object* popup = pausePopup ? pausePopup->FindChild("Popup") : nullptr;
    if (!popup) co_return;
    pauseContainer = pausePopup->Parent();
    AddButtons(RectOf(*popup));
}

void OpenWorldPausePages::AddButtons(UiRect& popup) {
    // The popup grows by 140 and its own buttons move up by 70, which clears the bottom edge for
    // the new row. Fit has to come after this, or it would judge the old height.
    popup.size.y += kButtonRowHeight;
    for (const Object* child : popup.Owner().Children()) {
        if (child->Name().starts_with("Button_Pause")) RectOf(*child).position.y += kButtonRowHeight / 2;
    }
    Fit(popup, *pauseContainer, {0.9f, 0.86f});

    // A third of the width that is left after 100 for the sides, less the gap. A popup 900 wide
    // gives 800 / 3 - 16, about 251; from 1108 on the cap of 320 holds.
    const Vec2 size{std::min(320.0f, (popup.size.x - 100) / 3 - kButtonGap), 100};
    const auto add = [&](const char* label, float column, void (OpenWorldPausePages::*open)()) {
        Button& button = UiKit::Btn(popup, label, Style::Blue, size.x, size.y, {});
        button.clicked.Connect(this, open);
        RectOf(button).Place({0.5f, 0}, {column * (size.x + kButtonGap), 100}, size);
    };
    add("Map", -1, &OpenWorldPausePages::OpenMap);
    add("Fast travel", 0, &OpenWorldPausePages::OpenTravel);
    add("Decorate nest", 1, &OpenWorldPausePages::OpenDeco);
}

UiRect& OpenWorldPausePages::Page(std::string name, const std::string& title, float width, float height) {
    UiTheme::SetCurrent(theme);
    // The page goes beside the pause container and not into it, because Show hides the container
    // and would hide a child with it. So pauseContainer must be set before a page is made.
    Object& pauseParent = *pauseContainer->Parent();
    UiRect& popup = UiKit::Popup(pauseParent, std::move(name), width, height, title);
    Fit(popup, pauseParent, {0.92f, 0.92f});

    // Back only hides the page. It stays in the scene until the same page is opened again.
    const auto close = [root = Ref(popup.Owner().Parent()), menu = pauseContainer] {
        root->SetActive(false);
        menu->SetActive(true);
    };
    Button& back = UiKit::Btn(popup, "Back", Style::Gray, 300, 96, close);
    UiKit::Place(back, 0.5f, 0, 0, 80, 300, 96);
    auto& backKey = back.Owner().Add<KeyShortcut>();
    backKey.keys = {Key::Escape};
    backKey.whilePaused = true;
    return popup;
}

void OpenWorldPausePages::Show(Object& page) {
    page.SetActive(true);
    page.MoveToLast();
    pauseContainer->SetActive(false);
}

void OpenWorldPausePages::OpenMap() {
    if (mapPage) mapPage->Destroy();
    mapPage = WorldMapPage::Open(*this);
}

std::vector<OpenWorldPausePages::Destination> OpenWorldPausePages::Destinations() const {
    // The nest needs no discovery, so the list always has at least this entry.
    std::vector<Destination> destinations{{"Your nest", OpenWorldPlacement::OnGround(terrains, nestNear)}};
    const OpenWorldMap* map = OpenWorldMap::Instance();
    if (!map) return destinations;
    for (const OpenWorldMap::Region& region : map->regions) {
        // A region finds its land by the name of the topmost object above a terrain. The first
        // match is used, and a region without one is left out.
        const auto terrain = std::ranges::find(terrains, region.rootName,
                                               [](const Terrain* land) { return land->Owner().Root().Name(); });
        if (terrain == terrains.end() || !JournalData::Region(region.displayName)) continue;
        const Vec3 center = (*terrain)->Position() + (*terrain)->Size() / 2.0f;
        destinations.push_back({region.displayName, OpenWorldPlacement::OnGround(terrains, center)});
    }
    return destinations;
}

void OpenWorldPausePages::OpenTravel() {
    if (travelPage) travelPage->Destroy();
    UiRect& popup = Page("Travel Page", "Fast travel", 1100, 820);
    travelPage = popup.Owner().Parent();

    UiRect& list = UiKit::ScrollList(UiKit::Stretch(UiKit::Rect("List", popup), 70, 180, 70, 110), 10);
    for (const Destination& destination : Destinations()) {
        UiRect& row = UiKit::ListRow(list, 96);
        UiKit::RowText(row, destination.name, UiKit::Body, UiTheme::Pick(&UiTheme::textColor), 30, 300, Align::Left)
            .bold = true;
        // The routine runs on this component, not on the page, which TravelTo hides. The point is
        // copied because the list of destinations is gone once the loop ends.
        UiKit::RowButton(row, "Fly here", Style::Green, 260, 80,
                         [self = Ref(this), point = destination.position] { self->Run(self->TravelTo(point)); });
    }
    RichLabel& note = UiKit::Text(popup, "Discover more regions to travel to them.", 24,
                                  UiTheme::Pick(&UiTheme::mutedColor), Align::Center);
    UiKit::Place(note, 0.5f, 0, 0, 160, 900, 36);
    Show(*travelPage);
}

Routine OpenWorldPausePages::TravelTo(Vec3 ground) {
    if (travelPage) travelPage->SetActive(false);
    // The container is shown again before the menu closes, so that the next pause opens on the
    // menu and not on an empty screen.
    if (pauseContainer) pauseContainer->SetActive(true);
    // Unpause would do nothing while a restart waits to be confirmed.
    if (auto* menu = Find<PauseMenu>(Inactive::Include)) menu->ClosePauseMenu();
    co_await NextFrame();

    Creature* player = OpenWorldPlacement::FindPlayer();
    if (!player) co_return;
    // She arrives 45 above the ground, so she must be set flying at once or she would drop.
    player->Teleport(ground + kUp * kArrivalHeight);
    player->Fly();
    OpenWorldSfx::Play(OpenWorldSfx::Sound::RegionDiscovered);
    ++Travels;
}

}  // namespace vandrel
