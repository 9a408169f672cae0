/*
 * Checks that JSON survives a round trip unchanged, and that bad text or a wrong type gives an
 * empty answer rather than an error.
 */
#include "engine/device/json.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

TEST(Json, WritesWhatItReadInTheSameOrder) {
    // The tick count is above 2^53, so holding it as a double would lose its last digit.
    const std::string text = R"({"z": [1, -2.5, true, null, []], "a": {"text": "é\n\""}, "ticks": 639087408000000001})";
    EXPECT_EQ(Json::Parse(text).value().ToString(), text);
}

TEST(Json, BadInputGivesNothing) {
    // The deep nesting would exhaust the stack of a parser that recurses without a limit.
    for (const std::string& text : {std::string("{\"a\": "), std::string("1 2"), std::string(),
                                    std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_FALSE(Json::Parse(text));
    }
    const Json json = Json::Parse(R"({"big": 1e30, "text": "5"})").value();
    EXPECT_EQ(json["big"].AsInt(), std::numeric_limits<int>::max());
    EXPECT_FALSE(json["text"].AsInt());
    EXPECT_TRUE(json["missing"]["deeper"].IsNull());
}

}  // namespace
}  // namespace vandrel
