/*
 * Builds the loading scene and checks its progress bar, its animated line of dots and its yes/no
 * popup. The bar is set directly, the line is sampled as time passes, and the popup's answer comes
 * back through a callback into the fixture.
 */
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "shell/loading/loading_manager.h"
#include "shell/popups/shell_test.h"

namespace squeeze {
namespace {

class LoadingTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    BuildLoadingScene(Root());
    Step();
  }
  LoadingManager& Loading() { return *LoadingManager::_this; }

 public:
  // Public because each test body is a class derived from this one, and C++ would not let it form
  // &LoadingTest::Answer from a protected member.
  void Answer(int answer) { answers.push_back(answer); }
  std::vector<int> answers;
};

TEST_F(LoadingTest, TheBarShowsWholePercentsAndTheLineItsDots) {
  // Percents are cut, not rounded: 0.999 shows 99, while the bar keeps the exact fill. The last
  // value checks that it can also go back to 0.
  const std::pair<float, const char*> fills[] = {{0.375f, "37"}, {0.999f, "99"}, {1, "100"}, {0, "0"}};
  for (const auto& [fill, shown] : fills) {
    Loading().Loading(fill);
    EXPECT_EQ(Loading()._labeLoadingBar->Text(), shown);
    EXPECT_EQ(Loading()._sprLoadingBar->FillAmount(), fill);
  }
  std::vector<std::string> lines;
  Wait(0.15f);  // the line starts after a tenth of a second
  // Five samples, one for each change of the line, show that it starts again at one dot after
  // three.
  for (int i = 0; i < 5; ++i) {
    lines.push_back(Loading()._labeLoadingText->Text());
    Wait(0.2f);
  }
  EXPECT_THAT(lines, testing::ElementsAre("Loading.", "Loading..", "Loading...", "Loading.", "Loading.."));
  EXPECT_FALSE(Loading()._labelTip->Text().empty());

  const std::string stopped = Loading()._labeLoadingText->Text();
  Loading().StopCoroutine();
  Wait(0.5f);
  EXPECT_EQ(Loading()._labeLoadingText->Text(), stopped);
}

TEST_F(LoadingTest, ItsPopupFillsEmptyCaptionsAndTheBackKeyAnswersNo) {
  LoadingScenePopupManager& popup = *LoadingScenePopupManager::_this;
  popup.PopupYesNo("", "Start over?", {this, &LoadingTest::Answer}, "", "", false);
  Step();
  EXPECT_EQ(popup._card._labelButtonYes->Text(), "Yes");
  EXPECT_EQ(popup._card._labelButtonNo->Text(), "No");
  EXPECT_TRUE(popup.IsEnable());
  Settle();
  // What the back key would run.
  ASSERT_EQ(back->Count(), 1);
  // Runs the newest back handler directly, without a key press; it must report 0, the answer for
  // no.
  back->_listBack.back()();
  EXPECT_THAT(answers, testing::ElementsAre(0));
  EXPECT_FALSE(popup.IsEnable());
}

}  // namespace
}  // namespace squeeze
