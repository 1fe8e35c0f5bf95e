#include <gmock/gmock.h>

#include "playtest/lexicon.h"
#include "support/engine_test.h"

namespace squeeze::playtest {
namespace {

class PlaytestLexiconTest : public EngineTest {
 protected:
  void TearDown() override {
    lexicon::Use("en");
    EngineTest::TearDown();
  }
};

// A script names what it looks for in English; the screen shows it in the run's language, plain, marked up,
// filled in (with a name that holds a blank) or within a longer line.
TEST_F(PlaytestLexiconTest, ReadsAScreenInAnyLanguageInEnglish) {
  const struct {
    const char* language;
    const char* shown;
    const char* wanted;
    bool says;
  } cases[] = {
      {"ko", "구입", "Buy", true},
      {"ko", "졸린 솔", "Sleepy Sol", true},
      {"ko", "고객 모집 2개 구입 완료!", "Bought Flyers x 2", true},
      {"ko", "고객 모집 2개 구입 완료!", "Bought Flyers x 3", false},
      {"ja", "[ff0000]購入[-]", "Buy", true},
      {"ja", "<d今はメールがありません。", "No mail right now.", true},
      {"zh-hans", "3,020", "3,020", true},
      {"zh-hans", "购买", "Sleepy Sol", false},
      {"en", "Buy", "Buy", true},
      {"en", "구입", "Buy", false},
  };
  for (const auto& c : cases) {
    lexicon::Use(c.language);
    EXPECT_EQ(lexicon::Says(c.shown, c.wanted), c.says) << c.language << " \"" << c.shown << "\"";
  }
}

}  // namespace
}  // namespace squeeze::playtest
