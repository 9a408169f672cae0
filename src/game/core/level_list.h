#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

/// The preference that holds the position of the level last chosen, from 0.
inline constexpr std::string_view kLevelNumberKey = "LevelNumber";

struct LevelItem {
    /// The key under which the save record keeps the level's stars.
    std::string id;
    std::string name;
    std::string description;
    std::string sceneName;
    /// Coins.
    int MinReward = 10;
    int MaxReward = 100;
};

/// A read-only catalogue of levels, by position and by id.
class LevelList {
public:
    LevelList() = default;
    /// Throws std::invalid_argument when an id is empty or used twice.
    explicit LevelList(std::vector<LevelItem> items);

    int Count() const { return static_cast<int>(levels.size()); }
    auto begin() const { return levels.begin(); }
    auto end() const { return levels.end(); }
    /// Both throw std::out_of_range when there is no such level.
    const LevelItem& operator[](int position) const { return levels.at(position); }
    const LevelItem& operator[](std::string_view id) const;

    /// The position of that very object, or -1.
    int IndexOf(const LevelItem* level) const;
    bool Contains(const LevelItem* level) const { return IndexOf(level) >= 0; }
    bool ContainsKey(std::string_view id) const { return positions.contains(id); }
    /// Both give null when there is no such level.
    const LevelItem* TryGetValue(std::string_view id) const;
    const LevelItem* GetLevelByScene(std::string_view sceneName) const;

private:
    std::vector<LevelItem> levels;
    std::map<std::string, int, std::less<>> positions;
};

}  // namespace vandrel
