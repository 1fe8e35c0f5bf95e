/*
 * Checks the HUD in two ways: through the profile and bag, whose changes must reach its labels,
 * and through direct calls to its setters with values at their limits. Expected results are read
 * from the widgets themselves: text, tint, fill, picture and whether the object is active. Slides,
 * blinks and the minimap's pins change over time, so those tests wait before they look. The
 * fixture's save data is the shared state, and several tests alter it directly before asking the
 * HUD to lay itself out again.
 */
#include "shell/hud/main_00.h"

#include <fmt/format.h>

#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/save/save_test.h"
#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "islands/island_table.h"
#include "shell/hud/minimap.h"
#include "shell/menus/main_menu_00.h"

namespace squeeze {
namespace {

// A new game, its HUD, and the profile and bag that push to it.
class HudTest : public SaveTest {
 protected:
  // The game data is filled before anything reads it, and the HUD exists before the profile and
  // bag that push to it. After the step the labels already hold the new game's values, which the
  // first test relies on.
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    hud = &AddHud(Root());
    Object& rules = Root().AddChild("rules");
    user = &rules.Add<UserInfoManager>();
    bag = &rules.Add<InventoryManager>();
    Step();
  }

  static std::string TextOf(const Ref<ui::Label>& label) { return label->Text(); }

  ExcelDataManager texts{Language::English};
  main_00* hud = nullptr;
  UserInfoManager* user = nullptr;
  InventoryManager* bag = nullptr;
};

TEST_F(HudTest, ShowsWhatTheProfileAndTheBagPush) {
  EXPECT_EQ(TextOf(hud->_labelGold), FunctionManager::FormatN0(data->GetGold()));
  EXPECT_EQ(TextOf(hud->_labelDay), FunctionManager::FormatN0(data->GetDay()));
  EXPECT_EQ(TextOf(hud->_labelLevel), std::to_string(user->GetLevel()));
  // Goes through the bag rather than the save data, because it is the bag's setter that pushes to
  // the label. No step is needed before the text is read.
  bag->SetGold(4321);
  EXPECT_EQ(TextOf(hud->_labelGold), "4,321");
  // HP in numbers beside its bar, as the stored HP moves.
  const int most = user->GetHpMax();
  user->SetHp(most / 2);
  EXPECT_EQ(TextOf(hud->_labelHp), fmt::format("{}/{}", most / 2, most));
  user->SetHp(0);
  EXPECT_EQ(TextOf(hud->_labelHp), fmt::format("0/{}", most));
}

// Gold and CP are capped at 1,999,999,999 when shown, even for the largest int, while a day count
// of 2,000,000,000 appears in full.
TEST_F(HudTest, MoneyStopsShortOfTwoBillionButDaysAndLevelsDoNot) {
  struct Case {
    void (main_00::*set)(int);
    // The labels are members of main_00Parts, a base of main_00, so both member pointers can be
    // applied to the same HUD object.
    Ref<ui::Label> main_00Parts::*label;
    int value;
    const char* shown;
  };
  const Case cases[] = {{&main_00::SetGold, &main_00Parts::_labelGold, 2000000000, "1,999,999,999"},
                        {&main_00::SetCp, &main_00Parts::_labelCp, 2147483647, "1,999,999,999"},
                        {&main_00::SetCp, &main_00Parts::_labelCp, 12345, "12,345"},
                        {&main_00::SetDay, &main_00Parts::_labelDay, 2000000000, "2,000,000,000"},
                        {&main_00::SetLevel, &main_00Parts::_labelLevel, 200, "200"}};
  main_00& shown = *hud;
  for (const Case& c : cases) {
    (shown.*c.set)(c.value);
    EXPECT_EQ(TextOf(shown.*c.label), c.shown);
  }
}

TEST_F(HudTest, TheQuestMarkShowsOnlyDaysFromZeroToNinetyNine) {
  EXPECT_FALSE(hud->_goLimitQuestDay->IsActive());  // no time-limited quest is known at first
  // The values sit on both sides of each limit: 99 and 0 show, 100 and -1 hide. The label is
  // compared only when the mark shows.
  for (const auto& [days, shown] : {std::pair{100, false}, {-1, false}, {0, true}, {99, true}}) {
    hud->SetLimitQuestDay(days);
    EXPECT_EQ(hud->_goLimitQuestDay->IsActive(), shown) << days;
    if (shown) {
      EXPECT_EQ(TextOf(hud->_labelLimitQuestDay), fmt::format("D-{}", days));
    }
  }
}

TEST_F(HudTest, StarsFillUpToThePopularityAndTheNextOneShowsTheWayThere) {
  struct Case {
    float value;
    int full;       // stars full and white
    float partial;  // the fill of the next, if there is one
  };
  // 2.5 gives two full stars, a third filled by half and the rest hidden. At exactly 3 the fourth
  // star is still active but has a fill of 0, and -1 is treated like 0, so the first star is the
  // empty next one.
  for (const Case& c : {Case{2.5f, 2, 0.5f}, Case{3, 3, 0}, Case{10, 10, 0}, Case{-1, 0, 0}}) {
    hud->SetPopularity(c.value, true);
    for (int i = 0; i < main_00::kStars; ++i) {
      const Ref<ui::Sprite> star = hud->GetListStar(i);
      EXPECT_TRUE(star->Self().Parent()->IsActive());
      if (i < c.full) {
        EXPECT_TRUE(star->Self().IsActive() && star->Tint() == kWhite && star->FillAmount() == 1) << c.value;
      } else if (i == c.full) {
        EXPECT_TRUE(star->Self().IsActive()) << c.value;
        EXPECT_NE(star->Tint(), kWhite) << c.value;
        EXPECT_FLOAT_EQ(star->FillAmount(), c.partial) << c.value;
      } else {
        EXPECT_FALSE(star->Self().IsActive()) << c.value << " " << i;
      }
    }
  }
  // Turning popularity off hides the parent of each star, whereas a star beyond the next one is
  // hidden by itself while its parent stays active.
  hud->SetPopularity(4, false);
  for (int i = 0; i < main_00::kStars; ++i) EXPECT_FALSE(hud->GetListStar(i)->Self().Parent()->IsActive());
}

TEST_F(HudTest, LowHpBlinksOnceUntilItRecovers) {
  // The limit lies at 0.2: 0.19 starts the blink, and 0.2 itself already ends it.
  hud->SetHp(0.19f);
  EXPECT_TRUE(hud->_bEffectHP);
  Wait(0.2f);
  const float dimmed = hud->_sprHp->Alpha();
  EXPECT_LT(dimmed, 1);
  hud->SetHp(0.1f);  // no fresh start
  // The alpha is compared with no time passed in between, so a blink started anew by the second
  // low value would show as a jump.
  EXPECT_EQ(hud->_sprHp->Alpha(), dimmed);
  hud->SetHp(0.2f);
  EXPECT_FALSE(hud->_bEffectHP);
  Wait(0.2f);
  EXPECT_EQ(hud->_sprHp->Alpha(), 1);
  EXPECT_EQ(hud->_sprHpBg->Tint(), kWhite);
  // The fill is cut down to whole steps of 1/151: 151 * 0.2 is 30.2, so the bar stands at 30/151
  // and not at 0.2.
  EXPECT_FLOAT_EQ(hud->_sprHp->FillAmount(), std::trunc(151 * 0.2f) / 151);
}

TEST_F(HudTest, SkillSlotsCountUsesOrDaysByTheirItem) {
  struct Case {
    InventoryData entry;
    const char* badge;  // "" when hidden
  };
  InventoryData lent(InventoryManager::kAdvertising, 1, 5, 0);
  lent._iUseDay = 2;
  // A lent item shows days left over days lent, here 5 - 2 = 3 of 5. The same item without a day
  // limit has no badge, nor has the helicopter, while the last item shows its count of 7.
  for (const Case& c : {Case{lent, "3/5"}, Case{InventoryData(InventoryManager::kAdvertising, 1, 0, 0), ""},
                        Case{InventoryData(InventoryManager::kHelicopterLanding, 1, 0, 0), ""},
                        Case{InventoryData(107001004, 7, 0, 0), "7"}}) {
    hud->SetSkill(1, true, &c.entry);
    EXPECT_TRUE(hud->_listSkill[1]->IsActive());
    EXPECT_EQ(hud->_listSkillIcon[1]->Picture(), fmt::format("item/item_{}", c.entry._iItemID));
    EXPECT_EQ(hud->_listSkillCount[1]->IsActive(), *c.badge != 0) << c.entry._iItemID;
    if (*c.badge) {
      EXPECT_EQ(TextOf(hud->_listSkillCountText[1]), c.badge);
    }
  }
  // A hidden slot must still store the entry it was given, so activity and the remembered item are
  // checked apart.
  const InventoryData kept(107001004, 2, 0, 0);
  hud->SetSkill(2, false, &kept);  // hidden, yet remembered
  EXPECT_FALSE(hud->_listSkill[2]->IsActive());
  ASSERT_TRUE(hud->_listInventorySkill[2].has_value());
  EXPECT_EQ(hud->_listInventorySkill[2]->_iItemID, kept._iItemID);
}

TEST_F(HudTest, TheIngredientPanelShowsTheWaffleGoodsOnlyOnceTheStoryOpensThem) {
  // The first four goods get 20, enough to raise no warning, and the others get 1, which does
  // raise one as soon as they count.
  for (int i = 0; i < InventoryManager::kIngredientCount; ++i)
    bag->Insert(InventoryManager::kFirstIngredient + i, i < 4 ? 20 : 1);
  hud->IngredientWarningBtn(true);
  EXPECT_FALSE(hud->_goIngredientWarningBtn->IsActive());  // only the juice goods count yet

  // The same button opens and closes the panel, so the calls in this test come in pairs: the first
  // shows the goods, the second puts them away.
  hud->ButtonIngredient();
  for (int i = 0; i < InventoryManager::kIngredientCount; ++i) {
    EXPECT_EQ(hud->_listIngredient[i]->IsActive(), i < 4) << i;
    EXPECT_FALSE(hud->_listIngredientWarning[i]->IsActive()) << i;
  }
  EXPECT_EQ(TextOf(hud->_listIngredientCount[0]), "20");
  hud->ButtonIngredient();
  EXPECT_FALSE(hud->_bIngredient);

  // This value in the save opens the waffle goods. The panel is opened again afterwards, and now
  // the goods from index 4 on are shown with their warnings.
  data->GetGameData()._iIngredient = 1;
  hud->ButtonIngredient();
  for (int i = 0; i < InventoryManager::kIngredientCount; ++i) {
    EXPECT_TRUE(hud->_listIngredient[i]->IsActive()) << i;
    EXPECT_EQ(hud->_listIngredientWarning[i]->IsActive(), i >= 4) << i;
  }
  hud->ButtonIngredient();
  // The warning button, hidden before although the same goods were low, appears once the panel is
  // closed, because the waffle goods now count.
  EXPECT_TRUE(hud->_goIngredientWarningBtn->IsActive());
}

TEST_F(HudTest, TheColumnsSlideOffTheScreenAndBack) {
  hud->DisnableGameUI();
  // Waits slightly longer than the slide lasts, so the positions are read after it has ended.
  Wait(main_00::kSlideSeconds + 0.05f);
  EXPECT_THAT(hud->_goGameUILeft->LocalPosition(), IsNear(Vec3(-main_00::kSlide, 0, 0)));
  EXPECT_THAT(hud->_goGameUIRight->LocalPosition(), IsNear(Vec3(main_00::kSlide, 0, 0)));
  // The main menu's strip goes down with them, its offers and video shown as they would be.
  const Ref<Object> strip = hud->GetMainMenu()->_go_main_menu_01;
  // These are switched on by hand so that the sweep below covers them; left inactive, they would
  // pass without proving that they leave the screen.
  hud->GetMainMenu()->_goCashShopEventBtn->SetActive(true);
  hud->GetMainMenu()->_goBtnAd->SetActive(true);
  hud->GetMainMenu()->_goTimeAd->SetActive(true);
  for (const Ref<Object>& column : {hud->_goGameUILeft, hud->_goGameUIRight, strip}) {
    for (const Ref<ui::Widget>& widget : column->FindAllBelow<ui::Widget>()) {
      // What a panel clips away shows nowhere.
      Rect shown = widget->ScreenRect().Overlap(Rect::Around({}, kScreenSize));
      if (const Ref<ui::Panel> panel = widget->GetPanel()) shown = shown.Overlap(panel->ClipRect());
      // An active widget counts as seen only if some of its rectangle is left after cutting it to
      // the screen and to its panel's clip area. The columns stay active while they are away, so
      // activity alone would not tell.
      const bool seen = widget->IsShown() && !shown.IsEmpty();
      EXPECT_FALSE(seen) << widget->Self().Path();
    }
  }
  hud->EnableGameUI();
  Wait(main_00::kSlideSeconds + 0.05f);
  EXPECT_THAT(hud->_goGameUILeft->LocalPosition(), IsNear(Vec3{}));
  EXPECT_THAT(hud->_goGameUIRight->LocalPosition(), IsNear(Vec3{}));
}

TEST_F(HudTest, SkillSlotsHoldTheHelicopterTheAdvertisingAndTheVoyageMapByWhetherItFlies) {
  constexpr int H = InventoryManager::kHelicopterLanding, M = InventoryManager::kHelicopterMap,
                A = InventoryManager::kAdvertising;
  // Slots fill from the left without gaps: helicopter, then the map only while flying, then
  // advertising. Owning all three on the ground gives helicopter and advertising; in the air the
  // map moves advertising to the third slot. In area 9 all three stay empty.
  struct Case {
    std::vector<int> owned;
    bool flying;
    int area;
    std::array<int, 3> slots;  // the item shown in each slot, 0 for none
  } cases[] = {
      {{A}, false, 0, {A, 0, 0}},       {{H, A}, false, 0, {H, A, 0}},
      {{H, M, A}, false, 2, {H, A, 0}}, {{H, M, A}, true, 2, {H, M, A}},
      {{H, M}, true, 0, {H, M, 0}},     {{H, A}, false, 9, {0, 0, 0}},  // at sea no slot shows
  };
  for (const Case& c : cases) {
    // Clears what the case before left in the slots. The bag loses just the three items under test
    // and then gets this case's, so the cases do not depend on their order.
    for (int i = 0; i < 3; ++i) hud->SetSkill(i, false, nullptr);
    std::erase_if(data->GetInventoryData(), [](const InventoryData& entry) {
      return entry._iItemID == H || entry._iItemID == M || entry._iItemID == A;
    });
    for (const int id : c.owned) data->GetInventoryData().emplace_back(id, 1, 0, 0);
    data->GetUserInfoData()._bHelicopter = c.flying;
    data->SetAreaIndex(c.area);
    // Reads the bag, the flying flag and the area as they are now, so all three have to be set
    // before this call.
    hud->SkillLayout();
    for (int i = 0; i < 3; ++i) {
      const bool shown = c.slots[i] != 0;
      EXPECT_EQ(hud->_listSkill[i]->IsActive(), shown) << c.area << c.flying << " slot " << i;
      if (shown) {
        EXPECT_EQ(hud->_listInventorySkill[i]->_iItemID, c.slots[i]) << " slot " << i;
      }
    }
  }
}

TEST_F(HudTest, AStandGamesGaugeShowsFruitAndThatStandsOwnGoods) {
  for (const auto& [enable, game, juice, waffle] : {std::tuple{true, 0, true, false},
                                                    {true, 1, false, true},
                                                    {false, 1, false, false},
                                                    {true, 5, true, false}}) {
    // Game 1 shows the waffle goods; games 0 and 5 both show the juice goods. When disabled,
    // neither group shows, whatever the game.
    hud->EnableIngredientSellPoint(enable, game);
    EXPECT_EQ(hud->_goIngredientJuice->IsActive(), juice) << enable << game;
    EXPECT_EQ(hud->_goIngredientWaffle->IsActive(), waffle) << enable << game;
  }
  // Each good gets its own number, so a label tied to the wrong good is noticed. Juice places 0 to
  // 3 show goods 0 to 3. Waffle place 0 shares good 0, and places 1 to 3 show goods 4 to 6, hence
  // 103 + place.
  for (int i = 0; i < InventoryManager::kIngredientCount; ++i) hud->SetIngredient(i, 100 + i);
  EXPECT_EQ(TextOf(hud->_listIngredientCount[5]), "105");
  for (int place = 0; place < 4; ++place) {
    EXPECT_EQ(TextOf(hud->_listIngredientJuiceCount[place]), std::to_string(100 + place));
    EXPECT_EQ(TextOf(hud->_listIngredientWaffleCount[place]), std::to_string(place == 0 ? 100 : 103 + place));
  }

  // A blink dims the place's count and picture, and leaves them white after its two seconds.
  hud->StartBlinkIngredient(1, 2);
  Wait(0.2f);
  // The blink was asked for game 1 and place 2, so the waffle icon there dims while the juice icon
  // at the same place has to stay white.
  EXPECT_LT(hud->_listIngredientWaffleIconSprite[2]->Tint().g, 1);
  EXPECT_EQ(hud->_listIngredientJuiceIconSprite[2]->Tint(), kWhite);
  Wait(main_00::kBlinkSeconds);
  EXPECT_EQ(hud->_listIngredientWaffleIconSprite[2]->Tint(), kWhite);
  EXPECT_EQ(hud->_listIngredientWaffleCount[2]->Tint(), kWhite);
}

TEST_F(HudTest, TheMinimapPinsTheIslandsStandsAndHasNothingToShowAboardTheOldShip) {
  Minimap& minimap = hud->_goMinimap->Get<Minimap>();
  data->SetAreaIndex(2);
  MapSellPoint& record = data->GetMapData(2)._listSellPoint[1];
  record._bEnableSell = record._bChainStore = true;
  // Pins are refreshed at intervals, so the test waits a little more than one interval for the
  // changed record to show.
  Wait(Minimap::kPinsEvery + 0.1f);
  const size_t stands = IslandTable::Of(2).stands.size();
  // The minimap's list of pins need not match the island's number of stands; pins beyond that
  // number must be hidden.
  for (size_t s = 0; s < minimap._listPin.size(); ++s) {
    EXPECT_EQ(minimap._listPin[s]->Self().IsActive(), s < stands) << s;
  }
  EXPECT_EQ(minimap._listPin[1]->Picture(), "map/btn_map_chainstore_01");
  EXPECT_EQ(minimap._listPin[0]->Picture(), "map/btn_map_sellpoint_unlock_01");

  data->SetAreaIndex(IslandTable::kOldShip);
  // One step is enough for the window to follow the area, unlike the pins, which needed a whole
  // interval.
  Step();
  EXPECT_FALSE(minimap._goWindow->IsActive());
  data->SetAreaIndex(0);
  Step();
  EXPECT_TRUE(minimap._goWindow->IsActive());
}

}  // namespace
}  // namespace squeeze
