#pragma once

#include <vector>

#include "game/menu/panels/leaderboards.h"
#include "game/progress/events_calendar.h"
#include "game/ui/menu_panel_base.h"

namespace vandrel {

/// Two tabs: the leaderboards, and when each of the calendar's events runs.
class LeaderboardPanel : public MenuPanelBase {
public:
    /// Opens the scene's panel. Without one it makes one beside the journal's; without that too, it does nothing.
    static void OpenFromMenu();

private:
    enum class Tab { Boards, Events };

    std::string PanelName() const override { return "Leaderboard Panel"; }
    std::string Title() const override { return "Leaderboards & Events"; }
    void BuildContent() override;
    void Refresh() override;

    void BuildBoardButtons();
    void Show(Tab shownTab, int shownBoard);
    void FillBoard();
    void AddEntryRow(const Leaderboards::Entry& entry, int place);
    void FillEvents();
    std::string WhenLine(const EventsCalendar::Event& event) const;

    Tab tab = Tab::Boards;
    int board = 0;
    std::vector<Ref<Button>> tabs, boardButtons;
    Ref<UiRect> boardArea, listArea, list;
    Ref<RichLabel> header;
};

}  // namespace vandrel
