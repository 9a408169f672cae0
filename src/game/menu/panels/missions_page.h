#pragma once

#include <vector>

#include "engine/gui/controls.h"
#include "game/menu/panels/mission_lists.h"
#include "game/ui/ui_theme.h"

namespace vandrel {

/// Fills the missions page each time it is shown: a tab of daily missions and a tab of achievements to claim.
/// It finds its parts by name below "Panel_Mission". Only the list and its two row templates have to be there.
class MissionsPage : public Component {
public:
    /// Its grey button marks a finished row.
    UiThemePtr theme;

private:
    static constexpr int kDailyTab = 0;
    static constexpr int kAchievementsTab = 1;

    void OnEnable() override;
    void OnUpdate() override;

    bool Init();
    bool FindList(const Object& root);
    void FindTabs(const Object& tabMenu);
    void FindHeader(const Object& block);

    void ShowTab(int index);
    void Refresh();
    void ShowHeader(const MissionLists::List& list);
    void StyleTab(int index, int waiting);
    void UpdateCountdownAndWallet();

    void AddRow(const MissionLists::Mission& mission);
    void FillFinishedRow(const Object& row, const MissionLists::Mission& mission);
    void Claim(const OpenWorldProgress::Achievement& achievement);

    bool ready = false;
    int tab = kDailyTab;
    float tick = 0;
    Ref<ScrollView> scroll;
    Ref<Object> content, rowDoneTemplate, rowProgressTemplate, focusLine, rewardGroup, resetLine;
    Ref<TextLabel> headerText, resetText, goldText, gemText;
    std::vector<Ref<Object>> tabs, rows;
};

}  // namespace vandrel
