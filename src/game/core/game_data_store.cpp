/*
 * Keeps the player's progress and turns it into JSON text and back. ToJson and FromJson must agree
 * on the member names, because a name missing from the text silently leaves a default in place.
 * FromJson fills a fresh record through the Read overloads and hands it out only when they all
 * succeed, so a caller gets a whole record or nothing. The level methods search one vector by id
 * from the front.
 */
#include "game/core/game_data_store.h"

#include <algorithm>
#include <limits>

#include "engine/device/json.h"

namespace vandrel {
namespace {

// Each Read leaves the field alone when the member is absent, and fails when it is of another type.

bool Read(const Json& member, int& field) {
    field = member.AsInt().value_or(field);
    // A member written as null passes like an absent one.
    return member.AsInt() || member.IsNull();
}

bool Read(const Json& member, float& field) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Narrowing a double that is outside float's range is undefined behaviour, so 1e300 is first
    // cut to the largest float.
    field = static_cast<float>(std::clamp(member.AsNumber().value_or(field), -kLargest, kLargest));
    return member.AsNumber() || member.IsNull();
}

bool Read(const Json& member, std::string& field) {
    if (member.AsString()) field = *member.AsString();
    return member.AsString() || member.IsNull();
}

bool Read(const Json& member, std::vector<LevelSaveData>& levels) {
    if (!member.AsArray()) return member.IsNull();
    // Stops at the first bad entry, which by then is already in the list. After a failure the list
    // is only fit to be thrown away, as FromJson does.
    return std::ranges::all_of(*member.AsArray(), [&](const Json& entry) {
        LevelSaveData& level = levels.emplace_back();
        return entry.AsObject() && Read(entry["id"], level.id) && Read(entry["numberOfStars"], level.numberOfStars);
    });
}

}  // namespace

void GameDataStore::CompleteLevel(std::string_view levelId, int starsEarned) {
    const auto level = std::ranges::find(completedLevels, levelId, &LevelSaveData::id);
    if (level == completedLevels.end()) {
        completedLevels.push_back({std::string(levelId), starsEarned});
    } else {
        level->numberOfStars = std::max(level->numberOfStars, starsEarned);
    }
}

bool GameDataStore::IsLevelCompleted(std::string_view levelId) const {
    return std::ranges::find(completedLevels, levelId, &LevelSaveData::id) != completedLevels.end();
}

int GameDataStore::GetNumberOfStarForLevel(std::string_view levelId) const {
    const auto level = std::ranges::find(completedLevels, levelId, &LevelSaveData::id);
    // 0 stands both for a level never completed and for one completed without stars;
    // IsLevelCompleted tells them apart.
    return level == completedLevels.end() ? 0 : level->numberOfStars;
}

// GameManager compares records by this text when it finishes a commit, so equal records must give
// equal text.
std::string GameDataStore::ToJson() const {
    Json::Array levels;
    for (const LevelSaveData& level : completedLevels) {
        levels.push_back(Json::Members{{"id", level.id}, {"numberOfStars", level.numberOfStars}});
    }
    const Json record = Json::Members{
        {"masterVolume", masterVolume}, {"sfxVolume", sfxVolume},
        {"musicVolume", musicVolume},   {"currency", currency},
        {"gemsCurrency", gemsCurrency}, {"rewardAdCurrency", rewardAdCurrency},
        {"spinCurrency", spinCurrency}, {"completedLevels", std::move(levels)},
    };
    return record.ToCompactString();
}

std::optional<GameDataStore> GameDataStore::FromJson(std::string_view text) {
    const std::optional<Json> parsed = Json::Parse(text);
    if (!parsed || !parsed->AsObject()) return std::nullopt;

    const Json& json = *parsed;
    GameDataStore record;
    const bool sound =
        Read(json["masterVolume"], record.masterVolume) && Read(json["sfxVolume"], record.sfxVolume) &&
        Read(json["musicVolume"], record.musicVolume) && Read(json["currency"], record.currency) &&
        Read(json["gemsCurrency"], record.gemsCurrency) && Read(json["rewardAdCurrency"], record.rewardAdCurrency) &&
        Read(json["spinCurrency"], record.spinCurrency) && Read(json["completedLevels"], record.completedLevels);
    if (!sound) return std::nullopt;
    return record;
}

}  // namespace vandrel
