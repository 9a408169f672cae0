/*
 * Copies the score, the coins and the run's state to the screen by polling them late in each
 * frame, so it needs no signals.
 */
#include "game/levels/runner/ui_manager.h"

#include "engine/math/format.h"
#include "game/core/loc.h"
#include "game/levels/runner/scores.h"

namespace vandrel::Quillon {

void UIManager::OnLateUpdate() {
    const GameManager* game = GameManager::Instance();
    // Only the current score needs an instance; the high score and coins are read statically.
    if (!game || !ScoreManager::Instance()) return;
    score->text = std::to_string(ScoreManager::Instance()->Score());
    best->text = Loc::T(Format("Best: {0}", ScoreManager::HighScore()));
    coins->text = std::to_string(CoinManager::Coins());
    startPage->SetActive(game->State() == GameState::Prepare);
    gameOverPage->SetActive(game->State() == GameState::GameOver);
}

}  // namespace vandrel::Quillon
