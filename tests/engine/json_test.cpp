#include "engine/base/json.h"

#include <gtest/gtest.h>

namespace quibbel {
namespace {

TEST(Json, SurvivesARoundTripInOrder) {
  const std::string text = R"({"b":[1,2.5,null,true],"a":"你好\n\u0001","n":1798303347000})";
  EXPECT_EQ(Json::parse(text)->dump(), text);
  EXPECT_EQ(Json::parse(R"({"a":1,"b":2})"), Json::object({{"b", 2}, {"a", 1}}));
}

TEST(Json, RefusesBrokenAndBottomlessText) {
  EXPECT_FALSE(Json::parse("{\"a\":").has_value());
  EXPECT_FALSE(Json::parse(std::string(5000, '[') + std::string(5000, ']')).has_value());
}

TEST(Json, ReadsWrongTypesAsDefaults) {
  const Json reply =
      *Json::parse(R"({"coins":"12","word":"12x","huge":1e300,"list":"[4,\"a\"]","no":false})");
  EXPECT_EQ(reply["coins"].asInt(), 12);
  EXPECT_EQ(reply["word"].asInt(-1), -1);
  EXPECT_EQ(reply["huge"].asInt(), 1'000'000'000);
  EXPECT_EQ(reply["list"].unwrapped().asStrings(), (std::vector<std::string>{"4", "a"}));
  EXPECT_EQ(reply["absent"]["deeper"].at(3).asString("none"), "none");
  EXPECT_FALSE(reply["no"]);
  EXPECT_TRUE(Json(0));
}

}  // namespace
}  // namespace quibbel
