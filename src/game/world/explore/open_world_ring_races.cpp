/*
 * Plans and builds the ring courses, shows their start rings and marks them on the map. Begin
 * makes the ordinary courses from a fixed seed and then the weekly one, whose seed comes from the
 * week's number. The weekly course has to come last: it is planned beside the ordinary starts, and
 * other methods look for it at the end of the list. A course's index also numbers its stored gold,
 * so the order of the list must stay the same between sessions.
 */
#include "game/world/explore/open_world_ring_races.h"

#include "engine/device/clock.h"
#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "game/core/control_options.h"
#include "game/core/loc.h"
#include "game/ui/open_world_hud.h"
#include "game/world/combat/combat_steps.h"
#include "game/world/open_world_atlas.h"
#include "game/world/open_world_map.h"

namespace vandrel {
namespace {

constexpr int kWeeklySeedFactor = 7919;
constexpr float kAnnouncementDelay = 14;
constexpr float kAnnouncementSeconds = 6;

}  // namespace

// Week 5 of 2030 gives 203005. The ISO year is needed because the last days of December can belong
// to week 1 of the next year.
int OpenWorldRingRaces::WeekId() { return Clock::Now().IsoYear() * 100 + Clock::Now().IsoWeek(); }

std::string OpenWorldRingRaces::WeeklyKey(std::string_view suffix) {
    // With the week in the key, a new week starts with nothing stored, and no flag has to be
    // cleared.
    return Format("OW_Weekly_{0}_{1}", WeekId(), suffix);
}

bool OpenWorldRingRaces::WeeklyGoldDone() { return Preferences::GetFlag(WeeklyKey("Gold")); }

Routine OpenWorldRingRaces::Begin() {
    // The flag is shared by whoever answers, so a yes already given must be kept.
    CombatSteps::RacingWanted().Connect(this, [this](bool& racing) { racing = racing || IsRacing(); });
    OpenWorldAtlas::ObjectiveWanted().Connect(this, [this](ObjectiveQuery& query) {
        // The colour is read when the question comes, so the change for colour blindness below
        // applies here too.
        if (const Ring* ring = NextRing()) query.Offer(ObjectiveQuery::Source::Race, {ring->center, nextColor});
    });
    co_await NextFrame();
    terrains = OpenWorldPlacement::GetTerrains();
    if (terrains.empty() || !ringMaterial) co_return;
    if (ControlOptions::Colorblind()) {
        nextColor = {0.3f, 0.75f, 1};
        upcomingColor = {1, 0.6f, 0.2f, 0.6f};
    }

    Object& parent = Object::Create("Ring Races (runtime)");
    SeededRandom random(seed);
    for (int index = 0; index < courseCount; ++index) {
        // The starts are gathered anew for each course, so that it is planned with those of all
        // the courses built before it.
        BuildCourse(parent, index, PlanRingCourse(layout, terrains, random, index, OrdinaryStarts()));
    }
    if (weeklyEvent) BuildWeeklyCourse(parent);
    raceText = OpenWorldHud::CreateLine("Race UI", {75, -70});
    ShowIdle();
    AddMarkers();
}

std::vector<Vec3> OpenWorldRingRaces::OrdinaryStarts() const {
    std::vector<Vec3> starts;
    for (const Course& course : courses) {
        // Without this test, a plan made after the weekly course was built would count that
        // course's own start and come out differently from the one in the scene.
        if (!course.weekly) starts.push_back(course.start.center);
    }
    return starts;
}

// The first point becomes the start ring and the others the rings to fly, hence the minimum of
// two. The result points into courses and holds only until another course is added.
OpenWorldRingRaces::Course* OpenWorldRingRaces::BuildCourse(Object& parent, int index,
                                                            const std::vector<Vec3>& points) {
    if (points.size() < 2) return nullptr;
    Course& course = courses.emplace_back();
    course.root = parent.CreateChild(Format("Course {0}", index));
    float length = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool isLast = i + 1 == points.size();
        // Each ring faces the next one. The last has none, so it takes the direction of the leg
        // that leads to it, which is not added to the length a second time.
        const Vec3 leg = isLast ? points[i] - points[i - 1] : points[i + 1] - points[i];
        if (!isLast) length += Length(leg);
        Ring& ring = i == 0 ? course.start : course.rings.emplace_back();
        ring = {points[i], Normalize(leg), i == 0 ? startRingRadius : ringRadius};
        ring.Draw(*course.root, "Ring", *ringMaterial, ringSegments);
    }
    // At 22 metres a second, 1100 metres give a gold time of 50 seconds and a limit of 50 * 1.8 =
    // 90.
    course.goldTime = RoundToInt(length / goldSpeed);
    course.timeLimit = course.goldTime * timeLimitMultiplier;
    return &course;
}

std::vector<Vec3> OpenWorldRingRaces::PlanWeeklyCourse(int weekId) const {
    RingCourseLayout longer = layout;
    longer.ringsPerCourse = weeklyRings;
    // Week 203005 gives the seed 1607596595. Multiplying in 64 bits keeps the product from
    // overflowing before it is narrowed.
    SeededRandom random(static_cast<int>(std::int64_t{weekId} * kWeeklySeedFactor));
    const std::vector<Vec3> starts = OrdinaryStarts();
    return PlanRingCourse(longer, terrains, random, static_cast<int>(starts.size()), starts);
}

void OpenWorldRingRaces::BuildWeeklyCourse(Object& parent) {
    Course* course = BuildCourse(parent, CourseCount(), PlanWeeklyCourse(WeekId()));
    if (!course) return;
    course->weekly = true;
    course->root->SetName("Weekly Event Course");
    // The limit must be worked out again from the shorter gold time. 50 / 1.1 is 45.45, so gold
    // becomes 45 seconds and the limit 81.
    course->goldTime = RoundToInt(course->goldTime / weeklyGoldSpeedMultiplier);
    course->timeLimit = course->goldTime * timeLimitMultiplier;
    RunAfter(kAnnouncementDelay, [this] { AnnounceWeeklyCourse(); });
}

void OpenWorldRingRaces::AnnounceWeeklyCourse() const {
    const std::string invitation = Loc::T(Format("WEEKLY EVENT: a new race (pink start ring). Beat {0} for {1} gems!",
                                                 MinutesAndSeconds(courses.back().goldTime, 1), weeklyGoldGems));
    OpenWorldMap::Announce(WeeklyGoldDone() ? Loc::T("Weekly event done! A new course comes next week") : invitation,
                           kAnnouncementSeconds);
}

void OpenWorldRingRaces::AddMarkers() const {
    OpenWorldMap* map = OpenWorldMap::Instance();
    if (!map) return;
    for (int i = 0; i < CourseCount(); ++i) {
        const bool weekly = courses[i].weekly;
        const Color open = weekly ? weeklyColor : map->raceColor;
        // The marker gets a function instead of a colour, so a gold won later can still show. It
        // captures copies, as the loop's variables are gone by the time it is called.
        map->AddMarker(CourseStart(i), map->raceIcon, [i, weekly, open, gold = map->goldColor] {
            const bool won =
                weekly ? WeeklyGoldDone() : Preferences::GetFlag(WorldFlags::Numbered(WorldFlags::kRaceGold, i));
            return won ? gold : open;
        });
    }
}

void OpenWorldRingRaces::ShowIdle() const {
    for (const Course& course : courses) {
        // Brings back the courses that StartRace switched off.
        course.root->SetActive(true);
        course.start.Show(course.weekly ? weeklyColor : startColor, ringWidth * highlightWidthMultiplier);
        for (const Ring& ring : course.rings) ring.Hide();
    }
}

}  // namespace vandrel
