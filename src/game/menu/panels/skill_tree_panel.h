/*
 * Keeps one record per skill, made when the content is built and used again at each refresh to
 * rewrite that skill's row in place.
 */
#pragma once

#include <vector>

#include "game/progress/ability_tree.h"
#include "game/ui/menu_panel_base.h"

namespace vandrel {

/// Sells the skill tree's levels for gems.
class SkillTreePanel : public MenuPanelBase {
private:
    // Ties a skill to the widgets that change with its level; there is one pip for each level it
    // can reach.
    struct NodeRow {
        AbilityTree::Node node;
        Ref<RichLabel> name;
        std::vector<Ref<Image>> pips;
        Ref<Button> buyButton;
    };

    std::string PanelName() const override { return "Skill Tree Panel"; }
    std::string Title() const override { return "Skill Tree"; }
    void BuildContent() override;
    void Refresh() override;
    void OnOpen() override;

    NodeRow BuildRow(UiRect& list, const AbilityTree::Info& info);
    void RefreshRow(const NodeRow& row) const;
    void Buy(AbilityTree::Node node);

    Ref<RichLabel> gemsLine, message;
    std::vector<NodeRow> rows;
};

}  // namespace vandrel
