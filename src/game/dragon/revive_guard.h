#pragma once

#include <optional>

#include "game/core/time_hold.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// The player's one second chance in a scene, for a rewarded video. While one is ready the guard lowers the minimum of
/// her health, so that a fatal hit holds her at zero instead of killing her.
class ReviveGuard : public Component {
public:
    /// From the fatal hit until she is revived or dead. Modes that end on her death wait meanwhile.
    static bool Holding();

    /// Also the length of the stun.
    float immuneSeconds = 3;
    float stunRange = 40;  ///< Metres.

private:
    void OnEnable() override { instance = this; }
    void OnUpdate() override;
    void OnDisable() override;

    bool Allowed() const;
    bool HasFallen() const;
    void Check();
    void Lower();
    void Restore();

    void Ask();
    void WatchVideo();
    /// False when there was no decision to end, or no dragon is left to act on.
    bool EndDecision();
    void Revive();
    void GiveUp();

    static inline Ref<ReviveGuard> instance;
    Ref<Creature> player;
    /// Set while the minimum is lowered.
    std::optional<float> originalMin;
    TimeHold pause;
    bool used = false;
    bool deciding = false;
    float check = 0;
};

}  // namespace vandrel
