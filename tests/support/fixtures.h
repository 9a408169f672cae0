#pragma once

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/device/preferences.h"
#include "playtest/playtest.h"

// Every test, with a fixture or without, has an empty data folder of its own, a clock that stands at TestStartTime
// and a seeded random source.
namespace vandrel {

/// Noon on Tuesday, 10 March 2026.
inline DateTime TestStartTime() { return DateTime::Of(2026, 3, 10, 12); }

/// Runs `body` in a process of its own on the same data folder; its failures fail the test. The process ends without
/// saving anything, and this one then reads the preferences afresh.
void InChildProcess(const Action& body);

/// The English texts that the translations follow. A text that is missing here stays in English in every language.
std::set<std::string, std::less<>> CatalogueKeys();

/// A test that has all of Playtest at hand. It fails on a logged exception that it did not TakeExceptions.
class PlaytestFixture : public testing::Test, public Playtest {
protected:
    explicit PlaytestFixture(GameDefinition game);
    ~PlaytestFixture() override;
    void TearDown() override;

    void ExpectNoExceptions();
};

/// The engine, running an empty scene without any of the game's content.
class EngineTest : public PlaytestFixture {
protected:
    static constexpr const char* kEmptyScene = "Empty";

    EngineTest();

    /// Replaces the scene with one that `build` makes, waking nothing until it returns, as a real scene does.
    void LoadScene(
        std::string name, Action build = [] {});
};

/// The whole game, not yet started: `using CampsPlay = PlayTest;`, arrange the preferences, then Start.
class PlayTest : public PlaytestFixture {
protected:
    enum class Ending { Quit, Killed };

    PlayTest();

    /// Plays `run`, which calls Start itself, in a process of its own on the same data folder. Call it before Start,
    /// as often as needed; the test's own Start is then a restart.
    void EarlierRun(const Action& run, Ending ending = Ending::Quit);
};

}  // namespace vandrel
