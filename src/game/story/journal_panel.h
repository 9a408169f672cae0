#pragma once

#include <vector>

#include "game/progress/journal_data.h"
#include "game/ui/menu_panel_base.h"

namespace vandrel {

/// The main menu's journal, a section at a time. It is also where the player chooses the hatchling to fly with.
class JournalPanel : public MenuPanelBase {
private:
    std::string PanelName() const override { return "Journal Panel"; }
    std::string Title() const override { return "Dragon Journal"; }
    void BuildContent() override;
    void Refresh() override;

    void ShowSection(JournalData::Section shown);
    void AddUnlockedRow(const JournalData::Entry& entry);
    void AddLockedRow(const JournalData::Entry& entry);
    void AddFlyButton(UiRect& row, int hatchling);

    Ref<RichLabel> counter;
    Ref<UiRect> list;
    std::vector<Ref<Button>> tabs;
    JournalData::Section section = JournalData::Section::Family;
};

}  // namespace vandrel
