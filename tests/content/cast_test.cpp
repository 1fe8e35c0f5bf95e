/*
 * Compiles small cast files against a kit written into a temporary folder, then checks the models
 * that come out or the mistakes reported. Compile joins the two halves: it writes the cast, runs
 * the build and returns its messages.
 */
#include "content/build.h"
#include "content/compilers.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace squeeze::content {
namespace {

using testing::HasSubstr;

// A kit of one figure with a hat slot, and a cast file written by each test.
class Cast : public testing::Test {
 protected:
  void SetUp() override {
    Write("palette.txt", "red FF0000\nblue 0000FF\nwhite FFFFFF\n");
    Write("kit/figure.txt", "sphere 0.4 color=$skin\nbox 0.3 at=0,-0.5,0 color=$main\nslot hat\n");
    Write("kit/hat/cap.txt", "box 0.5 at=0,0.5,0 color=$hat\n");
    Write("kit/body/shirt.txt", "box 0.1\n");
  }

  // Returns void because ASSERT_TRUE leaves the function with a plain return.
  void Write(const std::string& file, const std::string& text) {
    const Path path = content.Get() / file;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(WriteFileSafely(path, text));
  }

  // An empty result means that the build succeeded. Each call overwrites the cast file, so one
  // test can try many casts on the same kit.
  std::vector<std::string> Compile(const std::string& cast) {
    Write("characters/cast.txt", cast);
    Build build(content.Get(), resources.Get());
    build.Try([&] { AddModels(build); });
    return build.Run();
  }

  TemporaryFolder content;
  TemporaryFolder resources;
};

TEST_F(Cast, MakesAModelOfEachRow) {
  ASSERT_THAT(Compile("cast 07 shirt - cap fair main=red hat=blue\ncast 12 shirt - - tan main=red\n"),
              testing::IsEmpty());
  EXPECT_TRUE(std::filesystem::exists(resources.Get() / "Models/cast/07.bin"));
  EXPECT_TRUE(std::filesystem::exists(resources.Get() / "Models/cast/12.bin"));
}

// Rows clash by number as well as by look: 07 and 7 are the same number though spelled
// differently, and 07 and 08 differ in number but would make the same figure.
TEST_F(Cast, RefusesRowsThatCannotBeToldApartOrNumbered) {
  const std::pair<const char*, const char*> cases[] = {
      {"cast 07 shirt - - fair main=red\ncast 08 shirt - - fair main=red\n",
       "cast.txt:2: looks the same as 07 on line 1"},
      {"cast 07 shirt - - fair main=red\ncast 7 shirt - - tan main=red\n", "cast.txt:2: 7 has a row already"},
      {"cast 79 shirt - - fair main=red\n", "cast.txt:1: the cast is numbered 0 to 78"},
      {"person 07 shirt - - fair\n", "cast.txt:1: \"person\" is not a row of the cast"},
      {"cast 07 shirt - - fair cape=red\n", "cast.txt:1:"},
  };
  // ElementsAre asks for exactly one message, so a mistake reported twice fails too.
  for (const auto& [cast, message] : cases)
    EXPECT_THAT(Compile(cast), testing::ElementsAre(HasSubstr(message))) << cast;
}

}  // namespace
}  // namespace squeeze::content
