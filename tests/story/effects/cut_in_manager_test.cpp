/*
 * Checks the full-screen cut-ins: how they are put up and taken down, which music is left
 * afterwards, and what the time-over picture offers. From that picture the player gets out by
 * paying CP or by watching a video, and either way the cut-in closes itself. At most one cut-in is
 * shown at a time, held in _goCutIn, which is empty again once the cut-in has gone.
 */
#include "story/effects/cut_in_manager.h"

#include "field/services/service_test.h"
#include "shell/audio/audio_manager.h"

namespace squeeze {
namespace {

class CutInTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    cutIns = &AddCutInManager(Root().AddChild("cut_in_managers"), Root());
    Step();
  }
  // The reference lasts only as long as this cut-in is up, so it has to be fetched again after a
  // way out.
  CutInTimeOver& TimeOver() {
    cutIns->Enable(CutInManager::kTimeOver);
    Step();
    return cutIns->_goCutIn->Get<CutInTimeOver>();
  }

  CutInManager* cutIns = nullptr;
};

TEST_F(CutInTest, OneMoreDayCostsTwentyCpAndIsRefusedWithFewer) {
  // One CP too few with a yes, just enough with a no, and just enough with a yes. Only the last
  // one buys the day, and it leaves 0 CP.
  struct Case {
    int cp;
    bool answer;
    bool extended;
  } cases[] = {{CutInTimeOver::_iUseCp - 1, true, false},
               {CutInTimeOver::_iUseCp, false, false},
               {CutInTimeOver::_iUseCp, true, true}};
  for (const Case& c : cases) {
    data->SetCp(c.cp);
    TimeOver().ButtonUseCP();
    Step();
    ASSERT_EQ(PopupTitle(), Text("gameover_time_extention_title"));
    Answer(c.answer);
    // A yes without enough CP brings up a second popup, which has to be closed before the state is
    // checked.
    if (c.answer && !c.extended) {
      EXPECT_EQ(PopupTitle(), Text("cp_shortage_title"));
      Ok();
    }
    EXPECT_EQ(data->GetCp(), c.extended ? 0 : c.cp) << c.cp;
    EXPECT_EQ(cutIns->IsEnable(), !c.extended) << c.cp;
    EXPECT_EQ(static_cast<bool>(cutIns->_goCutIn), !c.extended) << c.cp;
    // A refused offer leaves the cut-in up, and the next case must begin without one.
    if (cutIns->IsEnable()) cutIns->Disable();
    Step();
  }
}

TEST_F(CutInTest, TheVideoRefillsHpAndCountsItselfAndAWreckIsForgotten) {
  data->SetHp(1);
  cutIns->SetDestroyShip(true);
  TimeOver().AdEnd();
  Step();
  EXPECT_EQ(data->GetHp(), profile->GetHpMax());
  EXPECT_EQ(data->GetGameData()._iAdWatchCountToGameOverPopup, 1);
  EXPECT_FALSE(cutIns->IsEnable());
  EXPECT_FALSE(cutIns->GetDestroyShip());
  EXPECT_TRUE(field->JoystickActive());
}

TEST_F(CutInTest, OnlyTheRestLeavesTheMusicStoppedWhenItGoes) {
  for (const int index : {CutInManager::kRest, 2, 8}) {
    // Starts from the title music, so that the last id tells whether Disable switched to another
    // piece.
    AudioManager::This().PlayMusic(GameMusic::BGM_Title);
    cutIns->Enable(index);
    Step();
    EXPECT_TRUE(CutInManager::IsCutIn());
    EXPECT_EQ(cutIns->_goCutIn->Name(), fmt::format("cutin_{}", index));
    cutIns->Disable();
    Step();
    EXPECT_FALSE(CutInManager::IsCutIn());
    // An area's index serves as the id of its music, hence the cast.
    const GameMusic expected =
        index == CutInManager::kRest ? GameMusic::BGM_Title : static_cast<GameMusic>(data->GetAreaIndex());
    EXPECT_EQ(AudioManager::This().lastMusicId(), expected) << index;
  }
}

TEST_F(CutInTest, ATimedCutInTakesDownOnlyItself) {
  struct Case {
    const char* name;
    int next;  // what shows after a way out midway, or -1 when the player takes none
  } cases[] = {{"left alone", -1},
               {"rest after a way out", CutInManager::kRest},
               {"time over again", CutInManager::kTimeOver}};
  for (const Case& c : cases) {
    cutIns->EnableFor(CutInManager::kTimeOver, 10);
    Wait(5);
    if (c.next >= 0) {
      cutIns->Disable();
      cutIns->Enable(c.next);
    }
    // Eleven seconds have now passed since the timed cut-in began with its ten, but only six since
    // its successor. If the timer went by the kind of cut-in, the second time over would be taken
    // down with the first.
    Wait(6);
    EXPECT_EQ(cutIns->IsEnable(), c.next >= 0) << c.name;
    if (cutIns->IsEnable()) cutIns->Disable();
    Step();
  }
}

TEST_F(CutInTest, TheNameTagsHoldBackDuringACutIn) {
  CharacterNpc& nurse = Keeper(0);
  cutIns->Enable(2);
  Step();
  nurse.ButtonBillboardUI(1);
  Step();
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(services->IsEnable());
}

}  // namespace
}  // namespace squeeze
