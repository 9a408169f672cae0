#pragma once

#include "game/ui/timed_line.h"
#include "game/world/explore/secret_spots.h"

namespace vandrel {

/// Five orbs at the land's most remarkable places. Each is found once ever, and unlocks an ability.
class OpenWorldSecrets : public Component {
public:
    static constexpr int SecretsTotal() { return std::tuple_size_v<SecretSpots>; }
    static const char* SecretHint(int index);

    Ref<Object> orbTemplate;
    Ref<Object> pickupEffectTemplate;
    float orbScale = 1.2f;
    float pickupRadius = 10;
    SecretSearch search;

    /// The origin until one frame after the start.
    Vec3 SecretSpot(int index) const { return spots.at(index); }
    int SecretsFound() const { return secretsFound; }

    void Collect(int index);

private:
    void OnStart() override { Run(Begin()); }
    void OnUpdate() override { messageLine.Update(); }

    Routine Begin();
    void BuildOrb(int index, Object& parent);
    void Mark(int index) const;
    void ShowCount() const;

    SecretSpots spots{};
    std::array<Ref<Object>, std::tuple_size_v<SecretSpots>> orbs;
    int secretsFound = 0;
    Ref<TextLabel> counterText;
    TimedLine messageLine;
};

class OpenWorldSecretPickup : public Component {
public:
    OpenWorldSecretPickup(OpenWorldSecrets& secrets, int secret) : owner(secrets), index(secret) {}

    Ref<OpenWorldSecrets> owner;
    int index = 0;

private:
    void OnTriggerEnter(Collider& other) override;

    bool taken = false;
};

}  // namespace vandrel
