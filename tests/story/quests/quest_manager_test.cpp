/*
 * Checks the quest rules on a new game: how targets are counted, how stand results feed a quest's
 * value, how quests change state and run out of days, and which endings and rewards follow. The
 * counting rules are static and take a quest built on the spot, while the rest goes through a
 * manager that works on the saved quest list and looks up its rows by key. The table in the
 * fixture therefore has to hold each quest whose limit or targets a test relies on.
 */
#include "story/quests/quest_manager.h"

#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/save/save_test.h"
#include "core/tables/game_data_define.h"
#include "core/tables/game_script_define.h"
#include "story/quests/quest_tables.h"

namespace squeeze {
namespace {

// Takes the count before the value, the reverse of their order in QuestTarget, so that the seldom
// used value can be left out.
QuestTarget Target(int type, int count, std::string value = "") {
  return {1, type, std::move(value), count, ""};
}

QuestInfo Quest(std::vector<QuestTarget> targets, std::string key = "", int days = 0) {
  QuestInfo info;
  info._strQuest = std::move(key);
  info._iLimitDay = days;
  info._listTarget.assign(targets.begin(), targets.end());
  return info;
}

// The key of a quest number, as saves and the table know it.
std::string Key(int iQuestIndex) {
  return GameScriptDefine::NamePart(GameScriptDefine::QuestIndex(iQuestIndex));
}

constexpr int kThreeDays = 5, kFiveDays = 7, kOpen = 16;

// The rules over a new game, with the profile and the bag running.
class QuestRulesTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    Root().AddChild("profile").Add<UserInfoManager>();
    bag = &Root().AddChild("bag").Add<InventoryManager>();
    // Type 3 with a count of 0 is met from the start, so the takeover and kOpen can be
    // accomplished at once. The two limited quests have script targets, which the check does not
    // fulfil.
    table.emplace(List<QuestInfo>{Quest({Target(3, 0)}, Key(QuestManager::kBranchTakeover)),
                                  Quest({Target(kScriptTarget, 0)}, Key(kThreeDays), 3),
                                  Quest({Target(kScriptTarget, 0)}, Key(kFiveDays), 5),
                                  Quest({Target(3, 0)}, Key(kOpen))});
    quests = &Root().AddChild("quests").Add<QuestManager>();
    Step();
  }

  std::optional<QuestInfoManager> table;
  InventoryManager* bag = nullptr;
  QuestManager* quests = nullptr;
};

TEST_F(QuestRulesTest, CountsMetTargetsAndScriptOnlyQuestsCountMinusOne) {
  const int level = UserInfoManager::_this->GetLevel();
  struct Case {
    // The order of the targets matters: a met target followed by a script one gives -1, while the
    // script one in front gives 0. Of the two level targets only the one at the present level is
    // met, which makes 1.
    std::vector<QuestTarget> targets;
    int count;
  } cases[] = {
      {{Target(3, 0)}, 1},
      {{Target(kScriptTarget, 0), Target(3, 0)}, 0},
      {{Target(3, 0), Target(kScriptTarget, 0)}, -1},
      {{Target(4, level), Target(4, level + 1)}, 1},
      {{Target(0, 0), Target(2, 0)}, 0},  // never counted by the check
      {{Target(99, 0)}, 0},
      {{Target(5, 10)}, 1},  // the quest value below is 10
  };
  for (const Case& c : cases)
    EXPECT_EQ(QuestManager::ProgressCheckAccomplishCount(Quest(c.targets), 10), c.count);
}

TEST_F(QuestRulesTest, StandResultsGoIntoTheQuestValueByKind) {
  QuestData quest;
  const QuestGameResult result{3, 40, 500, 7};
  const auto after = [&](int type, int game, int before) {
    // The value is set afresh for each call, so the expectations below do not build on one
    // another.
    quest._iQuestValue = before;
    QuestManager::ProgressCheckAccomplishCountAfterMainGame(quest, Quest({Target(type, 1)}), game, result);
    return quest._iQuestValue;
  };
  EXPECT_EQ(after(0, QuestManager::kGameJuice, 9), result._iCool);
  EXPECT_EQ(after(5, QuestManager::kGameJuice, 99), result._iBranchRoyalty);
  EXPECT_EQ(after(7, QuestManager::kGameWaffle, 1), result._iSales);
  // Type 7 keeps the best result: 900 is above every number in this result and stays, while the 1
  // before it gave way to the sales.
  EXPECT_EQ(after(7, QuestManager::kGameWaffle, 900), 900);
  // Type 21 ignores a waffle game and leaves the 1 alone; the same sales from a juice game replace
  // it.
  EXPECT_EQ(after(21, QuestManager::kGameWaffle, 1), 1);
  EXPECT_EQ(after(21, QuestManager::kGameJuice, 1), result._iSales);
  EXPECT_EQ(after(16, QuestManager::kGameJuice, 1), 1);
  EXPECT_EQ(after(15, QuestManager::kGameJuice, 1), result._iCombo);
}

TEST_F(QuestRulesTest, InsertCreatesOnceAndTakingOverOffersEverySpecialStore) {
  std::vector<QuestData>& list = quests->GetQuestDataList();
  const size_t before = list.size();
  MapSellPoint& offered = data->GetMapDataList()[0]._listSellPoint.emplace_back();
  // Taking over moves a special store from 1 to 2 and leaves the one already at 3 as it is.
  offered._iZavizodoStore = 1;
  MapSellPoint& taken = data->GetMapDataList()[1]._listSellPoint.emplace_back();
  taken._iZavizodoStore = 3;
  quests->Insert(QuestManager::kBranchTakeover, E_QUEST_STATE::_5_ACTIVATION);
  quests->Insert(QuestManager::kBranchTakeover, E_QUEST_STATE::_4_PROCEEDING);
  // The second Insert finds the quest of the first and changes its state, so the list grows by one
  // and not by two.
  EXPECT_EQ(list.size(), before + 1);
  EXPECT_EQ(quests->GetQuestData(QuestManager::kBranchTakeover)->_eQuestState, E_QUEST_STATE::_4_PROCEEDING);
  EXPECT_EQ(data->GetMapDataList()[0]._listSellPoint.back()._iZavizodoStore, 2);
  EXPECT_EQ(data->GetMapDataList()[1]._listSellPoint.back()._iZavizodoStore, 3);
  EXPECT_EQ(quests->GetQuestData(200), nullptr);
}

TEST_F(QuestRulesTest, TheTightestLimitCountsFromAcceptanceAndExtendsByADay) {
  EXPECT_EQ(quests->GetLimitQuestDay(), QuestManager::kNoLimit);
  const int today = data->GetDay();
  quests->Insert(kThreeDays, E_QUEST_STATE::_5_ACTIVATION);
  quests->Insert(kFiveDays, E_QUEST_STATE::_4_PROCEEDING);
  EXPECT_EQ(quests->GetLimitQuestDay(), 5);  // an offer does not count yet
  quests->GetQuestData(kThreeDays)->_iCreateDay = today - 2;
  quests->CreateDayExtention();
  quests->Insert(kThreeDays, E_QUEST_STATE::_4_PROCEEDING);
  // The offer was dated two days back, yet on acceptance it has its full three days. Counted from
  // the old date there would be 1 left.
  EXPECT_EQ(quests->GetLimitQuestDay(), 3);
  data->SetDay(today + 4);
  // Four days on, the tighter quest has 3 - 4 = -1 days left; the extra day brings it to 0.
  EXPECT_EQ(quests->GetLimitQuestDay(), -1);
  quests->ExtentionLimitQuestDay();
  EXPECT_EQ(quests->GetLimitQuestDay(), 0);
  // The extension moves the five-day quest as well, although it still had a day in hand.
  EXPECT_EQ(quests->GetQuestData(kFiveDays)->_iCreateDay, today + 1);
}

TEST_F(QuestRulesTest, TheCheckAccomplishesMetQuestsAndTheReverseKeepsScriptOnes) {
  quests->Insert(kOpen, E_QUEST_STATE::_4_PROCEEDING);
  quests->Insert(kThreeDays, E_QUEST_STATE::_4_PROCEEDING);
  EXPECT_TRUE(quests->Check(kOpen, static_cast<int>(E_QUEST_STATE::_1_ACCOMPLISH)));
  EXPECT_EQ(quests->GetQuestData(kThreeDays)->_eQuestState, E_QUEST_STATE::_4_PROCEEDING);
  // A script target is fulfilled from outside, so the state is set by hand here, and the reverse
  // check must not take it back.
  quests->Insert(kThreeDays, E_QUEST_STATE::_1_ACCOMPLISH);
  quests->ProgressCheckReverse();
  EXPECT_EQ(quests->GetQuestData(kThreeDays)->_eQuestState, E_QUEST_STATE::_1_ACCOMPLISH);
  EXPECT_EQ(quests->GetQuestData(kOpen)->_eQuestState, E_QUEST_STATE::_1_ACCOMPLISH);
}

TEST_F(QuestRulesTest, EndingsComeInTheirOwnOrderAndAreRecordedOnce) {
  EndingData& ending = data->GetGameData()._EndingData;
  // With the record emptied no special ending is earned, which leaves the normal one. As soon as
  // another is earned, the normal one is no longer listed.
  ending = {};
  EXPECT_EQ(quests->GetEndingClearCheck(), std::vector{E_ENDING::NORMAL});
  ending._iClearDay = GameDataDefine::_gMayor_1;
  ending._iCompleteQuestCount = GameDataDefine::_iQuestMaxCount;
  ending._iRemovedPirateShipCount = GameDataDefine::_gSherman_1;
  EXPECT_EQ(quests->GetEndingClearCheck(), (std::vector{E_ENDING::MAYOR, E_ENDING::SHERMAN}));
  EXPECT_EQ(quests->RecordEndings(), E_ENDING::MAYOR);
  // Recording again returns the same first ending and adds nothing, so the list keeps its two
  // entries.
  EXPECT_EQ(quests->RecordEndings(), E_ENDING::MAYOR);
  EXPECT_EQ(ending._listClearEnding.size(), 2u);
}

TEST_F(QuestRulesTest, RewardKindsAndTargetKindsCoverTheirRanges) {
  for (int type = kFirstTargetType; type <= kLastTargetType; ++type) EXPECT_NE(FindTargetKind(type), nullptr);
  EXPECT_EQ(FindTargetKind(kLastTargetType + 1), nullptr);
  // Gold and CP are measured before each reward, so the check holds whatever a new game starts
  // with.
  const int gold = bag->GetGold();
  QuestManager::GetQuestReward({1, 3, 0, 250});
  EXPECT_EQ(bag->GetGold(), gold + 250);
  const int cp = bag->GetCp();
  QuestManager::GetQuestReward({1, 1, 0, 4});
  EXPECT_EQ(bag->GetCp(), cp + 4);
  QuestManager::GetQuestReward({1, 9, 0, 4});  // shown only
  EXPECT_EQ(FindRewardKind(0), nullptr);
}

}  // namespace
}  // namespace squeeze
