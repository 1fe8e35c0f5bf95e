#include "shell/theme/gallery.h"

#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_router.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

class Gallery : public EngineTest, public testing::WithParamInterface<const char*> {};

// Every text fits and every character has a font, whatever the language chooses for Han.
TEST_P(Gallery, BuildsWithoutAFault) {
  ui::Text::SetLanguage(GetParam());
  BuildThemeGallery(Root());
  Step(30);
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  EXPECT_GT(ui::ShownWidgets().size(), 50u);
}

INSTANTIATE_TEST_SUITE_P(Languages, Gallery, testing::Values("en", "ko", "ja", "zh-hans", "zh-hant"));

TEST_F(Gallery, ButtonsTakeTouchesAndTheCardCoversWhatIsBehindIt) {
  BuildThemeGallery(Root());
  Step(30);  // the card has popped up
  EXPECT_THAT(ui::PathAt({-150, 26}), testing::EndsWith("card/yes"));
  // The bare card swallows a tap on its empty corner, which would otherwise reach the sea.
  EXPECT_THAT(ui::PathAt({-300, 420}), testing::EndsWith("gallery/card"));
  EXPECT_TRUE(ui::TouchRouter::IsOverWidget({0, 0}));
}

}  // namespace
}  // namespace squeeze
