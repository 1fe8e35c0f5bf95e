#include "shell/popups/popup_quest_manager.h"

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "minigames/minigame_data_manager.h"
#include "server/app_data_manager.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "shell/loading/loading_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/shell_test.h"
#include "shell/popups/toast_manager.h"
#include "stands/main_game_data_manager.h"
#include "story/quests/quest_manager.h"
#include "story/quests/quest_screens.h"

namespace squeeze {
namespace {

// A main quest and a side quest of the shipped table.
constexpr int kMain = 0, kSide = 109;

// The quest window over a new game, with the rules and the toasts.
class QuestPopupTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Scenes::Register(kLoadingScene, [](Object&) {});
    Scenes::Register(kGameScene, [](Object&) {});
    Object& kept = Root().AddChild("data");
    kept.Add<MainGameDataManager>();
    kept.Add<MinigameDataManager>();
    kept.Add<AppDataManager>();
    kept.Add<CashShopManager>();
    data = &kept.Add<GameDataManager>();
    Root().AddChild("profile").Add<UserInfoManager>();
    AddPopupManager(*screen);  // the game scene answers the back key
    toasts = &AddToastManager(*screen);
    quests = &Root().AddChild("quests").Add<QuestManager>();
    manager = &AddPopupQuestManager(*screen);
    Step();
    quests->Insert(kMain, E_QUEST_STATE::_5_ACTIVATION);
    quests->Insert(kSide, E_QUEST_STATE::_5_ACTIVATION);
  }

  quest_pop_00& Popup() const { return *manager->_scrQuestPop00; }
  bool Showing(const Ref<Object>& object) const { return object && object->IsActiveInScene(); }
  std::string Toast() const { return toasts->_scr_toast_pop_00->_labelText->Text(); }

  GameDataManager* data = nullptr;
  ToastManager* toasts = nullptr;
  QuestManager* quests = nullptr;
  PopupQuestManager* manager = nullptr;
  int closed = 0;
  std::vector<int> taken;
};

TEST_F(QuestPopupTest, AMainQuestIsTakenAtOnceAndASideQuestMayBeDeclined) {
  manager->OpenQuestPopup(kMain, E_QUEST_STATE::_6_OBTAIN, {this, [&] { ++closed; }},
                          {this, [&](int quest) { taken.push_back(quest); }});
  Settle();
  EXPECT_TRUE(Showing(Popup()._goButtonOk));
  EXPECT_FALSE(Showing(Popup()._goButtonYes));
  // The toast comes as the window goes, so that it never covers the window's text.
  EXPECT_THAT(Toast(), testing::IsEmpty());
  Press(*Popup()._goButtonOk);
  EXPECT_THAT(Toast(), testing::Not(testing::IsEmpty()));
  EXPECT_EQ(closed, 1);
  EXPECT_THAT(taken, testing::IsEmpty());
  EXPECT_FALSE(Showing(Popup()._goPopup));

  for (const bool yes : {true, false}) {
    manager->OpenQuestPopup(kSide, E_QUEST_STATE::_6_OBTAIN, {this, [&] { ++closed; }},
                            {this, [&](int quest) { taken.push_back(quest); }});
    Settle();
    ASSERT_TRUE(Showing(Popup()._goButtonYes));
    Press(yes ? *Popup()._goButtonYes : *Popup()._goButtonNo);
    Settle();
  }
  EXPECT_THAT(taken, testing::ElementsAre(kSide));  // only the yes
  EXPECT_EQ(closed, 2);                             // only the no
}

TEST_F(QuestPopupTest, TheNextWindowMayOpenFromTheCloseOfTheLast) {
  manager->OpenQuestPopup(
      kMain, E_QUEST_STATE::_6_OBTAIN,
      {this,
       [&] {
         ++closed;
         manager->OpenQuestPopup(kMain, E_QUEST_STATE::_3_COMPLETE, {this, [&] { ++closed; }}, {});
       }},
      {});
  Settle();
  Press(*Popup()._goButtonOk);
  EXPECT_TRUE(Showing(Popup()._goPopup));
  EXPECT_FALSE(Showing(Popup()._goDeco));
  Wait(1);
  EXPECT_TRUE(Showing(Popup()._goDeco));  // the large stamp, a moment after
  EXPECT_FALSE(Showing(Popup()._goStamp));
  EXPECT_EQ(back->Count(), 1);
  PressBack();
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(Showing(Popup()._goPopup));
}

TEST_F(QuestPopupTest, TargetLinesShowProgressOnlyForQuestsUnderWay) {
  const QuestTarget level{1, 4, "", 3, "<dReach level 3"};
  const quest_pop_00::TargetLine offer = quest_pop_00::MakeTarget(E_QUEST_STATE::_5_ACTIVATION, level, 0);
  EXPECT_FALSE(offer.done);
  EXPECT_THAT(offer.current, testing::IsEmpty());
  const quest_pop_00::TargetLine under = quest_pop_00::MakeTarget(E_QUEST_STATE::_4_PROCEEDING, level, 0);
  EXPECT_FALSE(under.done);  // a new game is below level 3
  EXPECT_THAT(under.maximum, testing::StartsWith("/3"));
  EXPECT_TRUE(quest_pop_00::MakeTarget(E_QUEST_STATE::_3_COMPLETE, level, 0).done);
  const QuestTarget rest{1, 3, "", 0, "<dRest"};
  EXPECT_FALSE(quest_pop_00::MakeTarget(E_QUEST_STATE::_1_ACCOMPLISH, rest, 0).done);
  EXPECT_FALSE(quest_pop_00::MakeTarget(E_QUEST_STATE::_4_PROCEEDING, rest, 0).numbers);
  // A meeting that a scene decides shows no figure as it is offered, where it read "0".
  const QuestTarget meeting{1, -1, "", 0, "<dMeet Dora at Price Island's shipyard"};
  EXPECT_FALSE(quest_pop_00::MakeTarget(E_QUEST_STATE::_5_ACTIVATION, meeting, 0).numbers);
  EXPECT_TRUE(offer.numbers);
}

// Only an item "or better" stops at its number; every other count reads as it is, past the target too.
TEST_F(QuestPopupTest, TargetLinesCapOnlyAnItemOrBetter) {
  Root().AddChild("bag").Add<InventoryManager>();
  Step();
  ASSERT_TRUE(InventoryManager::_this->Insert("해바라기씨앗", 7));
  const int level = UserInfoManager::_this->GetLevel();
  struct Case {
    QuestTarget target;
    std::string reads;
  } cases[] = {
      {{1, 14, "해바라기씨앗", 5, "<dSeeds or better"}, "5/5"},
      {{1, 18, "해바라기씨앗", 5, "<dSeeds"}, "7/5"},
      {{1, 4, "", 0, "<dReach level 0"}, fmt::format("{0}/0", level)},
  };
  for (const Case& c : cases) {
    const quest_pop_00::TargetLine line = quest_pop_00::MakeTarget(E_QUEST_STATE::_4_PROCEEDING, c.target, 0);
    EXPECT_TRUE(line.done) << c.target._iTargetType;
    EXPECT_EQ(line.current + line.maximum.substr(0, 2), c.reads) << c.target._iTargetType;
  }
}

// A quest under way shows its figures beside each target, and the longest of them, gold held by the thousand,
// still ends inside the card, clear of its frame.
TEST_F(QuestPopupTest, TheFiguresOfATargetStayOnTheCard) {
  constexpr int kGoldHeld = 136;
  Root().AddChild("bag").Add<InventoryManager>();
  Step();
  quests->Insert(kGoldHeld, E_QUEST_STATE::_4_PROCEEDING);
  manager->OpenQuestPopup(kGoldHeld, E_QUEST_STATE::_6_OBTAIN, {}, {});
  Settle();
  const Ref<Object> card = Popup()._goPopup->FindChild("card");
  ASSERT_TRUE(card);
  // The card's picture holds its frame and its shadow, and a figure keeps clear of them.
  const float inside = card->Get<ui::Sprite>().ScreenRect().max.x - 24;
  const ui::Label& current = *Popup()._listTargetCrt[0];
  const ui::Label& most = *Popup()._listTargetMax[0];
  EXPECT_EQ(current.ShownText(), "350");  // a new game's gold
  EXPECT_THAT(most.ShownText(), testing::StartsWith("/1,500"));
  EXPECT_LE(most.ScreenRect().min.x + most.Layout().size.x, inside) << most.ShownText();
  EXPECT_LE(current.ScreenRect().max.x, most.ScreenRect().min.x);
}

// A quest whose targets are met as it is taken shows the done stamp at the end of the line of whom to see,
// with one target line or two, clear of a name of 400 pixels in kana or Han centred on that line.
TEST_F(QuestPopupTest, TheDoneStampKeepsToTheLineOfWhomToSee) {
  Root().AddChild("bag").Add<InventoryManager>();
  Step();
  ASSERT_TRUE(InventoryManager::_this->Insert("해바라기씨앗", 3));
  ASSERT_TRUE(InventoryManager::_this->Insert("와플반죽", 20));
  ASSERT_TRUE(InventoryManager::_this->Insert("크림", 20));
  for (const int quest : {150, 98}) {  // one target, then two
    quests->Insert(quest, E_QUEST_STATE::_4_PROCEEDING);
    manager->OpenQuestPopup(quest, E_QUEST_STATE::_6_OBTAIN, {this, [&] { ++closed; }}, {});
    Settle();
    ASSERT_TRUE(Showing(Popup()._goStamp)) << quest;
    const Vec3 stamp = Popup()._goStamp->LocalPosition();
    const Vec3 who = Popup()._labelWho->Self().LocalPosition();
    EXPECT_FLOAT_EQ(stamp.y, who.y) << quest;
    EXPECT_GE(stamp.x - 30, 200) << quest;
    Press(*Popup()._goButtonOk);
    Settle();
  }
  EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace squeeze
