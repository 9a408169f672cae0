#pragma once

#include "game/menu/panels/pass_track.h"
#include "game/ui/menu_panel_base.h"

namespace vandrel {

/// The season pass: the tier reached, the track of rewards to claim, and a status line that answers every tap.
class DragonPassPanel : public MenuPanelBase {
private:
    std::string PanelName() const override { return "Dragon Pass Panel"; }
    std::string Title() const override { return "Dragon Pass"; }
    void BuildContent() override;
    void Refresh() override;
    void OnOpen() override;

    void BuildHeader(UiRect& area);
    void BuildBanner(UiRect& area);
    void RefreshHeader();

    void TapCard(int tier, bool premium);
    void ClaimAll();
    /// Says what the wallet gained since it held these.
    void ReportGains(int gemsBefore, int coinsBefore);

    void Tick();
    void Say(std::string message, Color color);
    void ShowSeasonLine();
    void ShowPayout(const std::string& paid);

    Ref<RichLabel> tierText, xpText, status, premTitle, premBody;
    Ref<Slider> xpBar;
    Ref<Button> claimAll;
    PassTrack track;

    /// Real seconds for which a message still holds the status line, and until the season's next check.
    float messageLeft = 0;
    float seasonTick = 0;
    int shownSeason = 0;
    /// What the last season's end paid. Its popup waits for the panel, which would cover it.
    std::string payout;
};

}  // namespace vandrel
