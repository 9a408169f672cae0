/*
 * Fills one scrolling list with either a leaderboard or the calendar of events. The tab and the
 * board index are the only state of the view: Show sets both, and Refresh clears the rows and
 * rebuilds them from Leaderboards or EventsCalendar. BuildContent must have made the areas,
 * buttons and list before Refresh can use them. Rows are never updated in place, so whatever a row
 * shows has to be worked out while it is added.
 */
#include "game/menu/panels/leaderboard_panel.h"

#include "engine/device/locale.h"
#include "engine/scene/scene.h"
#include "game/core/loc.h"
#include "game/story/journal_panel.h"
#include "game/ui/panel_parts.h"
#include "game/ui/rich_text.h"

namespace vandrel {
namespace {

constexpr Vec2 kTabSize{320, 84};
constexpr Vec2 kBoardButtonSize{380, 82};
// Ten more than a button's height, which leaves that much space between two of them.
constexpr float kBoardButtonSpacing = 92;
/// As a share of the panel, beside the boards' buttons.
constexpr float kListStart = 0.27f;
constexpr float kTextSize = 28;
constexpr float kEventEmblemSize = 96;

struct Podium {
    Color color;
    const char* medal;
};

// Indexed by place - 1, so the order is first, second, third.
constexpr Podium kPodium[]{{Color::Hex(0xFFD24A), "icon_medal_gold"},
                           {Color::Hex(0xD8DCE6), "icon_medal_silver"},
                           {Color::Hex(0xE09A5A), "icon_medal_bronze"}};

/// In the order of the boards.
constexpr std::array kBoardIcons{"icon_race", "icon_arena", "icon_dragon", "icon_calendar", "icon_wing", "icon_skull"};

// The table must be extended for a new event to get its own picture; until then it shows the
// calendar.
const char* EventIcon(std::string_view id) {
    constexpr std::pair<std::string_view, const char*> kIcons[]{{"golden", "set_icon_gold_2"}, {"elite", "icon_skull"},
                                                                {"storm", "icon_bolt"},        {"weekly", "icon_race"},
                                                                {"winter", "icon_ice"},        {"ghost", "icon_egg"}};
    for (const auto& [event, icon] : kIcons) {
        if (event == id) return icon;
    }
    return "icon_calendar";
}

std::string DayText(DateTime day) { return Locale::FormatDate(day, "EEE d MMM"); }

}  // namespace

void LeaderboardPanel::OpenFromMenu() {
    // Inactive objects count too, so a panel that is switched off is found and reused instead of a
    // second one being added.
    auto* found = Find<LeaderboardPanel>(Inactive::Include);
    if (!found) {
        const auto* journal = Find<JournalPanel>(Inactive::Include);
        if (!journal) return;
        found = &journal->Owner().Add<LeaderboardPanel>();
        // The new panel takes the journal's look before it opens.
        found->theme = journal->theme;
    }
    found->Open();
}

void LeaderboardPanel::BuildContent() {
    UiRect& top = Area(0, 0.88f, 1, 1);
    // Makes a tab's handler. It passes on the board held at the time of the tap, so a visit to the
    // events returns to the same board.
    const auto show = [self = Ref(this)](Tab shown) { return [self, shown] { self->Show(shown, self->board); }; };
    // In the order of the enum Tab, because Refresh uses the enum's value as an index here.
    tabs = {PanelParts::Tab(top, Loc::T("Leaderboards"), kTabSize, 0, show(Tab::Boards)),
            PanelParts::Tab(top, Loc::T("Events"), kTabSize, 335, show(Tab::Events))};
    header = UiKit::Text(top, "", UiKit::Body, Gold(), Align::Right);
    header->bold = true;
    // Starts to the right of the tabs: the second one begins at 335 and is 320 wide, so it ends at
    // 655.
    UiKit::Stretch(header, 670);

    BuildBoardButtons();
    listArea = Area(kListStart, 0, 1, 0.85f);
    list = PanelParts::SunkenList(listArea, 8);
}

void LeaderboardPanel::BuildBoardButtons() {
    boardArea = Area(0, 0, kListStart, 0.85f);
    for (int i = 0; i < std::ssize(Leaderboards::Boards()); ++i) {
        // Each board needs an entry in kBoardIcons, since at() throws for an index beyond its end.
        // The index is captured by value, so every button keeps its own.
        Button& button = UiKit::Btn(
            boardArea, Loc::T(Leaderboards::Boards()[i].name), UiKit::Style::Gray, kBoardButtonSize.x,
            kBoardButtonSize.y, [self = Ref(this), i] { self->Show(Tab::Boards, i); }, FindSprite(kBoardIcons.at(i)));
        RectOf(button).Pin({0, 1}, {0, -kBoardButtonSpacing * i}, kBoardButtonSize);
        boardButtons.emplace_back(button);
    }
}

void LeaderboardPanel::Show(Tab shownTab, int shownBoard) {
    tab = shownTab;
    board = shownBoard;
    Refresh();
    // After the rebuild, as a new list should not open at the place where the old one was left.
    PanelParts::ScrollToTop(list);
}

void LeaderboardPanel::Refresh() {
    const bool onBoards = tab == Tab::Boards;
    PanelParts::MarkSelected(tabs, static_cast<int>(tab));
    boardArea->Owner().SetActive(onBoards);
    // The events have no column of buttons, so their list takes the full width.
    listArea->anchorMin.x = onBoards ? kListStart : 0;
    // Without this the new rows would be added below the old ones.
    PanelParts::ClearRows(list);
    if (onBoards) {
        FillBoard();
    } else {
        FillEvents();
    }
}

void LeaderboardPanel::FillBoard() {
    PanelParts::MarkSelected(boardButtons, board, UiKit::Style::Blue);
    // Rank is 0 without a score of the player's own, which selects the hint. The 10 in the text
    // stands for nine rivals and the player, so it has to change along with the number of rivals.
    const int rank = Leaderboards::Rank(board);
    header->text = Loc::T(rank < 1 ? "No score yet: play to get on the board" : Format("Your rank: {0}/10", rank));

    int place = 0;
    // Ranking is already sorted best first, so the place is simply counted up from 1.
    for (const Leaderboards::Entry& entry : Leaderboards::Ranking(Leaderboards::Boards()[board]))
        AddEntryRow(entry, ++place);
    const std::string note = Loc::T("Rival dragons' scores are offline. Online leaderboards are not available yet.");
    UiKit::RowText(UiKit::ListRow(list, 70), RichText::Aside(note, Muted()), 24, Muted(), 30, 30, Align::Left);
}

void LeaderboardPanel::AddEntryRow(const Leaderboards::Entry& entry, int place) {
    UiRect& row = UiKit::ListRow(list, 76, entry.me);
    // Null from fourth place on. Place must be at least 1, or the index would fall before the
    // array.
    const Podium* podium = place <= std::ssize(kPodium) ? &kPodium[place - 1] : nullptr;
    Image& emblem = UiKit::Icon(row, "Emblem", FindSprite(podium ? podium->medal : "icon_white_dragon"));
    UiKit::Place(emblem, 0, 0.5f, 52, 2, podium ? 64 : 42, 64);
    // Medals keep their own colours; only the plain dragon emblem is tinted, gold for the player
    // and faint for rivals.
    if (!podium) emblem.color = entry.me ? Gold() : Muted().WithAlpha(0.55f);

    const Color color = entry.me ? Gold() : TextCol();
    // The number carries its own colour, so a podium place shows its metal even in the player's
    // gold row.
    const std::string number = RichText::Colored(std::to_string(place), podium ? podium->color : Muted());
    const std::string name = entry.me ? RichText::Bold(entry.name) : entry.name;
    UiKit::RowText(row, RichText::Bold(number) + "     " + name, kTextSize, color, 106, 300, Align::Left);
    UiKit::RowText(row, Leaderboards::Boards()[board].Format(entry.score), kTextSize, color, 30, 30, Align::Right);
}

void LeaderboardPanel::FillEvents() {
    header->text = Loc::T(Format("Events today: {0}", EventsCalendar::ActiveNow().size()));
    // Lists every event, running or not, in the calendar's order; the running ones stand out by
    // their row and a green frame.
    for (const EventsCalendar::Event& event : EventsCalendar::Events()) {
        const bool active = EventsCalendar::Active(event.id);
        UiRect& row = UiKit::ListRow(list, 120, active);
        PanelParts::RowEmblem(row, EventIcon(event.id), active ? "frame_itemframe_green" : "frame_itemframe_01_n_blue",
                              kEventEmblemSize);
        const std::string text =
            Format("{0}   {1}\n{2}", RichText::Bold(Loc::T(event.title)), RichText::Scaled(WhenLine(event), 80),
                   RichText::Aside(Loc::T(event.description), Muted()));
        UiKit::RowText(row, text, kTextSize, TextCol(), PanelParts::BesideEmblem(kEventEmblemSize), 30, Align::Left);
    }
}

// An event that is not running shows its next start, or a vague line when the calendar knows none.
// A running one shows its end date, except the weekly race, which has a fixed text.
std::string LeaderboardPanel::WhenLine(const EventsCalendar::Event& event) const {
    if (!EventsCalendar::Active(event.id)) {
        const std::optional<DateTime> next = EventsCalendar::NextStart(event);
        return next ? Format(Loc::T("Next: {0}"), DayText(*next)) : Loc::T("Later this year");
    }
    if (event.id == "weekly") return Loc::T("On now: a new course every Monday");
    return RichText::Colored(Loc::T("On now"), Good()) + "  " +
           Format(Loc::T("until {0}"), DayText(EventsCalendar::EndsAfter(event)));
}

}  // namespace vandrel
