#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ui/timed_line.h"
#include "toolkit/creature/fire_breath.h"

namespace vandrel {

/// Lets the dragon's breath set scenery on fire. What burns is told by words in its name. Nothing is saved.
class OpenWorldBurnables : public Component {
public:
    enum class Kind { Building, Tree, Prop };
    using Words = std::vector<std::string>;

    Ref<Object> fireEffectTemplate;
    /// The top-level objects that are searched.
    std::vector<std::string> environmentRoots{"Desert", "Scene_03", "Scene_05", "Snow_Scene"};
    Words buildingWords{"shack", "house", "hut", "barn", "tower", "cabin", "mill"};
    Words treeWords{"tree", "pine", "oak", "birch", "palm", "fir"};
    Words propWords{"barrel", "crate", "fence", "cart", "hay", "wood", "log", "box", "bush"};

    float breathRange = 28;
    float breathAngle = 30;  ///< Degrees off the breath's axis.
    /// Heat is never lost, so short breaths add up.
    float secondsToIgnite = 1.2f;
    float fireSeconds = 14;
    int buildingCoins = 60;
    int treeCoins = 5;
    int propCoins = 15;
    Color charred{0.18f, 0.15f, 0.13f};

    /// With TotalBurned.
    Signal<int> Burned;

    int BurnableCount() const { return static_cast<int>(burnables.size()); }
    int BuildingCount() const;
    Vec3 BurnablePosition(int index) const { return burnables.at(index).bounds.Center(); }
    /// Burned or charred.
    bool IsBurned(int index) const { return burnables.at(index).burned; }
    /// By breath, since the scene loaded.
    int TotalBurned() const { return totalBurned; }

    /// Chars what lies within the radius, without fire or reward, and returns how much that was. Before the scenery has
    /// been searched it returns 0, and the charring follows the search.
    int CharNear(Vec3 point, float radius);

private:
    struct Burnable {
        Ref<Object> root;
        Bounds bounds;
        Kind kind = Kind::Prop;
        float heat = 0;  ///< Seconds of breath.
        bool burned = false;
    };
    struct CharRequest {
        Vec3 point;
        float radius = 0;
    };

    void OnStart() override;
    void OnUpdate() override;

    const Words& WordsOf(Kind kind) const;
    int CoinsFor(Kind kind) const;
    std::optional<Kind> KindOf(const Object& object) const;
    /// The whole thing that a part belongs to, still without its bounds.
    std::optional<Burnable> Classify(Object& part) const;
    void Heat(Vec3 mouth, Vec3 direction);
    void Char(Burnable& burnable) const;
    void Ignite(Burnable& burnable);

    std::vector<Burnable> burnables;
    std::vector<CharRequest> pendingChar;
    Ref<FireBreath> breath;
    TimedLine line;
    int totalBurned = 0;
    int sessionCoins = 0;
};

}  // namespace vandrel
