#pragma once

#include "game/ui/ui_kit.h"
#include "game/world/explore/activities.h"

namespace vandrel {

class OpenWorldAtlas;
class OpenWorldPausePages;

/// The pause menu's world map: the chart under its fog, the list of quests, and the regions' liberation.
class WorldMapPage : public PointerListener {
public:
    enum class Tab { Map, Quests, Regions };

    struct MainQuest {
        /// In English.
        std::string title;
        std::string objective;
        std::optional<Vec3> target;
        Color color;
    };

    /// Builds and shows the page, and returns its root.
    static Object& Open(OpenWorldPausePages& opener);
    /// The story answers this while it runs.
    static Signal<std::optional<MainQuest>&>& MainQuestWanted();

    /// A tap on the chart sets the waypoint.
    void OnClick(const PointerEvent& event) override;

private:
    struct Quest {
        std::string title;
        std::string detail;
        /// Where "Track" sets the waypoint, and the waypoint's name there.
        std::optional<Vec3> target{};
        std::string label{};
        bool highlight = false;
        bool done = false;
    };

    static std::optional<MainQuest> ActiveStory();
    /// The origin without a player.
    static Vec3 PlayerPosition();
    static Color TextColor() { return UiTheme::Pick(&UiTheme::textColor); }
    static Color MutedColor() { return UiTheme::Pick(&UiTheme::mutedColor, {0.5f, 0.5f, 0.5f}); }
    /// Rich text in the muted colour, at a percentage of the label's size.
    static std::string Muted(const std::string& text, int percent);

    void OnUpdate() override;
    void Build(UiRect& popup);
    void ShowTab(Tab wanted);
    void Refresh();
    static void SetWaypoint(Vec3 point, const std::string& label);

    // The chart.
    void BuildMap();
    void BuildChart(OpenWorldAtlas& atlas, Vec2 size);
    void BuildSide(float left);
    void DrawIcons();
    /// Null for a place beyond the chart.
    Object* Icon(Vec3 position, const SpritePtr& sprite, Color color, float size, std::string name);
    void UpdateInfo(const OpenWorldAtlas& atlas);
    void TravelToWaypoint();

    // The lists.
    void BuildQuests();
    void AddStoryRows();
    void AddDailyRows();
    void AddActivityRows(const Activities& activities);
    void Row(const Quest& quest);
    void BuildRegions();

    Tab tab = Tab::Map;
    Ref<OpenWorldPausePages> pages;
    std::vector<Ref<Button>> tabs;
    Ref<UiRect> content;
    /// The current tab's rectangle; what follows lives in it.
    Ref<UiRect> area;
    Ref<UiRect> mapRect;
    Ref<UiRect> icons;
    Ref<TextureImage> mapImage, fogImage;
    Ref<TextLabel> info;
    Ref<Button> travelButton, clearButton;
    Ref<UiRect> list;
    float redraw = 0;
};

}  // namespace vandrel
