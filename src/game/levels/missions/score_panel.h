#pragma once

#include <vector>

#include "engine/gui/image.h"

namespace vandrel {

/// An end screen's row of stars.
class ScorePanel : public Component {
public:
    std::vector<Ref<Image>> starImages;
    SpritePtr achievedStarSprite;

    /// Lights the first `score` stars and pops the row in. Without a star nothing changes.
    void SetStars(int score);
};

}  // namespace vandrel
