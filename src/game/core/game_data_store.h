#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

struct LevelSaveData {
    std::string id;
    int numberOfStars = 0;

    bool operator==(const LevelSaveData&) const = default;
};

/// The save record. Its defaults are what a new player starts with; all other progress lives in Preferences.
struct GameDataStore {
    float masterVolume = 1;
    float sfxVolume = 1;
    float musicVolume = 1;
    /// Coins.
    int currency = 100;
    int gemsCurrency = 10;
    /// Ad tickets.
    int rewardAdCurrency = 0;
    int spinCurrency = 1;
    /// In the order of first completion.
    std::vector<LevelSaveData> completedLevels;

    /// A level's stars never decrease.
    void CompleteLevel(std::string_view levelId, int starsEarned);
    /// True even with no stars.
    bool IsLevelCompleted(std::string_view levelId) const;
    int GetNumberOfStarForLevel(std::string_view levelId) const;

    std::string ToJson() const;
    /// Absent members keep their defaults. Nothing when the text is not a record.
    static std::optional<GameDataStore> FromJson(std::string_view text);

    bool operator==(const GameDataStore&) const = default;
};

}  // namespace vandrel
