/*
 * Checks the player's profile rules: level from experience, HP, island popularity, sleeping to the
 * next day and the upgradeable stats. The fixture's callbacks copy what the HUD is told into
 * members, so tests can compare the shown value with the stored one, which differ on purpose while
 * HP refills. Most tests set the saved fields directly, call one rule and read both sides. Tests
 * that need names, stats or hospital values create those tables as locals, which must outlive the
 * calls that use them.
 */
#include "core/rules/user_info_manager.h"

#include "core/rules/inventory_manager.h"
#include "core/save/save_test.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/game_data_define.h"
#include "core/tables/island_service_tables.h"
#include "core/tables/my_localization_manager.h"
#include "core/util/function_manager.h"

namespace squeeze {
namespace {

// A new game with the profile rules running and a HUD that records what it is shown.
class ProfileTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    user = &Root().AddChild("user").Add<UserInfoManager>();
    user->SetCallback([this](const std::string& name) { shownIsland = name; }, nullptr,
                      [this](int day) { shownDay = day; }, [this](int level) { shownLevel = level; },
                      [this](float value, bool shown) { shownPopularity = shown ? value : -2; },
                      [this](float hp) { shownHp = hp; }, nullptr, nullptr);
    Step();
  }

  UserInfoManager* user = nullptr;
  // The starting values are ones no test expects from the HUD, so a callback that never ran is
  // noticed. Popularity has a second marker, -2, for a call that asked to hide it.
  std::string shownIsland = "none";
  int shownDay = -1, shownLevel = -1;
  float shownPopularity = -1, shownHp = -1;
};

TEST_F(ProfileTest, StartingShowsTheSavedIslandByItsNameInThePlayersLanguage) {
  EXPECT_EQ(shownIsland, "none");  // no name tables: nothing to show
  // The fixture's manager has already started without names, so a second one is added once this
  // table exists.
  const MyLocalizationManager names;
  data->SetAreaIndex(2);
  Root().AddChild("again").Add<UserInfoManager>().SetCallback(
      [this](const std::string& name) { shownIsland = name; }, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr);
  Step();
  EXPECT_EQ(shownIsland, names.FindLocalizationData_MapName(FunctionManager::_gSystemLang, "2"));
  EXPECT_FALSE(shownIsland.empty());
}

TEST(LevelRule, HoldsFromTheFirstTotalToPastTheTop) {
  // Entry L - 1 is the total at which level L begins: table[199] starts level 200, and table[200]
  // is the next goal from there. The bar is the share of the current level's span, so 29 of the
  // first 30 points give 29/30, and 30 gives level 2 with an empty bar.
  const auto& table = GameDataDefine::_listLevel;
  struct Case {
    int xp, level, next;
    float bar;
  } cases[] = {
      {0, 1, 30, 0},
      {29, 1, 30, 29.0f / 30},
      {30, 2, 66, 0},
      {table[199] - 1, 199, table[199], 1.0f - 1.0f / float(table[199] - table[198])},
      {table[199], 200, table[200], 0},
      // At and past the last total the table has no level: the player stays at the top, bar empty.
      {1939807, 200, 0, 0},
      {std::numeric_limits<int>::max(), 200, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xp);
    EXPECT_EQ(UserInfoManager::GetLevel(c.xp), c.level);
    EXPECT_EQ(UserInfoManager::GetXpNext(c.xp), c.next);
    EXPECT_FLOAT_EQ(UserInfoManager::GetXp(c.xp), c.bar);
  }
}

TEST_F(ProfileTest, ALevelUpRefillsHpAndGivesOneSupportItemHoweverManyLevels) {
  // Both the completed quest and a table row for the item are set up, so that the level-up has a
  // support item to give.
  data->GetQuestData().push_back(QuestData(UserInfoManager::kSupportQuest, E_QUEST_STATE::_3_COMPLETE, 1));
  items.emplace(List<ItemInfo>{Item(UserInfoManager::kSupportItem, 31, 0, 0, 0, 1)});
  // HP starts low so that the refill to the new maximum can be seen.
  data->SetHp(10);
  user->UseXp(500);  // several levels at once
  EXPECT_GT(user->GetLevel(), 3);
  EXPECT_EQ(shownLevel, user->GetLevel());
  EXPECT_EQ(data->GetHp(), user->GetHpMax());
  // The maximum grows by 3 a level: level 10, for example, has 207.
  EXPECT_EQ(user->GetHpMax(), 3 * user->GetLevel() + 177);
  ASSERT_NE(data->GetInventoryData(UserInfoManager::kSupportItem), nullptr);
  EXPECT_EQ(data->GetInventoryData(UserInfoManager::kSupportItem)->_iCount, 1);
  EXPECT_TRUE(user->IsLevelUp());
  // The level-up mark stays until it is used, so it must be cleared here, or the check after the
  // single point of experience would see the old one.
  user->UseLevelUp();
  user->UseXp(1);  // no new level
  EXPECT_FALSE(user->IsLevelUp());
  EXPECT_EQ(data->GetInventoryData(UserInfoManager::kSupportItem)->_iCount, 1);
}

TEST_F(ProfileTest, HpStaysWithinZeroAndTheMaximum) {
  const int max = user->GetHpMax();
  struct Case {
    // Results are clamped at both ends: 50 - 1,000,000 is stored as 0, and max - 1 + 5 as max. The
    // HUD receives the stored value as a fraction of the maximum.
    int start, change, stored;
  } cases[] = {{50, -1'000'000, 0}, {50, 20, 70}, {max - 1, 5, max}, {0, std::numeric_limits<int>::min(), 0}};
  for (const Case& c : cases) {
    user->SetHp(c.start);
    user->UseHP(c.change);
    EXPECT_EQ(data->GetHp(), c.stored) << c.start << " + " << c.change;
    EXPECT_FLOAT_EQ(shownHp, float(c.stored) / float(max));
  }
  user->SetHp(max + 100);
  EXPECT_EQ(data->GetHp(), max);
  // IsHp asks for strictly more than the amount, unlike IsGold: a full bar does not cover a cost
  // of max, only of max - 1.
  EXPECT_FALSE(user->IsHp(max));
  EXPECT_TRUE(user->IsHp(max - 1));
}

TEST_F(ProfileTest, PopularityRisesOneLevelPerGainAndTheSurplusWaits) {
  MapData& island = data->GetMapData(0);
  island._iPopularityLevel = 0;
  island._iPopularityXp = 0;
  ASSERT_FALSE(island._listSellPoint.empty());
  // The first level costs 18, so 100 leaves 82. That would also pay the 37 for level 2, but one
  // call raises a single level and the rest is kept.
  user->UsePopularity(0, 100);
  EXPECT_EQ(island._iPopularityLevel, 1);
  EXPECT_EQ(island._iPopularityXp, 82);
  // A new level raises every sell point's customer limit to the table's value and also fills the
  // point up to it.
  for (const MapSellPoint& point : island._listSellPoint) {
    EXPECT_EQ(point._iCustomerCountMax, GameDataDefine::_listCustomerMaxCount[1]);
    EXPECT_EQ(point._iCustomerCount, point._iCustomerCountMax);
  }
  EXPECT_TRUE(user->CheckPopuplarityLevelUp(0, 0));
  // A gain of 0 is enough to collect the waiting level: 82 - 37 leaves 45. The next level needs
  // 60, so the HUD shows 2.75 and the same call again changes nothing.
  user->SetPopularity(0, 0, 0);  // the pending check
  EXPECT_EQ(island._iPopularityLevel, 2);
  EXPECT_EQ(island._iPopularityXp, 45);
  EXPECT_FLOAT_EQ(shownPopularity, 2 + 45.0f / 60);
  user->SetPopularity(0, 0, 0);
  EXPECT_EQ(island._iPopularityLevel, 2);

  // Level 10 is the top. The 350 lifts the island to it with nothing left over, and the 5000 that
  // follows is dropped, not stored.
  island._iPopularityLevel = 9;
  island._iPopularityXp = 0;
  user->UsePopularity(0, 350);
  EXPECT_EQ(island._iPopularityLevel, 10);
  EXPECT_EQ(island._iPopularityXp, 0);
  user->UsePopularity(0, 5000);
  EXPECT_EQ(island._iPopularityXp, 0);
  EXPECT_FLOAT_EQ(shownPopularity, 10);
  EXPECT_FALSE(user->CheckPopuplarityLevelUp(0, 100000));

  // The pirates' island never shows popularity, whatever it stores.
  data->GetMapData(7)._iPopularityLevel = 4;
  user->SetPopularity(7);
  EXPECT_EQ(shownPopularity, -2);
}

TEST_F(ProfileTest, SleepingAdvancesTheDayRefillsHpAndBringsCustomersEverywhere) {
  data->SetDay(1);
  data->SetHp(1);
  data->GetUserInfoData()._iDayCustomer = 5;
  // A closed point of another island, one near its cap, and one far below it.
  std::vector<MapSellPoint*> points;
  // These pointers lead into the saved lists, so no sell point may be added or removed while they
  // are in use.
  for (int island : {2, 5, 8}) points.push_back(&data->GetMapData(island)._listSellPoint.at(0));
  points[0]->_bEnableSell = false;
  points[0]->_iCustomerCountMax = 10;
  points[0]->_iCustomerCount = 0;
  points[1]->_iCustomerCountMax = 10;
  points[1]->_iCustomerCount = 8;
  points[2]->_iCustomerCountMax = 40;
  points[2]->_iCustomerCount = 30;
  InventoryManager& bag = Root().AddChild("bag").Add<InventoryManager>();
  Step();
  ASSERT_TRUE(bag.InsertDay(107001004, 1));  // lent for one night
  const int day = user->GetPlayerStatDayCustomer();
  // The second point has 8 of 10 customers, so the daily number must exceed 2 for the cap to be
  // tested.
  ASSERT_GT(day, 2);
  // One call does it all: the item lent for one day expires, the day goes from 1 to 2, and
  // customers arrive on islands that are not loaded.
  user->NextDay();
  EXPECT_FALSE(bag.IsItemID(107001004));
  EXPECT_EQ(data->GetDay(), 2);
  EXPECT_EQ(shownDay, 2);
  EXPECT_TRUE(data->GetUserInfoData()._bHpUpgradeDay);
  // The bar climbs while the stored HP waits for the last step, overwriting what changes it meanwhile.
  Wait(1);
  // Partway through the refill the HUD is near the middle while the stored HP is still 1.
  EXPECT_GT(shownHp, 0.3f);
  EXPECT_LT(shownHp, 0.7f);
  EXPECT_EQ(data->GetHp(), 1);
  data->SetHp(20);
  Wait(2);
  EXPECT_FALSE(user->IsHpRefilling());
  EXPECT_EQ(data->GetHp(), user->GetHpMax());
  EXPECT_FLOAT_EQ(shownHp, 1);
  // The closed point gains customers like the open ones.
  EXPECT_EQ(points[0]->_iCustomerCount, std::min(10, day));
  EXPECT_EQ(points[1]->_iCustomerCount, 10);
  EXPECT_EQ(points[2]->_iCustomerCount, std::min(40, 30 + day));
}

TEST_F(ProfileTest, StatsReadTheirTierAndOwnedBonusItemsOnceEach) {
  const ExcelDataManager stats(Language::English);
  const HospitalInfoManager hospital;
  // Each bonus item adds its type number, so that a sum shows which were counted.
  List<ItemInfo> rows{Item(107008001, 8, 1, 0, 1, 1), Item(107033001, 33, 1, 0, 1, 2),
                      Item(107014003, 14, 3, 0, 1, 3)};
  for (ItemInfo& row : rows) row._iAbilityValue = row._iItemType;
  items.emplace(std::move(rows));
  UserInfoData& profile = data->GetUserInfoData();
  profile._iDayCustomer = 5;
  user->TierUpPlayerStatJuicePrice();
  user->TierUpPlayerStatDayCustomer();
  // Three copies add 8 once, so the juice price is tier 1 plus 8 plus 33. The waffle price stays
  // at tier 0, as neither owned item counts for it.
  data->InventoryInsert(107008001, 3, 0);  // counted once, whatever the count
  data->InventoryInsert(107033001, 1, 0);
  EXPECT_EQ(user->GetPlayerStatJuicePrice(), stats.GetPlayerStatJuicePrice(1) + 8 + 33);
  EXPECT_EQ(user->GetPlayerStatWafflePrice(), stats.GetPlayerStatWafflePrice(0));
  EXPECT_EQ(user->GetPlayerStatDayCustomer(), stats.GetPlayerStatDayCustomer(1));
  // Only the part of this field above 5 is added: 5 gave nothing, 7 gives 2.
  profile._iDayCustomer = 7;
  EXPECT_EQ(user->GetPlayerStatDayCustomer(), stats.GetPlayerStatDayCustomer(1) + 2);

  // The HP maximum adds each hospital upgrade up to the profile's.
  const int base = user->GetHpMax();
  // Upgrade 2 includes upgrade 1, so both increases are added to the maximum measured before.
  user->SetHpUpgrade(2);
  EXPECT_EQ(user->GetHpMax(), base + hospital.GetHospitalUpgradeInfo(1)->_iHospitalHPIncreaseValue +
                                  hospital.GetHospitalUpgradeInfo(2)->_iHospitalHPIncreaseValue);
}

}  // namespace
}  // namespace squeeze
