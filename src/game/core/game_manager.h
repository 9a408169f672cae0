#pragma once

#include <memory>
#include <string>

#include "game/core/game_data_store.h"
#include "game/core/json_saver.h"
#include "game/core/level_list.h"
#include "game/core/singleton.h"

namespace vandrel {

class AudioMixer;

/// Each from 0 to 1.
struct Volumes {
    float master = 1;
    float sfx = 1;
    float music = 1;
};

/// Owns the save record for the whole run: the wallet, the volumes and the completed levels.
/// Every change is in the save file before the call returns.
class GameManager : public PersistentSingleton<GameManager> {
public:
    static constexpr int kMaxAdTickets = 100;

    /// Without a mixer, volumes are neither applied nor stored.
    std::shared_ptr<AudioMixer> gameMixer;
    /// The mixer's parameters; an empty name is skipped.
    std::string masterVolumeParameter;
    std::string sfxVolumeParameter;
    std::string musicVolumeParameter;
    /// The missions, and the catalogue of the hunting variant of level select. Never null.
    std::shared_ptr<const LevelList> levelList = std::make_shared<LevelList>();
    std::shared_ptr<const LevelList> levelList1 = std::make_shared<LevelList>();

    // The wallet. No amount is refused: balances stop at 0. Changes of coins and gems go to analytics.

    int CoinsCurrency() const { return dataStore.currency; }
    int GemsCurrency() const { return dataStore.gemsCurrency; }
    int RewardAdCurrency() const { return dataStore.rewardAdCurrency; }
    int SpinCurrency() const { return dataStore.spinCurrency; }
    void SetCoinsCurrency(int coins);
    void SetGemsCurrency(int gems);
    void SetRewardAdCurrency(int tickets);
    void SetSpinCurrency(int spins);
    /// Earn, or with a negative amount spend. Prefer these to a sum of your own: they cannot overflow.
    void AddCoins(int amount);
    void AddGems(int amount);
    void AddAdTickets(int amount);
    void AddSpins(int amount);

    /// As stored.
    Volumes GetVolumes() const;
    /// As heard: what SetVolumes was last given, saved or not.
    Volumes LiveVolumes() const { return liveVolumes; }
    void SetVolumes(Volumes volumes, bool save);
    /// From -80 dB at volume 0 to 0 dB at 1.
    static float LogarithmicDbTransform(float volume);

    // Level progress. An id that is not in `levelList` is a warning, and counts as never played.

    void CompleteLevel(std::string_view levelId, int starsEarned);
    bool IsLevelCompleted(std::string_view levelId) const;
    int GetStarsForLevel(std::string_view levelId) const;
    /// Null outside the catalogue's scenes.
    const LevelItem* GetLevelForCurrentScene() const;
    /// The number of the level last chosen, from 1.
    static int GetLevelForCurrentId();

    /// Writes the record, unless a hold keeps it for the commit.
    void SaveData();

    /// Until the matching Commit, neither the save nor the preferences are written. Commit then stores both in such a
    /// way that a kill at any moment leaves both files as they were before the hold or both as they are after it.
    /// Holds nest, and the outermost commits. Reach it through Wallet::Transaction.
    void Hold();
    void Commit();

    void OnWake() override;
    void OnStart() override;

private:
    static constexpr const char* kSavedGameFile = "save";

    void LoadData();
    bool Write();
    void FinishCutCommit();
    void ForgetCommit();
    void SetReported(std::string_view currency, int& balance, int value);
    void ApplyVolume(const std::string& parameter, float volume) const;
    bool CanCheckLevel(std::string_view levelId) const;

    JsonSaver dataSaver{kSavedGameFile};
    GameDataStore dataStore;
    /// What the file holds, as far as is known: the record as loaded or as last written.
    GameDataStore stored;
    int holds = 0;
    bool changedWhileHeld = false;
    /// The preferences hold a commit that the save does not yet: one under way, or one whose writing failed.
    bool commitLeft = false;
    Volumes liveVolumes;
};

}  // namespace vandrel
