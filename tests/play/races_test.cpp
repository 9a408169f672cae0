/*
 * Flies the open world's ring races, slaloms, perches, thermals and wind streams with a scripted
 * pilot, and checks payouts, messages and saved results. The fixture's Begin loads the world and
 * shields the dragon, Hover puts her at a chosen spot, and the pilot then steers frame by frame
 * until a condition holds. Tests that load the world twice tell what is saved from what lasts for
 * one scene. Others hold the generated courses and places to fixed numbers.
 */
#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "game/core/loc.h"
#include "game/core/open_world_modes.h"
#include "game/core/wallet.h"
#include "game/world/explore/open_world_race_mode.h"
#include "game/world/explore/open_world_ring_races.h"
#include "game/world/explore/open_world_thermals.h"
#include "game/world/explore/open_world_traversal.h"
#include "playtest/follow.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using testing::HasSubstr;
using testing::Not;

class RacesPlay : public PlayTest {
protected:
    // The mode is selected before the scene starts, because nothing hands it over afterwards.
    void Begin(OpenWorldModes::Mode mode = OpenWorldModes::Mode::FreeRoam) {
        OpenWorldModes::Select(mode);
        Start("OpenWorld");
        Seconds(0.5);
        // Raiders are not what these tests are about.
        Pilot::Dragon().health.HoldImmunity("test");
    }

    // Looked up on every call, so a second Begin leaves no stale reference behind. Being static,
    // it can be used in lambdas that capture nothing.
    static OpenWorldRingRaces& Races() { return *Find<OpenWorldRingRaces>(); }
    static OpenWorldTraversal& Traversal() { return *Find<OpenWorldTraversal>(); }

    // Only the yaw of the facing is used, so a tilted ring normal turns her without pitching her.
    // The refilled stamina gives each leg the same start, and the frames at the end let the world
    // notice her new place.
    void Hover(Vec3 point, Vec3 facing = kForward) {
        Creature& dragon = Pilot::Dragon();
        dragon.Teleport(point);
        dragon.Owner().SetRotation(YawRotation(YawOf(facing)));
        dragon.Fly();
        dragon.stamina.Refill();
        Frames();
    }

    void Through(const Ring& ring) { pilot.FrameThrough(ring.center, ring.normal, ring.radius); }

    // She starts 40 units before the ring, level with its centre and facing along its normal,
    // because a ring counts only when crossed forwards.
    void StartCourse(int course) {
        const Ring& start = Races().Courses()[course].start;
        Hover(start.center - Flat(start.normal) * 40.0f, start.normal);
        pilot.Repeat([&] { Through(start); }, [] { return Races().IsRacing(); }, 30, "start the race");
    }

    /// Returns what the HUD says at the end.
    std::string FlyCourse(int course) {
        StartCourse(course);
        // Ends when the race does, whether won or lost, so the caller has to judge the returned
        // text.
        pilot.Repeat([&] { FollowOneFrame(pilot); }, [] { return !Races().IsRacing(); }, 120, "end the race");
        return FindObject("Race UI")->GetBelow<TextLabel>()->text;
    }

    // Five units before the ring is close enough that the frames run by Hover must already have
    // begun the slalom.
    void StartSlalom(int course) {
        const Ring& start = Traversal().slaloms.Courses()[course].start;
        Hover(start.center - start.normal * 5.0f, start.normal);
        ASSERT_TRUE(Traversal().InSlalom());
    }

    Pilot pilot{*this};
};

// Height is left out and the rest rounded to whole units: a point at x 284.3 and z 429.8 gives
// "284 430".
std::string Place(Vec3 point) { return Format("{0:0} {1:0}", point.x, point.z); }

TEST(RingTest, CountsOnlyAForwardCrossingWithinItsRim) {
    const Ring ring{{0, 50, 0}, kForward, 12};
    // What counts is where the path meets the ring's plane. Going from x 11 to 12.5 it does so at
    // 11.75, inside the radius of 12, although the end point lies outside. The others go
    // backwards, pass 13 above the centre, or stop short of the plane.
    EXPECT_TRUE(ring.IsCrossed({11, 50, -1}, {12.5f, 50, 1}));
    EXPECT_FALSE(ring.IsCrossed({0, 50, 1}, {0, 50, -1}));
    EXPECT_FALSE(ring.IsCrossed({0, 63, -1}, {0, 63, 1}));
    EXPECT_FALSE(ring.IsCrossed({0, 50, -2}, {0, 50, -1}));
}

// Saved progress names these places by index: they must never move.
TEST_F(RacesPlay, ThePlacesAreFrozen) {
    Begin();
    std::string places;
    // The weekly course has the index after the last fixed one and moves from week to week, so the
    // loop stops before it.
    for (int i = 0; i < Races().WeeklyCourse(); ++i) places += Place(Races().CourseStart(i)) + ", ";
    places += "| ";
    for (const auto& course : Traversal().slaloms.Courses()) places += Place(course.start.center) + ", ";
    places += "| ";
    for (const Vec3& perch : Traversal().perches.Points()) places += Place(perch) + ", ";
    places += "| ";
    const auto& thermals = *Find<OpenWorldThermals>();
    for (int i = 0; i < thermals.Count(); ++i) places += Place(thermals.ThermalPosition(i)) + ", ";
    // One string for all the places checks their order and number too: six races, three slaloms,
    // eight perches and eight thermals, parted by bars.
    EXPECT_EQ(places,
              "284 430, 209 1613, 630 1417, 1071 141, 210 828, 246 1195, | 225 1463, 711 1386, 659 671, | "
              "875 563, 313 156, 250 1234, 47 1398, 891 1586, 625 1563, 1141 244, 1253 141, | "
              "112 855, 257 212, 761 315, 853 98, 131 1427, 211 1653, 197 1210, 395 1193, ");
    EXPECT_EQ(thermals.Count(), 8);
    EXPECT_EQ(Traversal().winds.Lines().size(), 6u);
}

TEST_F(RacesPlay, EachWindLineBendsGentlyThroughItsStream) {
    Begin();
    // Gives the largest turn between neighbouring segments in degrees: the points (0,0), (1,0),
    // (1,1) give 90, and fewer than three points give 0. Rounding can push the cosine just past 1,
    // where acos would return NaN, hence the clamp.
    const auto sharpest = [](const std::vector<Vec3>& points) {
        float most = 0;
        for (std::size_t k = 2; k < points.size(); ++k) {
            const float cosine = Dot(Normalize(points[k - 1] - points[k - 2]), Normalize(points[k] - points[k - 1]));
            most = std::max(most, Degrees(std::acos(Clamp(cosine, -1.0f, 1.0f))));
        }
        return most;
    };
    const WindStreams& winds = Traversal().winds;
    float cornersOfTheStreams = 0;
    // Lines and streams are paired by index. A line has to pass within 0.01 of each point of its
    // stream and still turn less than 15 degrees at a time, so it may not cut the corners to get
    // smooth.
    for (std::size_t i = 0; i < winds.Lines().size(); ++i) {
        const std::vector<Vec3>& line = winds.Lines()[i]->points;
        for (const Vec3& point : winds.Streams()[i]) {
            EXPECT_TRUE(std::ranges::any_of(line, [&](Vec3 own) { return Distance(own, point) < 0.01f; })) << i;
        }
        EXPECT_LT(sharpest(line), 15) << "stream " << i;
        cornersOfTheStreams = std::max(cornersOfTheStreams, sharpest(winds.Streams()[i]));
    }
    // Keeps the check above meaningful: if the streams had no sharp corners themselves, even an
    // unsmoothed line would pass.
    EXPECT_GT(cornersOfTheStreams, 30) << "drawn straight through its points, a line would show these corners";
}

TEST_F(RacesPlay, EveryWeekOfFiveYearsHasACourseOfItsOwn) {
    Begin();
    std::set<std::string> starts;
    // These 265 steps of seven days cover a little more than five years. WeekId follows the clock,
    // so the clock is moved before each plan.
    for (int week = 0; week < 5 * 53; ++week) {
        Clock::Set(TestStartTime().AddDays(7 * week));
        const std::vector<Vec3> course = Races().PlanWeeklyCourse(OpenWorldRingRaces::WeekId());
        ASSERT_EQ(course.size(), 15u) << OpenWorldRingRaces::WeekId();
        starts.insert(Place(course.front()));
    }
    // Starts are compared in whole units, so a few may coincide: at least 251 of the 265 must
    // differ.
    EXPECT_GT(starts.size(), 250u);
}

TEST_F(RacesPlay, ThePilotWinsGoldOnEveryCourse) {
    Begin();
    for (int course = 0; course < 6; ++course) {
        EXPECT_THAT(FlyCourse(course), HasSubstr("  +500 coins  GOLD! +15 gems")) << course;
    }
    EXPECT_THAT(FlyCourse(Races().WeeklyCourse()), HasSubstr("  +400 coins  WEEKLY GOLD! +40 gems"));
    // Six fixed courses and the weekly one make seven.
    EXPECT_EQ(Races().GoldsThisSession(), 7);
}

TEST_F(RacesPlay, ASecondFinishPaysNothingButCanSetABest) {
    // The earlier run uses up the first-finish reward, then overwrites the saved best with 60
    // seconds so that the same pilot can beat it. A first finish has no best to beat and must not
    // claim one.
    EarlierRun([&] {
        Begin();
        EXPECT_THAT(FlyCourse(0), Not(HasSubstr("NEW BEST")));
        Preferences::SetFloat("OW_RaceBest_0", 60);
    });
    Begin();
    // Matching the end of the text shows that no coins are listed after the best.
    EXPECT_THAT(FlyCourse(0), testing::EndsWith("  NEW BEST!"));
}

TEST_F(RacesPlay, ARaceEndsByLandingOrByTheClock) {
    Begin();
    StartCourse(0);
    pilot.Land(20);
    Until("Race cancelled: you landed", 3);

    StartCourse(0);
    // Nobody steers after the start, so the race has to run out of time by itself.
    Until("Too slow! Try again", 90);
    EXPECT_EQ(Races().RacesFinished(), 0);
}

TEST_F(RacesPlay, RaceModeIsFinishedByHerAndByTheRivals) {
    Begin(OpenWorldModes::Mode::Race);
    auto& race = *Find<OpenWorldRaceMode>();
    Until("Race starts in 1...", 3);
    const int coins = Wallet::Coins();

    // She waits before her last ring until all three are home.
    int passed = 0;
    // NextRing returns a different pointer once a ring is passed, which is how each leg knows that
    // it is done. The loop leaves the last ring untouched.
    while (passed < race.TotalRings() - 1) {
        const Ring* next = race.NextRing();
        pilot.Repeat([&] { Through(*next); }, [&] { return race.NextRing() != next; }, 30, "reach the next ring");
        ++passed;
    }
    // She is still first here, and drops to fourth only because the three rivals finish while she
    // waits.
    EXPECT_TRUE(Shows("Position 1/4   Lap 2/2   Ring 10/10"));
    Until([&] { return race.FinishedCount() == 3; }, 90, "the rivals' finish");
    pilot.Repeat([&] { Through(*race.NextRing()); }, [&] { return race.Finished(); }, 30, "finish");
    EXPECT_THAT(Until("You finished 4th!", 1), testing::EndsWith("  NEW BEST!   +100 coins"));
    EXPECT_GE(Wallet::Coins(), coins + 100);

    UntilScene("MainMenu", 8);
}

// A result is put together from pieces, and each of them must reach the player in her own language.
TEST_F(RacesPlay, TheResultsSpeakHerLanguage) {
    Preferences::SetString(Loc::kKey, "de");
    Begin();
    const std::string ordinary = FlyCourse(0);
    const std::string weekly = FlyCourse(Races().WeeklyCourse());
    Begin();
    const std::string weekDone = Until("Weekly event done", 16);

    Begin(OpenWorldModes::Mode::Race);
    auto& race = *Find<OpenWorldRaceMode>();
    Until([&] { return race.Started(); }, 5, "the start");
    // The last ring must change what NextRing returns as well, or the leg through it would run
    // into its time limit.
    while (!race.Finished()) {
        const Ring* next = race.NextRing();
        pilot.Repeat([&] { Through(*next); }, [&] { return race.NextRing() != next; }, 30, "reach the next ring");
    }
    const std::string place = FindObject("RaceMode UI")->GetBelow<TextLabel>()->text;

    // The words come from different pieces of the messages, so one untranslated piece is enough to
    // fail.
    for (const std::string& said : {ordinary, weekly, weekDone, place}) {
        EXPECT_THAT(said, Not(testing::ContainsRegex("[Ff]inished|coins|gems|NEW BEST|[Ww]eek")));
    }
}

TEST_F(RacesPlay, ThePilotFinishesEachSlalom) {
    Begin();
    for (int course = 0; course < 3; ++course) {
        StartSlalom(course);
        pilot.Repeat([&] { FollowOneFrame(pilot); }, [] { return !Traversal().InSlalom(); }, 80, "end the slalom");
        EXPECT_THAT(FindObject("Traversal UI")->GetBelow<TextLabel>()->text, HasSubstr("New best!  +200 coins"));
        EXPECT_GT(OpenWorldTraversal::SlalomBest(course), 0);
    }
}

TEST_F(RacesPlay, AFailedSlalomKeepsItsMessage) {
    Begin();
    StartSlalom(2);
    // Lifts her straight out of the course. The second that follows shows that the message stays
    // up after the slalom has ended.
    Pilot::Dragon().Owner().Move(kUp * 24.0f);
    Seconds(1);
    EXPECT_TRUE(Shows("Too high! Slalom failed"));
    EXPECT_FALSE(Traversal().InSlalom());
}

TEST_F(RacesPlay, ThePilotReachesEveryPerchAndEachSyncsOnce) {
    Begin();
    const Perches& perches = Traversal().perches;
    for (const Vec3& perch : perches.Points()) {
        // Starts 90 units from the perch towards the middle of the map. MoveTowards changes the
        // height too, so it is set afterwards, to 30 above the perch.
        Hover(WithY(MoveTowards(perch, {500, 0, 900}, 90), perch.y + 30));
        pilot.FlyTo(perch + kUp * 7.0f, 40);
        Seconds(4);
    }
    EXPECT_EQ(perches.SyncedCount(), 8);

    Start("OpenWorld");
    Seconds(0.5);
    // Perches already synced must not be built again when the world is loaded anew.
    EXPECT_THAT(ObjectsNamed("Perch "), testing::IsEmpty());
}

TEST_F(RacesPlay, ThermalsLiftGustsShoveAndTheWindCarries) {
    Begin();
    const Creature& dragon = Pilot::Dragon();
    const auto& thermals = *Find<OpenWorldThermals>();
    for (int i = 0; i < thermals.Count(); ++i) {
        Hover(thermals.ThermalPosition(i) + kUp * 30.0f);
        Seconds(2);
        // She starts 30 above the thermal's base and should be near 58 two seconds later, a climb
        // of 28.
        EXPECT_NEAR(dragon.Position().y - thermals.ThermalPosition(i).y, 58, 1.5f) << i;
    }

    Hover({1150, 330, 150});
    Until([&] { return thermals.Gusting(); }, 14, "a gust");
    // Taken once the gust is blowing. She gets no steering, so the distance covered is the gust's
    // doing.
    const Vec3 before = dragon.Position();
    Seconds(2.6);
    EXPECT_NEAR(Distance(dragon.Position(), before), 14, 1);

    const std::vector<Vec3>& stream = Traversal().winds.Streams().front();
    // The right place is not enough: heading from the second point back to the first goes against
    // the stream and must not count.
    EXPECT_FALSE(Traversal().winds.InWind(stream[1], stream[0] - stream[1]));
    Hover(stream[0], stream[1] - stream[0]);
    for (int frame = 0; frame < FramesIn(3); ++frame) pilot.FrameTowards(stream[2], {}, false);
    EXPECT_GT(Length(dragon.Velocity()), 28);
}

TEST_F(RacesPlay, AWindStreamShowsFromTheAirAboveIt) {
    Begin();
    const std::vector<Vec3>& stream = Traversal().winds.Streams().front();
    // From off to one side, a little above it.
    const Vec3 across = Cross(kUp, Normalize(stream[3] - stream[2]));
    // She looks at the stream side on, from 80 units away and 15 above.
    Hover(stream[2] - across * 80.0f + kUp * 15.0f, across);
    Seconds(1.2);
    // The HUD is hidden and no time is run between the captures, so that the lines are the only
    // thing switched between them.
    for (Canvas* canvas : FindAll<Canvas>()) canvas->SetEnabled(false);
    const Bitmap with = Capture();
    for (const Ref<LineRenderer>& line : Traversal().winds.Lines()) line->SetEnabled(false);
    const Bitmap without = Capture();
    // The channel differences are added with their sign, so darker pixels never count. Grey 130
    // over grey 100 gives exactly 90 and just misses; 131 counts.
    const auto brightened = [](Color32 a, Color32 b) { return a.r + a.g + a.b - b.r - b.g - b.b > 90; };
    int shown = 0;
    for (std::size_t i = 0; i < with.pixels.size(); ++i) shown += brightened(with.pixels[i], without.pixels[i]);
    EXPECT_GT(shown, 1500);
}

}  // namespace
}  // namespace vandrel
