/*
 * Drives the text entry dialogs for names, coupons and manager codes the way a player would: open
 * one with Enable, type, submit and press OK. Typed text passes a filter that depends on the
 * field, and OK either refuses an empty entry or stores or hands over the text and calls the
 * completion. The tests also watch the stack of back actions, which a dialog may change only for
 * itself.
 */
#include "story/stage/event_input_manager.h"

#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "story/stage/stage_test.h"

namespace squeeze {
namespace {

using Set = EventInputManager::CharacterSet;

class InputTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    input = &AddEventInputManager(*screen);
    Step();
  }

  EventInputManager* input = nullptr;
};

// Filter needs no dialog, so this runs without the stage. Names keep letters of several scripts
// and lose colour tags whole, so "[ff0000]Bo[-]<b*" becomes "Bob"; codes keep only Latin letters
// and digits.
TEST(InputFilterTest, KeepsOnlyTheCharactersOfEachField) {
  const struct {
    const char* typed;
    Set set;
    const char* kept;
  } cases[] = {
      {"Mina Park!", Set::Name, "MinaPark"},
      {"はなこ花子", Set::Name, "はなこ花子"},
      {"김하나 カタカナ", Set::Name, "김하나カタカナ"},
      {"[ff0000]Bo[-]<b*", Set::Name, "Bob"},
      {"ab12はな", Set::Code, "ab12"},
      {"A-b_C 3", Set::Code, "AbC3"},
      {"😀🍹", Set::Name, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(EventInputManager::Filter(c.typed, c.set), c.kept) << c.typed;
}

TEST_F(InputTest, ANameInAnyScriptSurvivesTypingSubmitAndConfirming) {
  int done = 0;
  for (const std::string name : {"Mia", "하나", "はなこ", "花子", "ハナ子"}) {
    input->Enable(EventInputManager::PlayerName, {this, [&] { ++done; }});
    // The added blank and mark must be gone from the field after OnSubmit, before OK is pressed.
    input->_Input->SetValue(name + " !");
    input->OnSubmit();
    EXPECT_EQ(input->_Input->Value(), name);
    input->ButtonOk();
    EXPECT_EQ(user->GetUserName(), name);
  }
  EXPECT_EQ(done, 5);
  EXPECT_FALSE(input->_goInput->IsActive());
}

// "Robin Hood" loses its blank, and "ThirteenChars" has only allowed letters but is too long; both
// make the rule speak.
TEST_F(InputTest, TheRuleSpeaksUpWhenTypingLosesACharacterToItAndThenGoesQuiet) {
  input->Enable(EventInputManager::PlayerName, {});
  EXPECT_FALSE(input->RuleSpeaks());
  const struct {
    const char* typed;
    bool speaks;
  } cases[] = {{"Robin", false}, {"Robin Hood", true}, {"Robin", false}, {"ThirteenChars", true}};
  for (const auto& c : cases) {
    input->_Input->SetValue(c.typed);
    EXPECT_EQ(input->RuleSpeaks(), c.speaks) << c.typed;
    // Waits just past the speaking time, so the next case starts from a quiet rule.
    Wait(EventInputManager::kRuleSpeaksSeconds + 0.1f);
    EXPECT_FALSE(input->RuleSpeaks()) << c.typed;
  }
}

TEST_F(InputTest, AnEmptyEntryIsRefusedAndTheDialogStays) {
  int done = 0;
  // Both actions raise the same counter, so zero shows that neither was called.
  input->Enable(EventInputManager::Coupon, {this, [&] { ++done; }}, {this, [&](std::string) { ++done; }});
  Wait(0.1f);
  input->ButtonOk();
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(input->_goInputCoupon->IsActive());
  EXPECT_THAT(toasts->_scr_toast_pop_00->_labelText->Text(),
              testing::HasSubstr(texts.GetGameText("input_more_than_one")));
}

// Filtering comes before cutting: "ab CD-ef 123456XY" becomes "abCDef123456XY" and then "abCDef".
// Cut first, it would leave just "abCD".
TEST_F(InputTest, AManagerCodeIsCutAndHandedOverAndTheDialogPopsItsBackAction) {
  // Blanks and marks pasted with it do not use up the six places.
  const std::string pasted = "ab CD-ef 123456XY";
  std::string sent;
  input->Enable(EventInputManager::ManagerCode, {}, {this, [&](std::string code) { sent = code; }});
  Wait(0.1f);
  EXPECT_EQ(back->Count(), 1);
  input->_inputManager->SetValue(pasted);
  input->ButtonOk();
  EXPECT_EQ(sent,
            EventInputManager::Filter(pasted, Set::Code).substr(0, EventInputManager::kManagerCodeLimit));
  EXPECT_EQ(sent.size(), static_cast<size_t>(EventInputManager::kManagerCodeLimit));
  EXPECT_EQ(back->Count(), 0);
  EXPECT_EQ(input->_inputManager->Value(), "");
}

TEST_F(InputTest, ConfirmingANameLeavesTheBackActionOfTheScreenBelow) {
  int closed = 0;
  // Stands for a screen that was open before the dialog; its action must still be on the stack
  // after OK.
  back->AddAction({this, [&] { ++closed; }});
  input->Enable(EventInputManager::FranchiseName, {});
  EXPECT_EQ(input->_labelTextEx->Text(), texts.GetGameText("input_franchise_company"));
  input->_Input->SetValue("Zest");
  input->ButtonOk();
  EXPECT_EQ(user->GetFranchiseName(), "Zest");
  EXPECT_EQ(back->Count(), 1);
  input->Enable(EventInputManager::PlayerName, {});
  // The dialog is shared, so the franchise text must not linger when a player name is asked for.
  EXPECT_EQ(input->_labelTextEx->Text(), "");
}

// A count of 73 is shown as 50, while 50 and 7 appear unchanged.
TEST_F(InputTest, ShowsAtMostFiftyManagers) {
  for (int count : {73, 50, 7}) {
    input->SetManagerCount(count);
    const std::string shown = std::to_string(std::min(count, EventInputManager::kShownManagerCount));
    EXPECT_THAT(input->_labelManagerCount->Text(), testing::HasSubstr(shown)) << count;
    EXPECT_THAT(input->_labelManagerCount->Text(), testing::Not(testing::HasSubstr("73")));
  }
}

}  // namespace
}  // namespace squeeze
