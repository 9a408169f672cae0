#pragma once

#include "toolkit/creature/creature.h"

namespace vandrel {

/// A few wild drakes that circle a point in the air, and rush off when the player comes close.
class DrakeFlock {
public:
    /// At night they glow, and go on glowing after dawn.
    DrakeFlock(const Object& drakeTemplate, Object& parent, Vec3 center, int count, bool glowing);

    /// Returns how many the player has caught or killed in this frame.
    int Update(Vec3 player, float scatterDistance, float catchDistance);
    /// Takes its drakes and their waypoints out of the scene.
    void Remove() const;

    Vec3 Center() const { return centre; }
    bool IsGlowing() const { return glowing; }
    bool IsEmpty() const;

private:
    struct Member {
        /// Null once hunted.
        Ref<Creature> drake;
        Ref<Object> point;
    };

    std::vector<Member> members;
    Vec3 centre;
    float angle;
    float scatter = 0;
    bool glowing;
};

}  // namespace vandrel
