/*
 * Tests how the wallet, level results and volumes are kept in memory, clamped and written to disk,
 * above all that a transaction over the preferences and the save is stored whole or not at all.
 * Tests change state through Wallet or GameManager and compare it with Stored, which reads the
 * save file. The crash tests do their damage in child processes and then start the game again on
 * what is left on disk. A new game holds 100 coins and 10 gems, and many of the expected sums
 * build on that.
 */
#include "game/core/game_manager.h"

#include <array>
#include <climits>
#include <mutex>
#include <thread>

#include "content/scenes/services.h"
#include "engine/audio/audio.h"
#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "game/core/ads/ad_pacing.h"
#include "game/core/ads/thread_save_executor.h"
#include "game/core/wallet.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using testing::ElementsAre;
using testing::Pair;

class GameManagerTest : public EngineTest {
protected:
    GameManager& Boot() {
        LoadScene("First", AddServices);
        return *GameManager::Instance();
    }
    // Parses the file itself, so it shows what reached the disk and not what the manager holds. A
    // save that cannot be read makes value() throw and fails the test.
    static GameDataStore Stored() { return GameDataStore::FromJson(Files::Read("save")).value(); }
};

TEST_F(GameManagerTest, TheWalletClampsReportsAndSaves) {
    GameManager& manager = Boot();
    EXPECT_EQ(Stored(), GameDataStore{});

    Wallet::Pay(30, 5);
    // The balance is 100 + 30 = 130 coins, one short of the price. The 10 + 5 = 15 gems below are
    // just enough.
    EXPECT_FALSE(Wallet::Buy(Wallet::Currency::Coins, 131, [] {}));
    EXPECT_TRUE(Wallet::Buy(Wallet::Currency::Gems, 15, [] {}));
    manager.SetCoinsCurrency(-5);
    // The gems are already at 0, so no event is reported. The coins above go from 130 to 0, not to
    // -5, and the event says 130.
    manager.SetGemsCurrency(0);
    manager.SetRewardAdCurrency(250);
    manager.AddSpins(-2);

    EXPECT_EQ(Stored(), (GameDataStore{.currency = 0, .gemsCurrency = 0, .rewardAdCurrency = 100, .spinCurrency = 0}));
    std::vector<std::pair<std::string, double>> events;
    for (const AnalyticsEvent& event : TakeEvents()) events.emplace_back(event.id, event.value.value_or(0));
    EXPECT_THAT(events,
                ElementsAre(Pair("app:started", 0), Pair("economy:coins:earn", 30), Pair("economy:gems:earn", 5),
                            Pair("economy:gems:spend", 15), Pair("economy:coins:spend", 130)));
}

TEST_F(GameManagerTest, SumsSaturate) {
    // Both values sit at the edge of int: 600 more coins would overflow, and the way from INT_MIN
    // to INT_MAX is itself longer than an int can hold.
    Files::Write("save", GameDataStore{.currency = INT_MAX - 1, .gemsCurrency = INT_MIN}.ToJson());
    GameManager& manager = Boot();
    Wallet::Pay(600);
    manager.SetGemsCurrency(INT_MAX);
    EXPECT_EQ(Wallet::Coins(), INT_MAX);
    EXPECT_EQ(TakeEventIds().back(), "economy:gems:earn");
}

TEST_F(GameManagerTest, PlaysOnWithoutADiskAndSavesWhenItIsBack) {
    // Throwing at each file step makes reading and writing fail alike. The game then starts with
    // its defaults and keeps the 100 + 50 coins in memory.
    Files::SetStepObserver([](std::string_view, std::string_view) { throw FileError("Read-only"); });
    Boot();
    Wallet::Pay(50);
    Files::SetStepObserver({});
    // Paying a gem triggers the next save, which also carries the coins that could not be written
    // before.
    Wallet::Pay(0, 1);
    EXPECT_EQ(Stored().currency, 150);
}

TEST_F(GameManagerTest, ABuyStoresTheItemWithItsPriceAndNeitherWhenItCannotPay) {
    GameManager& manager = Boot();
    manager.SetCoinsCurrency(30);
    manager.SetGemsCurrency(5);
    manager.SetRewardAdCurrency(2);
    // The preferences are written on another thread, as in the window; the item must still reach the disk first.
    Preferences::SetBackgroundSaving(true);
    // The observer runs on whichever thread does the writing, so the list needs a lock.
    std::mutex renamedLock;
    std::vector<std::string> renamed;
    Files::SetStepObserver([&](std::string_view step, std::string_view name) {
        // A slow disk, so that the save would overtake the preferences.
        if (step == "sync" && name.starts_with("preferences"))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::scoped_lock lock(renamedLock);
        // The rename is the step that puts a finished file in place, so the order of renames is
        // the order in which the files take effect.
        if (step == "rename" && (name == "save" || name == "preferences.json")) renamed.emplace_back(name);
    });
    for (const auto& [currency, held] :
         {std::pair{Wallet::Currency::Coins, 30}, {Wallet::Currency::Gems, 5}, {Wallet::Currency::RewardAds, 2}}) {
        const int before = Preferences::GetInt("Bought");
        // One more than is held has to fail without running the action, which would leave -1. The
        // exact amount succeeds and leaves zero.
        EXPECT_FALSE(Wallet::Buy(currency, held + 1, [] { Preferences::SetInt("Bought", -1); }));
        EXPECT_EQ(Preferences::GetInt("Bought"), before);
        EXPECT_TRUE(Wallet::Buy(currency, held, [before] { Preferences::SetInt("Bought", before + 1); }));
    }
    // The list is read below without the lock, so the background writer has to be done by then.
    Preferences::SetBackgroundSaving(false);
    Files::SetStepObserver({});

    EXPECT_EQ(Stored(), (GameDataStore{.currency = 0, .gemsCurrency = 0}));
    EXPECT_EQ(Preferences::GetInt("Bought"), 3);
    // Each time the preferences carry the new save until it is in place.
    EXPECT_THAT(renamed, ElementsAre("preferences.json", "save", "preferences.json", "preferences.json", "save",
                                     "preferences.json", "preferences.json", "save", "preferences.json"));
}

/// A prize with its mark, and the level that it was for, stored in one transaction.
void GivePrize() {
    // The transaction lasts as long as this variable, to the end of the function. It has to be
    // named and come first: an unnamed one would end at once and leave the writes below separate.
    const Wallet::Transaction together;
    Preferences::StoreInt("Prizes", Preferences::GetInt("Prizes") + 1);
    Wallet::Pay(70, 3);
    GameManager::Instance()->CompleteLevel("a", 1);
}

/// From now on, kills the process at the given file step, or makes every write of the save fail.
void DieAtStep(int kill) {
    // The step count lives in the lambda and starts at 0 with each call. _exit runs no destructors
    // and flushes no buffers, which is as close to a kill as a process can do to itself. A number
    // beyond the last step kills nothing.
    Files::SetStepObserver([kill, step = 0](std::string_view, std::string_view) mutable {
        if (step++ == kill) _exit(EXIT_SUCCESS);
    });
}
void FailSaves() {
    // The prefix covers the save and any file named after it, while the preferences can still be
    // written.
    Files::SetStepObserver([](std::string_view, std::string_view name) {
        if (name.starts_with("save")) throw FileError("The disk is full");
    });
}

class TransactionTest : public GameManagerTest {
protected:
    /// As the game starts again after the process has ended.
    GameManager& Restart() {
        // The manager outlives scene loads, so without this Boot would hand back the old one with
        // its balances from memory. Reloading does the same for the preferences.
        if (GameManager* old = GameManager::Instance()) old->Owner().DestroyNow();
        Preferences::Reload();
        GameManager& manager = Boot();
        manager.levelList = std::make_shared<LevelList>(std::vector<LevelItem>{{.id = "a"}});
        return manager;
    }
};

TEST_F(TransactionTest, AKillAtAnyStepOfATransactionOrOfTheNextStartStoresAllOfItOrNone) {
    Restart();
    int steps = 0;
    // An undisturbed run counts the file steps of one prize, which gives the range of kill points
    // for the loop below.
    Files::SetStepObserver([&](std::string_view, std::string_view) { ++steps; });
    GivePrize();
    Files::SetStepObserver({});

    std::array<int, 2> outcomes{};
    // A start that finishes a transaction cut short may be killed too: then the one after it finishes it.
    for (int kill = 0; kill < steps; ++kill) {
        // -1 stands for no second kill. From 0 to 3 the start that follows is killed as well, at
        // one of its first four file steps.
        for (int killAtStart = -1; killAtStart < 4; ++killAtStart) {
            SCOPED_TRACE(testing::Message() << "killed at step " << kill << ", then at start step " << killAtStart);
            // The rounds share one disk and the prizes add up, so each round compares with the
            // state just before it.
            const int prizes = Preferences::GetInt("Prizes");
            const GameDataStore before = Stored();
            InChildProcess([&] {
                DieAtStep(kill);
                GivePrize();
            });
            if (killAtStart >= 0) {
                InChildProcess([&] {
                    DieAtStep(killAtStart);
                    Restart();
                });
            }
            // This start is not disturbed, so it has to leave everything in its final state,
            // whatever the children left behind.
            const GameManager& manager = Restart();
            const int given = Preferences::GetInt("Prizes") - prizes;
            ASSERT_THAT(given, testing::AnyOf(0, 1));
            // Counted by result, to prove that the kill points cover both sides: some rounds end
            // with no prize and some with a whole one.
            ++outcomes[given];
            EXPECT_EQ(Wallet::Coins(), before.currency + 70 * given);
            EXPECT_EQ(Wallet::Gems(), before.gemsCurrency + 3 * given);
            EXPECT_EQ(Stored(), (GameDataStore{.currency = Wallet::Coins(),
                                               .gemsCurrency = Wallet::Gems(),
                                               .completedLevels = manager.IsLevelCompleted("a")
                                                                      ? std::vector<LevelSaveData>{{"a", 1}}
                                                                      : std::vector<LevelSaveData>{}}));
            // A completed level stays completed, so once a round has stored it, later rounds find
            // it even when they give nothing.
            EXPECT_EQ(manager.IsLevelCompleted("a"), given == 1 || before.IsLevelCompleted("a"));
        }
    }
    EXPECT_GT(outcomes[0], 0);
    EXPECT_GT(outcomes[1], 0);
}

TEST_F(TransactionTest, OneWhoseSaveFailedIsFinishedByTheNextSaveOrStartButNeverOverANewerSave) {
    std::string before;
    // Leaves the disk as a failed save would: the preferences hold the prize, the save is still
    // the old one, kept in before. The action runs in the same process once saving works again.
    const auto giveWithoutTheSave = [&](const Action& then) {
        before = Files::Read("save");
        InChildProcess([&] {
            Restart();
            FailSaves();
            GivePrize();
            Files::SetStepObserver({});
            then();
        });
    };
    // Puts the given save on disk, runs one start in a child and returns what that start left
    // there.
    const auto startedWith = [&](const std::string& save) {
        Files::Write("save", save);
        InChildProcess([&] { Restart(); });
        return Stored();
    };
    const auto expectForgotten = [&] {
        // Putting the old save back would invite the transaction to be applied again if the
        // preferences still carried it. An unchanged text shows that it has been dropped.
        EXPECT_EQ(startedWith(before).ToJson(), before) << "the transaction is not stored twice";
    };
    InChildProcess([&] { Restart(); });

    giveWithoutTheSave([] {});
    EXPECT_EQ(Files::Read("save"), before) << "the preferences carry the prize meanwhile";
    EXPECT_EQ(startedWith(before).currency, 170) << "the next start stores it";
    giveWithoutTheSave([] { Wallet::Pay(1); });
    // The prize goes on top of the 170 from before, and the payment adds one: 170 + 70 + 1.
    EXPECT_EQ(Stored().currency, 241) << "so does the next save";
    expectForgotten();

    giveWithoutTheSave([] {});
    // As after the preferences were restored from their backup.
    EXPECT_EQ(startedWith(GameDataStore{.currency = 5}.ToJson()).currency, 5) << "a save that went on is kept";
    expectForgotten();
    // The three marks remain in the preferences, whatever became of the coins.
    EXPECT_EQ(Preferences::GetInt("Prizes"), 3);
}

TEST_F(TransactionTest, OneWhosePreferencesFailedLeavesTheSaveAsItWasUntilBothCanBeStored) {
    InChildProcess([&] { Restart(); });
    const std::string before = Files::Read("save");
    InChildProcess([&] {
        Restart();
        Files::SetStepObserver([](std::string_view, std::string_view name) {
            if (name.starts_with("preferences")) throw FileError("The disk is full");
        });
        GivePrize();
    });
    EXPECT_EQ(Files::Read("save"), before) << "the prize is not stored without its mark";
    // The child's memory is gone with it, so this start sees only the disk, with no prize and the
    // first 100 coins.
    Restart();
    EXPECT_EQ(Preferences::GetInt("Prizes"), 0);
    EXPECT_EQ(Wallet::Coins(), 100);

    InChildProcess([&] {
        Restart();
        Files::SetStepObserver([](std::string_view, std::string_view name) {
            if (name.starts_with("preferences")) throw FileError("The disk is full");
        });
        GivePrize();
        Files::SetStepObserver({});
        // Still the same process, so the prize is in memory and goes out with this payment: 100 +
        // 70 + 1 = 171.
        Wallet::Pay(1);
    });
    Restart();
    EXPECT_EQ(Preferences::GetInt("Prizes"), 1) << "once there is room, the next save stores both";
    EXPECT_EQ(Wallet::Coins(), 171);
}

TEST_F(GameManagerTest, TheFirstManagerOutlivesScenesAndDuplicates) {
    // With no manager this payment is lost, as the 107 coins later show: 100 + 7.
    Wallet::Pay(1000);
    EXPECT_FALSE(Wallet::Buy(Wallet::Currency::Coins, 0, [] {})) << "There is no wallet yet";
    const Ref<GameManager> first = Boot();
    Wallet::Pay(7);
    LoadScene("Second", [] { Object::Create("Duplicate").Add<GameManager>(); });
    // The duplicate is gone after a frame, while the first manager and its balance stay.
    Frames();
    EXPECT_THAT(FindAll<GameManager>(), ElementsAre(first.Get()));
    EXPECT_EQ(Wallet::Coins(), 107);

    first->Owner().DestroyNow();
    EXPECT_FALSE(GameManager::InstanceExists());
    // The new manager reads the 107 coins back from the save.
    EXPECT_EQ(Boot().CoinsCurrency(), 107);
}

TEST_F(GameManagerTest, VolumesAreHeardAtOnceAndStoredOnRequest) {
    Files::Write("save", GameDataStore{.musicVolume = 0.1f}.ToJson());
    GameManager& manager = Boot();
    const auto musicDecibels = [&] { return manager.gameMixer->Decibels(manager.musicVolumeParameter).value(); };
    EXPECT_NEAR(musicDecibels(), -39.24, 0.01);

    // Without saving, the mixer and LiveVolumes change at once, while GetVolumes still gives the
    // stored 0.1.
    manager.SetVolumes({.music = 0.5f}, false);
    EXPECT_NEAR(musicDecibels(), -12.13, 0.01);
    EXPECT_EQ(manager.LiveVolumes().music, 0.5f);
    EXPECT_EQ(manager.GetVolumes().music, 0.1f);

    // A volume above 1 is played as 1, which is 0 dB, but stored as it was given.
    manager.SetVolumes({.music = 1.4f}, true);
    EXPECT_NEAR(musicDecibels(), 0, 0.01);
    manager.gameMixer = nullptr;
    manager.SetVolumes({.music = 0}, true);
    EXPECT_EQ(Stored().musicVolume, 1.4f);
}

TEST_F(GameManagerTest, KeepsTheBestStarsOfListedLevelsOnly) {
    GameManager& manager = Boot();
    manager.levelList = std::make_shared<LevelList>(
        std::vector<LevelItem>{{.id = "a"}, {.id = "b", .sceneName = "First"}, {.id = "c", .sceneName = "First"}});
    manager.CompleteLevel("b", 3);
    // A worse result leaves the 3 stars in place. Zero stars below still count as completed.
    manager.CompleteLevel("b", 2);
    manager.CompleteLevel("a", 0);
    manager.CompleteLevel("x", 3);

    EXPECT_THAT(Stored().completedLevels, ElementsAre(LevelSaveData{"b", 3}, LevelSaveData{"a", 0}));
    EXPECT_TRUE(manager.IsLevelCompleted("a"));
    EXPECT_FALSE(manager.IsLevelCompleted("c"));
    EXPECT_EQ(manager.GetStarsForLevel("x"), 0);
    // This fits the two calls that name "x", which is not in the list.
    EXPECT_EQ(Logged("Not in level list"), 2);

    const LevelItem copy = (*manager.levelList)["b"];
    // Both "b" and "c" use the current scene, and the one listed first is taken. An item is found
    // by its address, so an equal copy gives -1.
    EXPECT_EQ(manager.levelList->IndexOf(manager.GetLevelForCurrentScene()), 1);
    EXPECT_EQ(manager.levelList->IndexOf(&copy), -1);
    EXPECT_THROW(LevelList({copy, copy}), std::invalid_argument);
}

TEST_F(GameManagerTest, TheServicesOfAnySceneServeVideosThatPayTheWallet) {
    ThreadSaveExecutor::Boot();
    Boot();
    LoadScene("Second", AddServices);
    // The numbers are the coins expected after each video: 100 + 50, then 50 more.
    for (const int coins : {150, 200}) {
        // A video has to be ready before it can be shown, and the second one has to get ready
        // again after the first.
        Until([] { return AdPacing::RewardedReady(); }, 1);
        ASSERT_TRUE(AdPacing::ShowRewarded("offer", [] { Wallet::Pay(50); }));
        Seconds(1);
        EXPECT_EQ(Stored().currency, coins);
    }
    // Two scenes brought the services along, yet the ads were set up once.
    EXPECT_EQ(Logged("AdManager.Initialize"), 1);
    EXPECT_EQ(Logged("AdManager.ShowRewarded: Provider=Tavex"), 2);
}

}  // namespace
}  // namespace vandrel
