/*
 * Tests a sell stand against its saved map record, first by itself and then with its menu, popups
 * and purchases. The tests write the record directly, bind the stand to it and compare what the
 * stand reports, shows or writes back. Binding comes before the rest, because an unbound stand
 * ignores changes and reports a cap of zero. The second fixture builds on the first: it adds a new
 * game, the popup, the bag and an avatar, and binds in its own set-up, so its tests start from a
 * stand that already follows its record.
 */
#include "field/stand/area_sell_point.h"

#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/area/island_test.h"
#include "field/maps/manager_take_on_00.h"
#include "shell/popups/popup_manager.h"

namespace squeeze {
namespace {

// Leaves the stand unbound, so that a test can prepare the record first and then call Bind(), or
// leave the stand without a record altogether.
class SellPointTest : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    // Built whole, as an island builds it.
    Object& object = Root().Spawn("stand", [](Object& built) {
      AreaSellPoint& point = built.Add<AreaSellPoint>();
      // Record() reads slot 2 of island 0, so this index and the one there have to change
      // together.
      point._iSellPointIndex = 2;
      point._iSellPointNumber = 203001003;
      point._iBranchCost = 40;
      // All seven looks share the object name "look", so a test can tell them apart through the
      // stand's fields but not by a search for a child's name.
      for (Ref<Object>* look :
           {&point._goLocation, &point._goChainStore, &point._goChainStorePlayer, &point._goZavizodoStore,
            &point._goFocus, &point._goChainStoreEffect, &point._goChainStorePlayerEffect})
        *look = &built.AddChild("look");
      point._goUi = &built.AddChild("label");
      Object& menu = built.AddChild("menu");
      point._goUiMenu = &menu;
      // The order of the buttons matters: the menu test expects those from a given position on to
      // show and the earlier ones to be hidden.
      for (int i = 0; i < 3; ++i) point._listUiMenu.push_back(&menu.AddChild("button"));
      ui::Label& title = menu.Add<ui::Label>();
      title.SetSize({400, 60});
      point._textMenu = &title;
    });
    stand = &object.Get<AreaSellPoint>();
    Step();
  }

  // Hands out a reference into the save data, so a test's write here is what a bound stand goes
  // by.
  MapSellPoint& Record() { return data->GetMapData(0)._listSellPoint[2]; }
  void Bind() { stand->MappingGameData(0, Record()); }

  AreaSellPoint* stand = nullptr;
};

TEST_F(SellPointTest, AnUnboundStandChangesNothing) {
  // A copy rather than a reference, otherwise the record would be compared with itself below and a
  // change could not show.
  const MapSellPoint before = Record();
  stand->SetSellPointEnable(true);
  stand->SetSellPointCustomerCount(1);
  EXPECT_FALSE(stand->IsSellPointEnable());
  EXPECT_EQ(stand->GetCustomerCountMax(), 0);
  EXPECT_EQ(Record()._bEnableSell, before._bEnableSell);
  EXPECT_EQ(Record()._iCustomerCount, before._iCustomerCount);
}

TEST_F(SellPointTest, OpeningAClosedStandFillsItAndReopeningAnOpenOneKeepsItsCounts) {
  // The saved cap of 10 differs from the queue on purpose: a first opening has to set both the
  // count and the cap to kFirstCustomers, not fill up to the old cap.
  Record()._iCustomerCountMax = 10;
  Record()._iCustomerCount = 0;
  Bind();
  EXPECT_EQ(Record()._iSellPointNumber, 203001003);
  stand->SetSellPointEnable(true);
  EXPECT_EQ(stand->GetCustomerCount(), AreaSellPoint::kFirstCustomers);
  EXPECT_EQ(stand->GetCustomerCountMax(), AreaSellPoint::kFirstCustomers);

  // The cap goes up before the count, because setting a count cuts it at the current cap and the 8
  // might not fit under the opening one.
  stand->SetCustomerCountMax(10);
  stand->SetSellPointCustomerCount(8);
  stand->SetSellPointEnable(true);
  EXPECT_EQ(stand->GetCustomerCount(), 8);
  EXPECT_EQ(stand->GetCustomerCountMax(), 10);

  // Closing keeps the counts; the next opening is a first one again.
  stand->SetSellPointEnable(false);
  EXPECT_FALSE(Record()._bEnableSell);
  EXPECT_EQ(stand->GetCustomerCount(), 8);
  stand->SetSellPointEnable(true);
  EXPECT_EQ(stand->GetCustomerCount(), AreaSellPoint::kFirstCustomers);
}

TEST_F(SellPointTest, WaitingCustomersNeverPassTheCap) {
  Bind();
  stand->SetSellPointEnable(true);
  stand->SetCustomerCountMax(10);
  stand->SetSellPointCustomerCount(12);
  EXPECT_EQ(stand->GetCustomerCount(), 10);

  // A new day adds this many customers to those waiting, up to the cap. With a value of 4, the
  // second case starts at 10 - 4 + 1 = 7, would come to 11 and is cut to 10. The value has to be
  // above zero, or that case would start beyond its cap. The third case starts with 3 over a cap
  // of 2 and comes down to 2.
  const int day = profile->GetPlayerStatDayCustomer();
  ASSERT_GT(day, 0);
  struct Case {
    int waiting, cap, after;
  } cases[] = {{0, 10, std::min(10, day)}, {10 - day + 1, 10, 10}, {3, 2, 2}};
  for (const auto& [waiting, cap, after] : cases) {
    Record()._iCustomerCount = waiting;
    stand->SetCustomerCountMax(cap);  // the waiting count is left as it is
    EXPECT_EQ(stand->GetCustomerCount(), waiting);
    stand->InitCustomerCount();
    EXPECT_EQ(stand->GetCustomerCount(), after) << waiting << " of " << cap;
  }
  // The cap is still 2 from the last case, so filling the queue gives 2.
  stand->MaxCustomerCount();
  EXPECT_EQ(stand->GetCustomerCount(), 2);
}

TEST_F(SellPointTest, TheLookFollowsTheRecord) {
  // Royalty 5 shows the chain store's look and the managed one together. Special values 1 and 2
  // replace the other three looks, even for a chain store with royalty 5, while 3 has no look of
  // its own and leaves the chain store's in place.
  struct Case {
    bool chain;
    int royalti, special;
    bool plain, chainLook, managed, specialLook;
  } cases[] = {
      {false, 0, 0, true, false, false, false}, {true, 1, 0, false, true, false, false},
      {true, 5, 0, false, true, true, false},   {false, 0, 1, false, false, false, true},
      {true, 5, 2, false, false, false, true},  {true, 1, 3, false, true, false, false},
  };
  for (const Case& c : cases) {
    Record()._bChainStore = c.chain;
    Record()._iRoyalti = c.royalti;
    Record()._iZavizodoStore = c.special;
    Bind();
    EXPECT_EQ(stand->_goLocation->IsActive(), c.plain) << c.royalti << c.special;
    EXPECT_EQ(stand->_goChainStore->IsActive(), c.chainLook) << c.royalti << c.special;
    EXPECT_EQ(stand->_goChainStorePlayer->IsActive(), c.managed) << c.royalti << c.special;
    EXPECT_EQ(stand->_goZavizodoStore->IsActive(), c.specialLook) << c.royalti << c.special;
    // Narrower than the look: a special value of 1 shows the same object, but just 2 counts here.
    EXPECT_EQ(stand->IsZavizodoStore(), c.special == 2);
    EXPECT_FALSE(stand->_goChainStoreEffect->IsActive()) << "a purchase's burst is not the record's";
    EXPECT_FALSE(stand->_goChainStorePlayerEffect->IsActive());
  }
}

TEST_F(SellPointTest, TheFocusBlinksEveryHalfSecondStartingDark) {
  stand->Focus(true);
  std::vector<bool> phases;
  for (int i = 0; i < 4; ++i) {
    // Samples fall at 0.25, 0.75, 1.25 and 1.75 s, the middle of each half-second phase, so a
    // frame's difference at a switch cannot change the result.
    Wait(0.25f);
    phases.push_back(stand->_goFocus->IsActive());
    Wait(0.25f);
  }
  EXPECT_EQ(phases, std::vector<bool>({false, true, false, true}));
  stand->Focus(false);
  Wait(1);
  EXPECT_FALSE(stand->_goFocus->IsActive());
}

}  // namespace
}  // namespace squeeze

namespace squeeze {
namespace {

// A stand of island 0 with its menu, the avatar some way off, the bag and the popup.
class StandMenuTest : public SellPointTest {
 protected:
  // Bind() comes last, after InitGameData(), so that the stand is mapped onto the new game's
  // record.
  void SetUp() override {
    SellPointTest::SetUp();
    data->InitGameData();
    popups = &AddPopupManager(Root());
    bag = &Root().AddChild("bag").Add<InventoryManager>();
    avatar = &Root().AddChild("55.PlayerCharacter", {30, 0, 0});
    Step();
    Bind();
  }

  // Places the avatar along X from the stand and runs a frame, so the distance is in effect before
  // a test opens the menu.
  void Approach(float distance) {
    avatar->SetPosition(stand->Self().Position() + Vec3(distance, 0, 0));
    Step();
  }
  std::string PopupTitle() { return popups->IsEnable() ? popups->_card._labelTitle->Text() : ""; }
  void Answer(bool yes) {
    yes ? popups->ButtonPopupYes() : popups->ButtonPopupNo();
    Step();
  }
  // Takes the ingredient as an offset from kFirstIngredient and changes entries that are already
  // in the inventory; one that is missing is not added.
  void Stock(int ingredient, int count) {
    for (InventoryData& entry : data->GetInventoryData())
      if (entry._iItemID == InventoryManager::kFirstIngredient + ingredient) entry._iCount = count;
  }

  void BuildMenuPanel(float pixelsPerMetre) {
    stand->_goUiMenu->Add<ui::Canvas>(ui::Canvas::Space::World).pixelsPerMetre = pixelsPerMetre;
    stand->_goUiMenu->AddChild("panel").Add<ui::Sprite>("").SetSize({480, 240});
  }

  ExcelDataManager texts{Language::English};
  PopupManager* popups = nullptr;
  InventoryManager* bag = nullptr;
  Object* avatar = nullptr;
};

TEST_F(StandMenuTest, TheMenuOpensOnlyWithinReachAndShowsTheStatesButtons) {
  Record()._bEnableSell = true;
  Approach(AreaSellPoint::kMenuReach + 0.01f);
  stand->EnableUiMenu();
  EXPECT_FALSE(stand->IsUiMenu());

  struct Case {
    bool chain;
    int royalti, special;
    const char* title;  // "" for the stand's own name
    // The first button to show: with 1, button 0 stays hidden while 1 and 2 are up.
    int first;
  } cases[] = {
      {false, 0, 0, "", 0},
      {false, 0, 2, "branch_argument_title", 1},
      {true, 1, 0, "manager_employment", 0},
      {true, 5, 0, "sale_button", 1},
  };
  Approach(4.9f);
  for (const Case& c : cases) {
    Record()._bChainStore = c.chain;
    Record()._iRoyalti = c.royalti;
    Record()._iZavizodoStore = c.special;
    stand->EnableUiMenu();
    // Gives the buttons time to grow, since each one shown is expected at full scale below.
    Wait(1);
    ASSERT_TRUE(stand->IsUiMenu());
    // The stand's label and its menu take turns: opening one hides the other, and closing brings
    // the label back.
    EXPECT_FALSE(stand->_goUi->IsActive());
    if (*c.title) {
      EXPECT_EQ(stand->_textMenu->Text(), texts.GetGameText(c.title));
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(stand->_listUiMenu[k]->IsActive(), k >= c.first) << c.title << k;
      if (k >= c.first) {
        EXPECT_THAT(stand->_listUiMenu[k]->LocalScale(), IsNear(Vec3(1)));
      }
    }
    stand->DisableUiMenu();
    EXPECT_FALSE(stand->IsUiMenu());
    EXPECT_TRUE(stand->_goUi->IsActive());
  }
}

TEST_F(StandMenuTest, AnOpenMenuNearTheScreensSideSlidesInUntilItIsWhole) {
  // The menu as an island builds it: a world canvas with a panel wider than a third of the screen here.
  constexpr float kPixelsPerMetre = 40;
  BuildMenuPanel(kPixelsPerMetre);
  // Half of the 480 pixel panel in metres: 240 / 40 = 6.
  const float half = 240 / kPixelsPerMetre;
  const float edge = kScreenWidth / 2.f;
  Record()._bEnableSell = true;
  Approach(1);
  for (const float side : {-1.f, 1.f}) {
    // The camera looks along +Z from far off, with the stand near one side of the picture.
    Object& eye = Root().AddChild("eye", stand->Self().Position() + Vec3(side * 10, 0, -80));
    const Camera& camera = eye.Add<Camera>();
    const Vec3 home = stand->Self().Position();
    // The camera is moved towards side, so the stand appears on the opposite side of the picture.
    // With side 1 it hangs to the left, and its outer edge is the left one, 6 m towards negative
    // X.
    const float outer = camera.ToScreen(home - Vec3(side * half, 0, 0)).x;
    ASSERT_GT(std::abs(outer), edge) << side;  // where it hangs, it would be cut
    stand->EnableUiMenu();
    Step();
    // Read after the step, because the slide is worked out while a frame runs.
    const Vec3 centre = stand->_goUiMenu->Position();
    const float left = camera.ToScreen(centre - Vec3(half, 0, 0)).x;
    const float right = camera.ToScreen(centre + Vec3(half, 0, 0)).x;
    EXPECT_GE(left, -edge) << side;
    EXPECT_LE(right, edge) << side;
    // No further than it must: its outer side comes to rest near the screen's side.
    EXPECT_GT(std::abs(side > 0 ? left : right), edge - 40) << side;
    stand->DisableUiMenu();
    eye.Destroy();
    Step();
  }
}

TEST_F(StandMenuTest, ACardBesideTheMinimapSlidesClearOfItElsewhereOnlyOntoTheScreenAndRestsUnderTheTopBar) {
  // The card as an island builds it, and the HUD's columns as the field lays them out.
  constexpr float kPixelsPerMetre = 50, kMinimapRight = -170, kCardWidth = 300;
  stand->_goUi->Add<ui::Canvas>(ui::Canvas::Space::World).pixelsPerMetre = kPixelsPerMetre;
  stand->_goUi->AddChild("panel").Add<ui::Sprite>("").SetSize({kCardWidth, 176});
  const float half = kCardWidth / 2 / kPixelsPerMetre;
  const Vec3 home = stand->_goUi->Position();
  // At height 320 the card is level with the minimap and has to stop at its right edge, -170. At
  // -200 and 560 the screen's own left edge is the limit.
  struct Case {
    float height;  // where on the screen the card hangs, from the centre, y up
    float leftmost;
    bool shown;  // not under the top bar
  } cases[] = {
      {320, kMinimapRight, true}, {-200, -kScreenWidth / 2.f, true}, {560, -kScreenWidth / 2.f, false}};
  for (const Case& c : cases) {
    // The camera looks along +Z from far off, with the card near the left side of the picture.
    Object& eye = Root().AddChild("eye", home - Vec3(0, 0, 80));
    const Camera& camera = eye.Add<Camera>();
    // Screen pixels per metre at the card's depth, measured between two points one metre apart. It
    // turns the pixel offsets below into camera moves: going right by 330 / perMetre puts the
    // card's centre at x -330, and going down by height / perMetre lifts it to that height.
    const float perMetre = camera.ToScreen(home + Vec3(1, 0, 0)).x - camera.ToScreen(home).x;
    eye.SetPosition(home + Vec3(330 / perMetre, -c.height / perMetre, -80));
    ASSERT_LT(camera.ToScreen(home - Vec3(half, 0, 0)).x, -kScreenWidth / 2.f) << c.height;
    Step();
    const float left = camera.ToScreen(stand->_goUi->Position() - Vec3(half, 0, 0)).x;
    EXPECT_GE(left, c.leftmost) << c.height;
    EXPECT_LT(left, c.leftmost + 40) << c.height;  // and no further than it must
    // The panel child does the hiding while the card itself is still placed: the 560 case has its
    // left edge checked as well.
    EXPECT_EQ(stand->_goUi->FindChild("panel")->IsActive(), c.shown) << c.height;
    eye.Destroy();
    Step();
  }
}

TEST_F(StandMenuTest, SellingAsksAboutCustomersThenIngredientsThenTheBag) {
  Record()._bEnableSell = true;
  Approach(1);
  Record()._iCustomerCount = 0;
  // The questions come in a fixed order, and an empty queue is reported before ingredients or bag
  // are looked at.
  stand->ButtonUiMenu(AreaSellPoint::kSell);
  EXPECT_EQ(PopupTitle(), texts.GetGameText("customer_shortage_title"));
  popups->ButtonPopupOk();
  Step();

  // A waffle stand needs fruit too.
  Record()._iCustomerCount = 3;
  stand->_iType = 1;
  for (int i = 0; i < InventoryManager::kIngredientCount; ++i) Stock(i, 50);
  // Ingredient 0 is the fruit. The others stay at 50, so being one short of fruit is what brings
  // up the shortage popup.
  Stock(0, AreaSellPoint::kFruitNeeded - 1);
  while (bag->IsEmpty()) data->GetInventoryData().emplace_back(107003001, 1, 0, 99);
  // The loop above packs the bag until IsEmpty() reports no room left, which sets up the second
  // question. Accepting the ingredient shortage leads on to it, and declining there returns to the
  // open menu.
  stand->ButtonUiMenu(AreaSellPoint::kSell);
  EXPECT_EQ(PopupTitle(), texts.GetGameText("ingredient_shortage_title"));
  Answer(true);
  EXPECT_EQ(PopupTitle(), texts.GetGameText("inventory_shortage_warnning_before_trade_title"));
  Answer(false);
  EXPECT_TRUE(stand->IsUiMenu());
}

TEST_F(StandMenuTest, ABranchCostsItsPriceAndAManagerTwoHundred) {
  Approach(1);
  // One CP short, 39 for a price of 40: the question is still asked, and the shortage appears
  // after the yes.
  data->SetCp(stand->_iBranchCost - 1);
  stand->ButtonUiMenu(AreaSellPoint::kAction);
  EXPECT_EQ(PopupTitle(), texts.GetGameText("branch_construction_title"));
  Answer(true);
  EXPECT_EQ(PopupTitle(), texts.GetGameText("cp_shortage_title"));
  EXPECT_FALSE(Record()._bChainStore);
  popups->ButtonPopupOk();
  Step();

  // Enough for the branch, with kManagerCost - 1 left over, so the same balance also serves the
  // manager's refusal below.
  data->SetCp(stand->_iBranchCost + AreaSellPoint::kManagerCost - 1);
  const int xp = data->GetMapData(0)._iPopularityXp;
  // Gives the popup's yes directly, without the question. What it buys depends on the record: a
  // branch for a plain stand, and a manager once the stand is a chain store with kOwnRoyalti.
  stand->ButtonResult(1);
  EXPECT_TRUE(Record()._bChainStore);
  EXPECT_TRUE(Record()._bEnableSell);
  EXPECT_TRUE(stand->_goChainStore->IsActive());
  EXPECT_TRUE(stand->_goChainStoreEffect->IsActive());
  EXPECT_FALSE(stand->_goChainStorePlayerEffect->IsActive());
  EXPECT_EQ(data->GetCp(), AreaSellPoint::kManagerCost - 1);
  EXPECT_NE(data->GetMapData(0)._iPopularityXp + data->GetMapData(0)._iPopularityLevel, xp);
  // The purchase is written to the save file as part of the same answer.
  EXPECT_TRUE(Files().contains("save0.sav"));

  // One CP short of the head office's manager.
  Record()._iRoyalti = AreaSellPoint::kOwnRoyalti;
  stand->ButtonResult(1);
  EXPECT_EQ(Record()._iRoyalti, AreaSellPoint::kOwnRoyalti);
  EXPECT_FALSE(stand->_goChainStorePlayerEffect->IsActive());
  EXPECT_EQ(data->GetCp(), AreaSellPoint::kManagerCost - 1);
  popups->ButtonPopupOk();
  Step();
  data->SetCp(AreaSellPoint::kManagerCost);
  stand->ButtonResult(1);
  EXPECT_EQ(Record()._iRoyalti, AreaSellPoint::kManagedRoyalti);
  EXPECT_TRUE(stand->_goChainStorePlayerEffect->IsActive());
  EXPECT_EQ(data->GetCp(), 0);
}

TEST_F(StandMenuTest, AnOwnBranchsActionOpensManagerHiringForItsNumberAndComesBackToTheMenu) {
  // The hiring screen has to exist before the button is pressed, as the action opens it in place
  // of the menu.
  PopupManagerManager& hiring = AddManagerHiring(Root());
  Record()._bEnableSell = Record()._bChainStore = true;
  Record()._iRoyalti = AreaSellPoint::kOwnRoyalti;
  Approach(1);
  stand->ButtonUiMenu(AreaSellPoint::kAction);
  // The area manager carries the stand's number, not its index 2, over to hiring.
  EXPECT_EQ(areas->_iAreaSellPointIndex, stand->_iSellPointNumber);
  EXPECT_TRUE(hiring._goPopupManager->IsActive());
  EXPECT_FALSE(stand->IsUiMenu());
  // Closing without hiring hands control back to the stand, which opens its menu again.
  hiring._scr_manager_take_on_00->ButtonClose();
  EXPECT_FALSE(hiring._goPopupManager->IsActive());
  EXPECT_TRUE(stand->IsUiMenu());
}

}  // namespace
}  // namespace squeeze
