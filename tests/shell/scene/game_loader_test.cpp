/*
 * Checks how a stand game is started, given its lesson and ended. The loader gets builders that
 * make a recording stand, so the order of its calls can be read from one list. In the lesson tests
 * the stand's callbacks are registered first, and only then do settings, keys, checks and effects
 * reach them. The remaining tests look at what the end of a game does besides the clean-up: the
 * save, the hint at low HP and the offers that popularity opens.
 */
#include "shell/scene/game_loader.h"

#include "core/rules/inventory_manager.h"
#include "core/tables/cash_shop_catalog.h"
#include "field/area/island_test.h"
#include "stands/frame/main_game.h"
#include "story/tutorial/rth_manager.h"

namespace squeeze {
namespace {

// A stand root that writes down what the loader asks of it.
class RecordingStand : public MainGame {
 public:
  // The loader makes the stands itself through a builder that takes only the root, so the list is
  // reached through a static pointer. It must be set before a stand is called, as each override
  // writes through it unchecked.
  static inline std::vector<std::string>* calls = nullptr;

  void Tutorial(bool bTutorial) override { calls->push_back(bTutorial ? "lesson" : "game"); }
  void CustomerCount(int iPossible, int iMax) override {
    calls->push_back("customers " + std::to_string(iPossible) + "/" + std::to_string(iMax));
  }
  void AreaSellPointIndex(int i) override { calls->push_back("sell point " + std::to_string(i)); }
  void DestroyPrefab() override { calls->push_back("clean-up"); }
};

class GameLoaderTest : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    MakeIsland(0, 2, 0);
    data->InitGameData();
    LoadAndWait(0);
    RecordingStand::calls = &calls;
    loader = &Root().AddChild("UIRoot").AddChild("GameLoader").Add<GameLoader>();
    const auto stand = [](Object& root) { root.Add<RecordingStand>(); };
    loader->_listGame = {stand, stand};
    Step();
  }

  void TearDown() override {
    // The list belongs to the fixture, so the pointer must not outlive it.
    RecordingStand::calls = nullptr;
    IslandTest::TearDown();
  }

  bool Saved() { return Files().contains("save0.sav"); }

  std::vector<std::string> calls;
  GameLoader* loader = nullptr;
};

TEST_F(GameLoaderTest, AStandGameIsSetUpInOrderAndEndsWithItsCleanUp) {
  // A count above 0 means the waffle lesson has been given; at 0 the waffle round would open as a
  // lesson instead of a game.
  data->GetGameData()._iWaffle = 1;
  for (const int game : {GameLoader::kJuice, GameLoader::kWaffle}) {
    calls.clear();
    loader->Enable(game, 1);
    ASSERT_TRUE(loader->IsLoad());
    EXPECT_EQ(loader->GetGameIndex(), game);
    const std::string customers = "customers " + std::to_string(areas->GetSellPoint(1)->GetCustomerCount()) +
                                  "/" + std::to_string(GameLoader::kMaxCustomerCount);
    EXPECT_THAT(calls, testing::ElementsAre("sell point 1", customers, "game"));
    loader->Disable();
    EXPECT_FALSE(loader->IsLoad());
    // -1 stands for no stand game.
    EXPECT_EQ(loader->GetGameIndex(), -1);
    EXPECT_EQ(calls.back(), "clean-up");
  }
}

TEST_F(GameLoaderTest, WithNoHpLeftNothingStarts) {
  data->SetHp(0);
  loader->Enable(GameLoader::kJuice, 0);
  EXPECT_FALSE(loader->IsLoad());
  EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(GameLoaderTest, TheFirstWaffleStandIsItsLessonAndWaitsForTheLessonToRegister) {
  ASSERT_EQ(data->GetGameData()._iWaffle, 0);
  loader->Enable(GameLoader::kWaffle, 0);
  // The count goes up as the lesson starts, not as it ends.
  EXPECT_EQ(data->GetGameData()._iWaffle, 1);
  ASSERT_TRUE(loader->IsLoad());
  EXPECT_EQ(calls.back(), "lesson");
  EXPECT_FALSE(loader->_bCallback);

  std::vector<int> heard;
  // Each callback adds its own hundred to what it hears, so one list shows both who was called and
  // with what: setting 31 reads 131, check 3 reads 203, effect 8 reads 308.
  loader->Callback({this, [&](int key, bool) { heard.push_back(key); }},
                   {this, [&](int setting, Action<>, Action<bool>) { heard.push_back(100 + setting); }},
                   {this,
                    [&](int check, Action<> done) {
                      heard.push_back(200 + check);
                      done();
                    }},
                   {this, [&](int effect, bool) { heard.push_back(300 + effect); }});
  // Registration takes effect a moment later, not within the call.
  Wait(0.1f);
  int continued = 0;
  const Action<> next{this, [&] { ++continued; }};
  loader->TutorialReactKey(4, true, next);
  loader->TutorialSettingWaffle(31, next);
  loader->TutorialCheck(3, next);
  loader->TutorialScreenEffect(8, false, next);
  EXPECT_THAT(heard, testing::ElementsAre(4, 131, 203, 308));
  // The key and the effect go on at once; the check goes on when the stand says so, and the setting not here.
  EXPECT_EQ(continued, 3);
}

TEST_F(GameLoaderTest, AJuiceLessonGetsItsSettingOnlyOnceItsStandHasRegistered) {
  std::vector<int> settings;
  // The setting itself brings up the lesson's stand, and is held back until that stand has
  // registered its callbacks.
  loader->TutorialSetting(2, nullptr, nullptr);
  Wait(0.2f);
  ASSERT_TRUE(loader->IsLoad());
  EXPECT_EQ(calls, std::vector<std::string>{"lesson"});
  // The juice lesson's stand is no stand game: the index stays as it was.
  EXPECT_EQ(loader->GetGameIndex(), -1);
  loader->Callback({}, {this, [&](int setting, Action<>, Action<bool>) { settings.push_back(setting); }}, {},
                   {});
  // Still empty straight after registering: the held setting is passed on during the wait that
  // follows.
  EXPECT_THAT(settings, testing::IsEmpty());
  Wait(0.1f);
  EXPECT_THAT(settings, testing::ElementsAre(2));
}

TEST_F(GameLoaderTest, TheFirstStandGameThatEndsAtLowHpQueuesItsHintOnceASave) {
  RTHManager& hints = AddRTHManager(Root());
  Step();
  struct Case {
    int hp;
    // The limit itself counts as low. The last row is lower still but gives no hint, because the
    // data is not reset between rows and remembers the one already given.
    bool hinted;
  } cases[] = {{GameLoader::kLowHp + 1, false}, {GameLoader::kLowHp, true}, {10, false}};
  for (const Case& c : cases) {
    // Clears the hint of the row before, so that only a newly queued one is found.
    hints.ResetRTH();
    hints.RemoveRTHList();
    loader->Enable(GameLoader::kJuice, 0);
    // HP is set once the game is running, since the hint depends on what is left at its end.
    data->SetHp(c.hp);
    loader->Disable();
    EXPECT_EQ(hints.GetRTHList().has_value(), c.hinted) << c.hp;
  }
  EXPECT_TRUE(data->GetGameData()._bHpFirst);
}

TEST_F(GameLoaderTest, ALessonsStandEndsWithoutTheSave) {
  loader->Enable(GameLoader::kJuice, 0);
  loader->Disable();
  ASSERT_TRUE(Saved());
  // The ordinary game has just shown that an end writes the save. With that file gone, one found
  // later could only come from the lesson.
  std::filesystem::remove(dataFolder.Get() / "save0.sav");
  loader->TutorialSetting(2, nullptr, nullptr);
  Wait(0.1f);
  loader->SetTutorial(true);
  loader->Disable();
  EXPECT_FALSE(loader->IsLoad());
  EXPECT_FALSE(Saved());
  EXPECT_FALSE(loader->_bTutorial);
}

TEST_F(GameLoaderTest, StandPopularityOpensEachOfItsOffersOnce) {
  const CashShopCatalog shop(Language::English);  // which the offers are opened from
  // The offers' items, beside the new game's.
  List<ItemInfo> rows = items->ItemList();
  for (const int item : {GameLoader::kJuiceStarOffer.iItem, GameLoader::kRisingStarOffer.iItem,
                         GameLoader::kWaffleStarOffer.iItem})
    rows.push_back(Item(item, item / 1000 % 100, 1, 1, 1, 30));  // an id holds its type
  items.reset();
  items.emplace(std::move(rows));
  ItemShopInventoryManager& stock = Root().AddChild("stock").Add<ItemShopInventoryManager>();
  MainGameDataManager::MainGameData& stands = games->GetMainGameData();
  const auto offered = [&] {
    std::vector<int> products;
    for (const LimitTime& offer : cash->GetCashData()->_listLimitTime) products.push_back(offer._iProductNum);
    return products;
  };
  // Plays one juice game from start to end with the given popularity. The waffle stand's offer is
  // opened by it too, so both marks are looked at whichever game was played.
  const auto play = [&](int juice, int waffle) {
    stands._iJuicePopularity = juice;
    stands._iWafflePopularity = waffle;
    loader->Enable(GameLoader::kJuice, 0);
    loader->Disable();
  };
  const GameLoader::PopularityOffer rising = GameLoader::kRisingStarOffer,
                                    juiceStar = GameLoader::kJuiceStarOffer,
                                    waffleStar = GameLoader::kWaffleStarOffer;
  // One short of the lower juice mark and of the waffle mark opens nothing.
  play(rising.iPopularity - 1, waffleStar.iPopularity - 1);
  EXPECT_TRUE(offered().empty());
  // A jump past both of the juice stand's marks opens only the higher one, for good.
  play(juiceStar.iPopularity, waffleStar.iPopularity);
  // The juice stand's offer comes before the waffle stand's in the list.
  EXPECT_EQ(offered(), (std::vector<int>{juiceStar.iProduct, waffleStar.iProduct}));
  EXPECT_NE(stock.ItemID(juiceStar.iItem), nullptr);
  EXPECT_NE(stock.ItemID(waffleStar.iItem), nullptr);
  // The purchase mark shows whether a later game replaces the offer. The same popularity again
  // adds nothing, and setting the juice stand back to its lower mark adds that mark's offer as the
  // third.
  cash->GetCashData()->_listLimitTime.front()._bPurchase = true;
  play(juiceStar.iPopularity, waffleStar.iPopularity);
  play(rising.iPopularity, waffleStar.iPopularity);
  EXPECT_EQ(offered().size(), 3u);
  EXPECT_TRUE(cash->GetCashData()->_listLimitTime.front()._bPurchase)
      << "an offer once opened stays as it is";
  EXPECT_EQ(offered().back(), rising.iProduct);
}

}  // namespace
}  // namespace squeeze
