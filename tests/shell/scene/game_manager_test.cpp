/*
 * Checks what the game scene's manager does as it starts on a given save: which island it loads,
 * what it changes in the game data and whether it saves. Each test writes its state into the data
 * first and starts the manager after that, because the state is acted on at arrival. Where a test
 * runs through several states, each round ends by destroying the manager, unloading its island and
 * resetting the loaded index, since the data and the fixture's other managers live on into the
 * next round.
 */
#include "shell/scene/game_manager.h"

#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/game_script_define.h"
#include "core/tables/quest_info_manager.h"
#include "field/area/island_test.h"
#include "story/effects/cut_in_manager.h"
#include "story/quests/quest_manager.h"
#include "story/quests/quest_tables.h"
#include "story/tutorial/tutorial_manager.h"

namespace squeeze {
namespace {

class GameManagerTest : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    // Every index gets an island, so a wrong choice shows up as the wrong scene loaded and not as
    // a missing one.
    for (int area = 0; area < GameDataManager::kIslandCount; ++area) MakeIsland(area, 2, 0);
  }

  // Starts the game scene's manager on the save as it stands, and gives the arrival time to finish.
  void Start() {
    game = &Root().AddChild("game").Add<GameManager>();
    Wait(1);
  }

  // The one island scene now loaded, or -1.
  int LoadedIsland() {
    // Looks through all the islands instead of stopping at the first, so that a second one loaded
    // at the same time fails the test.
    int loaded = -1;
    for (int area = 0; area < GameDataManager::kIslandCount; ++area)
      if (Scenes::IsLoaded(areas->GetSceneName(area))) {
        EXPECT_EQ(loaded, -1) << "two islands at once";
        loaded = area;
      }
    return loaded;
  }

  bool Saved() { return Files().contains("save0.sav"); }

  GameManager* game = nullptr;
};

TEST_F(GameManagerTest, TheSaveChoosesTheIsland) {
  struct Case {
    int area;
    bool wreck, first;
    int loaded;
  } cases[] = {
      {3, false, true, 3},                          // a first visit only clears the flag
      {5, true, false, 0},                          // a wreck lands on island 0
      {12, false, false, 0},                        // so does an index of no island
      {8, false, false, 8},  {0, false, true, -1},  // a new game's opening brings the player home itself
      {1, false, true, -1},                         // and so does the opening of island 1
  };
  for (const auto& [area, wreck, first, loaded] : cases) {
    data->InitGameData();
    data->SetAreaIndex(area);
    data->GetGameData()._bDestroyShip = wreck;
    for (MapData& map : data->GetMapDataList()) map._bIsFirst = first;
    // Put on island 8 as active in every round, though only the round that lands there expects it
    // switched off.
    data->GetMapData(8)._listCharacter.push_back({GameManager::kDeactivatedOnIsland8, true, {}, {}});
    Start();
    const std::string label = std::to_string(area);
    EXPECT_EQ(LoadedIsland(), loaded) << label;
    // With no island loaded the flag is looked up on the saved area, as the opening clears it
    // there too.
    EXPECT_FALSE(data->GetMapData(loaded == -1 ? area : loaded)._bIsFirst) << label;
    // The two openings are also the rounds that write no save on arrival.
    EXPECT_EQ(Saved(), loaded != -1) << label;
    if (loaded == 8) {
      EXPECT_FALSE(data->GetMapData(8)._listCharacter.back()._bActiiveSelf);
    }

    game->Self().Destroy();
    if (loaded != -1) Scenes::Unload(areas->GetSceneName(loaded));
    // Back to no island, so that the next round's load starts afresh.
    areas->_iLoadAreaIndex = -1;
    Step();
    // A save left by this round would make the next one look saved.
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Get()))
      std::filesystem::remove_all(entry.path());
  }
}

TEST_F(GameManagerTest, AWreckRestoresThePlayerAndRefillsEveryStand) {
  data->InitGameData();
  data->SetAreaIndex(5);
  data->GetGameData()._bDestroyShip = true;
  data->GetMapData(0)._bIsFirst = false;
  const int day = data->GetDay();
  // Read before the start, as the expected refill is worked out from it.
  const int perDay = profile->GetPlayerStatDayCustomer();
  for (MapData& map : data->GetMapDataList())
    for (MapSellPoint& point : map._listSellPoint) {
      // Nearly full stands show the cap: 9 and a day's customers of 1 or more would pass 10 and
      // stop there. The stand emptied below shows the amount: with 4 a day it would come back with
      // 4, and with 12 a day with 10.
      point._iCustomerCountMax = 10;
      point._iCustomerCount = 9;
    }
  data->GetMapData(4)._listSellPoint[0]._iCustomerCount = 0;
  // Far below the maximum, so that the refill can be seen.
  data->SetHp(1);
  Start();

  EXPECT_FALSE(data->GetGameData()._bDestroyShip);
  EXPECT_TRUE(data->GetUserInfoData()._bHpUpgradeDay);
  EXPECT_EQ(data->GetDay(), day + 1);
  EXPECT_EQ(data->GetHp(), profile->GetHpMax());
  EXPECT_EQ(data->GetMapData(4)._listSellPoint[0]._iCustomerCount, std::min(10, perDay));
  EXPECT_EQ(data->GetMapData(6)._listSellPoint[5]._iCustomerCount, 10);
  EXPECT_EQ(areas->GetSellPoint(1)->GetCustomerCount(), 10);  // island 0, through its stand
  EXPECT_TRUE(Saved());
}

TEST_F(GameManagerTest, AWreckPastADeadlineShowsTheTimeOverAndPayingItGoesOnWithTheWrecksScene) {
  constexpr int kLimited = 5;
  const ExcelDataManager texts{Language::English};
  QuestInfo limited;
  // The quest is given the name that belongs to its number in the script, so that the table's row
  // and the saved quest mean the same one.
  limited._strQuest = GameScriptDefine::NamePart(GameScriptDefine::QuestIndex(kLimited));
  limited._iLimitDay = 1;
  // A target that is left to a script keeps the quest from being met by itself, so the deadline is
  // what ends it.
  limited._listTarget.push_back({1, kScriptTarget, "", 0, ""});
  const QuestInfoManager table(List<QuestInfo>{limited});
  Root().AddChild("quests").Add<QuestManager>();
  Root().AddChild("bag").Add<InventoryManager>();
  // Must be there before the start, as the time-over picture opens during the arrival.
  CutInManager& cutIns = AddCutInManager(Root().AddChild("cut_in_managers"), Root());
  data->InitGameData();
  data->SetAreaIndex(3);
  data->GetGameData()._bDestroyShip = true;
  data->GetMapData(0)._bIsFirst = false;
  // Its one day ends today; the wreck's night runs past it.
  data->GetQuestData().emplace_back(kLimited, E_QUEST_STATE::_4_PROCEEDING, data->GetDay() - 1);
  const int day = data->GetDay();
  Start();
  EXPECT_EQ(LoadedIsland(), 0);
  EXPECT_EQ(data->GetDay(), day + 1);
  // The picture holds the wreck's scene until it is paid, and paying hands it on.
  ASSERT_TRUE(cutIns.IsEnable());
  EXPECT_TRUE(cutIns.GetDestroyShip());
  // Exactly the price, so that paying leaves 0.
  data->SetCp(CutInTimeOver::_iUseCp);
  cutIns._goCutIn->Get<CutInTimeOver>().ButtonUseCPResult(1);
  Step();
  EXPECT_FALSE(cutIns.IsEnable());
  EXPECT_FALSE(cutIns.GetDestroyShip());
  EXPECT_EQ(data->GetCp(), 0);
  // The wreck is over only after the payment has let its scene go on.
  EXPECT_FALSE(data->GetGameData()._bDestroyShip);
}

TEST_F(GameManagerTest, ARewardFromTheSeaIsClearedBeforeTheSave) {
  data->InitGameData();
  data->SetAreaIndex(2);
  data->GetMapData(2)._bIsFirst = false;
  // A reward left over from the sea, which must be gone from the data after landing.
  data->SetAcquireRewardAtOcean(1, 30);
  // Without the toasts the reward goes straight to the save, cleared first.
  Start();
  EXPECT_EQ(data->GetAcquireRewardAtOcean(), 0);
  ASSERT_TRUE(Saved());
  // The save is also written for the island landed on, not for island 0.
  EXPECT_THAT(Files()["save0.sav"], testing::HasSubstr("\"_iAreaIndex\":2"));
}

TEST_F(GameManagerTest, LandingAfterTheFlagshipSankAccomplishesThePirateKingsQuest) {
  QuestInfo king;
  king._strQuest = GameScriptDefine::NamePart(GameScriptDefine::QuestIndex(GameManager::kPirateKingQuest));
  king._listTarget.push_back({1, -1, "", 0, ""});
  const QuestInfoManager table(List<QuestInfo>{king});
  Root().AddChild("quests").Add<QuestManager>();
  for (const bool beaten : {false, true}) {
    data->InitGameData();
    data->SetAreaIndex(7);
    data->GetMapData(7)._bIsFirst = false;
    // The quest is entered by hand as under way, so the landing alone can change its state.
    data->GetQuestData().push_back({});
    data->GetQuestData().back()._iQuestIndex = GameManager::kPirateKingQuest;
    data->GetQuestData().back()._eQuestState = E_QUEST_STATE::_4_PROCEEDING;
    // This entry in the list of pirate ships is the sign that the flagship sank; without it the
    // quest stays under way.
    if (beaten) data->GetGameData()._listPirateShip.push_back(GameManager::kPiratesBeaten);
    Start();
    EXPECT_EQ(data->GetQuestData(GameManager::kPirateKingQuest)->_eQuestState,
              beaten ? E_QUEST_STATE::_1_ACCOMPLISH : E_QUEST_STATE::_4_PROCEEDING);
    game->Self().Destroy();
    Scenes::Unload(areas->GetSceneName(7));
    areas->_iLoadAreaIndex = -1;
    Step();
  }
}

TEST_F(GameManagerTest, SkyscraperIslandWithTheTruthUnderWayTakesTheEndingRoad) {
  QuestInfo truth;
  truth._strQuest = GameScriptDefine::NamePart(GameScriptDefine::QuestIndex(GameManager::kEndingRoadQuest));
  // Only the finale's script accomplishes it.
  truth._listTarget.push_back({1, kScriptTarget, "", 0, ""});
  const QuestInfoManager table(List<QuestInfo>{truth});
  Root().AddChild("quests").Add<QuestManager>();
  using enum E_QUEST_STATE;
  // Under way, the finale lands on foot, leaves the first visit as it was and saves nothing before it;
  // in any other state the island is an island like the others.
  for (const E_QUEST_STATE state : {_4_PROCEEDING, _1_ACCOMPLISH, _3_COMPLETE}) {
    // Only the first of the three states takes the ending road, and each check below turns on
    // this.
    const bool road = state == _4_PROCEEDING;
    data->InitGameData();
    data->SetAreaIndex(8);
    data->GetMapData(8)._bIsFirst = true;
    // Set before each landing, so that arriving on foot shows as the flag going off and an
    // ordinary landing as the flag left alone.
    data->GetUserInfoData()._bHelicopter = true;
    data->GetMapData(8)._listCharacter.push_back({GameManager::kDeactivatedOnIsland8, true, {}, {}});
    // Added only when the new game's list lacks it, so that the lookup by number does not meet two
    // entries.
    if (!data->GetQuestData(GameManager::kEndingRoadQuest)) {
      data->GetQuestData().push_back({});
      data->GetQuestData().back()._iQuestIndex = GameManager::kEndingRoadQuest;
    }
    data->GetQuestData(GameManager::kEndingRoadQuest)->_eQuestState = state;
    Start();
    const std::string label = road ? "under way" : "not under way";
    EXPECT_EQ(LoadedIsland(), 8) << label;
    // Switched off on both roads, unlike the first-visit flag, the save and the helicopter, which
    // differ.
    EXPECT_FALSE(data->GetMapData(8)._listCharacter.back()._bActiiveSelf) << label;
    EXPECT_EQ(data->GetMapData(8)._bIsFirst, road) << label;
    EXPECT_EQ(Saved(), !road) << label;
    EXPECT_EQ(data->GetUserInfoData()._bHelicopter, !road) << label;
    game->Self().Destroy();
    Scenes::Unload(areas->GetSceneName(8));
    areas->_iLoadAreaIndex = -1;
    Step();
    // The second state saves and the third is checked for a save of its own, so the folder is
    // emptied each round.
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Get()))
      std::filesystem::remove_all(entry.path());
  }
}

TEST_F(GameManagerTest, TheFirstLandingOnPriceIslandComesOnFoot) {
  data->InitGameData();
  data->SetAreaIndex(1);
  data->GetMapData(1)._bIsFirst = true;
  // On at first, so that landing on foot has something to switch off.
  data->GetUserInfoData()._bHelicopter = true;
  Start();
  EXPECT_FALSE(data->GetUserInfoData()._bHelicopter);
  EXPECT_FALSE(data->GetMapData(1)._bIsFirst);
}

TEST_F(GameManagerTest, TheHomeIslandHoldsItsLessonsUntilTheFirstTradeIsWon) {
  using enum E_QUEST_STATE;
  // The lessons hold on a first visit, or while either of the two quests is under way.
  // Accomplished is enough to end them, as the fourth row shows, and quests never obtained do not
  // hold them without a first visit.
  const struct {
    bool first;
    E_QUEST_STATE sorting, basics;
    bool lessons;
  } cases[] = {
      {true, _2_NOT_OBTAIN, _2_NOT_OBTAIN, true},    // the opening of a new game
      {false, _4_PROCEEDING, _2_NOT_OBTAIN, true},   // left during the first lesson
      {false, _3_COMPLETE, _4_PROCEEDING, true},     // left during the first trade
      {false, _3_COMPLETE, _1_ACCOMPLISH, false},    // left as the trade was won
      {false, _2_NOT_OBTAIN, _2_NOT_OBTAIN, false},  // never begun, as a game from elsewhere
  };
  TutorialManager& tutorial = Root().AddChild("tutorial").Add<TutorialManager>();
  for (const auto& c : cases) {
    data->InitGameData();
    data->SetAreaIndex(0);
    data->GetMapData(0)._bIsFirst = c.first;
    // Replaces the whole list, so no other quest of the new game has a say.
    data->GetGameData()._listQuestData = {{GameManager::kSortingQuest, c.sorting, 1},
                                          {GameManager::kBasicsOfTradeQuest, c.basics, 1}};
    // One tutorial manager serves all the rows, so the flag of the row before must be cleared.
    tutorial._bTutorial = false;
    Start();
    EXPECT_EQ(tutorial._bTutorial, c.lessons) << c.first << static_cast<int>(c.sorting);
    EXPECT_FALSE(data->GetMapData(0)._bIsFirst);
    // The opening loads the island itself; a game coming back finds it loaded.
    EXPECT_EQ(LoadedIsland(), c.first ? -1 : 0);
    game->Self().Destroy();
    // The opening row left no island loaded, so there is none to unload.
    if (!c.first) Scenes::Unload(areas->GetSceneName(0));
    areas->_iLoadAreaIndex = -1;
    Step();
  }
}

}  // namespace
}  // namespace squeeze
