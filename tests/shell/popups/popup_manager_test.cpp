/*
 * Opens each kind of modal popup and answers it by button or back key, counting which handler ran
 * and with what answer. The fixture's own methods are the handlers: they write to oks, answers and
 * events, which the tests then compare. While a popup opens, the back key is locked, so a test
 * settles before it presses the key for an answer.
 */
#include "shell/popups/popup_manager.h"

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/control/player_control.h"
#include "shell/popups/shell_test.h"
#include "shell/scene/game_field_manager.h"

namespace squeeze {
namespace {

class PopupManagerTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    popup = &AddPopupManager(*screen);
    Step();
  }

 public:
  // The handlers are public because each TEST_F is a derived class, and C++ does not let it form
  // &PopupManagerTest::Ok from a protected member.
  void Ok() { ++oks; }
  void Answer(int answer) { answers.push_back(answer); }
  void Event(int index, int answer) { events.emplace_back(index, answer); }
  // Opens a new popup from inside the answer to another one.
  void OkThenAsk() {
    ++oks;
    popup->PopupYesNo("", "Again?", {this, &PopupManagerTest::Answer});
  }

  PopupManager* popup = nullptr;
  int oks = 0;
  std::vector<int> answers;
  std::vector<std::pair<int, int>> events;
};

TEST_F(PopupManagerTest, TheBackKeyAnswersCloseFirstThenOkThenNo) {
  struct Case {
    const char* kind;
    std::function<void()> open;
    int oks, answers;
  };
  const std::vector<Case> cases = {
      {"ok",
       [&] {
         popup->PopupOk("Title", "Text", {this, &PopupManagerTest::Ok});
       },
       1, 0},
      {"ok with a picture",
       [&] {
         popup->PopupOkAddedImage("", "Text", {this, &PopupManagerTest::Ok}, "ui/coin", "Take");
       },
       1, 0},
      {"yes or no",
       [&] {
         popup->PopupYesNo("", "Sure?", {this, &PopupManagerTest::Answer});
       },
       0, 1},
      {"close cross",
       [&] {
         // With the close cross the back key shuts the popup and runs no handler, so both counts
         // stay at 0.
         popup->PopupYesNo("", "Sure?", {this, &PopupManagerTest::Answer}, "", "", false, true);
       },
       0, 0},
  };
  for (const Case& c : cases) {
    oks = 0;
    answers.clear();
    c.open();
    PressBack();  // still opening: the key is locked
    EXPECT_TRUE(popup->IsEnable()) << c.kind;
    Settle();
    PressBack();
    EXPECT_FALSE(popup->IsEnable()) << c.kind;
    EXPECT_EQ(oks, c.oks) << c.kind;
    EXPECT_EQ(answers.size(), static_cast<size_t>(c.answers)) << c.kind;
    if (!answers.empty()) {
      // The back key counts as No, which is 0; Yes is 1.
      EXPECT_EQ(answers[0], 0) << c.kind;
    }
    EXPECT_EQ(back->Count(), 0) << c.kind;
    // Lets the back key's rest after a press run out before the next case.
    Settle();
  }
}

TEST_F(PopupManagerTest, ButtonsShowForTheKindWithTheirCaptions) {
  const PopupCard& card = popup->_card;
  popup->PopupYesNo("", "Sure?", {this, &PopupManagerTest::Answer});
  Step();
  // An empty title hides the title object, while the single space used further down keeps it
  // shown.
  EXPECT_FALSE(Shown(card._goTitle));
  EXPECT_TRUE(Shown(card._goButtonYes) && Shown(card._goButtonNo));
  EXPECT_FALSE(Shown(card._goButtonOk));
  EXPECT_EQ(card._labelButtonYes->Text(), "Yes");
  EXPECT_EQ(card._labelButtonNo->Text(), "No");
  Settle();
  Press(*card._goButtonYes);
  EXPECT_THAT(answers, testing::ElementsAre(1));

  // The event question keeps the captions on the buttons and answers with its index.
  Settle();
  popup->PopupYesNo(" ", "Go?", {this, &PopupManagerTest::Answer}, "Sail", "Stay");
  // Opened over the question before it, which was never answered. The event's handler takes over,
  // so No adds (7, 0) to events and answers keeps the 1 from earlier.
  popup->PopupYesNo(" ", "Go?", 7, {this, &PopupManagerTest::Event});
  Step();
  EXPECT_TRUE(Shown(card._goTitle));
  EXPECT_EQ(card._labelButtonYes->Text(), "Sail");
  Settle();
  Press(*card._goButtonNo);
  EXPECT_THAT(events, testing::ElementsAre(std::pair(7, 0)));
  EXPECT_THAT(answers, testing::ElementsAre(1));
}

TEST_F(PopupManagerTest, ASecondOpeningKeepsTheFirstBackActionAndAnAnswerMayOpenTheNext) {
  popup->PopupOk("", "First", {this, &PopupManagerTest::OkThenAsk});
  Settle();
  popup->PopupOk("", "Second", {this, &PopupManagerTest::OkThenAsk});
  Step();
  EXPECT_EQ(popup->_card._labelText->Text(), "Second");
  // The second opening has put no further action on the stack, so one press is enough to close.
  EXPECT_EQ(back->Count(), 1);

  PressBack();
  EXPECT_EQ(oks, 1);
  // The question opened by the handler is still up. The first popup must be finished before its
  // handler runs, or its closing would take the new question with it.
  EXPECT_TRUE(popup->IsEnable());
  EXPECT_EQ(popup->_card._labelText->Text(), "Again?");
  Settle();
  // This one action is the question's own; the first popup's went with its close.
  EXPECT_EQ(back->Count(), 1);
  PressBack();
  EXPECT_THAT(answers, testing::ElementsAre(0));
  EXPECT_FALSE(popup->IsEnable());
}

TEST_F(PopupManagerTest, APopupClosedWhileItOpensFreesTheBackKey) {
  popup->PopupOk("", "Quick", {this, &PopupManagerTest::Ok});
  // Three steps are too few for the opening to end, so the lock is still on when OK is pressed.
  // The close has to release it, as the opening will not get to its end.
  Step(3);
  EXPECT_TRUE(back->_bTouch);
  Press(*popup->_card._goButtonOk);
  EXPECT_EQ(oks, 1);
  EXPECT_FALSE(back->_bTouch);
  Settle();
  // The field, where the player may walk: the key asks whether to quit, and runs no stale close.
  PlayerControl& control = Root().AddChild("control").Add<PlayerControl>(kAllLayers, nullptr, [](Object&) {});
  Root().AddChild("field").Add<GameFieldManager>(nullptr, control);
  control.DisableJoystick();
  Step();
  PressBack();  // under a cut-in, say: nothing
  Settle();
  EXPECT_FALSE(popup->IsEnable());
  control.EnableJoystick();
  Step();
  PressBack();
  EXPECT_TRUE(popup->IsEnable());
  EXPECT_EQ(popup->_card._labelTitle->Text(), "Leaving?");
}

TEST_F(PopupManagerTest, PanelsTakeTheTouchesOfWhatLiesBehind) {
  int behind = 0;
  // Covers the screen and takes touches, so a tap that gets past the popup is counted.
  ui::Widget& under = screen->AddChild("under").Add<ui::Sprite>("ui/white");
  under.SetSize({720, 1280});
  under.SetTouchable(true);
  under.OnClick(this, [&] { ++behind; });
  // An empty action is allowed: OK then just closes the popup.
  popup->PopupOk("", "Text", {});
  Settle();
  Tap({0, 560});
  EXPECT_EQ(behind, 0);
  Press(*popup->_card._goButtonOk);
  Settle();
  // The same point as before now reaches the widget, which proves that the first tap was held back
  // by the panel and did not simply miss.
  Tap({0, 560});
  EXPECT_EQ(behind, 1);
}

}  // namespace
}  // namespace squeeze
