/*
 * Follows a quest with a day limit into the time-over cut-in and out again. The profile's morning
 * asks the quests how many days are left and puts up the cut-in when the limit has passed; paying
 * CP there moves the limit by a day and closes it. The profile, bag, quests and cut-ins therefore
 * have to run together in one scene.
 */
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/save/save_test.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/game_script_define.h"
#include "story/effects/cut_in_manager.h"
#include "story/quests/quest_manager.h"
#include "story/quests/quest_tables.h"

namespace squeeze {
namespace {

constexpr int kLimited = 5;
constexpr int kDays = 3;

// A new game with one quest of three days under way, and the time-over picture ready.
class TimeOverTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    profile = &Root().AddChild("profile").Add<UserInfoManager>();
    bag = &Root().AddChild("bag").Add<InventoryManager>();
    QuestInfo limited;
    limited._strQuest = GameScriptDefine::NamePart(GameScriptDefine::QuestIndex(kLimited));
    limited._iLimitDay = kDays;
    // A script target is not met by the regular check, so the quest stays under way while the days
    // pass.
    limited._listTarget.push_back({1, kScriptTarget, "", 0, ""});
    table.emplace(List<QuestInfo>{limited});
    quests = &Root().AddChild("quests").Add<QuestManager>();
    cutIns = &AddCutInManager(Root().AddChild("cut_in_managers"), Root());
    Step();
    quests->Insert(kLimited, E_QUEST_STATE::_4_PROCEEDING);
  }

  ExcelDataManager texts{Language::English};
  std::optional<QuestInfoManager> table;
  UserInfoManager* profile = nullptr;
  InventoryManager* bag = nullptr;
  QuestManager* quests = nullptr;
  CutInManager* cutIns = nullptr;
};

TEST_F(TimeOverTest, AMorningPastTheLimitStopsAtTheTimeOverAndOneMoreDayEndsIt) {
  const int today = data->GetDay();
  // Accepted today with three days, the quest has 0 days left on day today + 3, which still
  // passes. One day later it has -1, and the game stops.
  for (const int late : {0, 1}) {
    data->SetDay(today + kDays + late);
    profile->NextDayEnd();
    Step();
    EXPECT_EQ(cutIns->IsEnable(), late == 1) << late;
  }
  data->SetCp(CutInTimeOver::_iUseCp);
  cutIns->_goCutIn->Get<CutInTimeOver>().ButtonUseCPResult(1);
  Step();
  EXPECT_FALSE(cutIns->IsEnable());
  // The extra day lifts the rest from -1 to 0, so the quest is back on its last permitted day.
  EXPECT_EQ(quests->GetLimitQuestDay(), 0);
  EXPECT_EQ(data->GetCp(), 0);
}

}  // namespace
}  // namespace squeeze
