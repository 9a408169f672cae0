#pragma once

#include "engine/scene/component.h"

namespace vandrel {

/// Asks the store for its review form. The store decides whether to show it, and the game never learns.
class Reviews : public Component {
public:
    /// Makes a persistent "Reviews" object when the scene holds none.
    static void RequestStoreReview();

    void OnWake() override { instance = this; }

private:
    static Routine Request();

    static inline Ref<Reviews> instance;
};

namespace IOSReviewRequest {

/// Not available on this platform: only logs that.
void RequestReview();

}  // namespace IOSReviewRequest

/// Counts, in "GameOpened", how often its scene has started.
class RatingScript : public Component {
public:
    void OnStart() override;
};

}  // namespace vandrel
