#pragma once

#include <array>
#include <cstdint>

#include "game/dragon/enemies/enemy_roles.h"
#include "game/world/combat/combat_steps.h"

namespace vandrel {

/// Three named raiders that move from lair to lair by the wall clock, and rest for real minutes after a defeat.
/// A start-up hook makes one for every load of the open world; outside free roam it removes itself.
class OpenWorldElites : public Component {
public:
    struct Elite {
        const char* name;
        EnemyRoles::Role role;
        /// Before its role's own factor, like the scale.
        float health;
        float scale;
        Color tint;
        int coins;
        int gems;
    };

    static constexpr std::array<Elite, 3> Elites{{
        {"Ironhide the Brute", EnemyRoles::Role::Brute, 1400, 1.25f, {0.55f, 0.55f, 0.7f}, 400, 6},
        {"Venomtongue", EnemyRoles::Role::Spitter, 900, 1.4f, {0.5f, 1.3f, 0.45f}, 350, 6},
        {"Swiftclaw", EnemyRoles::Role::Scout, 700, 1.6f, {1.3f, 1.1f, 0.4f}, 300, 5},
    }};
    static constexpr std::array<Vec2, 8> Lairs{
        {{300, 320}, {820, 700}, {240, 1290}, {760, 1340}, {1120, 130}, {150, 860}, {660, 210}, {880, 1150}}};
    static constexpr float WakeDistance = 200;  ///< Metres.
    static constexpr float SleepDistance = 320;
    static constexpr int RespawnSeconds = 600;  ///< Of the wall clock.
    /// On the map, while the elite is there to be fought.
    static constexpr Color MarkerColor{0.85f, 0.4f, 1};

    static void Boot();
    static void Create();
    /// Unix seconds.
    static std::int64_t Now();
    static bool Available(int i);
    static int Kills();

    /// Where that elite lives at this time.
    Vec3 LairOf(int i) const;
    /// Null while it is away.
    Creature* Animal(int i) const { return visits.at(i).animal; }

    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;

private:
    /// What an elite has in this scene.
    struct Visit {
        Ref<Creature> animal;
        Ref<Object> root;
        Ref<Object> marker;
    };

    Routine Begin();
    void AddMapMarker(int i);
    void CheckLair(int i, Vec3 player);
    void Wake(int i, Vec3 lair);
    void Sleep(int i, float afterSeconds = 0);
    void Defeated(int i);
    void ShowNearest(Vec3 player) const;

    std::array<Visit, Elites.size()> visits;
    Ref<Object> raiderTemplate;
    TerrainList terrains;
    Ref<TextLabel> line;
    bool ready = false;
    float tick = 0;
};

}  // namespace vandrel
