#pragma once

#include <map>

#include "game/core/open_world_placement.h"
#include "game/progress/nest_decorations.h"
#include "game/ui/ui_kit.h"

namespace vandrel {

/// Adds "Map", "Fast travel" and "Decorate nest" to the pause menu, outside the timed modes, and places the
/// decorations that the player owns, in every mode.
class OpenWorldPausePages : public Component {
public:
    using Deco = NestDecorations::Deco;
    struct Destination {
        std::string name;
        Vec3 position;
    };

    UiThemePtr theme;
    Vec3 nestNear{545, 0, 470};
    /// During this visit.
    int Travels = 0;

    void OpenMap();
    void OpenTravel();
    void OpenDeco();
    /// A popup with a Back button. Returns its panel, whose parent is the page's root.
    UiRect& Page(std::string name, const std::string& title, float width, float height);
    /// In place of the pause menu.
    void Show(Object& page);
    /// Ends the pause, and puts her in flight above the point.
    Routine TravelTo(Vec3 ground);

    /// False when it is owned already, or costs too much.
    bool Buy(const Deco& deco);
    /// Once a visit. Nothing appears without its prop.
    void Place(const Deco& deco);
    int PlacedCount() const { return static_cast<int>(placed.size()); }

private:
    void OnStart() override { Run(Begin()); }
    Routine Begin();
    void AddButtons(UiRect& popup);
    std::vector<Destination> Destinations() const;
    void RefreshDeco();

    TerrainList terrains;
    Ref<Object> pauseContainer;
    Ref<Object> travelPage, decoPage, mapPage;
    /// In the table's order.
    std::vector<Ref<Button>> decoButtons;
    Ref<TextLabel> coinsLine;
    std::map<std::string, Ref<Object>> placed;
};

}  // namespace vandrel
