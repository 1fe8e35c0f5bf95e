/*
 * Pins down the exact text the engine's JSON functions write, and what they refuse to read.
 */
#include "engine/base/json.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace squeeze {
namespace {

TEST(Json, WritesOneLineInKeyOrderWithShortestFloats) {
  Json record;
  record["_strName"] = "Coco";
  // A float widened to double would print as 0.10000000149011612; JsonFloat keeps the short form.
  record["_fSpeed"] = JsonFloat(0.1f);
  record["_iGold"] = 1500;
  record["_listItems"] = Json::array({JsonFloat(2.5f), JsonFloat(1e-7f)});
  EXPECT_EQ(WriteJson(record), R"({"_strName":"Coco","_fSpeed":0.1,"_iGold":1500,"_listItems":[2.5,1e-07]})");
}

// The byte 0xFF can never occur in UTF-8, so it becomes U+FFFD, the three bytes EF BF BD.
TEST(Json, ReplacesBadUtf8RatherThanFailing) { EXPECT_EQ(WriteJson(Json("ab\xff")), "\"ab\xEF\xBF\xBD\""); }

TEST(Json, ReadsWhatItWroteAndRefusesWhatIsNotJson) {
  const std::optional<Json> read = ReadJson(R"({"b":1,"a":[true,null,"x"]})");
  ASSERT_TRUE(read);
  EXPECT_EQ(WriteJson(*read), R"({"b":1,"a":[true,null,"x"]})");
  for (const std::string_view bad : {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1}}"}) {
    EXPECT_FALSE(ReadJson(bad)) << bad;
  }
  // The brackets balance, so depth alone is the reason to refuse. Thirty levels must still pass.
  EXPECT_FALSE(ReadJson(std::string(10000, '[') + std::string(10000, ']'))) << "too deep";
  EXPECT_TRUE(ReadJson(std::string(30, '[') + std::string(30, ']')));
}

// A string loses its quotes and null becomes empty text.
TEST(Json, ReadsAnyScalarAsText) {
  const Json cases = Json::parse(R"(["text", 12, 0.5, true, false, null, [1], {"a": 1}])");
  const std::vector<std::string> texts = {"text", "12", "0.5", "true", "false", "", "[1]", R"({"a":1})"};
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(JsonText(cases[i]), texts[i]);
}

}  // namespace
}  // namespace squeeze
