/*
 * Counts a run's points in memory, keeps the high score and the coins in preferences, and signals
 * each change.
 */
#include "game/levels/runner/scores.h"

#include "engine/device/preferences.h"

namespace vandrel::Quillon {
namespace {

constexpr const char* kHighScoreKey = "HIGHSCORE";
constexpr const char* kCoinsKey = "QUILLON_COINS";

}  // namespace

int ScoreManager::HighScore() { return Preferences::GetInt(kHighScoreKey); }

void ScoreManager::AddScore(int points) {
    score += points;
    ScoreUpdated.Emit(score);
    // Compared before the record is overwritten, and a tie does not count: against 50, a score of
    // 51 is the first to beat it.
    hasNewHighScore = score > HighScore();
    if (!hasNewHighScore) return;
    Preferences::SetInt(kHighScoreKey, score);
    HighscoreUpdated.Emit(score);
}

int CoinManager::Coins() { return Preferences::GetInt(kCoinsKey); }

void CoinManager::AddCoins(int amount) {
    Preferences::SetInt(kCoinsKey, SaturatingAdd(Coins(), amount));
    CoinsUpdated.Emit(Coins());
}

}  // namespace vandrel::Quillon
