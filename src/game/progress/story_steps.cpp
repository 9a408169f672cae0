/*
 * Fills a Step for each kind of action, setting only the fields that kind uses and leaving the
 * rest at their defaults. Several kinds share a field with different meanings, so the kind must be
 * known before `count` or `places` is read. Vectors are taken by value and moved into the step.
 */
#include "game/progress/story_steps.h"

namespace vandrel::StoryData {

Step Say(Lines lines) { return {.kind = Kind::Say, .lines = std::move(lines)}; }

Step GoTo(const char* place, const char* objective) {
    return {.kind = Kind::GoTo, .objective = objective, .place = place};
}

Step Stay(const char* place, float seconds, const char* objective) {
    return {.kind = Kind::Stay, .objective = objective, .place = place, .seconds = seconds};
}

// Only Led::ByChief sets the chief flag, which stands beside `count` and does not change it.
Step Fight(const char* place, int count, Led led, const char* objective) {
    return {.kind = Kind::Fight, .objective = objective, .place = place, .count = count, .chief = led == Led::ByChief};
}

Step Pick(const char* place, const char* egg, const char* objective) {
    return {.kind = Kind::PickEgg, .objective = objective, .place = place, .eggName = egg};
}

Step Deliver(const char* egg, const char* objective, const char* place) {
    return {.kind = Kind::Deliver, .objective = objective, .place = place, .eggName = egg};
}

Step Rings(const char* objective, std::vector<std::string> places) {
    return {.kind = Kind::Rings, .objective = objective, .places = std::move(places)};
}

Step Burn(int count, const char* objective) { return {.kind = Kind::Burn, .objective = objective, .count = count}; }

Step Choice(const char* id, const char* prompt, const char* optionA, const char* optionB, Lines linesA, Lines linesB) {
    return {.kind = Kind::Choice,
            .objective = prompt,
            .choiceId = id,
            .options = {optionA, optionB},
            .linesA = std::move(linesA),
            .linesB = std::move(linesB)};
}

Step Chase(const char* place, const char* egg, const char* objective) {
    return {.kind = Kind::Chase, .objective = objective, .place = place, .eggName = egg};
}

// `count` holds the raiders of one wave, not of the whole defence.
Step Defend(const char* place, float seconds, int perWave, const char* objective) {
    return {.kind = Kind::Defend, .objective = objective, .place = place, .count = perWave, .seconds = seconds};
}

// `place` is the goal and `places` are the sentries, not points to visit.
Step Sneak(const char* goal, const char* objective, std::vector<std::string> sentries) {
    return {.kind = Kind::Sneak, .objective = objective, .place = goal, .places = std::move(sentries)};
}

// The route goes into `places`; `place` stays empty.
Step Escort(const char* objective, int ambush, std::vector<std::string> route) {
    return {.kind = Kind::Escort, .objective = objective, .places = std::move(route), .count = ambush};
}

Step If(const char* when, Step step) {
    // Overwrites any earlier condition. If("huts=1", If("chief=0", step)) keeps only "huts=1", so
    // conditions cannot be nested.
    step.when = when;
    return step;
}

}  // namespace vandrel::StoryData
