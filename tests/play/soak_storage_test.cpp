/*
 * Checks that stored progress survives kills, damaged files, a full disk and a clock set back. For
 * the kills, a forked worker changes the store in an endless loop and notes both sides of a change
 * in shared memory before making it; the parent kills it, and a restarted bank compares what was
 * stored with those two sides. Sessions run in processes of their own, so a later one knows only
 * what reached the disk.
 */
#include <array>
#include <atomic>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "content/game_definition.h"
#include "content/scenes/services.h"
#include "engine/device/files.h"
#include "game/core/translation_table.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/nest_decorations.h"
#include "support/fixtures.h"
#include "support/soak.h"

namespace vandrel {
namespace {

constexpr const char* kCountKey = "Purchases";
// The backups are damaged along with the files themselves, so the game cannot count on an intact
// one to fall back on.
constexpr const char* kStoredFiles[] = {"save", "save.bak", "preferences.json", "preferences.backup.json"};

/// The wallet and the preferences, with nothing else to load.
struct Bank : Playtest {
    explicit Bank(DateTime now = TestStartTime()) : Playtest({.firstScene = "Bank"}, {Files::DataFolder(), now}) {
        Scenes::Register("Bank", {.build = AddServices});
        Start();
    }
};

/// Either side of the change under way.
struct Ledger {
    std::atomic<int> coinsBefore, coinsAfter, countBefore, countAfter;
    /// The change under way is a transaction.
    std::atomic<bool> trading, together;
};

/// Trades, now and then counting the trade in the same transaction, as a prize is stored with its mark.
[[noreturn]] void TradeUntilKilled(Ledger& ledger, int seed) {
    const Bank bank;
    SeededRandom random(seed);
    // Filled in before `trading` is raised, because the kill may follow at once and the check then
    // reads these values.
    ledger.coinsBefore = ledger.coinsAfter = Wallet::Coins();
    ledger.countBefore = ledger.countAfter = Preferences::GetInt(kCountKey);
    for (ledger.trading = true;;) {
        // Six in ten trades earn 1 to 500 coins. The others spend less than half of what is there,
        // so 1000 coins lose 0 to 499 and the wallet does not run short.
        const int change = random.Chance(0.6f) ? 1 + random.Below(500) : -random.Below(Wallet::Coins() / 2);
        const bool together = random.Chance(0.5f);
        // Both sides of a transaction are known before its coins are, which are what make the check apply.
        ledger.together = together;
        if (together) ledger.countAfter = ledger.countBefore + 1;
        ledger.coinsAfter = ledger.coinsBefore + change;
        {
            // Lets the same lines run with or without a transaction. It ends with this block,
            // before the ledger moves on.
            std::optional<Wallet::Transaction> transaction;
            if (together) transaction.emplace();
            change > 0 ? Wallet::Pay(change) : void(Wallet::Buy(Wallet::Currency::Coins, -change, [] {}));
            if (together) Preferences::StoreInt(kCountKey, ledger.countAfter);
        }
        // Moves on only after the trade is done. A kill just before this line finds the coins at
        // `coinsAfter`, which the check accepts too.
        ledger.coinsBefore = ledger.coinsAfter.load();
        if (!together) Preferences::StoreInt(kCountKey, ++ledger.countAfter);
        ledger.countBefore = ledger.countAfter.load();
    }
}

/// The decorations owned, one bit each, and the coins, either side of the step under way.
struct Purchases {
    std::atomic<int> ownedBefore, ownedAfter, coinsBefore, coinsAfter;
    std::atomic<bool> buying;
};

int OwnedDecorations() {
    int owned = 0;
    // Bit n stands for item n of the list, so owning items 0 and 2 gives 5. The list has to fit
    // into the bits of an int.
    for (std::size_t bit = 0; bit < NestDecorations::All().size(); ++bit) {
        if (NestDecorations::Owned(NestDecorations::All()[bit])) owned |= 1 << bit;
    }
    return owned;
}

/// Buys decorations, earns coins to buy more, and gives a decoration back now and then to buy it again.
[[noreturn]] void BuyUntilKilled(Purchases& ledger, int seed) {
    const Bank bank;
    SeededRandom random(seed);
    ledger.coinsBefore = ledger.coinsAfter = Wallet::Coins();
    ledger.ownedBefore = ledger.ownedAfter = OwnedDecorations();
    for (ledger.buying = true;;) {
        const int bit = random.Below(std::ssize(NestDecorations::All()));
        const NestDecorations::Deco& deco = NestDecorations::All()[bit];
        // Comes before the question of ownership, so the buying branch is reached only with enough
        // coins.
        if (Wallet::Coins() < deco.cost) {
            ledger.coinsAfter = ledger.coinsBefore + 5000;
            Wallet::Pay(5000);
        } else if (NestDecorations::Owned(deco)) {
            ledger.ownedAfter = ledger.ownedBefore & ~(1 << bit);
            Preferences::Remove(NestDecorations::Key(deco));
            // Saved at once, since the ledger moves on right after this and must not run ahead of
            // the file.
            Preferences::SaveNow();
        } else {
            ledger.ownedAfter = ledger.ownedBefore | 1 << bit;
            // A kill between these two assignments leaves a mixed pair in the after side, but
            // nothing is bought yet and the before side still matches. When the ledger catches up
            // below, it is the after side that holds.
            ledger.coinsAfter = ledger.coinsBefore - deco.cost;
            Wallet::Buy(Wallet::Currency::Coins, deco.cost, [&deco] { NestDecorations::Grant(deco); });
        }
        ledger.coinsBefore = ledger.coinsAfter.load();
        ledger.ownedBefore = ledger.ownedAfter.load();
    }
}

/// Runs `work` in a process of its own and kills it a few milliseconds after it sets `started`.
void KillAtARandomMoment(std::atomic<bool>& started, const Action& work) {
    // Lowered for each round. Left up from the last one, it would let the kill come before the
    // worker has filled in its ledger.
    started = false;
    const pid_t worker = fork();
    ASSERT_GE(worker, 0);
    // `work` must not return, or the child would run on through the parent's lines. While the
    // parent waits, waitpid gives 0 as long as the worker lives; anything else means that it ended
    // before raising `started`, and the test fails instead of waiting for ever.
    if (worker == 0) work();
    while (!started) ASSERT_EQ(waitpid(worker, nullptr, WNOHANG), 0);
    // From 0 to 2999 microseconds. SIGKILL cannot be handled, so the worker gets no chance to
    // finish a write or run a destructor.
    std::this_thread::sleep_for(std::chrono::microseconds(Random().Below(3000)));
    ::kill(worker, SIGKILL);
    // Returns once the worker is gone, so it no longer writes when the check opens the same files.
    waitpid(worker, nullptr, 0);
}

// Makes one to six edits on its own copy. The last kind cuts the text off one time in five and
// otherwise changes nothing. A text that has become empty ends the loop, as there is no position
// left to pick.
std::string Mangled(std::string bytes, SeededRandom& random) {
    const char* const splices[] = {
        "1e999", "-99999999999999999999", "null", "[[[[[[", "\"", "{0}", "{9}{9}{9}", "\t", "\n", "\\"};
    for (int edits = 1 + random.Below(6); edits > 0 && !bytes.empty(); --edits) {
        const std::size_t at = random.Below(std::ssize(bytes));
        switch (random.Below(4)) {
            case 0: bytes[at] = static_cast<char>(random.Below(256)); break;
            case 1: bytes.erase(at, random.Below(20)); break;
            case 2: bytes.insert(at, splices[random.Below(std::size(splices))]); break;
            default: bytes.resize(random.Chance(0.2f) ? at : bytes.size());
        }
    }
    return bytes;
}

/// Kills `work`, given the round as its seed, at random moments, and after each kill runs `check` in a restarted bank.
void KillRepeatedly(std::atomic<bool>& started, const std::function<void(int)>& work, const Action& check) {
    for (int kill = 0; kill < SoakAmount(25, 1000) && !testing::Test::HasFailure(); ++kill) {
        KillAtARandomMoment(started, [&] { work(kill); });
        // A failed ASSERT leaves only the function it stands in, so the failure has to be looked
        // for here, before the check reads a ledger that may not have been filled in.
        if (testing::Test::HasFailure()) return;
        InChildProcess([&] {
            const Bank bank;
            check();
        });
    }
}

TEST(StorageSoakPlay, AKillAtAnyMomentLosesAtMostTheChangeUnderWay) {
    const SharedWithChildren<Ledger> ledger;
    KillRepeatedly(
        ledger->trading, [&](int seed) { TradeUntilKilled(*ledger, seed); },
        [&] {
            EXPECT_THAT(Wallet::Coins(), testing::AnyOf(ledger->coinsBefore.load(), ledger->coinsAfter.load()));
            EXPECT_THAT(Preferences::GetInt(kCountKey),
                        testing::AnyOf(ledger->countBefore.load(), ledger->countAfter.load()));
            // Equal sides cannot tell whether the transaction was stored, as after a change of 0
            // or between two trades, so they are left out.
            if (ledger->together && ledger->coinsBefore != ledger->coinsAfter) {
                EXPECT_EQ(Wallet::Coins() == ledger->coinsAfter, Preferences::GetInt(kCountKey) == ledger->countAfter)
                    << "a transaction is stored whole or not at all";
            }
        });
}

TEST(StorageSoakPlay, AKillWhileBuyingStoresTheItemAndItsPriceTogether) {
    const SharedWithChildren<Purchases> ledger;
    KillRepeatedly(
        ledger->buying, [&](int seed) { BuyUntilKilled(*ledger, seed); },
        [&] {
            const int before[] = {ledger->ownedBefore, ledger->coinsBefore};
            const int after[] = {ledger->ownedAfter, ledger->coinsAfter};
            // Compared as a pair: with 1000 coins and a price of 300, not owned with 1000 or owned
            // with 700 passes, while owned with 1000 fails although each half matches a side.
            EXPECT_THAT((std::array{OwnedDecorations(), Wallet::Coins()}),
                        testing::AnyOf(testing::ElementsAreArray(before), testing::ElementsAreArray(after)));
        });
}

TEST(StorageSoakPlay, FuzzedSavesAndPreferencesStillStartTheGame) {
    InChildProcess([] {
        Playtest game(Vandrel(), {Files::DataFolder(), TestStartTime()});
        game.Start("OpenWorld");
        game.Seconds(2);
        Wallet::Pay(1234, 56);
    });
    // Read once, before the first damage. Each round mangles these same texts afresh, so damage
    // does not pile up.
    const std::string save = Files::Read("save");
    const std::string preferences = Files::Read("preferences.json");
    for (int round = 0; round < SoakAmount(12, 500) && !testing::Test::HasFailure(); ++round) {
        for (const std::string_view name : kStoredFiles) {
            Files::Write(name, Mangled(name.starts_with("save") ? save : preferences, Random()));
        }
        // The world reads more of the save and the preferences than the menu does.
        InChildProcess([round] {
            Playtest game(Vandrel(), {Files::DataFolder(), TestStartTime()});
            round % 3 == 2 ? game.Start("OpenWorld") : game.Start();
            game.Seconds(0.5);
            EXPECT_GE(Wallet::Coins(), 0);
            EXPECT_THAT(game.TakeExceptions(), testing::IsEmpty());
        });
    }
}

TEST(StorageSoakPlay, AFuzzedLanguageFileStillAnswers) {
    // A key, a tab and its translation on each line, with placeholders that swap places, stand
    // side by side or are dropped.
    const std::string table =
        "Play\tSpielen\n+{0} coins\t+{0} Münzen\n{0}: {1}\t{1}: {0}\n{0}{1}\t{0}\nRing {0}/{1}   {2}\tRing {0}/{1} "
        "{2}\n";
    for (int round = 0; round < SoakAmount(300, 20000); ++round) {
        TranslationTable fuzzed(Mangled(table, Random()));
        // The answers are not compared, as a damaged table may well translate differently; the
        // calls only have to return.
        for (const char* text : {"PLAY", "+5 coins: +6 coins: Play", "Ring 1/2   0:01.0"}) fuzzed.Translate(text);
        ASSERT_EQ(fuzzed.Translate(""), "");
    }
}

TEST(StorageSoakPlay, AFullDiskAndAClockSetBackwardsLoseNothingStored) {
    const auto playFreeRoam = [](DateTime now, const Action& meanwhile) {
        InChildProcess([&] {
            Playtest game(Vandrel(), {Files::DataFolder(), now});
            game.Start("OpenWorld");
            game.Seconds(2);
            meanwhile();
            game.Quit();
            EXPECT_THAT(game.TakeExceptions(), testing::IsEmpty());
        });
    };
    const auto expectAllThere = [] {
        EXPECT_GE(Wallet::Coins(), 5000);
        EXPECT_GE(Preferences::GetInt("Pass_XP"), 1500);
        EXPECT_TRUE(Preferences::GetFlag("OW_Region_Sunscorch Desert"));
    };

    playFreeRoam(TestStartTime(), [] {
        Wallet::Pay(5000);
        DragonPass::AddXp(1000, "Test");
    });
    // A full disk may refuse any step of a write (making the file, filling it, syncing it or putting it in place),
    // or every one of them, the appending to the event log among them.
    for (const std::string_view refused : {"create", "write", "sync", "rename", "every"}) {
        SCOPED_TRACE(refused);
        playFreeRoam(TestStartTime(), [refused] {
            // Set in the child process and gone with it, so the next session can write again. It
            // stays in place through Quit, and the errors it throws must not come out as
            // exceptions of the game.
            Files::SetStepObserver([refused](std::string_view step, std::string_view) {
                if (step == refused || (refused == "every" && step != "remove")) {
                    throw FileError("No space left on device");
                }
            });
            // Both changes pull against the limits that the next session checks, so a
            // half-finished write would show there.
            Wallet::Buy(Wallet::Currency::Coins, 4000, [] {});
            Preferences::StoreInt("Pass_XP", 0);
        });
        playFreeRoam(TestStartTime(), expectAllThere);
    }
    playFreeRoam(TestStartTime().AddDays(-400), [] { DragonPass::AddXp(1, "Test"); });
    playFreeRoam(TestStartTime(), expectAllThere);
}

}  // namespace
}  // namespace vandrel
