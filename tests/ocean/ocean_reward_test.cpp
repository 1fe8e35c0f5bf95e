#include "ocean/ocean_reward.h"

#include "core/save/save_test.h"
#include "engine/platform/random.h"
#include "engine/ui/label.h"

namespace squeeze {
namespace {

constexpr int kTreasure = 107001034, kChart = 107001052, kInvitation = 107001004;
constexpr int kBag = 107021001;

// A new game at sea, with the drop items in the item table.
class OceanDropTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    List<ItemInfo> rows = items->ItemList();
    rows.push_back(Item(kTreasure, 1, 34, 0, 0, 40));
    rows.push_back(Item(kChart, 1, 52, 0, 0, 41));
    items.emplace(std::move(rows));
    data->InitGameData();
    drops = &Root().AddChild("drops").Add<OceanQuestItemManager>();
    Step();
  }

  int Held(int item) {
    const InventoryData* entry = data->GetInventoryData(item);
    return entry ? entry->_iCount : 0;
  }
  void Hold(int item, int count) {
    if (count > 0) data->InventoryInsert(item, count, 0);
  }
  // Without a bag there is no room for anything new.
  void FillBag() {
    std::erase_if(data->GetInventoryData(), [](const InventoryData& e) { return e._iItemID == kBag; });
  }
  // A seed whose next rare roll drops, or does not.
  static void SeedRoll(bool drops) {
    for (uint32_t seed = 1;; ++seed) {
      Random::Seed(seed);
      const bool dropped = Random::Range(0, OceanQuestItemManager::kNormalRollMost + 1) <=
                           OceanQuestItemManager::kNormalDropAtMost;
      if (dropped == drops) return Random::Seed(seed);
    }
  }
  void Quest(int index, E_QUEST_STATE state) {
    if (QuestData* quest = data->GetQuestData(index))
      quest->_eQuestState = state;
    else
      data->GetQuestData().emplace_back(index, state, 1);
  }

  OceanQuestItemManager* drops = nullptr;
};

TEST_F(OceanDropTest, AGoldFigureHasALabelADigitAndShowsTheUnitsLast) {
  struct Case {
    int gold, labels;
    std::vector<std::string> shown;
  };
  for (const Case& c : std::vector<Case>{{1500, 4, {"1", "5", "0", "0"}},
                                         {300, 3, {"3", "0", "0"}},
                                         {10000, 5, {"1", "0", "0", "0", "0"}},
                                         {7, 1, {"7"}},
                                         {0, 1, {"0"}}}) {
    EXPECT_EQ(OceanReward::Digits(c.gold), c.labels) << c.gold;
    Object& figure = Root().AddChild("figure");
    BuildGainGold(figure, OceanReward::Digits(c.gold));
    OceanReward& reward = figure.Get<OceanReward>();
    reward.SetRewardGainGold(c.gold);
    std::vector<std::string> shown;
    for (const Ref<ui::Label>& label : reward._listTextGainGold) shown.push_back(label->Text());
    EXPECT_EQ(shown, c.shown) << c.gold;
    figure.Destroy();
  }
  // More labels than digits: the figure is padded with zeros in front.
  Object& wide = Root().AddChild("wide");
  BuildGainGold(wide, 4);
  wide.Get<OceanReward>().SetRewardGainGold(42);
  EXPECT_EQ(wide.Get<OceanReward>()._listTextGainGold[1]->Text(), "0");
  EXPECT_EQ(wide.Get<OceanReward>()._listTextGainGold[3]->Text(), "2");
}

TEST_F(OceanDropTest, ARewardCreditsGoldAtOnceAndAnItemUnlessItIsNone) {
  data->SetGold(100);
  OceanReward& reward = Root().AddChild("reward").Add<OceanReward>();
  reward.SetReward(OceanReward::kGold, 300, -1);
  EXPECT_EQ(data->GetGold(), 400);
  reward.SetReward(OceanReward::kItem, 0, kChart);
  reward.SetReward(OceanReward::kItem, 0, -1);
  EXPECT_EQ(Held(kChart), 1);
  reward.SetReward(OceanReward::kGold, 0, -1);
  EXPECT_EQ(data->GetGold(), 400);
}

TEST_F(OceanDropTest, ALoneCandidateGivesRollsOrIsLostByRoomAndCount) {
  enum Outcome { kGiven, kRolled, kNothing, kShortage };
  struct Case {
    bool room;
    int held, max;
    Outcome outcome;
    bool leaves;
  };
  const std::vector<Case> cases = {
      {true, 3, 3, kRolled, false}, {true, 1, 3, kGiven, false},    {true, 2, 3, kGiven, true},
      {true, 0, 1, kGiven, true},   {true, 0, 3, kGiven, false},    {false, 1, 3, kGiven, false},
      {false, 2, 3, kGiven, true},  {false, 3, 3, kNothing, false}, {false, 0, 3, kShortage, false}};
  for (const Case& c : cases) {
    const std::string what = fmt::format("room {} held {} of {}", c.room, c.held, c.max);
    data->InitGameData();
    Hold(kChart, c.held);
    Hold(kInvitation, 0);
    if (!c.room) FillBag();
    drops->_listQuestItem = std::vector<OceanQuestItemManager::ItemDrop>{{164, -1, kChart, c.max, "chart"}};
    drops->_listNormalItem = {{26, kInvitation, "invitation"}};
    // Were the rare roll made, it would drop: a normal item tells that it was.
    SeedRoll(true);
    const std::optional<OceanQuestItemManager::Item> item = drops->DropItem(1);
    const Outcome outcome = Held(kInvitation) > 0               ? kRolled
                            : Held(kChart) > c.held             ? kGiven
                            : item && item->_iItemNum == kChart ? kShortage
                                                                : kNothing;
    EXPECT_EQ(outcome, c.outcome) << what;
    EXPECT_EQ(drops->_listQuestItem->empty(), c.leaves) << what;
  }
}

TEST_F(OceanDropTest, TwoQuestsWantingOneItemNeedEnoughForBoth) {
  // Quests 10 and 11 want two and three of it; four are held. Whichever row is drawn, a fifth is given and
  // that row leaves; the other alone then holds to its own three, and the next drop is the rare roll.
  Hold(kChart, 4);
  drops->_listQuestItem = std::vector<OceanQuestItemManager::ItemDrop>{{10, -1, kChart, 2, "chart"},
                                                                       {11, -1, kChart, 3, "chart"}};
  drops->_listNormalItem = {{26, kInvitation, "invitation"}};
  SeedRoll(false);
  drops->DropItem(1);
  EXPECT_EQ(Held(kChart), 5);
  ASSERT_EQ(drops->_listQuestItem->size(), 1u);
  SeedRoll(true);
  drops->DropItem(1);
  EXPECT_EQ(Held(kChart), 5);
  EXPECT_EQ(Held(kInvitation), 1);
}

TEST_F(OceanDropTest, TheRareRollDropsOnThreeDrawsOfNinetyNine) {
  int drawsThatDrop = 0;
  for (int draw = 0; draw <= OceanQuestItemManager::kNormalRollMost; ++draw)
    drawsThatDrop += draw <= OceanQuestItemManager::kNormalDropAtMost ? 1 : 0;
  EXPECT_EQ(drawsThatDrop, 3);
  // A held normal item is not given again, and a full bag announces a new one as lost.
  drops->_listNormalItem = {{26, kInvitation, "invitation"}};
  EXPECT_TRUE(drops->DropNormalItem());
  EXPECT_FALSE(drops->DropNormalItem());
  EXPECT_EQ(Held(kInvitation), 1);
  drops->_listNormalItem = {{8, kChart, "chart"}};
  FillBag();
  EXPECT_TRUE(drops->DropNormalItem());
  EXPECT_EQ(Held(kChart), 0);
}

TEST_F(OceanDropTest, TheVoyagesListsComeFromTheTablesTheQuestsAndTheDay) {
  // No quest in progress: no quest drops at all, only the rare roll.
  drops->LoadJsonItemDrop();
  EXPECT_FALSE(drops->_listQuestItem.has_value());
  EXPECT_EQ(drops->_listItemDrop.size(), 2u);

  // Redbeard's treasure for quest 154, from his flagship alone; the chart pieces from any pirate.
  Quest(154, E_QUEST_STATE::_4_PROCEEDING);
  Quest(164, E_QUEST_STATE::_4_PROCEEDING);
  drops->LoadJsonItemDrop();
  ASSERT_TRUE(drops->_listQuestItem.has_value());
  ASSERT_EQ(drops->_listQuestItem->size(), 2u);
  drops->_listQuestItem->erase(drops->_listQuestItem->begin() + 1);
  SeedRoll(false);
  drops->DropItem(4);
  EXPECT_EQ(Held(kTreasure), 0);
  drops->DropItem(5);
  EXPECT_EQ(Held(kTreasure), 1);
  EXPECT_TRUE(drops->_listQuestItem->empty());

  // The stands' rare items: for quests taken, accomplished or done, unless the stand dropped one today.
  Quest(26, E_QUEST_STATE::_1_ACCOMPLISH);
  Quest(8, E_QUEST_STATE::_3_COMPLETE);
  Quest(49, E_QUEST_STATE::_2_NOT_OBTAIN);
  games->GetMainGameData()._iGetItemDay = {-1, data->GetDay(), -1, -1, -1};
  drops->LoadJsonNormalItemDrop();
  ASSERT_EQ(drops->_listNormalItem.size(), 1u);
  EXPECT_EQ(drops->_listNormalItem[0]._iQuestIndex, 26);
}

}  // namespace
}  // namespace squeeze
