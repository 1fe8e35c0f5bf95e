/*
 * Checks the tutorial hint boxes: the key table, the colour markup, a box's life from opening to
 * touch, and the queue of hints. SetRTHBox shows a box for a key and takes the action that lets
 * the script go on, which resumed counts. The queue is filled by SetRTH, started by PlayRTH and
 * moved on by ResetRTH.
 */
#include "story/tutorial/rth_manager.h"

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "shell/popups/back_manager.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

class HintTest : public EngineTest {
 protected:
  void SetUp() override {
    back = &Root().AddChild("back").Add<BackManager>();
    hints = &AddRTHManager(Root());
    Step();
  }
  // Looks the box up afresh at each call, since it goes away after an accepted touch; null means
  // that none is shown.
  RTHBOX* Box() const { return hints->_go ? &hints->_go->Get<RTHBOX>() : nullptr; }

  BackManager* back = nullptr;
  RTHManager* hints = nullptr;
  int resumed = 0;
};

// The rows must stand in the order of the keys, as a key's position serves as its row index. An
// unknown key gives -1.
TEST_F(HintTest, EveryKeyHasARowInTheShippedTableAndOthersNone) {
  ASSERT_EQ(hints->_RTHData.size(), RTHDefine::_dicRTH.size());
  for (size_t i = 0; i < RTHDefine::_dicRTH.size(); ++i) {
    EXPECT_EQ(RTHDefine::GetRthIndex(RTHDefine::_dicRTH[i]), static_cast<int>(i));
    EXPECT_EQ(hints->_RTHData[i].ScriptIndexName, RTHDefine::_dicRTH[i]);
  }
  EXPECT_EQ(RTHDefine::GetRthIndex("RTH_nothing"), -1);
}

TEST_F(HintTest, AHighlightedSpanTakesTheColourInsideTheWhiteText) {
  EXPECT_EQ(RTHManager::ConvertText("Tap the <y>pan</y> now"), "[ffffff]Tap the [ff0000]pan[-] now[-]");
  EXPECT_EQ(RTHManager::ConvertText("plain"), "[ffffff]plain[-]");
}

TEST_F(HintTest, ABoxTakesATouchOnlyAfterItsFirstMomentAndThenLetsTheScriptGoOnOnce) {
  hints->SetRTHBox(std::string(RTHDefine::_dicRTH[16]), {hints, [this] { ++resumed; }});
  Step();
  ASSERT_NE(Box(), nullptr);
  EXPECT_NE(Box()->_uiLabelRthBox->Text().find("[ff0000]"), std::string::npos);
  // Too early: the box stays, and so does its back action.
  Wait(0.2f);
  const int actions = back->Count();
  Box()->Touch();
  Step();
  EXPECT_NE(Box(), nullptr);
  EXPECT_EQ(back->Count(), actions);
  EXPECT_EQ(resumed, 0);

  Wait(0.5f);
  ASSERT_TRUE(Box()->_bClickEnable);
  // Kept from before the touch. The touch resumes the script and drops the back action at once,
  // but the box itself is gone only after the next step.
  RTHBOX* box = Box();
  box->Touch();
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(back->Count(), actions - 1);
  Step();
  EXPECT_EQ(Box(), nullptr);
}

// The fault is raised, yet the action still runs, so a wrong key cannot leave the script waiting.
TEST_F(HintTest, AnUnknownKeyLetsTheScriptGoOnAndShowsNothing) {
  EXPECT_THROW(hints->SetRTHBox("RTH_nothing", {hints, [this] { ++resumed; }}), Fault);
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(Box(), nullptr);
}

// Playing takes the first hint off the queue, so of 1270 and 1370 only 1370 is left. A queue that
// is empty but present means the last hint is still playing.
TEST_F(HintTest, QueuedHintsPlayInOrderAndTheQueueGoesWhenUsedUp) {
  hints->ResetRTH();
  EXPECT_FALSE(hints->GetRTHList());
  hints->SetRTH(1270, 458);
  hints->SetRTH(1370, -1);
  hints->PlayRTH();
  ASSERT_TRUE(hints->GetRTHList());
  ASSERT_EQ(hints->GetRTHList()->size(), 1u);
  EXPECT_EQ(hints->GetRTHList()->front()._iScriptIndex, 1370);
  // The end of the first one's script plays the next at once; the end of the last one's drops the queue.
  hints->ResetRTH();
  ASSERT_TRUE(hints->GetRTHList());
  EXPECT_TRUE(hints->GetRTHList()->empty());
  hints->ResetRTH();
  EXPECT_FALSE(hints->GetRTHList());
}

}  // namespace
}  // namespace squeeze
