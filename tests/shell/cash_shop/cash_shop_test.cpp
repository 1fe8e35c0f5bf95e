#include "shell/cash_shop/cash_shop.h"

#include "core/rules/inventory_manager.h"
#include "core/save/save_test.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/game_script_define.h"
#include "core/util/function_manager.h"
#include "engine/platform/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/toast_manager.h"
#include "story/quests/quest_manager.h"

namespace squeeze {
namespace {

constexpr int kJuiceStar = 109011;  // a timed offer of an item, for CP
constexpr int kFiller = 107026001;  // what it gives

// A new game that has the juice star's offer open, in the shop at its offers' tab, with the popup that
// answers and the bag.
class CashShopWindowTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // The new game's items, and the offer's.
    List<ItemInfo> rows = items->ItemList();
    rows.push_back(Item(kFiller, 26, 1, 1, 1, 30));
    items.reset();
    items.emplace(std::move(rows));
    data->InitGameData();
    FunctionManager::TimerStart("2026-05-01 10:00:00");
    Clock::SetUnixTime(0);
    Scenes::Kept().AddChild("BackManager").Add<BackManager>();
    Object& screen = Root().AddChild("screen");
    screen.Add<ui::Canvas>();
    Root().AddChild("InventoryManager").Add<InventoryManager>();
    popup = &AddPopupManager(screen);
    AddToastManager(screen);
    Object& window = screen.AddChild("shop");
    shop = &AddCashShop(window);
    cash->CashDataInsert(kJuiceStar);
    Step();
  }

  // Opens the shop at its offers and answers yes to the offer's question.
  void Buy() {
    shop->Enable(2);
    Step();
    ASSERT_NE(Slot(), nullptr);
    Slot()->ButtonPurchase();
    popup->ButtonPopupYes();
    Step();
  }
  // The offer's slot, when the shop shows it.
  CashShopSlot* Slot() const {
    for (const Ref<CashShopSlot>& slot : shop->_listCashShopSlot)
      if (slot && slot->GetStoreProduct()._iProductNo == kJuiceStar) return slot.Get();
    return nullptr;
  }
  std::string Shown() const { return popup->IsEnable() ? popup->_card._labelTitle->Text() : ""; }
  const CashShopProduct& Offer() const { return *catalog.GetCashShopProduct(kJuiceStar); }

  ExcelDataManager texts{Language::English};
  CashShopCatalog catalog{Language::English};
  PopupManager* popup = nullptr;
  CashShop* shop = nullptr;
};

TEST_F(CashShopWindowTest, AnOfferForCpIsBoughtOnlyWithRoomAndCpAndReplacesACopyThatRunsOut) {
  const int price = Offer()._iPriceCount;
  struct Case {
    const char* what;
    std::function<void()> state;
    const char* refusal;  // the title's key, or none when bought
  };
  const Case cases[] = {
      {"a full bag",
       [&] {
         data->SetCp(price);
         for (int i = 0; data->GetInventoryCount() < data->InventoryMaxCount(); ++i)
           data->GetInventoryData().push_back({107001001 + i, 1, 0, 0});
       },
       "inventory_full_title"},
      {"one held for good", [&] { data->SetCp(price), data->InventoryInsert(kFiller, 1, 0); },
       "already_own_title"},
      {"one CP short", [&] { data->SetCp(price - 1); }, "cp_shortage_title"},
      {"exactly the price", [&] { data->SetCp(price); }, nullptr},
      {"a copy that runs out", [&] { data->SetCp(price), data->InventoryInsert(kFiller, 1, 3); }, nullptr},
  };
  for (const Case& c : cases) {
    data->InitGameData();
    cash->CashDataInsert(kJuiceStar);
    cash->Buy(false);
    c.state();
    const int cp = data->GetCp();
    Buy();
    if (c.refusal) {
      EXPECT_EQ(Shown(), texts.GetGameText(c.refusal)) << c.what;
      EXPECT_EQ(data->GetCp(), cp) << c.what;
      EXPECT_FALSE(cash->FindLimitTime(kJuiceStar)->_bPurchase) << c.what;
      EXPECT_FALSE(cash->Buy()) << c.what;
      popup->ButtonPopupOk();
    } else {
      EXPECT_EQ(Shown(), "") << c.what;
      EXPECT_EQ(data->GetCp(), 0) << c.what;
      ASSERT_NE(data->GetInventoryData(kFiller), nullptr) << c.what;
      EXPECT_EQ(data->GetInventoryData(kFiller)->_iCount, 1) << c.what;
      EXPECT_EQ(data->GetInventoryData(kFiller)->_iLimitUseDay, 0) << c.what;
      EXPECT_TRUE(cash->FindLimitTime(kJuiceStar)->_bPurchase) << c.what;
      EXPECT_EQ(Slot(), nullptr) << c.what;
      EXPECT_TRUE(cash->Buy()) << c.what;
    }
    shop->ButtonClose();
    Step();
    EXPECT_FALSE(cash->Buy()) << c.what << ": the close saves, once";
  }
}

TEST_F(CashShopWindowTest, AnOfferThatRunsOutWhileShownGoesAndClosesItsRecord) {
  shop->Enable(2);
  Step();
  ASSERT_NE(Slot(), nullptr);
  Clock::Advance(Offer()._iLimitTime * 3600.0 + 1);
  Step();
  EXPECT_EQ(Slot(), nullptr);
  EXPECT_TRUE(cash->FindLimitTime(kJuiceStar)->_bPurchase);
  EXPECT_TRUE(cash->CashDataExistCheck(kJuiceStar)) << "a closed offer keeps its record";
}

// Looking in is all that the CP shop's quest asks, and only while it runs: neither an offer turned down nor
// a quest already met changes.
TEST_F(CashShopWindowTest, OpeningTheShopMeetsTheQuestOfAVisitOnlyWhileItRuns) {
  const int visit = QuestManager::kCashShopVisit;
  // Its row: a target that only the visit meets.
  QuestInfo row;
  row._strQuest = GameScriptDefine::NamePart(GameScriptDefine::QuestIndex(visit));
  row._listTarget.push_back({1, -1, "", 0, ""});
  QuestInfoManager table{List<QuestInfo>{row}};
  QuestManager& quests = Root().AddChild("quests").Add<QuestManager>();
  Step();
  const struct {
    E_QUEST_STATE before, after;
  } cases[] = {
      {E_QUEST_STATE::_4_PROCEEDING, E_QUEST_STATE::_1_ACCOMPLISH},
      {E_QUEST_STATE::_5_ACTIVATION, E_QUEST_STATE::_5_ACTIVATION},
      {E_QUEST_STATE::_3_COMPLETE, E_QUEST_STATE::_3_COMPLETE},
  };
  for (const auto& c : cases) {
    quests.Insert(visit, c.before);
    shop->Enable(0);
    Step();
    ASSERT_NE(quests.GetQuestData(visit), nullptr);
    EXPECT_EQ(quests.GetQuestData(visit)->_eQuestState, c.after) << static_cast<int>(c.before);
    EXPECT_EQ(data->GetCp(), 0) << "nothing is bought";
    shop->ButtonClose();
    Step();
  }
}

}  // namespace
}  // namespace squeeze
