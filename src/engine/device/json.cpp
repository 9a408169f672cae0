/*
 * Turns JSON text into a Json tree and back, leaving the grammar, number formats and escapes to
 * nlohmann::json. Parsing runs on events: Builder keeps a stack of the containers still open, and
 * a finished value goes into the innermost one, or becomes the result when none is open. Writing
 * walks the tree recursively with a visitor whose separators the caller picks. Members are a plain
 * list, so lookups are linear and the written order survives a round trip.
 */
#include "engine/device/json.h"

#include <nlohmann/json.hpp>

#include "engine/math/scalar.h"

namespace vandrel {
namespace {

constexpr int kMaxDepth = 64;

/// Builds a Json from the parser's events, keeping members in their written order.
class Builder final : public nlohmann::json::json_sax_t {
public:
    Json result;

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    bool number_unsigned(std::uint64_t number) override {
        // A whole number beyond the signed 64-bit range becomes a double and may lose its last
        // digits: 9223372036854775807 stays whole, 9223372036854775808 does not.
        return std::in_range<std::int64_t>(number) ? Add(static_cast<std::int64_t>(number))
                                                   : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(true); }
    bool key(std::string& name) override {
        // The null holds the place until the value's event arrives and Add fills the last member.
        // A repeated key adds a second member, and operator[] finds the first.
        open.back().members.emplace_back(std::move(name), Json());
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    struct Container {
        bool isObject = false;
        Json::Members members;
        Json::Array items;
    };

    bool Open(bool isObject) {
        open.push_back({isObject});
        // Returning false stops the parser, so 64 nested containers pass and the 65th makes Parse
        // return nothing.
        return open.size() <= kMaxDepth;
    }

    bool Close() {
        // Taken off the stack first, so that Add puts the finished container into its parent.
        Container done = std::move(open.back());
        open.pop_back();
        return Add(done.isObject ? Json(std::move(done.members)) : Json(std::move(done.items)));
    }

    bool Add(Json value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().isObject) {
            open.back().members.back().second = std::move(value);
        } else {
            open.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open;
};

std::string WriteScalar(const nlohmann::json& scalar) {
    // Bytes that are not valid UTF-8 become the replacement character; the strict handler would
    // throw.
    return scalar.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

struct Json::Writer {
    const char* comma;
    const char* colon;

    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const auto& scalar) const { return WriteScalar(scalar); }

    std::string operator()(const Json::Array& items) const {
        std::string text;
        // Every item writes at least one character, an empty string its quotes, so text is empty
        // only before the first.
        for (const Json& item : items) text += (text.empty() ? "" : comma) + std::visit(*this, item.value);
        return "[" + text + "]";
    }

    std::string operator()(const Json::Members& members) const {
        std::string text;
        for (const auto& [key, member] : members) {
            text += (text.empty() ? "" : comma) + WriteScalar(key) + colon + std::visit(*this, member.value);
        }
        return "{" + text + "}";
    }
};

std::optional<Json> Json::Parse(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.result);
}

std::string Json::ToString() const { return std::visit(Writer{", ", ": "}, value); }

std::string Json::ToCompactString() const { return std::visit(Writer{",", ":"}, value); }

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value); }

std::optional<int> Json::AsInt() const {
    // Whole numbers pass through double as well, which is exact across the range of int.
    const auto number = AsNumber();
    return number ? std::optional(TruncateToInt(*number)) : std::nullopt;
}

std::optional<double> Json::AsNumber() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    const double* number = std::get_if<double>(&value);
    return number ? std::optional(*number) : std::nullopt;
}

const std::string* Json::AsString() const { return std::get_if<std::string>(&value); }
const Json::Array* Json::AsArray() const { return std::get_if<Array>(&value); }
const Json::Members* Json::AsObject() const { return std::get_if<Members>(&value); }

const Json& Json::operator[](std::string_view key) const {
    // Shared and static, so the returned reference stays valid and a chained lookup ends in null
    // when its first key is missing.
    static const Json kNull;
    const Members* members = AsObject();
    if (!members) return kNull;
    const auto found = std::ranges::find(*members, key, &Members::value_type::first);
    return found == members->end() ? kNull : found->second;
}

Json& Json::Set(std::string key, Json member) {
    if (!AsObject()) value = Members();
    Members& members = std::get<Members>(value);
    const auto found = std::ranges::find(members, key, &Members::value_type::first);
    if (found == members.end()) {
        // Growing the list may move the members, so references taken earlier from operator[] do
        // not outlast this.
        members.emplace_back(std::move(key), std::move(member));
    } else {
        found->second = std::move(member);
    }
    return *this;
}

}  // namespace vandrel
