/*
 * Checks the stamp book from both ends: the rules that earn a stamp, and the screen that lists
 * them. StampCount reads a counter from the save, and RecordEarnedStamps compares it with each
 * stamp's goal, records the new ones in the save and returns how many there were. The book reads
 * those records when it builds its rows, so a stamp must be recorded before MakeStampList runs to
 * show as earned.
 */
#include "shell/menus/menu_stamp_00.h"

#include "core/save/save_test.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"

namespace squeeze {
namespace {

StampInfo Stamp(int index, StampCounter counter, int goal) {
  StampInfo stamp;
  stamp._iIndex = index;
  stamp._strStampName = fmt::format("Stamp {}", index);
  // The stamp holds its counter as a plain number, so a test can also pass one that the book does
  // not know.
  stamp._iAcquireConditionType = static_cast<int>(counter);
  stamp._iAcquireConditionValue = goal;
  stamp._strAcquireConditionText = "how";
  stamp._strAcquireText = "earned";
  return stamp;
}

class StampBookTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    Scenes::Kept().AddChild("BackManager").Add<BackManager>();
    Object& screen = Root().AddChild("screen");
    screen.Add<ui::Canvas>();
    AddPopupManager(screen);  // the game scene answers the back key
    book = &AddStampBook(screen);
    Step();
  }

  // Rows come in list order with kSlots stamps each; CheckedIndex guards against a row that was
  // not built.
  const menu_stamp_00_scroll& Row(int r) const {
    return *book->_listInstantiate[CheckedIndex(r, book->_listInstantiate.size())]
                ->Find<menu_stamp_00_scroll>();
  }

  ExcelDataManager texts{Language::English};
  menu_stamp_00* book = nullptr;
};

// Each counter the book knows reads its own part of the save, and a stamp is earned at its goal, once.
TEST_F(StampBookTest, AStampIsEarnedOnceItsCountReachesTheGoal) {
  GameData& saved = data->GetGameData();
  const struct {
    StampCounter counter;
    std::function<void(int)> set;
  } cases[] = {
      {StampCounter::Day, [&](int n) { data->SetDay(n); }},
      {StampCounter::Quests, [&](int n) { saved._EndingData._iCompleteQuestCount = n; }},
      {StampCounter::Boxes, [&](int n) { saved._EndingData._iOpenedBoxCount = n; }},
      {StampCounter::Pirates, [&](int n) { saved._EndingData._iRemovedPirateShipCount = n; }},
      {StampCounter::JuiceSales, [&](int n) { saved._CumulativeData._iSalesJuice = n; }},
      {StampCounter::WaffleSales, [&](int n) { saved._CumulativeData._iSalesWaffle = n; }},
      {StampCounter::JuiceCombo, [&](int n) { saved._CumulativeData._iComboJuice = n; }},
      {StampCounter::WaffleCombo, [&](int n) { saved._CumulativeData._iComboWaffle = n; }},
      {StampCounter::Branches,
       [&](int n) {
         // Spreads the branches over three maps: for n = 4 they are point 0 of maps 0, 1 and 2,
         // then point 1 of map 0. Calling it with 3 and then 4 marks the first three again, which
         // leaves 4 branches and not 7.
         for (int i = 0; i < n; ++i) data->GetMapData(i % 3)._listSellPoint[i / 3]._bChainStore = true;
       }},
  };
  int index = 0;
  for (const auto& c : cases) {
    // A fresh index for each case, since an index already recorded would not be counted as newly
    // earned.
    const List<StampInfo> stamps = {Stamp(++index, c.counter, 4)};
    c.set(3);
    EXPECT_EQ(RecordEarnedStamps(*data, stamps), 0) << index;
    c.set(4);
    EXPECT_EQ(StampCount(*data, static_cast<int>(c.counter)), 4) << index;
    EXPECT_EQ(RecordEarnedStamps(*data, stamps), 1) << index;
    EXPECT_EQ(RecordEarnedStamps(*data, stamps), 0) << index;
    EXPECT_TRUE(data->IsUseStampAcquire(index)) << index;
  }
  // One record for each case: the repeated calls have added no duplicates.
  EXPECT_EQ(data->GetGameData()._listStampAcquire.size(), std::size(cases));
}

TEST_F(StampBookTest, TheLevelCountsAndAnUnknownCounterIsNeverEarned) {
  const auto level = [&] { return StampCount(*data, static_cast<int>(StampCounter::Level)); };
  const int start = level();
  // The second stamp has a goal of 0, which a count of 0 would reach, so it is the unknown counter
  // itself that must keep it from being earned.
  const List<StampInfo> stamps = {Stamp(1, StampCounter::Level, start + 1), Stamp(2, StampCounter{99}, 0)};
  EXPECT_EQ(RecordEarnedStamps(*data, stamps), 0);
  while (level() == start) data->SetXp(int64_t{data->GetXp()} + 1);
  EXPECT_EQ(RecordEarnedStamps(*data, stamps), 1);
  EXPECT_TRUE(data->IsUseStampAcquire(1));
  EXPECT_FALSE(data->IsUseStampAcquire(2));
}

TEST_F(StampBookTest, TheBookFillsRowsOfFourAndMarksTheEarnedOnes) {
  book->_listStamp = {};
  // Nine stamps at four to a row give rows of 4, 4 and 1.
  for (int i = 1; i <= 9; ++i) book->_listStamp.push_back(Stamp(i, StampCounter::Day, 1));
  // Stamp 2 sits in slot 1 of the first row, as slots count from 0 and stamps here from 1.
  data->UseStampAcquire(2);
  book->MakeStampList();
  ASSERT_EQ(book->_listInstantiate.size(), 3u);
  const menu_stamp_00_scroll& first = Row(0);
  EXPECT_TRUE(first._listSlotAttainment[1]->IsActive());
  EXPECT_FALSE(first._listSlotAttainment[0]->IsActive());
  EXPECT_LT(first._listSlotIcon[0]->Alpha(), first._listSlotIcon[1]->Alpha());
  EXPECT_EQ(first._listName[0]->Text(), "Stamp 1");
  // The name box belongs to stamps not yet earned; an earned one shows its mark and a stronger
  // icon instead.
  EXPECT_TRUE(first._listNameBox[0]->IsActive());
  EXPECT_FALSE(first._listNameBox[1]->IsActive());
  EXPECT_EQ(first._listSlotIcon[0]->Picture(), "stamp/icon_stamp_01");
  // Row 1, slot 2 is stamp 1 * 4 + 2 + 1 = 7. The number in a picture's name is padded to two
  // digits, and a longer one such as 123 is kept whole.
  EXPECT_EQ(Row(1)._listSlotIcon[2]->Picture(), "stamp/icon_stamp_07");
  EXPECT_EQ(menu_stamp_00_scroll::Picture(123), "stamp/icon_stamp_123");
  const menu_stamp_00_scroll& last = Row(2);
  EXPECT_TRUE(last._listSlot[0]->IsActive());
  for (int s = 1; s < menu_stamp_00_scroll::kSlots; ++s) EXPECT_FALSE(last._listSlot[s]->IsActive());

  book->_listStamp = {};
  // Building again drops the old rows first, so an empty list leaves none.
  book->MakeStampList();
  EXPECT_TRUE(book->_listInstantiate.empty());
}

TEST_F(StampBookTest, ATappedStampShowsHowItIsEarnedUntilTheBookScrolls) {
  book->Enable();
  ASSERT_FALSE(book->_listStamp.empty());
  Wait(0.5f);
  const menu_stamp_00_scroll& first = Row(0);
  // The middle of the slot on the screen. Slot 2 of row 0 is entry 2 of the list, whose texts are
  // expected below.
  Tap((first._listSlotSlot[2]->ScreenRect().min + first._listSlotSlot[2]->ScreenRect().max) / 2.f);
  ASSERT_TRUE(book->_goPopupStamp->IsActive());
  EXPECT_EQ(book->_goPopupStampName->Text(), book->_listStamp[2]._strStampName);
  EXPECT_EQ(book->_goPopupStampNameCondition->Text(),
            "(" + book->_listStamp[2]._strAcquireConditionText + ")");
  book->_panelScrollView->SetScroll(40);
  Step();
  EXPECT_FALSE(book->_goPopupStamp->IsActive());

  // The back key closes the book, and its rows go with it.
  Input::Push(Key::Back);
  Step();
  EXPECT_FALSE(book->IsOpen());
  EXPECT_TRUE(book->_listInstantiate.empty());
}

}  // namespace
}  // namespace squeeze
