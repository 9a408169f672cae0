#pragma once

#include <optional>

#include "game/core/open_world_placement.h"
#include "game/world/explore/ring.h"

namespace vandrel {

/// Courses of gates to be flown low, each gate against its own clock.
class Slaloms {
public:
    /// Of the rings and the markers.
    static constexpr Color MarkerColor{0.3f, 1, 1};
    static constexpr float GateRadius = 8;
    static constexpr float MaxAboveGround = 26;
    static constexpr float GateSeconds = 7;

    struct Course {
        Ring start;
        std::vector<Ring> gates;
    };

    /// Something to tell the player, and for how many seconds.
    Signal<const std::string&, float> said;

    void Build(Object& parent, const TerrainList& terrains, int seed, const Material& material);
    void UpdateInFlight(Vec3 position, const TerrainList& terrains);
    void UpdateOnGround();

    const std::vector<Course>& Courses() const { return courses; }
    /// Null unless one is running.
    const Ring* NextGate() const { return running ? &courses[*running].gates[nextGate] : nullptr; }

private:
    void Start(int course);
    void Advance(Vec3 position, float aboveGround);
    void ShowGates() const;
    void Finish();
    void End(const std::string& message);

    std::vector<Course> courses;
    std::optional<int> running;
    int nextGate = 0;
    float runTime = 0;
    float gateTimer = 0;
};

}  // namespace vandrel
