/*
 * Declares one builder for each kind of step except the ending, so that a quest reads as a list of
 * actions. If wraps a finished step and adds its condition.
 */
#pragma once

#include "game/progress/story_data.h"

// The words that the story's tables are written in.
namespace vandrel::StoryData {

// Decides Step::chief in Fight.
enum class Led { ByNobody, ByChief };

Step Say(Lines lines);
Step GoTo(const char* place, const char* objective);
Step Stay(const char* place, float seconds, const char* objective);
Step Fight(const char* place, int count, Led led, const char* objective);
// The place comes first here, but last in Deliver.
Step Pick(const char* place, const char* egg, const char* objective);
Step Deliver(const char* egg, const char* objective, const char* place);
Step Rings(const char* objective, std::vector<std::string> places);
Step Burn(int count, const char* objective);
Step Choice(const char* id, const char* prompt, const char* optionA, const char* optionB, Lines linesA, Lines linesB);
Step Chase(const char* place, const char* egg, const char* objective);
// Seconds, then raiders in each wave: 30, 2 means half a minute with pairs.
Step Defend(const char* place, float seconds, int perWave, const char* objective);
Step Sneak(const char* goal, const char* objective, std::vector<std::string> sentries);
Step Escort(const char* objective, int ambush, std::vector<std::string> route);
/// The same step, played only when the condition holds.
Step If(const char* when, Step step);

}  // namespace vandrel::StoryData
