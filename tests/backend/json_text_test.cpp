/*
 * Checks the JSON reader, the ASCII escaping and the SHA-256 digest directly, with no server
 * running. The reader must take strict JSON objects only and stop at a fixed depth, and the
 * escaping must leave ASCII text as it stands.
 */
#include "backend/json_text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/digest.h"

namespace squeeze::backend {
namespace {

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonText, ReadsOnlyStrictJsonObjects) {
  struct Case {
    std::string_view text;
    size_t members;  // 0 with `valid` false: refused
    bool valid;
  } cases[] = {
      {R"({"a":"1","b":{"c":[1,-2.5e3,true,null]}})", 2, true},
      {" {} ", 0, true},
      {R"({"a":"\u00e9\n"})", 1, true},
      {R"({"a":1,})", 0, false},
      {R"({"a":01})", 0, false},
      {R"({"a":"\x"})", 0, false},
      {"{\"a\":\"\xed\xa0\x80\"}", 0, false},  // an encoded surrogate
      {"{\"a\":\"\xc0\xaf\"}", 0, false},      // overlong
      {R"({"a":1} {})", 0, false},
      {R"(["a"])", 0, false},
      {R"({"a":tru})", 0, false},
  };
  for (const auto& [text, members, valid] : cases) {
    const auto read = ReadObject(text);
    EXPECT_EQ(read.has_value(), valid) << text;
    if (read) {
      EXPECT_EQ(read->size(), members) << text;
    }
  }
  // The object counts as a level itself: with kDeepestNesting - 1 arrays inside it the limit is
  // just reached, and one more array goes over it.
  EXPECT_EQ(ReadObject(R"({"a":)" + Nested(kDeepestNesting - 1) + "}").has_value(), true);
  EXPECT_EQ(ReadObject(R"({"a":)" + Nested(kDeepestNesting) + "}").has_value(), false);
}

TEST(JsonText, EscapesAllButAscii) {
  // The drink lies beyond U+FFFF, so it becomes a surrogate pair. 1.50 keeps its last zero, which
  // a number parsed and printed again would lose.
  EXPECT_EQ(AsciiJson(R"({"k":"é가🍹","n":1.50})"), R"({"k":"\u00e9\uac00\ud83c\udf79","n":1.50})");
  const std::string text = AsciiJson(R"({"name":"과일 🍹 ジュース"})");
  EXPECT_EQ(nlohmann::json::parse(text)["name"], "과일 🍹 ジュース");
}

TEST(Digest, MatchesTheStandardsVectors) {
  // The third text has 56 bytes, too many for the padding and length to fit in the same 64-byte
  // block, so it needs a second one.
  struct Case {
    std::string bytes;
    std::string_view hex;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& [bytes, hex] : cases) EXPECT_EQ(Sha256Hex(bytes), hex) << bytes.size();
}

}  // namespace
}  // namespace squeeze::backend
