/*
 * Cuts a command line into words and hands them out in order, converted to the type the caller
 * asks for. `next` marks the first word not yet taken and moves forward only. Each reader builds
 * on Text(), which takes the word before it is checked, so Reject can quote the word just taken.
 */
#include "playtest/arguments.h"

#include <algorithm>

#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "playtest/playtest.h"

namespace vandrel {
namespace {

/// Takes the word that `line` starts with.
std::string TakeWord(std::string_view& line) {
    std::string word;
    bool quoted = false;
    std::size_t at = 0;
    for (; at < line.size() && (quoted || (line[at] != ' ' && line[at] != '\t')); ++at) {
        if (line[at] == '"') {
            quoted = !quoted;
        } else if (quoted && line[at] == '\\' && at + 1 < line.size() && Contains("\"\\n", line.substr(at + 1, 1))) {
            ++at;
            word += line[at] == 'n' ? '\n' : line[at];
        } else {
            word += line[at];
        }
    }
    if (quoted) throw PlaytestFailure("A quote is not closed");
    line.remove_prefix(at);
    return word;
}

}  // namespace

Arguments::Arguments(std::string_view line) {
    while (!(line = Trim(line)).empty()) words.push_back(TakeWord(line));
}

bool Arguments::Accept(std::string_view word) {
    // With no words left this is false instead of an error, which suits optional words.
    const bool matches = Remaining() > 0 && words[next] == word;
    if (matches) ++next;
    return matches;
}

std::string Arguments::Text() {
    if (Remaining() == 0) throw PlaytestFailure("An argument is missing");
    return words[next++];
}

int Arguments::Integer() {
    const auto number = ParseInt(Text());
    if (!number) Reject("a whole number");
    return *number;
}

int Arguments::Integer(int low, int high) {
    const int number = Integer();
    // For 1 to 100, the word 0 gives: "0" is not from 1 to 100.
    if (number < low || number > high) Reject(Format("from {0} to {1}", low, high));
    return number;
}

float Arguments::Number() {
    const auto number = ParseFloat(Text());
    if (!number) Reject("a number");
    return *number;
}

float Arguments::Seconds() {
    const float seconds = Number();
    if (seconds < 0) Reject("a length of time");
    return seconds;
}

Vec3 Arguments::Point() {
    // Braces fix the order of evaluation.
    return {Number(), Number(), Number()};
}

DateTime Arguments::Time() {
    const std::string word = Text();
    for (const char* const pattern : {"yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"}) {
        if (const auto time = DateTime::Parse(word, pattern)) return *time;
    }
    Reject("a time such as 2026-03-10T12:00:00");
}

// Callers cast the result to an enum, so their choices must stand in the order of its values.
int Arguments::OneOf(std::initializer_list<std::string_view> choices) {
    const auto found = std::ranges::find(choices, Text());
    if (found == choices.end()) Reject(Join(std::vector<std::string>(choices.begin(), choices.end()), " or "));
    return static_cast<int>(found - choices.begin());
}

void Arguments::Reject(std::string_view expected) const {
    // Must follow a successful Text(), since it looks one word back.
    throw PlaytestFailure(Format("\"{0}\" is not {1}", words[next - 1], expected));
}

}  // namespace vandrel
