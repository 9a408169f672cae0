#pragma once

#include <string>

#include "toolkit/creature/creature.h"

namespace vandrel {

/// Scores stylish flying into a meter. Tricks in quick succession multiply, and a full meter becomes a speed boost.
class FlightTricks : public Component {
public:
    /// Asked once a frame. Whoever keeps the thermals sets the flag while the dragon rides one.
    static Signal<bool&>& InThermalWanted();

    float meterMax = 100;
    float chainWindow = 4;  ///< Seconds.
    float boostBonus = 0.8f;
    float boostSeconds = 4;
    float lowPassHeight = 6;  ///< Metres.
    float lowPassSpeed = 18;  ///< Metres per second, over the ground.
    float lowPassSeconds = 0.8f;

    float Meter() const { return meter; }
    int Tricks() const { return tricks; }
    int Loops() const { return loops; }
    int Boosts() const { return boosts; }
    const std::string& LastTrick() const { return lastTrick; }

private:
    void OnUpdate() override;

    bool FindDragon();
    void WatchLoop(float seconds);
    void WatchRollsAndDives();
    void WatchLowPass(float seconds);
    void WatchThermals();
    void Score(const char* trick, int points);
    void StyleBoost(const std::string& trickText);
    int RollCount() const;
    int DiveCount() const;

    Ref<Creature> player;
    std::string lastTrick;
    float meter = 0;
    float climbTime = 0;
    float diveTime = 0;
    /// Seconds left in which a steep descent completes a loop.
    float armed = 0;
    float lowTimer = 0;
    float lowCooldown = 0;
    float chainTimer = 0;
    int chain = 0;
    int lastRolls = 0;
    int lastDives = 0;
    int tricks = 0;
    int loops = 0;
    int boosts = 0;
    bool wasThermal = false;
};

}  // namespace vandrel
