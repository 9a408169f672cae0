#include "game/core/game_manager.h"

#include "engine/audio/audio.h"
#include "engine/device/log.h"
#include "engine/device/preferences.h"
#include "engine/device/services.h"
#include "engine/math/format.h"
#include "engine/scene/scene.h"
#include "game/core/game_events.h"

namespace vandrel {
namespace {

/// A commit in progress: the record that the save held and the one it is to hold, as JSON.
constexpr std::string_view kCommitFromKey = "Save_CommitFrom";
constexpr std::string_view kCommitToKey = "Save_CommitTo";

}  // namespace

void GameManager::OnWake() {
    App::KeepScreenAwake(true);
    PersistentSingleton::OnWake();
    LoadData();
    liveVolumes = GetVolumes();
}

void GameManager::OnStart() {
    // A duplicate still starts, in the one frame that it lives.
    if (Instance() == this) SetVolumes(GetVolumes(), false);
}

void GameManager::LoadData() {
    try {
        if (auto loaded = dataSaver.Load()) {
            stored = dataStore = std::move(*loaded);
            // A duplicate reads the file and leaves it alone.
            if (Instance() == this) FinishCutCommit();
            return;
        }
    } catch (const std::exception&) {
        Log::Info("Failed to load data, resetting");
    }
    dataStore = {};
    SaveData();
}

void GameManager::SaveData() {
    if (holds > 0) {
        changedWhileHeld = true;
        return;
    }
    Write();
}

bool GameManager::Write() {
    // The preferences go first while they carry a commit: the save never holds a prize whose mark is not stored.
    if (commitLeft && !Preferences::SaveNow()) return false;
    if (!dataSaver.Save(dataStore)) return false;
    stored = dataStore;
    if (std::exchange(commitLeft, false)) ForgetCommit();
    return true;
}

void GameManager::Hold() {
    ++holds;
    Preferences::HoldSaves();
}

void GameManager::Commit() {
    Preferences::ReleaseSaves();
    if (holds == 0 || --holds > 0) return;
    if (!std::exchange(changedWhileHeld, false) || dataStore == stored) return Preferences::Save();
    // The preferences carry the new record until the save holds it, so that the next start can finish the commit.
    Preferences::SetString(kCommitFromKey, stored.ToJson());
    Preferences::SetString(kCommitToKey, dataStore.ToJson());
    commitLeft = true;
    Write();
}

/// After a kill during a commit the preferences are as it left them, and the save either as it was or as it was to be.
void GameManager::FinishCutCommit() {
    if (!Preferences::Has(kCommitToKey)) return;
    const auto from = GameDataStore::FromJson(Preferences::GetString(kCommitFromKey));
    const auto to = GameDataStore::FromJson(Preferences::GetString(kCommitToKey));
    // A save that is neither went on without the commit, and is kept.
    if (!from || !to || dataStore.ToJson() != from->ToJson()) return ForgetCommit();
    dataStore = *to;
    commitLeft = true;
    Write();
}

void GameManager::ForgetCommit() {
    commitLeft = false;
    Preferences::Remove(kCommitFromKey);
    Preferences::Remove(kCommitToKey);
    Preferences::SaveNow();
}

void GameManager::SetCoinsCurrency(int coins) { SetReported("coins", dataStore.currency, coins); }

void GameManager::SetGemsCurrency(int gems) { SetReported("gems", dataStore.gemsCurrency, gems); }

void GameManager::SetRewardAdCurrency(int tickets) {
    dataStore.rewardAdCurrency = Clamp(tickets, 0, kMaxAdTickets);
    SaveData();
}

void GameManager::SetSpinCurrency(int spins) {
    dataStore.spinCurrency = std::max(spins, 0);
    SaveData();
}

void GameManager::AddCoins(int amount) { SetCoinsCurrency(SaturatingAdd(CoinsCurrency(), amount)); }
void GameManager::AddGems(int amount) { SetGemsCurrency(SaturatingAdd(GemsCurrency(), amount)); }
void GameManager::AddAdTickets(int amount) { SetRewardAdCurrency(SaturatingAdd(RewardAdCurrency(), amount)); }
void GameManager::AddSpins(int amount) { SetSpinCurrency(SaturatingAdd(SpinCurrency(), amount)); }

void GameManager::SetReported(std::string_view currency, int& balance, int value) {
    const int clamped = std::max(value, 0);
    // A balance from the file may be negative, so the difference may not fit.
    GameEvents::Currency(currency, TruncateToInt(static_cast<double>(clamped) - balance));
    balance = clamped;
    SaveData();
}

Volumes GameManager::GetVolumes() const { return {dataStore.masterVolume, dataStore.sfxVolume, dataStore.musicVolume}; }

void GameManager::SetVolumes(Volumes volumes, bool save) {
    if (!gameMixer) return;
    liveVolumes = volumes;
    ApplyVolume(masterVolumeParameter, volumes.master);
    ApplyVolume(sfxVolumeParameter, volumes.sfx);
    ApplyVolume(musicVolumeParameter, volumes.music);
    if (!save) return;

    dataStore.masterVolume = volumes.master;
    dataStore.sfxVolume = volumes.sfx;
    dataStore.musicVolume = volumes.music;
    SaveData();
}

void GameManager::ApplyVolume(const std::string& parameter, float volume) const {
    if (!parameter.empty()) gameMixer->SetDecibels(parameter, LogarithmicDbTransform(Clamp01(volume)));
}

float GameManager::LogarithmicDbTransform(float volume) {
    constexpr float kBase = 90;
    constexpr float kRangeDecibels = 80;
    return std::log((kBase - 1) * volume + 1) / std::log(kBase) * kRangeDecibels - kRangeDecibels;
}

void GameManager::CompleteLevel(std::string_view levelId, int starsEarned) {
    if (!levelList->ContainsKey(levelId)) {
        Log::Warning(Format("[GAME] Cannot complete level with id = {0}. Not in level list", levelId));
        return;
    }
    dataStore.CompleteLevel(levelId, starsEarned);
    SaveData();
}

bool GameManager::IsLevelCompleted(std::string_view levelId) const {
    return CanCheckLevel(levelId) && dataStore.IsLevelCompleted(levelId);
}

int GameManager::GetStarsForLevel(std::string_view levelId) const {
    return CanCheckLevel(levelId) ? dataStore.GetNumberOfStarForLevel(levelId) : 0;
}

bool GameManager::CanCheckLevel(std::string_view levelId) const {
    if (levelList->ContainsKey(levelId)) return true;
    Log::Warning(Format("[GAME] Cannot check if level with id = {0} is completed. Not in level list", levelId));
    return false;
}

const LevelItem* GameManager::GetLevelForCurrentScene() const { return levelList->GetLevelByScene(Scenes::Current()); }

int GameManager::GetLevelForCurrentId() { return SaturatingAdd(Preferences::GetInt(kLevelNumberKey), 1); }

}  // namespace vandrel
