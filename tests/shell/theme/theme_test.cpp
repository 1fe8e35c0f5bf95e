/*
 * Checks the theme's ready-made parts by touching them as a player would: cards and buttons for
 * their motion, switches and tabs for what they report. Each test builds its parts under a canvas
 * of its own and steps frames between a touch and the check.
 */
#include "shell/theme/theme.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "shell/theme/tabs.h"
#include "shell/theme/toggle.h"
#include "support/engine_test.h"

namespace squeeze::theme {
namespace {

class Theme : public EngineTest {
 protected:
  Object& Screen() {
    Object& screen = Root().AddChild("screen");
    screen.Add<ui::Canvas>();
    return screen;
  }
};

// Popups open, and buttons answer, in a paused game too.
TEST_F(Theme, CardsPopInAndButtonsSquashWhilePaused) {
  // No game time passes at this scale, so the motions below must run on real time.
  Time::SetScale(0);
  ui::Sprite& card = Card(Screen(), "card", {400, 300});
  ui::Sprite& button = Button(card, "ok", {0, 0}, "OK");
  Step();
  EXPECT_LT(card.Self().LocalScale().x, 1);
  Step(30);
  EXPECT_EQ(card.Self().LocalScale(), Vec3(1));

  Touch(TouchEvent::Kind::Down, {0, 0});
  Step(10);
  EXPECT_LT(button.Self().LocalScale().y, 0.95f);
  Touch(TouchEvent::Kind::Up, {0, 0});
  Step(30);
  EXPECT_EQ(button.Self().LocalScale(), Vec3(1));

  // Each opening pops again.
  card.Self().SetActive(false);
  card.Self().SetActive(true);
  // No frame is stepped first: activating the card must itself make it small again, or it would
  // flash at full size.
  EXPECT_LT(card.Self().LocalScale().x, 1);
}

TEST_F(Theme, SwitchesAndTabsAnswerTaps) {
  Object& screen = Screen();
  Toggle& toggle = Switch(screen, "music", {0, 200});
  std::vector<bool> switched;
  toggle.OnChange(this, [&](bool on) { switched.push_back(on); });
  Tabs& tabs = TabStrip(screen, "tabs", {0, -200}, {"One", "Two", "Three"}, 480);
  std::vector<int> chosen;
  tabs.OnChoose(this, [&](int index) { chosen.push_back(index); });
  Step();

  Tap({0, 200});
  // Three tabs share a width of 480, 160 each, so their centres lie at -160, 0 and 160; this taps
  // the third, index 2.
  Tap({160, -200});
  Tap({160, -200});  // already chosen
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_THAT(switched, testing::ElementsAre(true));
  EXPECT_EQ(tabs.Chosen(), 2);
  EXPECT_THAT(chosen, testing::ElementsAre(2));
  EXPECT_EQ(tabs.tabs[2]->Picture(), "ui/tab_on");
  EXPECT_EQ(tabs.tabs[0]->Picture(), "ui/tab");
}

}  // namespace
}  // namespace squeeze::theme
