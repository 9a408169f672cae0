#pragma once

#include "game/core/singleton.h"

namespace vandrel::Quillon {

class ScoreManager : public Singleton<ScoreManager> {
public:
    static int HighScore();

    Signal<int> ScoreUpdated;
    Signal<int> HighscoreUpdated;

    int Score() const { return score; }
    /// Whether the last points beat the high score.
    bool HasNewHighScore() const { return hasNewHighScore; }
    void AddScore(int points);

private:
    int score = 0;
    bool hasNewHighScore = false;
};

/// The runner's own coins, which have nothing to do with the wallet.
class CoinManager : public Singleton<CoinManager> {
public:
    static int Coins();

    Signal<int> CoinsUpdated;

    void AddCoins(int amount);
};

}  // namespace vandrel::Quillon
