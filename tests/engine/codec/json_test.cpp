/*
 * Reads JSON into described structs and writes it back, with one record covering inheritance,
 * enums, optionals, pointers and both kinds of map. Failures are checked by the message they
 * leave, which leads with the path to the bad field.
 */
#include "engine/codec/json.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/codec/ordered_map.h"

namespace hueloom {
namespace {

enum class Shape { Round = 1, Square = 7 };
BOOST_DESCRIBE_ENUM(Shape, Round, Square)

struct Versioned {
  // Not zero, so a kept default can be told from a cleared field.
  int version = 3;
};
BOOST_DESCRIBE_STRUCT(Versioned, (), (version))

struct Record : Versioned {
  std::string name = "unnamed";
  float progress = 0;
  int64_t ticks = 0;
  bool isDone = false;
  Shape shape = Shape::Round;
  std::optional<int> best = 5;
  std::vector<std::shared_ptr<Versioned>> children;
  OrderedMap<std::string, double> scores;
  std::map<int, std::string> names;
};
BOOST_DESCRIBE_STRUCT(Record, (Versioned),
                      (name, progress, ticks, isDone, shape, best, children, scores, names))

TEST(Json, RecordsRoundTripInDeclarationOrder) {
  // The ticks value is 2^53 + 1, which a double cannot hold, so integers must not pass through
  // one. The scores stay in the order z, a, and the base's field comes first.
  const std::string text =
      R"({"version":1,"name":"猫 \"a\"\n","progress":0.1,"ticks":9007199254740993,"isDone":true,"shape":7,)"
      R"("best":null,"children":[{"version":2},null],"scores":{"z":0.25,"a":3.0},"names":{"-4":"x"}})";
  EXPECT_EQ(ToJsonText(ParseJsonAs<Record>(text).value()), text);
}

TEST(Json, ReadingKeepsDefaultsAndConvertsScalars) {
  const Record record =
      ParseJsonAs<Record>(
          R"({"extra":[1],"version":null,"name":12,"ticks":" 42","isDone":1,"shape":"Square"})")
          .value();
  EXPECT_EQ(record.version, 3);
  // A missing optional keeps its default of 5, whereas the explicit null in the round trip above
  // clears it.
  EXPECT_EQ(record.best, 5);
  EXPECT_EQ(record.name, "12");
  EXPECT_EQ(record.ticks, 42);
  EXPECT_TRUE(record.isDone);
  EXPECT_EQ(record.shape, Shape::Square);
}

TEST(Json, BadInputIsAnErrorThatNamesItsCause) {
  // The deep nesting must end in an error, not exhaust the stack. 4294967296 is 2^32, which would
  // become 0 if merely cut to 32 bits, and 1e300 fits a double but not a float.
  const std::pair<std::string, std::string> cases[] = {
      {"", "invalid JSON"},
      {R"({"name":"a"} x)", "invalid JSON"},
      {std::string(100000, '['), "invalid JSON"},
      {"[]", "expected an object"},
      {R"({"version":4294967296})", "version: 4294967296 is out of range"},
      {R"({"ticks":1e300})", "ticks: expected an integer"},
      {R"({"progress":1e300})", "progress: 1"},
      {R"({"children":[{"version":"two"}]})", "children: version: expected an integer"},
      {R"({"names":{"x":"y"}})", "names: expected an integer"},
  };
  for (const auto& [text, cause] : cases) {
    std::string error;
    EXPECT_FALSE(ParseJsonAs<Record>(text, &error));
    EXPECT_THAT(error, testing::HasSubstr(cause));
  }
}

TEST(Json, WhatIsWrittenCanAlwaysBeParsed) {
  // JSON has no NaN, so null is written, and a byte that is not UTF-8 is replaced.
  EXPECT_EQ(WriteJson(JsonArray{std::nan(""), "a\xFF", 1e21}), "[null,\"a\uFFFD\",1e+21]");
  EXPECT_EQ(WriteJson(*ParseJson(R"({"a":[1,{}],"b":[]})"), JsonStyle::Indented),
            "{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": []\n}");
}

}  // namespace
}  // namespace hueloom
