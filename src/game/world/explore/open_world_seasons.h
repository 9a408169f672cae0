#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace vandrel {

/// The hunts of the Winter Festival and the Night of Ghost Eggs. Places and finds are those of the event's year.
class OpenWorldSeasons : public Component {
public:
    enum class Season { None, Winter, Ghost };

    /// By the local date, unless the preference "Season_Debug" says "winter" or "ghost".
    static Season Current();
    /// January counts to the year before, so that one festival has one year.
    static int Year();

    /// Has the hidden children "As Snowflake" and "As Ghost Egg".
    Ref<Object> orbTemplate;
    int coinsPerFind = 100;
    int allFoundGems = 30;
    float pickupRadius = 8;

    /// The preference that says whether an orb of the running hunt was found.
    std::string Key(int index) const;
    int Total() const { return static_cast<int>(orbs.size()); }
    int Found() const { return found; }
    /// By index; null once found.
    const std::vector<Ref<Object>>& Orbs() const { return orbs; }

private:
    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;
    void OnDisable() override;

    Routine Begin();
    void PlaceOrbs();
    Object* BuildOrb(Vec3 position) const;
    void Collect(int index);

    Season season = Season::None;
    /// Taken once, so that a hunt keeps its keys while the calendar turns.
    std::string keyPrefix;
    std::vector<Ref<Object>> orbs;
    int found = 0;
};

}  // namespace vandrel
