#pragma once

#include <string>
#include <vector>

#include "engine/device/clock.h"
#include "engine/math/vector.h"

namespace vandrel {

/// The words of a command, read from left to right. A word that is missing or malformed throws PlaytestFailure.
class Arguments {
public:
    /// Splits at blanks. Within double quotes blanks are kept, and \" \\ and \n stand for what they do in C.
    explicit Arguments(std::string_view line);
    explicit Arguments(std::vector<std::string> list) : words(std::move(list)) {}

    int Remaining() const { return static_cast<int>(words.size() - next); }
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);

    std::string Text();
    int Integer();
    /// From `low` to `high`, both included.
    int Integer(int low, int high);
    float Number();
    float Seconds();
    Vec3 Point();
    /// 2026-03-10T12:00:00, or the date alone.
    DateTime Time();
    /// The word's place among `choices`.
    int OneOf(std::initializer_list<std::string_view> choices);
    /// True for "down", false for "up".
    bool Down() { return OneOf({"up", "down"}) == 1; }

private:
    [[noreturn]] void Reject(std::string_view expected) const;

    std::vector<std::string> words;
    std::size_t next = 0;
};

}  // namespace vandrel
