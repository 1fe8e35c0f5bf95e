#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/save/save_test.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/quest_info_manager.h"
#include "engine/ui/canvas.h"
#include "playtest/serve_juice.h"
#include "shell/popups/popup_manager.h"
#include "shell/scene/game_loader.h"
#include "shell/tutorial/tutorial_effect.h"
#include "stands/juice/juice_game_container.h"
#include "stands/juice/juice_game_cup.h"
#include "stands/juice/juice_game_cup_button.h"
#include "stands/juice/juice_game_fruit_slot_manager.h"
#include "stands/juice/juice_game_fruits_slot.h"
#include "stands/juice/juice_game_juice_machine_bottom_manager.h"
#include "stands/juice/juice_game_juice_machine_top_manager.h"
#include "stands/juice/juice_game_tutorial_manager.h"
#include "stands/juice/juice_kinds.h"
#include "stands/juice/main_game_juice.h"
#include "stands/sell/sell_game_manager.h"
#include "story/quests/quest_manager.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_stage.h"
#include "story/stage/event_talk_manager.h"
#include "story/tutorial/tutorial_manager.h"

namespace squeeze {
namespace {

// The quest that the first trade's praise offers: a night at the inn.
constexpr int kRest = 159;

// The sorting lesson as the game plays it: its script through the interpreter, the loader and a juice stand
// of its own, read and touched as a player does.
class JuiceLessonScriptTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    texts.emplace(Language::English);
    quests.emplace(Language::English, *items);
    Object& managers = Root().AddChild("managers");
    managers.AddChild("InventoryManager").Add<InventoryManager>();
    managers.AddChild("SellGameManager").Add<SellGameManager>();
    events = &managers.AddChild("GameEventManager").Add<GameEventManager>();
    managers.AddChild("TutorialManager").Add<TutorialManager>();
    managers.AddChild("QuestManager").Add<QuestManager>();
    managers.AddChild("UserInfoManager").Add<UserInfoManager>();
    Object& interface = Root().AddChild("UIRoot");
    interface.Add<ui::Canvas>();
    AddGameLoader(interface, {BuildMainGameJuice});
    AddEventStage(interface);
    AddPopupManager(interface);
    AddTutorialEffect(interface);
    Step();
  }

  // Reads the talk to its next wait, touching the talk window.
  void ReadTalk() {
    for (int i = 0; i < 600 && EventTalkManager::_this && EventTalkManager::_this->IsEnableTalk(); ++i) {
      Tap({0, -520});
      Step(10);
    }
  }
  static Vec2 SlotPoint(int s) {
    return JuiceGameFruitSlotManager::_this->_scrJuiceGameFruitsSlot[s]->_boxCol->ScreenRect().Centre();
  }

  std::optional<ExcelDataManager> texts;
  std::optional<QuestInfoManager> quests;
  GameEventManager* events = nullptr;
};

TEST_F(JuiceLessonScriptTest, SortingPlaysThroughByTouchAfterAWrongTouchAtEachWait) {
  events->LoadScriptIndex(2120, -1);
  Step(30);
  ASSERT_TRUE(JuiceGameTutorialManager::_this);
  ReadTalk();
  // The first wait: the left slot. The middle one is touched first, and the lesson waits on.
  Tap(SlotPoint(1));
  EXPECT_TRUE(JuiceGameTutorialManager::_this->IsCommand(JuiceGameTutorialManager::kCheck, 0));
  Tap(SlotPoint(0));
  Step(5);
  EXPECT_TRUE(JuiceGameTutorialManager::_this->IsCommand(JuiceGameTutorialManager::kCheck, 9));
  Tap(SlotPoint(1));
  EXPECT_TRUE(JuiceGameTutorialManager::_this->IsCommand(JuiceGameTutorialManager::kCheck, 9));
  Tap(SlotPoint(2));
  Step(5);
  ReadTalk();
  Step(30);
  // The player's own sorting is on: every slot answers, with ten bursts to go.
  EXPECT_TRUE(JuiceGameTutorialManager::_this->IsCommand(JuiceGameTutorialManager::kSetting, 2));
  EXPECT_EQ(JuiceGameTutorialManager::_this->_iQuestCountMax, JuiceGameTutorialManager::kFruitSortTarget);
  for (int s = 0; s < 3; ++s)
    EXPECT_TRUE(JuiceGameFruitSlotManager::_this->_scrJuiceGameFruitsSlot[s]->_boxCol->IsTouchable());
}

TEST_F(JuiceLessonScriptTest, PouringPlaysThroughByTouch) {
  using Lesson = JuiceGameTutorialManager;
  events->LoadScriptIndex(2130, 1);
  Step(30);
  ReadTalk();
  ReadTalk();
  ASSERT_TRUE(Lesson::_this);
  EXPECT_TRUE(Lesson::_this->IsCommand(Lesson::kCheck, 2));
  // The finished lemon juice goes to the customer once there is one at the front.
  const auto cup = [] { return JuiceGameJuiceMachineBottomManager::_this->_scrJuiceGameCup[1]; };
  const auto served = [&] {
    Tap(cup()->_boxColCup->ScreenRect().Centre());
    return !Lesson::_this->IsCommand(Lesson::kCheck, 2);
  };
  StepUntil([&] { return served(); }, 1800);
  ReadTalk();
  Step(30);
  EXPECT_TRUE(Lesson::_this->IsCommand(Lesson::kCheck, 10));
  Tap(JuiceGameJuiceMachineTopManager::_this->GetContainerScr(juice::kYellow)._boxCol->ScreenRect().Centre());
  Step(5);
  EXPECT_TRUE(Lesson::_this->IsCommand(Lesson::kCheck, 11));
  Tap(JuiceGameJuiceMachineBottomManager::_this->GetCupButton(1)._boxCol->ScreenRect().Centre());
  Step(5);
  EXPECT_TRUE(Lesson::_this->IsCommand(Lesson::kCheck, 2));
  Wait(JuiceGameJuiceMachineBottomManager::kFillTimeWithout + .5f);
  ReadTalk();
  EXPECT_TRUE(Lesson::_this->IsCommand(Lesson::kCheck, 1));
  Tap(cup()->_boxColCup->ScreenRect().Centre());
  Step(5);
  ReadTalk();
  Step(30);
  EXPECT_TRUE(Lesson::_this->IsCommand(Lesson::kSetting, 9));
}

TEST_F(JuiceLessonScriptTest, AFirstTradeThatWentWellIsPraisedAndOneThatDidNotIsOfferedAgain) {
  std::vector<QuestData>& quests = data->GetGameData()._listQuestData;
  quests.emplace_back(QuestManager::kTradeBasics, E_QUEST_STATE::_4_PROCEEDING, 1);
  events->LoadScriptIndex(2140, 1);
  Step(30);
  ReadTalk();
  ASSERT_TRUE(GameLoader::Loaded());
  // A careful player serves all five, and the stand closes on praise.
  playtest::Hand hand(
      [this](int kind, Vec2 point, int) { Touch(static_cast<TouchEvent::Kind>(kind), point); },
      [this](float seconds) { Wait(seconds); });
  StepUntil([&] {
    playtest::ServeJuice(hand, 1);
    return !JuiceGameTutorialManager::_this ||
           !JuiceGameTutorialManager::_this->IsCommand(JuiceGameTutorialManager::kSetting, 35);
  });
  for (int line = 0; line < 3; ++line) {
    Step(30);
    ReadTalk();
  }
  Step(30);
  EXPECT_FALSE(GameLoader::Loaded());
  EXPECT_FALSE(GameEventManager::Running());
  // The praise hands the quest in, and the long day ends with the rest to be had at the inn.
  EXPECT_EQ(data->GetQuestData(QuestManager::kTradeBasics)->_eQuestState, E_QUEST_STATE::_3_COMPLETE);
  ASSERT_NE(data->GetQuestData(kRest), nullptr);
  EXPECT_EQ(data->GetQuestData(kRest)->_eQuestState, E_QUEST_STATE::_1_ACCOMPLISH);

  // Had it gone wrong, the quest would still be under way: the next script asks whether to try again, and
  // a yes opens the lesson's stand again.
  for (QuestData& quest : quests) {
    if (quest._iQuestIndex == QuestManager::kTradeBasics) quest.QuestUpdate(E_QUEST_STATE::_4_PROCEEDING);
  }
  events->LoadScriptIndex(2150, -1);
  Step(30);
  ReadTalk();
  Step(30);
  ASSERT_TRUE(PopupManager::_this && PopupManager::_this->IsEnable());
  EXPECT_EQ(PopupManager::_this->_card._labelTitle->Text(), "Try Again?");
  PopupManager::_this->ButtonPopupYes();
  Step(60);
  ReadTalk();
  Step(30);
  EXPECT_TRUE(GameLoader::Loaded());
  ASSERT_TRUE(JuiceGameTutorialManager::_this);
  EXPECT_TRUE(JuiceGameTutorialManager::_this->IsCommand(JuiceGameTutorialManager::kSetting, 35));
}

TEST_F(JuiceLessonScriptTest, EveryHandPointsAtThePartItAsksFor) {
  using HAND = TutorialEffect::HANDTYPE;
  events->LoadScriptIndex(2130, 1);
  Step(30);
  ReadTalk();
  Step(30);
  ASSERT_TRUE(JuiceGameJuiceMachineTopManager::_this);
  const auto hand = [](HAND h) { return Vec2(TutorialEffect::_listHandJuice[static_cast<int>(h)]); };
  const auto& slots = JuiceGameFruitSlotManager::_this->_scrJuiceGameFruitsSlot;
  const struct {
    HAND hand;
    Rect part;
  } cases[] = {
      {HAND::J_FRUIT_LEFT, slots[0]->_boxCol->ScreenRect()},
      {HAND::J_FRUIT_RIGHT, slots[2]->_boxCol->ScreenRect()},
      {HAND::J_YELLOW_CONTAINER,
       JuiceGameJuiceMachineTopManager::_this->GetContainerScr(juice::kYellow)._boxCol->ScreenRect()},
      {HAND::J_INJECTION, JuiceGameJuiceMachineBottomManager::_this->GetCupButton(1)._boxCol->ScreenRect()},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.part.Contains(hand(c.hand))) << static_cast<int>(c.hand);
}

}  // namespace
}  // namespace squeeze
