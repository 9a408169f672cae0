#pragma once

#include <optional>

#include "engine/gui/label.h"
#include "game/world/explore/ring.h"
#include "game/world/explore/ring_course_plan.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// The timed ring courses of free roam: six that never change, and one for each week. Flying through a start ring
/// begins a race.
class OpenWorldRingRaces : public Component {
public:
    struct Course {
        Ring start;
        std::vector<Ring> rings;
        float goldTime = 0;  ///< Whole seconds.
        float timeLimit = 0;
        Ref<Object> root;
        bool weekly = false;
    };

    /// The ISO year × 100 + the ISO week.
    static int WeekId();
    /// This week's preference for "Best", "Done" or "Gold".
    static std::string WeeklyKey(std::string_view suffix);
    static bool WeeklyGoldDone();
    static bool Crossed(const Ring& ring, Vec3 from, Vec3 to) { return ring.IsCrossed(from, to); }

    /// Without it no course is built.
    std::optional<Material> ringMaterial;
    float ringRadius = 12;
    float startRingRadius = 18;
    float ringWidth = 1.4f;
    float highlightWidthMultiplier = 2.2f;
    int ringSegments = 40;
    Color startColor{1, 0.75f, 0.1f};
    Color nextColor{0.2f, 1, 0.4f};
    Color upcomingColor{0.3f, 0.6f, 1, 0.6f};
    int showRingsAhead = 3;

    int courseCount = 6;
    int seed = 4242;
    RingCourseLayout layout;
    float goldSpeed = 22;  ///< Metres per second.
    float timeLimitMultiplier = 1.8f;
    int firstFinishCoins = 500;
    int goldGems = 15;

    bool weeklyEvent = true;
    int weeklyRings = 14;
    float weeklyGoldSpeedMultiplier = 1.1f;
    Color weeklyColor{1, 0.3f, 0.9f};
    int weeklyFinishCoins = 400;
    int weeklyGoldGems = 40;
    int weeklyPassXp = 300;

    /// The weekly one is the last. None until the second frame.
    std::span<const Course> Courses() const { return courses; }
    int CourseCount() const { return static_cast<int>(courses.size()); }
    Vec3 CourseStart(int course) const { return courses.at(course).start.center; }
    /// -1 when there is none.
    int WeeklyCourse() const { return !courses.empty() && courses.back().weekly ? CourseCount() - 1 : -1; }
    /// The rings' centres in a week, beside the ordinary courses as they stand.
    std::vector<Vec3> PlanWeeklyCourse(int weekId) const;

    bool IsRacing() const { return active.has_value(); }
    /// Null outside a race.
    const Ring* NextRing() const { return active ? &courses[*active].rings[nextRing] : nullptr; }
    float RaceTime() const { return raceTime; }
    /// Both since the scene loaded.
    int RacesFinished() const { return racesFinished; }
    int GoldsThisSession() const { return goldsThisSession; }

private:
    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;

    Routine Begin();
    std::vector<Vec3> OrdinaryStarts() const;
    Course* BuildCourse(Object& parent, int index, const std::vector<Vec3>& points);
    void BuildWeeklyCourse(Object& parent);
    void AnnounceWeeklyCourse() const;
    void AddMarkers() const;
    void ShowIdle() const;

    void StartRace(int course);
    void UpdateRace();
    void RecolourRings() const;
    std::string SettleOrdinary() const;
    std::string SettleWeekly() const;
    void Finish();
    void EndRace(std::string message);
    void UpdateHud();

    TerrainList terrains;
    std::vector<Course> courses;

    Ref<Creature> player;
    std::optional<int> active;
    int nextRing = 0;
    float raceTime = 0;
    int racesFinished = 0;
    int goldsThisSession = 0;
    Ref<TextLabel> raceText;
    float messageTimer = 0;
};

}  // namespace vandrel
