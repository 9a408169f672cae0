#pragma once

#include "engine/render/particles.h"
#include "game/ui/timed_line.h"
#include "game/world/explore/perches.h"
#include "game/world/explore/slaloms.h"
#include "game/world/explore/wind_streams.h"

namespace vandrel {

/// What makes getting about a pleasure, in free roam and in the story: perches, wind streams, slaloms, speed lines and
/// the stamina that gliding gives back.
class OpenWorldTraversal : public Component {
public:
    static constexpr int Seed = 4242;

    /// The start-up hook: gives every visit of the open world one.
    static void Boot();
    /// Seconds; 0 for a course never finished.
    static float SlalomBest(int course);

    Perches perches;
    WindStreams winds;
    Slaloms slaloms;

    bool InSlalom() const { return slaloms.NextGate() != nullptr; }
    int WindRides() const { return windRides; }
    float GlideSeconds() const { return glideTimer; }

    /// On its own HUD line.
    void Say(const std::string& text, float seconds) { line.Show(text, seconds); }

private:
    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;

    Routine Begin();
    void BuildSpeedLines();
    void UpdateSpeedLines(float speed) const;
    void RideWind(const Creature& player);
    void RegainByGliding(Creature& player);

    TerrainList terrains;
    TimedLine line;
    Ref<ParticleSystem> speedLines;
    float windShowTimer = 0;
    float windBoostTimer = 0;
    float glideTimer = 0;
    int windRides = 0;
    bool inWind = false;
    bool ready = false;
};

}  // namespace vandrel
