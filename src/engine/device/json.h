#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vandrel {

/// A JSON value. Reading never throws: what is missing or of another type gives nothing.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(int number) : value(std::int64_t{number}) {}
    Json(std::int64_t number) : value(number) {}
    Json(double number) : value(number) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Members members) : value(std::move(members)) {}

    /// Nothing for text that is malformed or nested absurdly deep.
    static std::optional<Json> Parse(std::string_view text);
    /// On one line.
    std::string ToString() const;
    /// Without blanks after commas and colons.
    std::string ToCompactString() const;

    bool IsNull() const;
    /// Any number, saturated.
    std::optional<int> AsInt() const;
    std::optional<double> AsNumber() const;
    const std::string* AsString() const;
    const Array* AsArray() const;
    const Members* AsObject() const;

    /// Null when there is no such member.
    const Json& operator[](std::string_view key) const;
    /// Makes this an object if it is not one, and returns this.
    Json& Set(std::string key, Json member);

private:
    struct Writer;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};

}  // namespace vandrel
