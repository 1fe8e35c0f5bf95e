#include "shell/popups/back_manager.h"

#include "shell/popups/popup_manager.h"
#include "shell/popups/shell_test.h"

namespace squeeze {
namespace {

class BackManagerTest : public ShellTest {
 protected:
 public:
  void Closed() { ++closes; }
  void Other() { ++others; }
  int closes = 0;
  int others = 0;
};

TEST_F(BackManagerTest, TheKeyRunsTheNewestActionOnceAMomentAndNeverWhileLocked) {
  AddPopupManager(*screen);  // the game scene answers the key
  back->AddAction({this, &BackManagerTest::Other});
  back->AddAction({this, &BackManagerTest::Closed});
  back->AddAction({this, &BackManagerTest::Closed});
  EXPECT_EQ(back->Count(), 2);

  PressBack();
  EXPECT_EQ(closes, 1);
  PressBack();  // within 0.2 s of the last press
  EXPECT_EQ(closes, 1);
  Settle();
  back->SetTouch(true);
  PressBack();
  EXPECT_EQ(closes, 1);
  back->SetTouch(false);

  // A close pops the newest, whoever pushed it, and the key rests a moment after it.
  back->DeleteAction();
  PressBack();
  EXPECT_EQ(others, 0);
  Settle();
  PressBack();
  EXPECT_EQ(others, 1);
  EXPECT_EQ(closes, 1);

  back->ResetAction();
  EXPECT_EQ(back->Count(), 0);
  EXPECT_FALSE(back->_bTouch);
}

}  // namespace
}  // namespace squeeze
