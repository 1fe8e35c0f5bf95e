/*
 * Tests the island map, the advertising map and the manager-hiring popup against a new game's save
 * data. MapTest builds all three on one canvas with the back key, the message popup and the bag.
 * AdvertisingTest goes on to load a live island, because a refill has to reach the stands in the
 * scene as well as their records. The tests write stand records through Record, open a screen,
 * press its buttons by calling the handlers, and read back sprites, labels, CP and the back key's
 * count. Settle lets popup tweens finish between these steps.
 */
#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/area/island_test.h"
#include "field/maps/manager_take_on_00.h"
#include "field/maps/menu_advertisement_map_00.h"
#include "field/maps/menu_island_map_00.h"
#include "islands/island_table.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_tween.h"

namespace squeeze {
namespace {

// A new game on island 0, with the back key, the popup and the bag, and the maps.
class MapTest : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    back = &Scenes::Kept().AddChild("BackManager").Add<BackManager>();
    data->InitGameData();
    Object& interface = Root().AddChild("interface");
    interface.Add<ui::Canvas>();
    islandMap = &AddIslandMap(interface);
    adMap = &AddAdvertisementMap(interface);
    hiring = &AddManagerHiring(interface);
    popups = &AddPopupManager(interface);
    bag = &Root().AddChild("bag").Add<InventoryManager>();
    Step();
  }

  MapSellPoint& Record(int island, int s) { return data->GetMapData(island)._listSellPoint[s]; }
  // The extra 0.3 seconds leave a margin beyond the popup's opening tween.
  void Settle() { Wait(PopupTween::OpenSeconds() + 0.3f); }
  // The key is only queued by Push; the frame that follows lets the game act on it.
  void PressBack() {
    Input::Push(Key::Back);
    Step();
  }
  // A null reference reads as hidden, so a false result does not prove that the object exists.
  static bool Shown(const Ref<Object>& object) { return object && object->IsActiveInScene(); }
  // With no popup open this gives an empty string, so comparing it with an expected message also
  // checks that the popup is up.
  std::string PopupText() { return popups->IsEnable() ? popups->_card._labelText->Text() : ""; }

  ExcelDataManager texts{Language::English};
  BackManager* back = nullptr;
  menu_island_map_00* islandMap = nullptr;
  menu_advertisement_map_00* adMap = nullptr;
  PopupManagerManager* hiring = nullptr;
  PopupManager* popups = nullptr;
  InventoryManager* bag = nullptr;
};

TEST_F(MapTest, TheIslandMapShowsEachStandAsItsRecordSays) {
  struct Case {
    bool open, chain;
    int royalti, special, count;
    const char* manager;
    const char* onMap;  // the map's icon, less "map/btn_map_" and "_01"
    bool customers, bar, branch;
    const char* royaltyShown;  // "" when hidden
    // The rows pair off the rules. A closed stand's icon depends on the special flag, while an
    // open stand with the flag set keeps the plain icon. An open stand with no customers shows the
    // count but no bar. The branch cost gives way to the royalty once the stand is a chain store.
    // At 5% a manager shows: the office one without a name, the friend's one with "Jun". At 1%
    // neither does.
    bool office, byFriend;
  } cases[] = {
      {false, false, 0, 0, 0, "", "sellpoint_unlock", false, false, false, "", false, false},
      {false, false, 0, 1, 0, "", "zavizodostore", false, false, false, "", false, false},
      {true, false, 0, 1, 0, "", "sellpoint", true, false, true, "", false, false},
      {true, false, 0, 0, 3, "", "sellpoint", true, true, true, "", false, false},
      {true, true, 1, 0, 5, "", "chainstore", true, true, false, "1%", false, false},
      {true, true, 5, 0, 5, "", "chainstore", true, true, false, "5%", true, false},
      {true, true, 5, 0, 2, "Jun", "chainstore", true, true, false, "5%", false, true},
  };
  for (const Case& c : cases) {
    // Every row reuses this one record, so each field that varies must be written on every pass or
    // the previous row would leak into the next.
    MapSellPoint& record = Record(2, 1);
    record._bEnableSell = c.open;
    record._bChainStore = c.chain;
    record._iRoyalti = c.royalti;
    record._iZavizodoStore = c.special;
    record._iCustomerCount = c.count;
    record._iCustomerCountMax = 5;
    record._strManagerName = c.manager;
    islandMap->SetIslandMap(2);
    // The detail panel describes the chosen stand, so stand 1 is selected before its widgets are
    // read.
    islandMap->ButtonSellpoint(1);
    const std::string label = fmt::format("{} {}", c.onMap, c.royaltyShown);
    // The same picture name serves twice: the map's icon ends in "_01" and the chosen stand's in
    // "_00".
    EXPECT_EQ(islandMap->_listSellpoint[1]->Picture(), fmt::format("map/btn_map_{}_01", c.onMap)) << label;
    EXPECT_EQ(islandMap->_sprSelectSellpoint->Picture(), fmt::format("map/btn_map_{}_00", c.onMap)) << label;
    EXPECT_EQ(islandMap->_sprSelectSellpointType->Picture(), "map/icon_map_waffle_00");
    EXPECT_EQ(Shown(islandMap->_goNonBusinessArea), !c.open) << label;
    EXPECT_EQ(Shown(islandMap->_goCustomer), c.customers) << label;
    if (c.customers) {
      EXPECT_EQ(islandMap->_labelCustomer->Text(), fmt::format("{}/5", c.count));
    }
    EXPECT_EQ(Shown(islandMap->_sprCustomerBar->Self()), c.bar) << label;
    EXPECT_EQ(Shown(islandMap->_goChainStore), c.branch) << label;
    if (c.branch) {
      EXPECT_EQ(islandMap->_labelChainStore->Text(),
                std::to_string(IslandTable::Of(2).stands[1].iBranchCost));
    }
    EXPECT_EQ(Shown(islandMap->_goRoyalti), *c.royaltyShown != 0) << label;
    if (*c.royaltyShown) {
      EXPECT_EQ(islandMap->_labelRoyalti->Text(), c.royaltyShown);
    }
    EXPECT_EQ(Shown(islandMap->_goManager), c.office) << label;
    EXPECT_EQ(Shown(islandMap->_goManagerF), c.byFriend) << label;
  }
  // A full stand's bar is whole, and one customer of five shows a fifth of the span over the stub.
  EXPECT_EQ(SellPointMap::CustomerBarWidth(5, 5), SellPointMap::kBarStub + SellPointMap::kBarSpan);
  EXPECT_EQ(SellPointMap::CustomerBarWidth(1, 5), SellPointMap::kBarStub + SellPointMap::kBarSpan / 5);
}

TEST_F(MapTest, TheIslandMapLaysOutTheTablesStandsForAnyAreaAndTheBackKeyShutsIt) {
  // The old ship shows island 0, and the pirates' island has no stand, panel or mark. The avatar shows on
  // the island it stands on alone.
  Object& avatar = Root().AddChild("55.PlayerCharacter", {10, 0, -5});
  // The saved area is the old ship. Its map resolves to island 0, yet the avatar's mark must stay
  // hidden there too, so sharing a map does not count as standing on the island.
  data->SetAreaIndex(IslandTable::kOldShip);
  for (const int area : {IslandTable::kOldShip, 7, 8}) {
    islandMap->SetIslandMap(area);
    const int island = IslandTable::Island(area);
    const std::span<const IslandStand> stands = IslandTable::Of(island).stands;
    EXPECT_EQ(islandMap->_iAreaIndex, island);
    for (int s = 0; s < SellPointMap::kSellPoints; ++s) {
      // The map keeps a fixed number of icons, and those beyond the table's stands must be hidden.
      // The same flag guards the index into stands below.
      const bool drawn = s < static_cast<int>(stands.size());
      ASSERT_EQ(Shown(islandMap->_listSellpoint[s]->Self()), drawn) << area << " " << s;
      if (drawn) {
        EXPECT_EQ(islandMap->_listSellpoint[s]->Self().LocalPosition(),
                  SellPointMap::MapPosition(island, stands[s].ground));
      }
    }
    EXPECT_EQ(Shown(islandMap->_goMark), !stands.empty()) << area;
    EXPECT_EQ(Shown(islandMap->_goInfo), !stands.empty()) << area;
    EXPECT_EQ(Shown(islandMap->_goUnlockAll), stands.empty()) << area;
    EXPECT_FALSE(Shown(islandMap->_goPlayer)) << area;  // the avatar is on none of them
  }

  // Now the saved area and the map shown agree, so the mark appears, placed from the avatar's
  // ground position (10, -5).
  data->SetAreaIndex(0);
  islandMap->SetIslandMap(0);
  ASSERT_TRUE(Shown(islandMap->_goPlayer));
  EXPECT_EQ(islandMap->_goPlayer->LocalPosition(), SellPointMap::MapPosition(0, XZ(avatar.Position())));

  // The mark bobs over the chosen stand, no lower than a step below and no higher than a step above.
  islandMap->ButtonSellpoint(2);
  const Vec3 base =
      islandMap->_listSellpoint[2]->Self().LocalPosition() + Vec3(0, SellPointMap::kMarkRise, 0);
  float lowest = 1e9f, highest = -1e9f;
  // The extremes are compared exactly below, so forty steps must carry the mark through both ends
  // of its bob. Its x must not drift meanwhile.
  for (int i = 0; i < 40; ++i) {
    Step();
    const Vec3 at = islandMap->_goMark->LocalPosition();
    EXPECT_EQ(at.x, base.x);
    lowest = std::min(lowest, at.y - base.y);
    highest = std::max(highest, at.y - base.y);
  }
  EXPECT_EQ(lowest, -1);
  EXPECT_EQ(highest, SellPointMap::kMarkBob + 1);

  Settle();
  // SetIslandMap has run four times by now without a close, and still counts as one entry for the
  // back key.
  EXPECT_EQ(back->Count(), 1);
  PressBack();
  EXPECT_FALSE(Shown(islandMap->_goPopup));
  EXPECT_EQ(back->Count(), 0);
}

// Island 0 loaded with six live stands.
class AdvertisingTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    MakeIsland(0, SellPointMap::kSellPoints, 0);
    LoadAndWait(0);
  }

  // Opens the first stands and fills all six to the cap, so nothing waits for a refill until a
  // test lowers a count.
  void Open(int open, int cap) {
    for (int s = 0; s < SellPointMap::kSellPoints; ++s) {
      Record(0, s)._bEnableSell = s < open;
      Record(0, s)._iCustomerCountMax = cap;
      Record(0, s)._iCustomerCount = cap;
    }
  }
  int Flourishes() const {
    int playing = 0;
    for (const Ref<AdvertisementSellpointEffect>& effect : adMap->_scrEffect)
      playing += effect->_goRefillCustomer->IsActive() ? 1 : 0;
    return playing;
  }
};

TEST_F(AdvertisingTest, ThePriceIsTheOpenStandsTimesTheFirstCapUpToAHundred) {
  adMap->Enable();
  EXPECT_TRUE(Shown(adMap->_goInfo));
  EXPECT_FALSE(Shown(adMap->_goUnlockAll));
  // The products are 60, 80, 120, 0 and 14. The 120 is the largest, there to meet the limit
  // kMostCp, and no open stand gives a price of 0.
  for (const auto& [open, cap] : {std::pair{3, 20}, {4, 20}, {6, 20}, {0, 20}, {2, 7}}) {
    Open(open, cap);
    adMap->Enable();
    EXPECT_EQ(adMap->_iCP, std::min(open * cap, menu_advertisement_map_00::kMostCp)) << open << " " << cap;
    EXPECT_EQ(adMap->_labelPrice->Text(), std::to_string(adMap->_iCP));
  }
}

TEST_F(AdvertisingTest, ARefillPaysOnceFillsWhatWaitsAndAnswersOnlyAfterItsFlourishes) {
  Open(3, 20);
  // Stand 0 lacks 16 customers, stand 2 lacks all 20 and stand 1 is full, so just two flourishes
  // may play.
  Record(0, 0)._iCustomerCount = 4;
  Record(0, 2)._iCustomerCount = 0;
  data->SetCp(100);
  adMap->Enable();
  Settle();
  const int price = adMap->_iCP;
  adMap->ButtonAction();
  // The CP goes at the press, before the flourishes have run and before any message appears.
  EXPECT_EQ(data->GetCp(), 100 - price);
  EXPECT_EQ(Flourishes(), 2);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(Record(0, s)._iCustomerCount, 20) << s;
  // The live stand in the scene must hold the same count as the save, or the two would disagree
  // after a refill.
  EXPECT_EQ(Record(0, 0)._iCustomerCount, areas->GetSellPoint(0)->GetCustomerCount());
  // Each flourish's customer rises from its icon as it fades.
  Wait(AdvertisementSellpointEffect::kSeconds / 2);
  Object& customer = *adMap->_scrEffect[0]->_goRefillCustomer;
  EXPECT_GT(customer.LocalPosition().y, 0);
  EXPECT_LT(customer.Get<Tinted>().Alpha(), 1);

  // Nothing answers while the flourishes play, and the screen stays.
  adMap->ButtonClose();
  adMap->ButtonAction();
  EXPECT_TRUE(Shown(adMap->_goPopup));
  EXPECT_FALSE(popups->IsEnable());
  Wait(menu_advertisement_map_00::kEffectSeconds + 0.1f);
  EXPECT_EQ(PopupText(), texts.GetGameText("advertising_text_1"));
  EXPECT_EQ(Flourishes(), 0);
  popups->ButtonPopupOk();
  Settle();

  // Now every open stand is full: nothing is paid. Without the CP, the answer is the shortage.
  data->SetCp(100);
  // With 100 CP in hand again, the refusal can only come from the full stands.
  adMap->ButtonAction();
  EXPECT_EQ(PopupText(), texts.GetGameText("advertising_text_3"));
  EXPECT_EQ(data->GetCp(), 100);
  popups->ButtonPopupOk();
  Settle();
  data->SetCp(price - 1);
  // Emptying stand 1 gives the refill something to do, so being one CP short is the sole ground
  // for refusing.
  Record(0, 1)._iCustomerCount = 0;
  adMap->ButtonAction();
  EXPECT_EQ(PopupText(), texts.GetGameText("cp_shortage_text"));
  EXPECT_EQ(data->GetCp(), price - 1);
  popups->ButtonPopupOk();
  Settle();

  adMap->ButtonClose();
  EXPECT_FALSE(Shown(adMap->_goPopup));
  EXPECT_EQ(back->Count(), 0);
}

// The pirates' island has no stand: its advertising map, opened there by the shopping agent's pass, shows no
// icon, no mark and none of the last island's panel, but the note the island map shows, and sells nothing.
TEST_F(AdvertisingTest, OnTheIslandWithoutStandsTheMapShowsNoStandAndSellsNothing) {
  // Opening the map on island 0 and choosing a stand first leaves a mark and a panel behind, which
  // the stand-less island must then clear.
  Open(2, 20);
  Record(0, 1)._iCustomerCount = 3;
  adMap->Enable();
  adMap->ButtonSellpoint(1);
  Settle();
  adMap->ButtonClose();

  MakeIsland(7, 0, 0);
  LoadAndWait(7);
  // The purse is filled so that the refusal below cannot be put down to a shortage of CP.
  data->SetCp(100);
  adMap->Enable();
  Settle();
  for (int s = 0; s < SellPointMap::kSellPoints; ++s)
    EXPECT_FALSE(Shown(adMap->_listSellpoint[s]->Self())) << s;
  EXPECT_FALSE(Shown(adMap->_goMark));
  EXPECT_FALSE(Shown(adMap->_goInfo));
  EXPECT_TRUE(Shown(adMap->_goUnlockAll));
  const Vec3 mark = adMap->_goMark->LocalPosition();
  Wait(0.5f);
  EXPECT_EQ(adMap->_goMark->LocalPosition(), mark);  // nor does a hidden mark bob
  adMap->ButtonAction();
  EXPECT_EQ(PopupText(), texts.GetGameText("advertising_text_3"));
  EXPECT_EQ(data->GetCp(), 100);
  popups->ButtonPopupOk();
  Settle();
  adMap->ButtonClose();
  EXPECT_FALSE(Shown(adMap->_goPopup));
  EXPECT_EQ(back->Count(), 0);
}

TEST_F(MapTest, HiringAManagerAnswersOnceAndClosesTheFrameEitherWay) {
  // The starting -1 stands for no answer, which lets the test tell a frame closed unanswered from
  // one that was answered.
  int answered = -1, closed = 0;
  const auto open = [&] {
    // Enable takes two callbacks, one for an answer and one for closing without one; the counts
    // below show that a single opening calls just one of them.
    hiring->Enable({this, [&](int answer) { answered = answer; }}, {this, [&] { ++closed; }});
    Settle();
  };
  manager_take_on_00& panel = *hiring->_scr_manager_take_on_00;
  open();
  EXPECT_EQ(panel._labelCp->Text(), std::to_string(manager_take_on_00::kComputerManagerCp));
  EXPECT_TRUE(Shown(panel._goBtnRequestToFriend));
  panel.ButtonManagerRequest();  // no code yet: nothing happens
  EXPECT_TRUE(Shown(panel._goPopup));
  panel.ButtonKakao();
  Settle();
  EXPECT_TRUE(Shown(panel._scr_manager_help_00->_tween->Self()));
  // The back key shuts the topmost popup, so leaving from the help takes two presses: one for the
  // help and one for the hiring frame.
  PressBack();  // the help goes first
  EXPECT_TRUE(Shown(panel._goPopup));
  Settle();
  PressBack();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(answered, -1);
  EXPECT_FALSE(Shown(hiring->_goPopupManager));

  open();
  panel.SetManagerCodeAndUrl("K7Q2", "https://example.invalid/app");
  EXPECT_EQ(panel._labelManagerCode->Text(), "K7Q2");
  panel.ButtonAi();
  EXPECT_EQ(answered, 1);
  // The count stays at 1 from the first opening: answering shuts the frame without also reporting
  // it as closed.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Shown(hiring->_goPopupManager));
  EXPECT_EQ(back->Count(), 0);
  open();
  EXPECT_TRUE(panel._labelManagerCode->Text().empty());  // each opening asks anew
}

}  // namespace
}  // namespace squeeze
