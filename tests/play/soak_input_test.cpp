#include <algorithm>
#include <cfloat>
#include <climits>

#include "content/game_definition.h"
#include "engine/device/files.h"
#include "engine/device/preference_observer.h"
#include "engine/math/format.h"
#include "game/core/loc.h"
#include "game/core/open_world_modes.h"
#include "playtest/pilot.h"
#include "support/fixtures.h"
#include "support/soak.h"

namespace vandrel {
namespace {

using Mode = OpenWorldModes::Mode;

struct Place {
    const char* name;
    const char* scene;
    Mode mode = Mode::FreeRoam;
};

constexpr Place kPlaces[] = {{"Menu", "MainMenu"},
                             {"FreeRoam", "OpenWorld"},
                             {"Story", "OpenWorld", Mode::Story},
                             {"Race", "OpenWorld", Mode::Race},
                             {"Arena", "OpenWorld", Mode::Arena},
                             {"BossRush", "OpenWorld", Mode::BossRush},
                             {"Tutorial", "Tutorial"},
                             {"Mission", "Level"},
                             {"TowerDefense", "TowerDefense"},
                             {"Runner", "Runner"}};

/// Each round is a game of its own, with its own seed, on the saves that the rounds before it left.
class InputSoakPlay : public testing::TestWithParam<Place> {
protected:
    static void InRounds(int rounds, const std::function<void(Playtest& game, int round)>& play) {
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            SCOPED_TRACE(round);
            InChildProcess([&] {
                Playtest game(Vandrel(), {Files::DataFolder(), TestStartTime().AddDays(round), round + 1});
                play(game, round);
                game.Quit();
                EXPECT_THAT(game.TakeExceptions(), testing::IsEmpty());
            });
        }
    }

    /// Visits are counted across the rounds, and each takes the mission seven on: all 62 come before one comes again.
    static void Enter(Playtest& game, int visit) {
        const Place& place = GetParam();
        const int mission = visit * 7 % 62;
        OpenWorldModes::Select(place.mode);
        const bool isMission = place.scene == std::string_view("Level");
        game.Start(isMission ? Format("Level{0}_{1:00}", mission / 10 + 1, mission % 10 + 1) : place.scene);
    }

    /// Random input soon finds the way out, so it is sent back in again and again. It seldom leaves a mission,
    /// so each visit of that place starts the next one.
    static void Monkey(Playtest& game, int round, int seconds) {
        constexpr int kVisitSeconds = 20;
        const int visits = (seconds + kVisitSeconds - 1) / kVisitSeconds;
        const bool missions = GetParam().scene == std::string_view("Level");
        for (int visit = 0; visit < visits; ++visit) {
            if (visit == 0 || missions || Scenes::Current() == "MainMenu") Enter(game, round * visits + visit);
            game.Monkey(kVisitSeconds);
        }
    }

    /// By the buttons that say so, and where there is none by the back key or by whatever else can be pressed.
    static bool FindTheWayBackToTheMenu(Playtest& game) {
        for (int attempt = 0; attempt < 60; ++attempt) {
            game.Seconds(1);
            // The runner is a game by itself, with no menu to go back to.
            if (Scenes::Current() == "MainMenu" || Scenes::Current() == "Runner") return Time::Scale() == 1;
            const auto tapFirstOf = [&](const std::vector<std::string>& labels) {
                const auto found =
                    std::ranges::find_if(labels, [&](const std::string& label) { return game.CanTap(label); });
                if (found != labels.end()) game.Tap(*found);
                return found != labels.end();
            };
            if (tapFirstOf({Loc::T("Main menu"), "Button_Pause"})) {
                tapFirstOf({Loc::T("Confirm")});
            } else if (attempt % 3 < 2 || !tapFirstOf(game.Texts())) {
                game.Press(Key::Escape);
            }
        }
        return false;
    }
};

// Ten places, twelve rounds of five minutes: ten hours in the long run.
TEST_P(InputSoakPlay, RandomInputBreaksNothingAndLeavesAWayOut) {
    InRounds(SoakAmount(1, 12), [](Playtest& game, int round) {
        Monkey(game, round, SoakAmount(40, 300));
        EXPECT_TRUE(FindTheWayBackToTheMenu(game)) << Scenes::Current() << testing::PrintToString(game.Texts());
    });
}

Preferences::Value AbsurdValue(const Preferences::Value& ofType, SeededRandom& random) {
    const std::vector<Preferences::Value> choices[] = {
        {INT_MAX, INT_MIN, -1, 99999, 1, 1, 7},
        {FLT_MAX, -FLT_MAX, -1.0f, 0.0f, 1e-30f, 1e9f},
        {std::string(5000, 'A'), "", "../../x", "{0}<b", "\xff\xfe", "-9223372036854775808", "9223372036854775807",
         "99999999", "1e999;nan|,", "20260310"}};
    const auto& values = choices[std::holds_alternative<int>(ofType)     ? 0
                                 : std::holds_alternative<float>(ofType) ? 1
                                                                         : 2];
    return values[random.Below(std::ssize(values))];
}

TEST_P(InputSoakPlay, AbsurdValuesUnderEveryKeyBreakNothing) {
    InRounds(SoakAmount(2, 20), [](Playtest& game, int round) {
        Preferences::RemoveAll();
        std::set<std::string, std::less<>> spoiled{std::string(OpenWorldModes::ModeKey)};
        SeededRandom random(round);
        Preferences::SetReadObserver([&](std::string_view key, const Preferences::Value& ofType) {
            if (!spoiled.emplace(key).second) return;
            const Preferences::Value value = AbsurdValue(ofType, random);
            if (const auto* number = std::get_if<int>(&value)) Preferences::SetInt(key, *number);
            if (const auto* number = std::get_if<float>(&value)) Preferences::SetFloat(key, *number);
            if (const auto* text = std::get_if<std::string>(&value)) Preferences::SetString(key, *text);
        });
        Monkey(game, round, SoakAmount(20, 60));
        Preferences::SetReadObserver({});
    });
}

INSTANTIATE_TEST_SUITE_P(Every, InputSoakPlay, testing::ValuesIn(kPlaces),
                         [](const auto& place) { return place.param.name; });

using SoakPlay = PlayTest;

TEST_F(SoakPlay, TripsBetweenMenuAndWorldLevelOff) {
    const auto trip = [&] {
        Start("OpenWorld");
        Seconds(1);
        Start("MainMenu");
        return Measure(1);
    };
    for (int warmUp = 0; warmUp < 2; ++warmUp) trip();
    const FrameMeasurement early = trip();
    const std::size_t earlyBytes = AllocatedBytes();
    FrameMeasurement late;
    for (int i = 0; i < SoakAmount(6, 100); ++i) late = trip();
    EXPECT_EQ(late.objects, early.objects);
    EXPECT_LT(AllocatedBytes(), earlyBytes + (1 << 20));
}

TEST_F(SoakPlay, TheSameSeedDateAndInputGiveTheSameWorldWithDrawingAndWithout) {
    const SharedWithChildren<std::array<std::uint64_t, 2>> hashes;
    for (const bool draw : {false, true}) {
        InChildProcess([&] {
            const TemporaryFolder folder;
            Files::SetDataFolder(folder.Path());
            Resize({320, 180});
            OpenWorldModes::Select(Mode::Arena);
            Start("OpenWorld");
            Pilot pilot(*this);
            const std::uint64_t atTheStart = WorldHash();
            // Drawing every tenth frame keeps the test short.
            for (int frame = 0; frame < FramesIn(SoakAmount(12, 120)); ++frame) {
                const Creature* foe = Pilot::NearestFoe(200);
                foe ? pilot.FrameAgainst(*foe) : pilot.Frame({.forward = 1});
                if (draw && frame % 10 == 0) Capture();
            }
            (*hashes)[draw] = WorldHash();
            // A hash that the fight leaves as it was would see nothing of it.
            EXPECT_NE((*hashes)[draw], atTheStart);
        });
    }
    EXPECT_NE((*hashes)[0], 0u);
    EXPECT_EQ((*hashes)[0], (*hashes)[1]);
}

}  // namespace
}  // namespace vandrel
