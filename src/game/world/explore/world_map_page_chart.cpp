/*
 * Lays out the map tab: the world's picture with its fog and symbols on the left, and the info
 * text, two buttons and legend beside it. BuildMap makes the parts once and ends in DrawIcons,
 * which remakes the symbols and passes on to UpdateInfo for the text and buttons. A click on the
 * chart, the clear button and a timer in OnUpdate lead to DrawIcons as well. Places go from world
 * to chart and back as shares from 0 to 1 of the chart's width and height, which the atlas
 * converts.
 */
#include <algorithm>
#include <optional>

#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "game/core/loc.h"
#include "game/core/open_world_modes.h"
#include "game/world/combat/open_world_boss.h"
#include "game/world/combat/open_world_elites.h"
#include "game/world/explore/open_world_pause_pages.h"
#include "game/world/explore/open_world_ring_races.h"
#include "game/world/explore/open_world_thermals.h"
#include "game/world/explore/open_world_traversal.h"
#include "game/world/explore/world_map_page.h"
#include "game/world/open_world_atlas.h"
#include "game/world/open_world_map.h"
#include "toolkit/creature/creature.h"

namespace vandrel {
namespace {

using UiKit::Style;

// The height is fixed and the width follows from the world's proportions: a world twice as wide as
// it is deep gets a chart of 1180 by 590.
constexpr float kChartHeight = 590;
constexpr float kFrameWidth = 12;
constexpr float kGildingWidth = 4;
constexpr Color kFrameTint{0.9f, 0.75f, 0.45f};
constexpr Color kNestColor{1, 0.85f, 0.45f};
constexpr Color kOutlineColor{0, 0, 0, 0.7f};
constexpr float kOutlineWidth = 3;
constexpr float kDiamondShare = 0.6f;
constexpr float kRedrawSeconds = 1;
/// Metres. A marker this near to the waypoint is taken for the waypoint's own.
constexpr float kSamePlace = 2;

bool IsOnChart(Vec2 share) { return Box2{{0, 0}, {1, 1}}.Contains(share); }

// Decides both whether the button can be pressed and whether TravelToWaypoint goes ahead. The
// waypoint's existence is tested first because the later tests read it.
bool CanTravel(const OpenWorldAtlas& atlas) {
    return atlas.HasWaypoint() && atlas.Explored(atlas.Waypoint()) &&
           OpenWorldModes::Current() == OpenWorldModes::Mode::FreeRoam &&
           OpenWorldPlacement::OverTerrain(OpenWorldPlacement::GetTerrains(), atlas.Waypoint());
}

/// A diamond without a sprite. Markers come with a dark rim, and anything else is given one.
UiRect& AddSymbol(UiNode parent, std::string name, const SpritePtr& sprite, Color color, float size) {
    UiRect& symbol = UiKit::Rect(std::move(name), parent);
    // The square is turned by 45 degrees and so is as wide as its diagonal. For a size of 30 the
    // side is 18 and the diagonal about 25, which keeps a diamond from looking larger than the
    // sprites around it.
    symbol.size = Vec2(sprite ? size : size * kDiamondShare);
    if (!sprite) symbol.Owner().SetLocalRotation(AngleAxis(45, kForward));
    // Layers stretch with the symbol, so an inset below zero makes one larger: -3 lets the outline
    // show 3 units on each side. The outline has to be added before the face, which then covers
    // its middle.
    const auto addLayer = [&](const char* layerName, Color tint, float inset) {
        Image& layer = UiKit::Icon(symbol, layerName, sprite);
        layer.color = tint;
        UiKit::Stretch(layer, inset, inset, inset, inset);
    };
    if (!sprite || UiKit::IsWhiteIcon(sprite)) addLayer("Outline", kOutlineColor, -kOutlineWidth);
    addLayer("Face", color, 0);
    return symbol;
}

/// One line of the legend for each kind of symbol that this world puts on the chart, the story's target among them.
void AddLegend(UiNode side, const OpenWorldMap& map, const std::optional<Color>& storyTarget) {
    // The name is the English text, translated only when its line is written. A null sprite gives
    // a diamond.
    struct Entry {
        const char* name;
        SpritePtr sprite;
        Color color;
    };
    // Any of these may be missing from a world, and its kinds then get no line in the legend.
    const OpenWorldBoss* boss = Find<OpenWorldBoss>();
    const OpenWorldThermals* thermals = Find<OpenWorldThermals>();
    const OpenWorldRingRaces* races = Find<OpenWorldRingRaces>();
    const OpenWorldTraversal* traversal = Find<OpenWorldTraversal>();
    std::vector<Entry> entries{{"You", UiTheme::Pick(&UiTheme::hudArrow), kWhite},
                               {"Your nest", UiTheme::Pick(&UiTheme::iconHome), kNestColor},
                               {"Waypoint", map.genericIcon, OpenWorldAtlas::kWaypointColor},
                               {"Raider camp", map.campIcon, map.campColor}};
    // Goes in after "You" and "Your nest". The position is valid because the four entries above
    // are there in every world.
    if (storyTarget) entries.insert(entries.begin() + 2, {"Story", nullptr, *storyTarget});
    if (Find<OpenWorldElites>()) entries.push_back({"Elite", map.campIcon, OpenWorldElites::MarkerColor});
    if (boss) entries.push_back({"Lair boss", boss->bossIcon, OpenWorldBoss::AwakeColor});
    // The flags differ only in colour, so each colour is named.
    entries.push_back({"Ring race", map.raceIcon, map.raceColor});
    // A course number below zero means that no weekly race is on.
    if (races && races->WeeklyCourse() >= 0) entries.push_back({"Weekly race", map.raceIcon, races->weeklyColor});
    if (traversal && !traversal->slaloms.Courses().empty())
        entries.push_back({"Slalom", map.raceIcon, Slaloms::MarkerColor});
    if (traversal && !traversal->perches.Points().empty())
        entries.push_back({"Perch", map.raceIcon, Perches::MarkerColor});
    if (thermals) entries.push_back({"Thermal", thermals->markerIcon, OpenWorldThermals::MarkerColor});
    entries.push_back({"Secret", map.secretIcon, map.secretColor});

    // Three columns of four rows, and rows closer together when a world has more kinds than that.
    constexpr int kColumns = 3;
    constexpr float kCellWidth = 200;
    constexpr Vec2 kFirst{40, 164};
    constexpr float kLast = 32;
    constexpr float kNameGap = 26;
    constexpr float kNameWidth = kCellWidth - kNameGap - 16;
    // Rounds up to whole rows. All thirteen kinds together need (13 + 2) / 3 = 5 rows, 132 / 4 =
    // 33 units apart, where four rows have 44. The minimum of four also keeps the division by rows
    // - 1 away from zero.
    const int rows = std::max(4, static_cast<int>((entries.size() + kColumns - 1) / kColumns));
    const Vec2 cell{kCellWidth, (kFirst.y - kLast) / static_cast<float>(rows - 1)};
    Image& legend = UiKit::Row(side, 1, 0, -320, 98, 640, 196);
    legend.Owner().SetName("Legend");
    for (int i = 0; i < std::ssize(entries); ++i) {
        // Fills each column downwards before the next begins. With four rows, entry 5 is in column
        // 1 and row 1, at (240, 120).
        const Vec2 at = kFirst + Vec2(i / rows, -(i % rows)) * cell;
        UiRect& symbol = AddSymbol(legend, "Symbol", entries[i].sprite, entries[i].color, std::min(30.0f, cell.y));
        symbol.Place({}, at, symbol.size);
        RichLabel& name = UiKit::Text(legend, Loc::T(entries[i].name), 24, Align::Left);
        // A long word in a language shrinks to fit its column rather than run into the next.
        name.wrap = false;
        name.autoSize = Range{16, 24};
        // Place takes the middle of the box, hence half the width: the first column's names are
        // 158 wide and centred on 40 + 26 + 79 = 145.
        UiKit::Place(name, 0, 0, at.x + kNameGap + kNameWidth / 2, at.y, kNameWidth, cell.y);
    }
}

}  // namespace

// Without a ready atlas only the message is made and none of the chart's parts, which is why
// OnUpdate, OnClick and DrawIcons test for those before they use them.
void WorldMapPage::BuildMap() {
    OpenWorldAtlas* atlas = OpenWorldAtlas::Instance();
    if (!atlas || !atlas->Ready()) {
        UiKit::Stretch(
            UiKit::Text(area, Loc::T("The map is still being drawn..."), UiKit::Body, MutedColor(), Align::Center));
        return;
    }
    const float width = atlas->World().Width() * kChartHeight / atlas->World().Height();
    BuildChart(*atlas, {width, kChartHeight});
    // The frame takes up 24 of the 60 units, a width of 12 on either side, and the other 36 are
    // the gap.
    BuildSide(width + 60);
    // Has to come last: it fills the icon layer from BuildChart and writes to the text and buttons
    // from BuildSide.
    DrawIcons();
}

// Nests the parts from back to front: frame, gilding, map, then fog and icons as children of the
// map, so that shares of the map's rectangle hold for both.
void WorldMapPage::BuildChart(OpenWorldAtlas& atlas, Vec2 size) {
    Image& frame = UiKit::Img(area, "Map Frame", UiTheme::Pick(&UiTheme::row), true);
    frame.color = kFrameTint;
    RectOf(frame).Place({0, 0.5f}, {size.x / 2 + kFrameWidth, 0}, size + 2 * kFrameWidth);

    Image& gilding = UiKit::Img(frame, "Gilding", nullptr);
    gilding.color = kFrameTint;
    RectOf(gilding).Place({0.5f, 0.5f}, {}, size + 2 * kGildingWidth);

    mapRect = UiKit::Rect("Map", frame).Place({0.5f, 0.5f}, {}, size);
    mapImage = mapRect->Owner().Add<TextureImage>();
    mapImage->texture = atlas.MapTexture();
    mapImage->catchesPointer = true;
    fogImage = UiKit::Rect("Fog", mapRect).Stretch().Owner().Add<TextureImage>();
    fogImage->texture = atlas.FogTexture();
    // A layer of its own, so that DrawIcons can empty it without touching the map or the fog.
    icons = UiKit::Rect("Icons", mapRect).Stretch();
}

void WorldMapPage::BuildSide(float left) {
    UiRect& side = UiKit::Stretch(UiKit::Rect("Side", area), left);
    info = UiKit::Text(side, "", 26, TextColor(), Align::TopLeft);
    info->lineSpacing = 1.2f;
    info->autoSize = Range{16, 34};
    info->overflow = TextLabel::Overflow::Spill;
    // The text ends 210 above the bottom, clear of the upper button, whose top is at 150 + 46 =
    // 196.
    UiKit::Stretch(info, 10, 210, 0, 16);

    travelButton =
        UiKit::Btn(side, Loc::T("Fly there"), Style::Green, 360, 92, {}, UiTheme::Pick(&UiTheme::iconContinue));
    travelButton->clicked.Connect(this, &WorldMapPage::TravelToWaypoint);
    UiKit::Place(travelButton, 0, 0, 190, 150, 360, 92);

    // Redraws at once, so that the symbol goes and both buttons are disabled without waiting for
    // the timer.
    clearButton = UiKit::Btn(side, Loc::T("Clear waypoint"), Style::Gray, 360, 92, [self = Ref(this)] {
        if (OpenWorldAtlas* atlas = OpenWorldAtlas::Instance()) atlas->ClearWaypoint();
        self->DrawIcons();
    });
    UiKit::Place(clearButton, 0, 0, 190, 46, 360, 92);
    const auto story = ActiveStory();
    // The legend is made once with the tab, and DrawIcons leaves it as it is.
    const std::optional<Color> storyTarget = story && story->target ? std::optional(story->color) : std::nullopt;
    if (const OpenWorldMap* map = OpenWorldMap::Instance()) AddLegend(side, *map, storyTarget);
}

void WorldMapPage::OnUpdate() {
    OpenWorldAtlas* atlas = OpenWorldAtlas::Instance();
    if (!mapRect || !atlas) return;
    // Counts real time, so a change of the game's time scale does not alter the pace.
    redraw -= Time::RealDelta();
    if (redraw > 0) return;
    redraw = kRedrawSeconds;
    mapImage->texture = atlas->MapTexture();
    fogImage->texture = atlas->FogTexture();
    DrawIcons();
}

void WorldMapPage::OnClick(const PointerEvent& event) {
    const OpenWorldAtlas* atlas = OpenWorldAtlas::Instance();
    if (!mapRect || !atlas) return;
    // The local point is measured from the pivot, and adding the pivot turns it into a share from
    // the lower left corner. With the pivot in the middle, a click 147.5 above it on the 590 high
    // chart gives 0.25 + 0.5 = 0.75.
    const Vec2 share = mapRect->ScreenToLocal(event.position) / mapRect->size + mapRect->pivot;
    if (!IsOnChart(share)) return;
    SetWaypoint(atlas->FromMap01(share), "Waypoint");
    DrawIcons();
}

// Removes every symbol and makes them anew. Removal must be immediate, since the loop runs until
// no child is left. Later symbols lie over earlier ones, so the player's arrow comes last.
void WorldMapPage::DrawIcons() {
    const OpenWorldAtlas* atlas = OpenWorldAtlas::Instance();
    if (!icons || !atlas) return;
    while (icons->Owner().ChildCount() > 0) icons->Owner().Child(0).DestroyNow();

    const OpenWorldMap* map = OpenWorldMap::Instance();
    for (const auto& marker : map ? map->MapMarkers() : std::vector<OpenWorldMap::MarkerView>{}) {
        // A marker at the waypoint gives way to the waypoint's larger symbol. Markers on
        // unexplored land are held back too, whereas the nest, story target, waypoint and player
        // show through the fog.
        const bool atWaypoint = atlas->HasWaypoint() && Distance(marker.position, atlas->Waypoint()) < kSamePlace;
        if (atlas->Explored(marker.position) && !atWaypoint)
            Icon(marker.position, marker.icon, marker.color, 30, "Icon");
    }
    Icon(pages->nestNear, UiTheme::Pick(&UiTheme::iconHome), kNestColor, 40, "Nest");
    if (const auto story = ActiveStory(); story && story->target)
        Icon(*story->target, nullptr, story->color, 34, "Story Target");
    if (atlas->HasWaypoint())
        Icon(atlas->Waypoint(), map ? map->genericIcon : nullptr, OpenWorldAtlas::kWaypointColor, 42, "Waypoint");
    if (const Creature* player = OpenWorldPlacement::FindPlayer()) {
        // The arrow's sprite points right and turns anticlockwise, while yaw runs clockwise from
        // straight up: yaw 0 turns it by 90 degrees to point up, and yaw 90 leaves it pointing
        // right. Off the chart there is no arrow to turn.
        if (Object* arrow = Icon(player->Position(), UiTheme::Pick(&UiTheme::hudArrow), kWhite, 40, "You"))
            arrow->SetLocalRotation(AngleAxis(90 - player->Yaw(), kForward));
    }
    UpdateInfo(*atlas);
}

// Answers null for a place off the chart. The share serves as the anchor, so the symbol keeps its
// place whatever the chart's size. DrawIcons has tested the atlas before it calls this.
Object* WorldMapPage::Icon(Vec3 position, const SpritePtr& sprite, Color color, float size, std::string name) {
    const Vec2 share = OpenWorldAtlas::Instance()->ToMap01(position);
    if (!IsOnChart(share)) return nullptr;
    UiRect& symbol = AddSymbol(icons, std::move(name), sprite, color, size);
    return &symbol.Place(share, {}, symbol.size).Owner();
}

void WorldMapPage::UpdateInfo(const OpenWorldAtlas& atlas) {
    std::vector<std::string> lines;
    if (const OpenWorldMap* map = OpenWorldMap::Instance(); map && !map->CurrentRegion().empty())
        lines.push_back(Format("<b>{0}</b>", Loc::T(map->CurrentRegion())));
    // Of the whole world, which the region's name above it must not pass for: the Regions tab tells how much of each
    // region is liberated.
    lines.push_back(Loc::T(Format("World explored: {0}%", RoundToInt(atlas.ExploredPercent()))));
    if (const auto story = ActiveStory(); story && !story->objective.empty())
        lines.push_back(Format("<color=#FFD27A>{0}{1}{2}</color>", Loc::T("Story"), Loc::Colon(), story->objective));
    if (atlas.HasWaypoint()) {
        const Creature* player = OpenWorldPlacement::FindPlayer();
        lines.push_back(Format("<color=#66FFBF>{0}{1}{2} m</color>",
                               Loc::T(atlas.WaypointLabel().empty() ? "Waypoint" : atlas.WaypointLabel()), Loc::Colon(),
                               player ? RoundToInt(Distance(player->Position(), atlas.Waypoint())) : 0));
    }
    lines.emplace_back();
    lines.push_back(Muted(Loc::T("Tap the map to set a waypoint. Fly there works on explored land."), 85));
    info->text = Join(lines, "\n");

    // Brought up to date only with each redraw, so the state can be up to a second old.
    travelButton->interactable = CanTravel(atlas);
    clearButton->interactable = atlas.HasWaypoint();
}

void WorldMapPage::TravelToWaypoint() {
    const OpenWorldAtlas* atlas = OpenWorldAtlas::Instance();
    // Tested again, because things may have changed since the button was last updated.
    if (!atlas || !CanTravel(*atlas)) return;
    // The page is switched off first, and the journey runs on `pages`, so it does not hang on this
    // object staying active.
    Owner().SetActive(false);
    pages->Run(pages->TravelTo(atlas->Waypoint()));
}

}  // namespace vandrel
