/*
 * Checks how JSON text is parsed, printed, converted and compared. Lookups and conversions fall
 * back to defaults where a type or member does not fit, while text that cannot be read yields an
 * empty optional. Equality ignores the order of an object's keys but respects that of an array's
 * items, and its cost is measured as well.
 */
#include "engine/base/json.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/thread_time.h"

namespace quibbel {
namespace {

TEST(Json, SurvivesARoundTripInOrder) {
  // The comparison is by character, so the text must be spelt just as dump writes it: 1e+300 with
  // its sign, and the last number in whole digits though it exceeds 32 bits.
  const std::string text =
      R"({"b":[1,2.5,null,true,-3,1e+300],"a":"你好\n\u0001","q":"\"x\\\ty\"","n":1798303347000})";
  EXPECT_EQ(Json::parse(text)->dump(), text);
  EXPECT_EQ(Json::parse(R"({"a":1,"b":2})"), Json::object({{"b", 2}, {"a", 1}}));
}

TEST(Json, TakesOneOfItsOwnMembers) {
  Json copied = *Json::parse(R"({"a":{"b":[1,"two"]}})");
  // The source lives inside the target, so assignment must get hold of the member before it lets
  // the old contents go.
  copied = copied["a"];
  EXPECT_EQ(copied.dump(), R"({"b":[1,"two"]})");
  copied = std::move(copied.edit("b"));
  EXPECT_EQ(copied.dump(), R"([1,"two"])");
  copied = std::move(copied.editItems()[1]);
  EXPECT_EQ(copied, "two");
}

TEST(Json, RefusesBrokenAndBottomlessText) {
  EXPECT_FALSE(Json::parse("{\"a\":").has_value());
  // The brackets balance, so it is the depth of 5000 that gets this refused.
  EXPECT_FALSE(Json::parse(std::string(5000, '[') + std::string(5000, ']')).has_value());
}

TEST(Json, ReadsWrongTypesAsDefaults) {
  const Json reply =
      *Json::parse(R"({"coins":"12","word":"12x","huge":1e300,"list":"[4,\"a\"]","no":false})");
  // A string that is wholly a number converts, "12x" yields the given default, and 1e300 is held
  // at a thousand million.
  EXPECT_EQ(reply["coins"].asInt(), 12);
  EXPECT_EQ(reply["word"].asInt(-1), -1);
  EXPECT_EQ(reply["huge"].asInt(), 1'000'000'000);
  // The member is a string that itself contains JSON; unwrapped parses it, and asStrings turns the
  // number 4 into "4".
  EXPECT_EQ(reply["list"].unwrapped().asStrings(), (std::vector<std::string>{"4", "a"}));
  EXPECT_EQ(reply["absent"]["deeper"].at(3).asString("none"), "none");
  EXPECT_FALSE(reply["no"]);
  // Truth does not follow C++ here: the number 0 counts as true, while a JSON false does not.
  EXPECT_TRUE(Json(0));
}

TEST(Json, ObjectsAreEqualWhateverTheOrderOfTheirKeys) {
  const struct {
    const char* one;
    const char* other;
    bool equal;
  } cases[] = {
      {"{}", "{}", true},
      {R"({"a":1,"b":2,"c":3})", R"({"a":1,"c":3,"b":2})", true},
      {R"({"a":[1,{"x":1,"y":2}],"b":{}})", R"({"b":{},"a":[1,{"y":2,"x":1}]})", true},
      {R"({"a":1,"b":2})", R"({"b":2,"a":"1"})", false},
      {R"({"a":1,"b":2})", R"({"b":2,"c":1})", false},
      {R"({"a":1})", R"({"a":1,"b":null})", false},
      {R"({"a":{"x":1}})", R"({"a":{"x":2}})", false},
      {"[1,2]", "[2,1]", false},
      {"{}", "[]", false},
  };
  for (const auto& [one, other, equal] : cases) {
    // Both directions are tried, since a comparison that walks one side's keys could miss a
    // difference on the other.
    EXPECT_EQ(*Json::parse(one) == *Json::parse(other), equal) << one << " against " << other;
    EXPECT_EQ(*Json::parse(other) == *Json::parse(one), equal) << other << " against " << one;
  }
  // A name that is given twice keeps its first place and its last value.
  const Json built = Json::objectOf({{"a", 1}, {"b", 2}, {"a", 3}});
  EXPECT_EQ(built.dump(), R"({"a":3,"b":2})");
  EXPECT_NE(built, Json::object({{"a", 3}, {"c", 2}}));
}

// The limit of 64 lies four times above linear growth and four times below quadratic growth, which
// leaves room for noise on either side.
TEST(Json, ComparingObjectsTakesTimeInProportionToTheirSize) {
  // The keys of one object come in the other's order reversed, the hardest order to match.
  const auto comparison = [](int size) {
    Json::Object forward;
    for (int key = 0; key < size; ++key) forward.emplace_back("uid" + std::to_string(key), key);
    Json::Object backward(forward.rbegin(), forward.rend());
    const Json one = Json::objectOf(std::move(forward));
    const Json other = Json::objectOf(std::move(backward));
    // Interruptions and cold caches only add time, so the fastest of five runs is the closest to
    // the real cost.
    double fastest = INFINITY;
    for (int run = 0; run < 5; ++run) {
      const double start = test::threadSeconds();
      EXPECT_EQ(one, other);
      fastest = std::min(fastest, test::threadSeconds() - start);
    }
    return fastest;
  };
  // Sixteen times the keys: sixteen times the work, and 256 times were it quadratic.
  EXPECT_LT(comparison(16'000) / comparison(1'000), 64);
}

}  // namespace
}  // namespace quibbel
