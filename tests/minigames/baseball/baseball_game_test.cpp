#include <algorithm>

#include "core/rules/inventory_manager.h"
#include "core/save/save_test.h"
#include "engine/platform/random.h"
#include "engine/scene/time.h"
#include "minigames/baseball/baseball_game_data_manager.h"
#include "minigames/baseball/baseball_game_item_manager.h"
#include "minigames/baseball/baseball_game_judgement_manager.h"
#include "minigames/baseball/baseball_game_pitch.h"
#include "minigames/baseball/baseball_game_scenery.h"
#include "minigames/baseball/baseball_game_start_manager.h"
#include "minigames/baseball/baseball_game_ui_manager.h"
#include "minigames/baseball/baseball_scene.h"

namespace squeeze {
namespace {

constexpr int kInvitation = 107001004;

// Every throw with the same windows: left foul from 0.4 s, the home run 0.5 to 0.7 s, right foul to 0.8 s,
// and the batter reached at 0.8 s.
std::string SwingTimes() {
  std::string rows;
  for (int kind = 0; kind < 6; ++kind)
    rows += fmt::format(
        R"({}{{"ThrowType":{},"LeftPoulTime":0.4,"HomeRunTimeStart":0.5,"HomeRunTimeEnd":0.7,"RightPoulTime":0.8,"StrikeTime":"0.8"}})",
        kind ? "," : "", kind);
  return R"({"SwingTime":[)" + rows + "]}";
}

// Level 1 pitches three slow straight balls and goes up at two home runs; level 2 draws three of the slow
// left (its fourth column) and fast right (its fifth) throws; level 6 pitches one.
constexpr const char* kLevels = R"({"BaseballLv":[
  {"Level":1,"StraightCount_S":3,"StraightCount_F":0,"RightCount_S":0,"RightCount_F":0,"LeftCount_S":0,"LeftCount_F":0,"IdleTime":0.5,"LvUpCount":2,"AllCount":3},
  {"Level":2,"StraightCount_S":0,"StraightCount_F":0,"RightCount_S":0,"RightCount_F":2,"LeftCount_S":2,"LeftCount_F":0,"IdleTime":0.5,"LvUpCount":3,"AllCount":3},
  {"Level":6,"StraightCount_S":1,"StraightCount_F":0,"RightCount_S":0,"RightCount_F":0,"LeftCount_S":0,"LeftCount_F":0,"IdleTime":0.5,"LvUpCount":1,"AllCount":"1"}]})";
constexpr const char* kNormal =
    R"({"NormalReward":[{"RewardType":"CP","ItemName":"CP","ItemNum":0,"Count":10}]})";
constexpr const char* kQuest =
    R"({"QuestReward":[{"QuestNum":42,"HomeRunCount":2,"RewardType":"Item","ItemName":"대회초대장","ItemNum":107001004,"Count":1}]})";

// The derby's scene over a new game, its first play already seen, with tables of its own.
class DerbyTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    bag = &Root().AddChild("bag").Add<InventoryManager>();
    minigames->GetBaseballData()._bTutorial = true;
    Random::Seed(7);
  }

  // A fresh derby at the saved level; a level table of its own when given.
  void Open(const char* levels = kLevels) {
    if (derby) derby->Destroy();
    Step();
    derby = Root().AddChild("derby");
    BuildBaseballScene(*derby);
    BaseballGameDataManager& tables = *BaseballGameDataManager::_this;
    tables._jsonSwingTime = SwingTimes();
    tables._jsonBaseballLv = levels;
    tables._jsonNormalReward = kNormal;
    tables._jsonQuestReward = kQuest;
    StepUntil([] { return BaseballGameStartManager::_this && BaseballGameStartManager::_this->IsStarted(); });
  }
  BaseballGameBall& Ball() { return *BaseballGameBall::_this; }
  BaseballGameUIManager& Screen() { return *BaseballGameUIManager::_this; }
  BaseballGameDataManager& Tables() { return *BaseballGameDataManager::_this; }

  void UntilReleased() {
    StepUntil([this] { return Ball()._eState == BaseballGameBall::THROW; }, 600);
  }
  // Presses the swing button so that the bat meets the ball that long after the release.
  void SwingAt(float contact) {
    const float press = contact - BaseballGamePlayer::ContactSeconds();
    while (Ball()._eState == BaseballGameBall::THROW &&
           Ball().PitchSeconds() + 0.5f / Time::kStepsPerSecond < press)
      Step();
    Screen().Swing();
  }
  // Until the ball is back with the monkey, or lies in the tree.
  void UntilBallEnds() {
    StepUntil(
        [this] {
          return Ball()._eState == BaseballGameBall::IDLE || Ball()._eState == BaseballGameBall::END;
        },
        600);
  }
  // A pitch swung at: the hit's direction, or none for a strike.
  std::optional<BaseballGameBall::DIRECTIONHIT> Pitch(std::optional<float> contact) {
    UntilReleased();
    if (contact) SwingAt(*contact);
    std::optional<BaseballGameBall::DIRECTIONHIT> hit;
    while (Ball()._eState == BaseballGameBall::THROW || Ball()._eState == BaseballGameBall::HIT) {
      if (Ball()._eState == BaseballGameBall::HIT) hit = Ball()._eDirectionHit;
      Step();
    }
    return hit;
  }

  InventoryManager* bag = nullptr;
  Ref<Object> derby;
};

TEST_F(DerbyTest, TheWindowOpenAtContactSendsTheBall) {
  using Hit = BaseballGameBall::DIRECTIONHIT;
  struct Case {
    float contact;
    std::optional<Hit> hit;
  };
  for (const Case& c : std::vector<Case>{{0.3f, std::nullopt},
                                         {0.45f, BaseballGameBall::LEFT},
                                         {0.6f, BaseballGameBall::STRAIGHT},
                                         {0.75f, BaseballGameBall::RIGHT},
                                         {0.9f, std::nullopt}}) {
    Open();
    EXPECT_EQ(Pitch(c.contact), c.hit) << c.contact;
    EXPECT_EQ(Tables()._iHomeRunCount, c.hit == BaseballGameBall::STRAIGHT ? 1 : 0) << c.contact;
  }
}

TEST_F(DerbyTest, APitchLeftAloneReachesTheBatterThenComesBackAtHalfItsTimeAgain) {
  Open();
  UntilReleased();
  const Vec3 end = derby->FindChild("world")->FindChild("markers")->FindChild("end")->Position();
  Wait(0.8f);
  EXPECT_LT(glm::distance(Ball().Self().Position(), end), 0.1f);
  Wait(0.35f);
  EXPECT_EQ(Ball()._eState, BaseballGameBall::THROW);
  Wait(0.1f);
  EXPECT_EQ(Ball()._eState, BaseballGameBall::IDLE);
  EXPECT_EQ(Tables()._iThrowCount, 1);
}

TEST_F(DerbyTest, OnlyTheFirstSwingAtAPitchCounts) {
  Open();
  UntilReleased();
  SwingAt(0.3f);
  // The second press falls in the home run's window, but the bat has already gone by.
  EXPECT_EQ(Pitch(0.6f), std::nullopt);
  EXPECT_EQ(Tables()._iHomeRunCount, 0);
  // The next pitch may be swung at again.
  EXPECT_EQ(Pitch(0.6f), BaseballGameBall::STRAIGHT);
}

TEST_F(DerbyTest, HomeRunsPayOnceAtTheFinishAndRaiseTheLevel) {
  Open();
  const int cp = data->GetCp();
  EXPECT_EQ(Pitch(0.6f), BaseballGameBall::STRAIGHT);
  // The reward shows while the ball sits hidden in the tree, and the monkey waits for it.
  EXPECT_TRUE(Screen()._goHomerun->IsActive());
  Wait(1.9f);
  EXPECT_EQ(Ball()._eState, BaseballGameBall::END);
  EXPECT_FALSE(Ball()._meshRenderer->IsActive());
  Wait(0.2f);
  EXPECT_FALSE(Screen()._goHomerun->IsActive());
  EXPECT_TRUE(Ball()._meshRenderer->IsActive());
  // The second home run is the quest's.
  EXPECT_EQ(Pitch(0.6f), BaseballGameBall::STRAIGHT);
  UntilBallEnds();
  StepUntil([this] { return Ball()._eState == BaseballGameBall::IDLE; }, 300);
  EXPECT_EQ(Pitch(std::nullopt), std::nullopt);
  StepUntil([this] { return Screen().IsFinished(); }, 300);
  const auto& won = BaseballGameItemManager::_this->_listItem;
  ASSERT_EQ(won.size(), 2u);
  EXPECT_EQ(won[0]._strItemType, "CP");
  EXPECT_EQ(won[1]._iItemNum, kInvitation);
  EXPECT_EQ(data->GetCp(), cp);
  // The button and the back key together pay once.
  Screen().ClickFinish();
  Screen().ClickFinish();
  EXPECT_EQ(data->GetCp(), cp + 10);
  EXPECT_EQ(bag->CountItemID(kInvitation), 1);
  EXPECT_EQ(minigames->GetBaseballData()._iLevel, 2);
  EXPECT_EQ(minigames->GetBaseballData()._iMaxRecord, 2);
}

TEST_F(DerbyTest, OnlyAGameThatReachesTheLevelUpMovesTheLevelAndTheRecord) {
  struct Case {
    int level, record, homeRuns, lvUp;
    int levelAfter, recordAfter;
  };
  Open();
  for (const Case& c : std::vector<Case>{{1, 0, 2, 2, 2, 2},
                                         {1, 0, 1, 2, 1, 0},
                                         {3, 1, 4, 5, 3, 1},
                                         {6, 3, 4, 2, 6, 4},
                                         {6, 9, 4, 2, 6, 9}}) {
    auto& record = minigames->GetBaseballData();
    record._iLevel = c.level;
    record._iMaxRecord = c.record;
    Tables()._baseballLv = BaseballGameDataManager::BaseballLv{._iLvUpCount = c.lvUp};
    Tables()._iHomeRunCount = c.homeRuns;
    Tables().ExitGame();
    EXPECT_EQ(record._iLevel, c.levelAfter) << c.level << " " << c.homeRuns;
    EXPECT_EQ(record._iMaxRecord, c.recordAfter) << c.level << " " << c.homeRuns;
  }
}

TEST_F(DerbyTest, ASavedLevelOutOfRangeIsReadWithinTheLevels) {
  struct Case {
    int saved, read;
    size_t pitches;
  };
  for (const Case& c : std::vector<Case>{{0, 1, 3}, {-4, 1, 3}, {9, 6, 1}, {2, 2, 3}}) {
    minigames->GetBaseballData()._iLevel = c.saved;
    Open();
    ASSERT_TRUE(Tables()._baseballLv) << c.saved;
    EXPECT_EQ(Tables()._baseballLv->_iLv, c.read) << c.saved;
    EXPECT_EQ(minigames->GetBaseballData()._iLevel, c.read) << c.saved;
    EXPECT_EQ(Tables()._listThrowOrder.size() + Tables()._iThrowCount, c.pitches) << c.saved;
  }
}

TEST_F(DerbyTest, ALevelsCountsFeedTheThrowsByTheirColumnsPlace) {
  minigames->GetBaseballData()._iLevel = 2;
  Open();
  std::vector<int> order = Tables()._listThrowOrder;
  order.insert(order.begin(), Tables()._iThrowCount ? BaseballGameBall::_this->_eDirection : -1);
  std::erase(order, -1);
  ASSERT_EQ(order.size(), 3u);
  // Only the slow left throws (kind 3) and the fast right ones (kind 4), at most two of each.
  EXPECT_TRUE(std::ranges::all_of(order, [](int kind) { return kind == 3 || kind == 4; }));
  EXPECT_LE(std::ranges::count(order, 3), 2);
  EXPECT_LE(std::ranges::count(order, 4), 2);
}

TEST_F(DerbyTest, ADerbyWithNothingToPitchEndsAtOnce) {
  Open(
      R"({"BaseballLv":[{"Level":4,"StraightCount_S":1,"StraightCount_F":0,"RightCount_S":0,"RightCount_F":0,"LeftCount_S":0,"LeftCount_F":0,"IdleTime":0.5,"LvUpCount":1,"AllCount":1}]})");
  Wait(0.1f);
  EXPECT_TRUE(Screen().IsFinished());
  EXPECT_TRUE(Screen()._goFinish->IsActive());
  Screen().ClickFinish();
  EXPECT_EQ(minigames->GetBaseballData()._iLevel, 1);
}

TEST_F(DerbyTest, APauseDuringTheHomeRunHoldsItsPanel) {
  Open();
  EXPECT_EQ(Pitch(0.6f), BaseballGameBall::STRAIGHT);
  Screen().ClickMenu();
  EXPECT_EQ(Time::Scale(), 0);
  Wait(3);
  EXPECT_TRUE(Screen()._goHomerun->IsActive());
  // Swings while paused do nothing either.
  Screen().Swing();
  Screen().ReturnGame();
  EXPECT_EQ(Time::Scale(), 1);
  Wait(2.1f);
  EXPECT_FALSE(Screen()._goHomerun->IsActive());
  EXPECT_EQ(Ball()._eState, BaseballGameBall::IDLE);
}

TEST_F(DerbyTest, ACloudThatComesNearGoesRoundBehindTheLastOneWhereItIsNow) {
  Object& row = Root().AddChild("sky");
  BaseballGameBackroundManager& sky = row.Add<BaseballGameBackroundManager>();
  Object& near = row.AddChild("near", {4, 2, 10.5f});
  near.Add<BaseballGameCloud>();
  Object& last = row.AddChild("last", {-3, 2, 11});
  last.Add<BaseballGameCloud>();
  sky._lastCloud = last;
  Step();
  // A quarter of a second later the near one has passed z 10: it goes 13 behind the last one's z of then,
  // at a height about the last one's at the start, and keeps its x.
  Wait(0.25f);
  EXPECT_NEAR(near.LocalPosition().z, last.LocalPosition().z + 13, 0.1f);
  EXPECT_NEAR(near.LocalPosition().y, 2, BaseballGameBackroundManager::kHeightSpread + 0.1f);
  EXPECT_FLOAT_EQ(near.LocalPosition().x, 4);
  EXPECT_EQ(sky._lastCloud.Get(), &near);
}

}  // namespace
}  // namespace squeeze
