/*
 * Puts the achieved sprite on the first stars of the row, capping the score at the number of
 * images.
 */
#include "game/levels/missions/score_panel.h"

#include "game/ui/ui_juice.h"

namespace vandrel {

void ScorePanel::SetStars(int score) {
    if (score <= 0) return;
    const int earned = std::min(score, static_cast<int>(starImages.size()));
    for (int i = 0; i < earned; ++i) starImages[i]->sprite = achievedStarSprite;
    UiJuice::StarsIn(starImages, earned);
}

}  // namespace vandrel
