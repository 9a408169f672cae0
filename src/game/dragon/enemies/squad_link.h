#pragma once

#include <memory>
#include <vector>

#include "toolkit/creature/creature.h"

namespace vandrel {

/// Turns the whole squad on the player when the creature on its object is hurt.
class SquadLink : public Component {
public:
    using Members = std::vector<Ref<Creature>>;

    std::shared_ptr<const Members> squad;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Alert() const;

    Ref<Creature> self;
    /// Its health at the last poll.
    float last = 0;
    float poll = 0;
};

}  // namespace vandrel
