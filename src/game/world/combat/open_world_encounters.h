#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/world/combat/combat_steps.h"

namespace vandrel {

class OpenWorldEvents;

/// Puts a small task in the player's way every few minutes, unless an event, a race or a cinematic is running.
/// A start-up hook makes one for every load of the open world; outside free roam it removes itself.
class OpenWorldEncounters : public Component {
public:
    enum class Kind { Wounded, Ambush, Hatchling };

    static void Boot();
    static void Create();
    /// Encounters ever completed.
    static int Total();

    Vec3 nest{545, 0, 470};
    Range gapSeconds{240, 360};

    std::optional<Kind> Running() const { return running; }
    /// Where the player should go. Nothing during an ambush.
    std::optional<Vec3> Target() const;

    /// In place of a running one.
    void Begin(Kind kind, const Creature& player);

    void OnStart() override { Run(Prepare()); }
    void OnUpdate() override;

private:
    Routine Prepare();
    Vec3 PlaceAhead(const Creature& player) const;
    /// A harmless dragon at the target, under a beam. `look` names its template; without one it is a raider.
    void PlaceSubject(std::string name, const char* look, float scale, Color tint);
    void SpawnAmbush(Vec3 player);

    void RunWounded(const Creature& player);
    void RunAmbush(const Creature& player);
    void RunHatchling(const Creature& player);
    void PickUp(const Creature& player);
    void Show(std::string text) const;
    void Succeed();
    void End();

    Ref<Object> raiderTemplate;
    Ref<OpenWorldEvents> events;
    TerrainList terrains;
    Ref<TextLabel> line;
    bool ready = false;
    float timer = 0;

    std::optional<Kind> running;
    Vec3 target{};
    float timeLeft = 0;
    /// Seconds spent beside the wounded dragon.
    float progress = 0;
    bool carrying = false;
    Ref<Creature> subject;
    Ref<Object> beam;
    Ref<Object> ambush;
    std::vector<Ref<Creature>> raiders;
};

}  // namespace vandrel
