/*
 * Plays missions from start to end and checks the clock, the checkpoints, the rewards and the
 * words on screen. A test gets into a mission either through the menu, by taps, or straight away,
 * by storing the level number and starting the scene. Most of the short tests then force the state
 * they need: they switch checkpoints off, set a health to zero, move the dragon or change the time
 * limit. The long suite at the end flies the whole of each route instead and measures the flight
 * frame by frame.
 */
#include "content/catalogues/missions.h"

#include "engine/device/preferences.h"
#include "engine/gui/gui.h"
#include "engine/math/format.h"
#include "engine/scene/assets.h"
#include "game/core/game_manager.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/levels/missions/hard_mode.h"
#include "game/levels/missions/mission_director.h"
#include "game/progress/hard_mode_progress.h"
#include "playtest/follow.h"
#include "support/fixtures.h"
#include "toolkit/radar/radar.h"

namespace vandrel {
namespace {

class MissionsPlay : public PlayTest {
protected:
    // Asks for the active director on each call, because a new scene brings a new one. It may be
    // called only while a mission is running, as the pointer is not checked here.
    static MissionDirector& Mission() { return *MissionDirector::Active(); }

    // The stored number is one below the id, so mission 11 stores 10, and it has to be written
    // before the scene starts. The frames afterwards give the director time to become active,
    // which the tests rely on as soon as this returns.
    void StartMission(int id) {
        Preferences::SetInt(kLevelNumberKey, id - 1);
        Start(MissionOf(id).SceneName());
        Frames(6);
    }

    // Expects the main menu to be loading or open. Each button is waited for before the tap, since
    // the second can be tapped only once the first has led on.
    void OpenLevelSelect() {
        for (const char* button : {"START", "LEVELS"}) {
            Until([&] { return CanTap(button); }, 5, button);
            Tap(button);
            Seconds(1);
        }
    }

    // An inactive checkpoint counts as passed, so this switches them off from the front. With 5 on
    // the route, 1 left means that the first four go; 0 left wins the mission. The sum in the
    // condition avoids an unsigned subtraction: if more are to be left than there are, nothing is
    // switched off, where 5 - 6 would wrap to a huge number.
    static void PassAllBut(std::size_t left) {
        for (std::size_t i = 0; i + left < Mission().Route().size(); ++i)
            Mission().Route()[i]->Owner().SetActive(false);
    }

    // The short wait lets the mission notice where the dragon is now.
    void HoverAt(Vec3 point) {
        Pilot::Dragon().Teleport(point);
        Seconds(0.2);
    }

    // Exactly one such event: a second report of the same result fails just as a missing one does.
    bool Reported(const std::string& id) { return std::ranges::count(TakeEventIds(), id) == 1; }
};

TEST_F(MissionsPlay, AWinFromLevelSelectStoresItsStarsPaysOnceAndOpensTheNext) {
    Start();
    OpenLevelSelect();
    // Nothing has been won yet, so the third mission is still locked and its tap brings up the
    // notice, which has to be closed before the first can be tapped.
    Tap("1-3");
    Until("Finish mission 2 to unlock this one.", 1);
    Seconds(0.5);
    Tap("OK");
    Seconds(1);
    Tap("1-1");
    UntilScene("Level1_01", 10);
    Until("Chapter 1 · Mission 1: Sky Race", 2);

    ASSERT_EQ(Follow(*this, 120), FollowResult::Ended);
    Seconds(1.5);
    EXPECT_TRUE(Shows("CHAPTER 1 · MISSION 1 COMPLETE!"));
    EXPECT_TRUE(Reported("mission:win:race:01"));
    EXPECT_EQ(GameManager::Instance()->GetStarsForLevel("1"), 3);
    // The clock has to stand still after the win: a second and a half has gone by, and the time
    // read now must still equal the one stored.
    EXPECT_EQ(MissionDirector::BestTime(1), Mission().Elapsed());

    const int coins = Wallet::Coins();
    Tap("Claim");
    Tap("Home");
    UntilScene("MainMenu", 2);
    // Claim and Home together add 625 + 125 = 750; if Home paid the reward again, the sum would be
    // higher.
    EXPECT_EQ(Wallet::Coins(), coins + 625 + 125);
    OpenLevelSelect();
    Tap("1-2");
    UntilScene("Level1_02", 10);
    EXPECT_EQ(Preferences::GetInt(kLevelNumberKey), 1);
}

TEST_F(MissionsPlay, TimeRunningOutLosesAndAVideoDoublesTheConsolation) {
    StartMission(11);
    // Shortens the limit, so that the mission is lost within the wait that follows.
    Find<ThingMonitor>()->levelTime = 2;
    Until("CHAPTER 2 · MISSION 1 FAILED!", 3);
    EXPECT_TRUE(Reported("mission:fail:race:11"));
    Seconds(1.5);
    EXPECT_FALSE(CanTap("Next"));
    EXPECT_FALSE(GameManager::Instance()->IsLevelCompleted("11"));

    const int coins = Wallet::Coins();
    Tap("Double Reward");
    Until("Reward claimed!", 10);
    // The coins were read before the tap, so the whole doubled sum, 2 * 95 = 190, has to arrive
    // after it. A consolation paid out earlier would leave the difference short.
    EXPECT_EQ(Wallet::Coins(), coins + 2 * (70 + 25));
}

TEST_F(MissionsPlay, DeathLosesOnceTheReviveIsDeclinedAndReplayStartsAfresh) {
    StartMission(1);
    Seconds(3);
    Pilot::Dragon().health.SetValue(0);
    Seconds(2);
    // Death alone does not end the mission: two seconds later it still waits for an answer to the
    // revive.
    EXPECT_FALSE(Mission().IsFinished());
    Tap("Give up");
    Until("FAILED!", 2);
    // Zero stands for no time stored, as a lost mission leaves none.
    EXPECT_EQ(MissionDirector::BestTime(1), 0);
    Seconds(1);
    Tap("Replay");
    Until("Checkpoint 1/5", 2);
}

TEST_F(MissionsPlay, EachClockSaysWhatItCountsInEveryLanguage) {
    const struct {
        const char* language;
        const char* time;
        const char* left;
    } cases[]{{"en", "Time 0:02", "TIME LEFT"}, {"es", "Tiempo 0:02", "TIEMPO RESTANTE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the mission starts, so that its texts are made in this language from the
        // beginning.
        Loc::Set(c.language);
        StartMission(1);
        // The odd fifth of a second keeps the clock clear of the change from 0:01 to 0:02.
        Seconds(2.2);
        EXPECT_TRUE(Shows(c.time));
        EXPECT_TRUE(Shows(c.left));
    }
}

TEST_F(MissionsPlay, TheNextCheckpointIsPointedAtEvenOnceItIsBehind) {
    StartMission(1);
    Seconds(2);
    // All but one are left, so just the first checkpoint is passed.
    PassAllBut(Mission().Route().size() - 1);
    Seconds(0.2);
    EXPECT_TRUE(Shows("Checkpoint 1/5 ✓")) << "the toast counts what was passed, the line what comes next";
    EXPECT_TRUE(Shows("Checkpoint 2/5"));

    const Object& next = Mission().NextCheckpoint()->Owner();
    Creature& dragon = Pilot::Dragon();
    // Beyond the checkpoint in the direction that she faces, so that it ends up 120 m behind her.
    // The distance below may be a metre off, as she need not hang quite still.
    HoverAt(next.Position() + Flat(dragon.Owner().Forward()) * 120.0f);
    Seconds(1.5);
    const Object* marker = FindObject("Objective Marker");
    ASSERT_TRUE(marker && marker->IsActiveInTree());
    EXPECT_TRUE(marker->FindChild("Arrow")->IsActive()) << "it lies behind, so the marker waits at the edge";
    EXPECT_TRUE(Shows("120 m") || Shows("119 m") || Shows("121 m"));
    const Image* onCompass = next.FindChild("Marker")->Get<RadarMarker>()->CompassIcon();
    ASSERT_TRUE(onCompass);
    EXPECT_TRUE(Gui::IsVisible(*onCompass));
}

TEST_F(MissionsPlay, NextLeadsOnUntilTheLastMission) {
    StartMission(61);
    PassAllBut(0);
    Seconds(1);
    Tap("Next");
    UntilScene("Level7_02", 1);
    // The scene was reached by a tap and not through StartMission, so the frames that the director
    // needs are waited for here.
    Frames(6);
    PassAllBut(0);
    Seconds(1);
    EXPECT_FALSE(CanTap("Next"));
    EXPECT_TRUE(GameManager::Instance()->IsLevelCompleted("62"));
}

TEST_F(MissionsPlay, NothingOfTheHudShowsOnTheEndScreen) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        StartMission(1);
        Seconds(2);
        if (win) {
            PassAllBut(0);
        } else {
            // Two seconds have gone by already, so this limit is exceeded at once.
            Find<ThingMonitor>()->levelTime = 0.1f;
        }
        Seconds(2);
        const Object& screen = *FindObject("End Screen");
        ASSERT_TRUE(screen.FindChild("Result")->IsActive());
        const Box2 panel = RectOf(*FindObject("Panel")).ScreenBox();
        const Box2 buttons = RectOf(*FindObject("Ways On")).ScreenBox();
        for (const TextLabel* label : Gui::VisibleLabels()) {
            // The end screen's own labels naturally lie on its panel; only those from elsewhere
            // can be in the way.
            if (label->Owner().IsWithin(screen)) continue;
            const Box2 box = RectOf(*label).ScreenBox();
            EXPECT_FALSE(box.Overlaps(panel) || box.Overlaps(buttons))
                << label->text << " of " << label->Owner().Parent()->Name();
        }
    }
}

TEST_F(MissionsPlay, AGateOrAGuardianKeepsItsCheckpointShutUntilItHasAppearedAndFallen) {
    const struct {
        int id;
        std::size_t left;
        float health;
    } cases[]{{3, 3, 0.7f * 1.4f}, {10, 1, 6}};
    // The health is a multiple of the model's: with a model of 100 the keeper of mission 3 has 98
    // and that of mission 10 has 600.
    for (const auto& c : cases) {
        StartMission(c.id);
        PassAllBut(c.left);
        Seconds(1);
        // Held on to, because once the checkpoint opens the director's next one is another or
        // none.
        const Ref<Thing> gate = Mission().NextCheckpoint();
        // The keeper appears only when the dragon gets there, so before that there must be none.
        EXPECT_EQ(Mission().Keeper(), nullptr);

        HoverAt(gate->Position());
        // She hovers right in the checkpoint, yet it must not count as passed while its keeper
        // lives.
        ASSERT_EQ(Mission().NextCheckpoint(), gate.Get()) << c.id;
        ASSERT_NE(Mission().Keeper(), nullptr);
        const Creature& model = *FindObject("Enemy Template", Inactive::Include)->Get<Creature>();
        EXPECT_FLOAT_EQ(Mission().Keeper()->health.max, c.health * model.health.max);

        Mission().Keeper()->health.SetValue(0);
        Seconds(1);
        EXPECT_FALSE(gate->Owner().IsActive()) << c.id;
    }
}

TEST_F(MissionsPlay, TheLastCheckpointOpensWhenNoGuardianCanAppear) {
    StartMission(10);
    // Without the model no guardian can be made. It has to be gone before she reaches the last
    // checkpoint, which would otherwise stay shut.
    FindObject("Enemy Template", Inactive::Include)->DestroyNow();
    PassAllBut(1);
    HoverAt(Mission().Route().back()->Position());
    Until("COMPLETE!", 1);
}

TEST_F(MissionsPlay, TheAmbushBonusTakesEveryRaider) {
    StartMission(7);
    EXPECT_FALSE(Mission().BonusMet());
    PassAllBut(1);
    Until("0/4   to do", 1);
    // Reaches only the raiders that are there at this moment, so the wait for the count comes
    // first.
    for (Creature* raider : Mission().Owner().GetAllBelow<Creature>()) raider->health.SetValue(0);
    Until("4/4   OK", 1);
}

TEST_F(MissionsPlay, FireHurtsALowDragonInItsCircleAndSparesAHighOne) {
    StartMission(4);
    // The high pass comes first and must cost nothing; the low one then takes 12, from 100 to 88.
    // Each pass waits for a warning and hovers above it until the fire has come.
    for (const auto& [height, health] : {std::pair{16.0f, 100}, {11.0f, 88}}) {
        Until([] { return FindObject("Mission Warning") != nullptr; }, 10);
        HoverAt(FindObject("Mission Warning")->Position() + kUp * height);
        Seconds(1.6);
        EXPECT_EQ(Pilot::Dragon().health.Value(), health);
    }
    EXPECT_TRUE(Shows("(1)   OK"));
}

TEST_F(MissionsPlay, AboveTheCanyonTheClockRunsDoubleAndTheLimitShrinks) {
    StartMission(5);
    const int limit = Find<ThingMonitor>()->levelTime;
    EXPECT_EQ(Mission().StarsEarned(), 3);
    Pilot::Dragon().Teleport(Pilot::Dragon().Position() + kUp * 50.0f);
    Seconds(5.5);
    // The clock counts twice the 5.5 seconds spent up there, which makes 11. In the same time the
    // limit loses 5, so both work against the player.
    EXPECT_NEAR(Mission().Elapsed(), 11, 0.3);
    EXPECT_EQ(Find<ThingMonitor>()->levelTime, limit - 5);
    EXPECT_EQ(Mission().StarsEarned(), 2);
}

TEST_F(MissionsPlay, HardModeToughensEachEnemyOnceOnTopOfItsChapterAndPaysGems) {
    Start();
    OpenLevelSelect();
    Tap("Hard mode: OFF");
    EXPECT_TRUE(Shows("Hard mode: ON"));
    StartMission(11);
    Seconds(3);
    const Creature& model = *Templates::Find("Raider")->Get<Creature>();
    // Both factors apply once each, to the health of the unchanged model: 100 would become 100 *
    // 1.12 * 1.6 = 179.2. An enemy toughened twice would exceed that.
    EXPECT_FLOAT_EQ(Find<ThingMonitor>()->Owner().GetBelow<Creature>()->health.max, model.health.max * 1.12f * 1.6f);

    PassAllBut(0);
    Until("HARD MODE CLEARED in 0:03!  Under par: +40 gems", 1);
    EXPECT_EQ(HardModeProgress::LevelsCleared(), 1);
}

TEST_F(MissionsPlay, HardModeSaysItsClockOverParAndItsGemsInThePlayersLanguage) {
    HardModeProgress::SetEnabled(true);
    Loc::Set("de");
    StartMission(1);
    Find<HardMode>()->parSeconds = 1;
    Seconds(2);
    EXPECT_TRUE(Shows("SCHWERER MODUS   0:02   Vorgabe 0:01  (über Vorgabe)"));

    // Raised before the win, so that the same run, over par a moment ago, now ends under it.
    Find<HardMode>()->parSeconds = 480;
    PassAllBut(0);
    Until("SCHWERER MODUS GESCHAFFT in 0:02!  Unter Vorgabe: +40 Juwelen", 1);
}

// The parameter is a chapter, so each chapter runs and fails as a test of its own.
class MissionsLong : public MissionsPlay, public testing::WithParamInterface<int> {
protected:
    struct FlightLog {
        FollowResult result{};
        int frames = 0;
        std::size_t passed = 0;
        /// Metres from the dragon to a checkpoint in the frame that it was passed.
        float widestMiss = 0;
        /// Metres flown in one frame.
        float longestStep = 0;
    };

    /// Follows the mission through the pilot's controls and watches every frame of it.
    FlightLog FlyTheRoute() {
        FlightLog log;
        Vec3 last = Pilot::Dragon().Center();
        // A list of its own, from which passed checkpoints are removed, while the director's route
        // stays whole.
        std::vector<Ref<Thing>> ahead(Mission().Route().begin(), Mission().Route().end());
        log.result = Follow(*this, 600, [&] {
            const Vec3 now = Pilot::Dragon().Center();
            log.longestStep = std::max(log.longestStep, Distance(last, now));
            // Looks only at the front of the list and stops at the first checkpoint still active.
            // Several passed in one frame are all logged, but one that closed out of turn is not
            // counted until those before it have gone. Erasing yields the next position, as the
            // old iterator is no longer valid.
            for (auto checkpoint = ahead.begin(); checkpoint != ahead.end() && !(*checkpoint)->Owner().IsActive();) {
                log.widestMiss = std::max(log.widestMiss, Distance((*checkpoint)->Position(), now));
                ++log.passed;
                checkpoint = ahead.erase(checkpoint);
            }
            // Moved on only after the step has been measured, so that each step spans a single
            // frame.
            last = now;
            ++log.frames;
            return false;
        });
        return log;
    }
};

TEST_P(MissionsLong, ThePilotWinsEveryMissionOfTheChapter) {
    for (int id = 1; id <= MissionRules::kMissionCount; ++id) {
        const MissionEntry entry = MissionOf(id);
        if (entry.chapter != GetParam()) continue;
        SCOPED_TRACE(entry.SceneName());
        StartMission(id);
        EXPECT_EQ(Mission().MissionKind(), entry.kind);
        int number = 0;
        for (const Thing* checkpoint : Mission().Route())
            EXPECT_EQ(checkpoint->Name(), Format("Checkpoint {0}", ++number));

        // Read before the flight, because time spent above a canyon's ceiling lowers it.
        const int limit = Find<ThingMonitor>()->levelTime;
        const FlightLog flight = FlyTheRoute();
        EXPECT_EQ(flight.result, FollowResult::Ended);
        EXPECT_TRUE(GameManager::Instance()->IsLevelCompleted(std::to_string(id)));
        EXPECT_EQ(flight.passed, Mission().Route().size());
        EXPECT_LT(flight.widestMiss, 12) << "a checkpoint passed from afar";
        EXPECT_LT(flight.longestStep, 2) << "she jumped";
        EXPECT_LE(Mission().Elapsed(), limit);
        // Half is enough because the clock may run double: 60 seconds on it need at least 30
        // seconds of flown frames.
        EXPECT_GE(flight.frames * Playtest::kFrameSeconds, Mission().Elapsed() / 2) << "the clock ran without her";
        if (entry.kind == MissionRules::Kind::Canyon) {
            EXPECT_TRUE(Mission().BonusMet()) << "the route leads above the ceiling";
        }
    }
}

// The upper end is left out, so this gives chapters 1 to 7.
INSTANTIATE_TEST_SUITE_P(Chapter, MissionsLong, testing::Range(1, 8));

}  // namespace
}  // namespace vandrel
