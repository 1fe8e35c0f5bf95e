/*
 * Opens the bag screen through the game menus, or alone at sea, and compares its rows with the
 * bag's entries. The helpers gather the rows' cells so that tests can count shown and filled ones
 * or find an item's entry. Other tests tap entries to read the note, and close the screen by back
 * key or cross, checking that no back handler is left registered.
 */
#include "shell/inventory/inven_00.h"

#include "engine/ui/label.h"
#include "ocean/ocean_manager.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/shops/shop_test.h"

namespace squeeze {
namespace {

constexpr int kFlyers = 107028001;  // a kind that is never in use
constexpr int kSorter = 107002001;  // in use at a new game
constexpr int kAgent = 107024001;   // lent for some days

class InventoryTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    menus = &AddGameMenus(Root());
    Step();
  }
  // Goes through the menu manager, so the frame opens with the screen, and waits for the rows to
  // be built. The cast is unchecked and relies on the menu at kInventory being a
  // GameMenuInventory.
  inven_00& Open() {
    menus->EnableMenu(GameMenuManager::kInventory);
    Wait(0.1f);
    return *static_cast<GameMenuInventory&>(*menus->_listGameMenuBase[GameMenuManager::kInventory])
                ._scrinven_00;
  }
  static std::vector<inven_scroll*> Rows(inven_00& screen) {
    std::vector<inven_scroll*> rows;
    for (const Ref<Object>& row : screen._listInstantiate) rows.push_back(&row->Get<inven_scroll>());
    return rows;
  }
  // The cells shown, and of those the ones holding an entry.
  static std::pair<int, int> Cells(inven_00& screen) {
    int shown = 0, filled = 0;
    for (inven_scroll* row : Rows(screen)) {
      for (int c = 0; c < inven_scroll::kCells; ++c) {
        shown += row->_listSlot[c]->IsActive() ? 1 : 0;
        filled += row->_inventory[c] ? 1 : 0;
      }
    }
    return {shown, filled};
  }
  // Gives null when no row holds the item, so callers use it only for items they know to be in the
  // bag and on the open tab.
  const InventoryData* Shown(inven_00& screen, int id) {
    for (inven_scroll* row : Rows(screen))
      for (const auto& entry : row->_inventory)
        if (entry && entry->_iItemID == id) return &*entry;
    return nullptr;
  }

  GameMenuManager* menus = nullptr;
};

TEST_F(InventoryTest, TheGridHasACellForEverySlotOfTheBagOnEveryTab) {
  inven_00& screen = Open();
  const int used = bag->GetInventoryCount(), room = bag->GetInventoryMaxCount();
  // Without free room there would be no empty cells, and the comparison of shown with filled cells
  // would prove nothing.
  ASSERT_LT(used, room);
  EXPECT_EQ(Cells(screen), std::pair(room, used));
  EXPECT_EQ(screen._labelInvenCount->Text(), std::to_string(used));
  EXPECT_EQ(screen._labelInvenMaxCount->Text(), "/" + std::to_string(room));
  // In use first, then by id.
  EXPECT_TRUE(Rows(screen)[0]->_inventory[0]->_bUse);
  // The skills tab: nothing of the new game, but every slot still there.
  screen.TabChosen(2);
  Wait(0.1f);
  EXPECT_EQ(Cells(screen), std::pair(room, 0));
  // Past the room, the bag still shows all it holds.
  for (int id = 107001001; bag->GetInventoryCount() <= room; ++id) bag->Insert(id, 1);
  // The bag now holds more entries than it has room for. Going back to the first tab must show a
  // filled cell for each of them and no empty ones.
  screen.TabChosen(0);
  Wait(0.1f);
  EXPECT_EQ(Cells(screen), std::pair(bag->GetInventoryCount(), bag->GetInventoryCount()));
}

TEST_F(InventoryTest, AnInUseMarkOfAKindThatCannotBeInUseIsClearedInTheSave) {
  bag->Insert(kFlyers, 3);
  // The mark is set by hand on an item that cannot carry it. Opening the screen must clear it both
  // in the bag and in the row's entry, while the sorter's valid mark stays.
  bag->ItemID(kFlyers)->_bUse = true;
  ASSERT_TRUE(bag->ItemID(kSorter)->_bUse);
  inven_00& screen = Open();
  EXPECT_FALSE(bag->ItemID(kFlyers)->_bUse);
  EXPECT_FALSE(Shown(screen, kFlyers)->_bUse);
  EXPECT_TRUE(bag->ItemID(kSorter)->_bUse);
}

TEST_F(InventoryTest, TheNoteTellsWhatATappedItemIsAndTheDaysItHasLeft) {
  bag->InsertDay(kAgent, 7);
  // With 5 of 7 days used, the note must say 2.
  bag->ItemID(kAgent)->_iUseDay = 5;
  inven_00& screen = Open();
  // The lent item comes first, so the day line it turned on has to be turned off again for the
  // sorter, which has no limit.
  for (const int id : {kAgent, kSorter}) {
    SCOPED_TRACE(id);
    screen.ButtonSelectItem(*Shown(screen, id), screen._listInstantiate[0]);
    ASSERT_TRUE(screen._goPopupInven->IsActive());
    EXPECT_EQ(screen._goPopupInvenItemName->Text(), shop::Name(Row(id)));
    const InventoryData& entry = *bag->ItemID(id);
    EXPECT_EQ(screen._goDay->IsActive(), entry._iLimitUseDay > 0);
    if (entry._iLimitUseDay > 0) {
      EXPECT_EQ(screen._labelDay->Text(),
                fmt::format(fmt::runtime(Text("quest_limit_day")), entry._iLimitUseDay - entry._iUseDay));
    }
  }
  // An empty cell puts the note away.
  screen.ButtonSelectItem(std::nullopt, screen._listInstantiate[0]);
  EXPECT_FALSE(screen._goPopupInven->IsActive());
}

TEST_F(InventoryTest, TheBackKeyClosesTheBagAndItsFrameAtOnce) {
  inven_00& screen = Open();
  ASSERT_EQ(BackManager::_this->Count(), 1);
  BackKey();
  // Checked without any wait after the key, since closing by the back key takes effect at once;
  // the cross below is given 0.3 seconds.
  EXPECT_FALSE(screen.Self().IsActiveInScene());
  EXPECT_EQ(BackManager::_this->Count(), 0);
  EXPECT_TRUE(field->JoystickActive());
  // Its own cross does the same.
  Open().ButtonClose();
  Wait(0.3f);
  EXPECT_FALSE(screen.Self().IsActiveInScene());
  EXPECT_EQ(BackManager::_this->Count(), 0);
}

TEST_F(InventoryTest, AtSeaTheBagStandsAloneAndKeepsTheBackKeyItself) {
  // The ocean manager is in place before the screen opens. No game menu is opened here: the screen
  // is switched on directly and has to register the back key itself, which gives the count of 1.
  Root().AddChild("ocean").Add<OceanManager>();
  Object& card = Root().AddChild("voyage");
  inven_00& screen = AddInventoryScreen(card);
  screen.Self().SetActive(true);
  Wait(0.1f);
  ASSERT_EQ(BackManager::_this->Count(), 1);
  EXPECT_FALSE(BackManager::_this->_bTouch);
  BackKey();
  EXPECT_FALSE(screen.Self().IsActiveInScene());
  EXPECT_EQ(BackManager::_this->Count(), 0);
}

}  // namespace
}  // namespace squeeze
