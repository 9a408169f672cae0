#pragma once

#include <vector>

#include "game/progress/open_world_progress.h"
#include "game/ui/menu_panel_base.h"

namespace vandrel {

/// The player's statistics, achievements and skins. Opening it claims every achievement that is due.
class ProgressPanel : public MenuPanelBase {
private:
    std::string PanelName() const override { return "Progress Panel"; }
    std::string Title() const override { return "Progress"; }
    void BuildContent() override;
    void Refresh() override;
    void OnOpen() override;

    void BuildJourney(UiRect& area);
    void BuildAchievements(UiRect& area);
    void BuildSkins(UiRect& area);
    void RefreshJourney();
    void RefreshAchievements();
    void AddAchievementRow(const OpenWorldProgress::Achievement& achievement);
    void RefreshSkins();
    void Equip(const std::string& skin);

    Ref<RichLabel> statNames, statValues, achHeading, claimLine;
    Ref<UiRect> achList;
    /// In the order of the skins' names.
    std::vector<Ref<Button>> skinButtons;
};

}  // namespace vandrel
