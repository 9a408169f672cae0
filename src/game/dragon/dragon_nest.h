#pragma once

#include "engine/scene/scene.h"

namespace vandrel {

/// A nest in which eggs appear, one at a time, while a dragon rests in the trigger on its object.
class DragonNest : public Component {
public:
    Ref<Object> eggTemplate;
    /// The dragon, or the rig that she is part of.
    Ref<Object> dragon;
    /// In the nest's whole life.
    int maxEggs = 10;
    float layInterval = 1;  ///< Seconds of rest for each egg.
    /// Metres per second below which she counts as still.
    float sitThreshold = 0.1f;

    int CurrentEggs() const { return currentEggs; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;

    bool IsDragon(const Collider& collider) const;

    int currentEggs = 0;
    float timeSinceLastLay = 0;
    bool dragonIsSitting = false;
};

}  // namespace vandrel
