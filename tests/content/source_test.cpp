/*
 * Parses short texts with ParseSource and reads the tree back through Word, Option and Get, with
 * deeper lines as children of the line above them. The second test covers refusals: parsing,
 * Expect and Get each report a mistake as a SourceError naming the file and line.
 */
#include "content/source.h"

#include "support/engine_test.h"

namespace squeeze::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Source, ReadsWordsOptionsAndChildren) {
  const auto lines = ParseSource(R"(# a comment
model palm
  cone 0.4 at=0,1.5,0 size=2   # another

    sign "Fresh \"juice\" = #1" note="two words"
  leaf
model rock)",
                                 "a.model");
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].children.size(), 2u);
  const Line& cone = lines[0].children[0];
  EXPECT_EQ(cone.Word(0).Float(), 0.4f);
  EXPECT_EQ(cone.Get("at", Vec3()), Vec3(0, 1.5f, 0));
  EXPECT_EQ(cone.Get("size", Vec3()), Vec3(2));
  const Line& sign = cone.children.at(0);
  EXPECT_EQ(sign.line, 5);
  EXPECT_EQ(sign.Word(0).text, "Fresh \"juice\" = #1");
  EXPECT_EQ(sign.Option("note").text, "two words");
}

TEST(Source, NamesTheFileAndLineOfAMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {"box 1\nsay \"open", "a:2: a quote is not closed"},
      {"box 1\n    deep\n  odd", "a:3: this line is not indented"},
      {"box 1\n\ttab", "a:2: indent with spaces"},
      {"box 1 at=1 at=2", "a:1: at is given twice"},
      {"\nbox", "a:2: box needs 1 value"},
      {"box 1 2", "a:1: box has no use for \"2\""},
      {"box 1 colour=red", "a:1: box has no option colour, only: at"},
      {"box 1 at=1,2", "a:1: \"1,2\" should be 3 numbers"},
      {"box 1 at=1,x,3", "a:1: \"x\" is not a number"},
  };
  for (const auto& [text, message] : cases) {
    // Parsing, Expect and Get all run inside the lambda, because a case may fail in any of the
    // three.
    const auto read = [text = text] {
      const Line box = ParseSource(text, "a").at(0);
      box.Expect(1, 1, {"at"});
      box.Get("at", Vec3());
    };
    EXPECT_THAT(read, ThrowsMessage<SourceError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace squeeze::content
