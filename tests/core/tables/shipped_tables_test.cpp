/*
 * Loads the tables shipped with the game through the game's own readers and checks them against
 * each other and against rules that code elsewhere depends on. The parameterised tests run once
 * for each language and look at row counts, field counts and missing texts. The others compare
 * languages or check fixed values, such as price steps, ship levels and shop products. A failure
 * here usually points to a data row, so the messages carry the id, key or line concerned.
 */
#include "core/tables/cash_shop_catalog.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/game_script_define.h"
#include "core/tables/game_tables.h"
#include "core/tables/island_service_tables.h"
#include "core/tables/item_info_manager.h"
#include "core/tables/my_localization_manager.h"
#include "core/tables/quest_info_manager.h"
#include "core/tables/ship_data_manager.h"
#include "engine/base/text.h"
#include "engine/platform/resources.h"
#include "engine/render/sprite_catalog.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

// The tables that ship with the game, read by the game's own readers in each language.
class ShippedTables : public EngineTest, public testing::WithParamInterface<Language> {};

TEST_P(ShippedTables, EveryTableLoadsWhole) {
  const Language language = GetParam();
  const ExcelDataManager texts(language);
  const ItemInfoManager items(language);
  // The quest reader takes the item table, so the items must be loaded first and outlive this
  // call.
  const QuestInfoManager quests(language, items);
  const InformationBoardInfoManager boards(language);
  const LibraryInfoManager library(language);
  const ShipDataManager ships(language);
  const CashShopCatalog shop(language);

  // The text "..." stands for a missing entry, so a popup that shows it has no text in this
  // language.
  for (int i = 0; i < 30; ++i) {
    EXPECT_NE(GameScriptDefine::PopupTitle(i), "...") << i;
    EXPECT_NE(GameScriptDefine::PopupText(i), "...") << i;
  }
  EXPECT_EQ(texts.PlayerStats().Count(), 11);

  // Exact counts reveal a table cut short, since one bad line also loses the lines after it.
  // Adding or removing a row means changing the number here.
  EXPECT_EQ(items.ItemList().Count(), 138);
  std::set<std::string> icons;
  for (const auto& frame : Resources::Load<SpriteCatalog>("Sprites/catalog")->frames)
    icons.insert(frame.name);
  // Scripts name items by number, so each number has to lead to an id that exists in this
  // language's item table.
  for (int number = 0; number < GameScriptDefine::ItemIndexCount(); ++number) {
    EXPECT_NE(items.ItemID(GameScriptDefine::ItemIndex_ID(number)), nullptr) << "script item " << number;
  }
  for (const ItemInfo& item : items.ItemList()) {
    // The icon name is built from the item id, so a new item also needs a frame in the sprite
    // catalog.
    EXPECT_TRUE(icons.contains(ItemIconName(item._iItemID))) << item._iItemID;
    EXPECT_TRUE(item._strItemNameMark.starts_with("<d")) << item._iItemID;
    EXPECT_TRUE(item._strItemDetail.starts_with("<d")) << item._iItemID;
    // The name serves as a key shared by the languages and may hold no space, unlike the marked
    // texts above.
    EXPECT_EQ(item._strItemName.find(' '), std::string::npos) << item._iItemID;
  }

  for (const QuestInfo& quest : quests.QuestList()) {
    for (const QuestReward& reward : quest._listReward)
      EXPECT_NE(reward._iRewardValue, -1) << quest._strQuest;
  }
  EXPECT_NE(quests.FindQuestInfo(0), nullptr);
  EXPECT_NE(quests.FindQuestInfo(108), nullptr);

  EXPECT_EQ(library.GetLibraryInfo().Count(), 34);
  EXPECT_EQ(ReadStampTable(ScriptFolder(language) + "/stamp").Count(), 12);
  EXPECT_NE(boards.GetInformationBoardInfo(205010001), nullptr);
  EXPECT_EQ(ships.GetPlayerShipDataList().Count(), 5);
  EXPECT_EQ(ships.GetPirateShipDataList().Count(), 6);
  // Equal counts together with the lookup below make sure that each product has its banner text
  // and that no banner row is left over.
  EXPECT_EQ(shop.GetBannerTextList().Count(), shop.GetCashShopProductList().Count());
  for (const CashShopProduct& product : shop.GetCashShopProductList()) {
    // This stops the test on a missing row, because the next line reads through the pointer.
    ASSERT_NE(shop.GetBannerTextData(product._iProductNo), nullptr) << product._iProductNo;
    EXPECT_FALSE(shop.GetBannerTextData(product._iProductNo)->_strProductTitle.empty());
  }
}

// Each language in the list gets its own run of the parameterised tests, including the one defined
// below, so a language added to kLanguages is covered without a change here.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedTables, testing::ValuesIn(kLanguages));

// One bad line drops every line after it, so each compiled line must have exactly the fields of its table.
TEST_P(ShippedTables, EveryLineHasTheFieldsOfItsTable) {
  // Each number is the count of fields between '*' signs. Tables under a language folder differ
  // from run to run, while those directly under Script are shared by the languages.
  const std::vector<std::pair<std::string, int>> tables = {
      {ScriptFolder(GetParam()) + "/gametext", 2},
      {ScriptFolder(GetParam()) + "/item", 26},
      {ScriptFolder(GetParam()) + "/library", 5},
      {ScriptFolder(GetParam()) + "/informationboard", 8},
      {ScriptFolder(GetParam()) + "/stamp", 9},
      {"Script/playerstat", 8},
      {"Script/hospital_heal", 4},
      {"Script/hospital_upgrade", 5},
      {"Script/mapbox", 10}};
  for (const auto& [table, fields] : tables) {
    for (const std::string& line : Resources::Lines(table)) {
      // A stray '*' inside a text shifts the fields after it and shows up here as a wrong count.
      EXPECT_EQ(Split(line, '*').Count(), fields) << table << ": " << line;
      EXPECT_EQ(Trim(line), line) << table;
    }
  }
  for (const std::string& line : Resources::Lines(ScriptFolder(GetParam()) + "/quest")) {
    // A quest line has three sections split by '=': ten fields about the quest, then its targets,
    // then its rewards. Targets and rewards are lists split by '#', with six fields for a target
    // and five for a reward. A quest with two rewards therefore has one '#' in its last section.
    // The check has to stop the test, since the sections are read by index below.
    const List<std::string> parts = Split(line, '=');
    ASSERT_EQ(parts.Count(), 3) << line;
    EXPECT_EQ(Split(parts[0], '*').Count(), 10) << line;
    for (const std::string& target : Split(parts[1], '#')) EXPECT_EQ(Split(target, '*').Count(), 6) << line;
    for (const std::string& reward : Split(parts[2], '#')) EXPECT_EQ(Split(reward, '*').Count(), 5) << line;
  }
}

using ShippedTablesAgree = EngineTest;

TEST_F(ShippedTablesAgree, AllTablesOfALanguageLoadTogetherAndGiveWayToTheNext) {
  for (const Language language : {Language::Korean, Language::SimplifiedChinese}) {
    // The tables live for one pass, so those of the first language are gone before the next are
    // built. Get must then reach the new ones, which is why the same lookups are repeated for both
    // languages.
    const GameTables tables(language);
    EXPECT_EQ(QuestInfoManager::Get().FindQuestInfo(0)->_listReward[1]._iRewardType, 11);
    EXPECT_EQ(ItemInfoManager::Get().ItemID(117002001)->_iPrice, 6);
    EXPECT_NE(ExcelDataManager::Get().GetGameText("btn_ok"), "...");
  }
}

// Korean serves as the reference that the other languages are compared with.
TEST_F(ShippedTablesAgree, ItemKeysAndQuestKeysAreTheSameInEveryLanguage) {
  const ItemInfoManager korean(Language::Korean);
  const QuestInfoManager koreanQuests(Language::Korean, korean);
  for (const Language language : kLanguages) {
    const ItemInfoManager items(language);
    const QuestInfoManager quests(language, items);
    // The rows are compared by position, so both the count and the order must agree. The loop
    // would read past the shorter list if this check let it go on.
    ASSERT_EQ(items.ItemList().Count(), korean.ItemList().Count());
    for (int i = 0; i < items.ItemList().Count(); ++i) {
      EXPECT_EQ(items.ItemList()[i]._strItemName, korean.ItemList()[i]._strItemName);
    }
    for (const QuestInfo& quest : koreanQuests.QuestList()) {
      // Quests are looked up by key, so their order may differ between languages.
      EXPECT_NE(quests.FindQuestInfo(quest._strQuest), nullptr) << quest._strQuest;
    }
  }
  // Every quest key is the name of a script quest.
  std::set<std::string> scriptQuests;
  // NamePart removes the category word, because the quest table stores the bare key. Script quest
  // 46, for example, is compared as "미식가5".
  for (int i = 0; i < GameScriptDefine::kQuestCount; ++i)
    scriptQuests.insert(GameScriptDefine::NamePart(GameScriptDefine::QuestIndex(i)));
  for (const QuestInfo& quest : koreanQuests.QuestList()) EXPECT_TRUE(scriptQuests.contains(quest._strQuest));
}

TEST_F(ShippedTablesAgree, ItemsKeepTheRulesThatTheShopAndBagRelyOn) {
  const ItemInfoManager items(Language::English);
  EXPECT_EQ(items.ItemID(107001029)->_iItemType, 31);
  // Bags and pantries grow by tier; the first bag holds well over the six starting items.
  for (const int type : {21, 12}) {
    const List<ItemInfo> tiers = items.ItemType(type);
    // Growth must be strict: two tiers with the same value fail as well.
    for (int i = 1; i < tiers.Count(); ++i) EXPECT_GT(tiers[i]._iFunctionValue, tiers[i - 1]._iFunctionValue);
  }
  EXPECT_GE(items.ItemID(107021001)->_iFunctionValue, 12);
  int unsellable = 0;
  for (const ItemInfo& item : items.ItemList()) {
    // Ids from 117002001 up are ingredients, so this counts the other items that the player cannot
    // sell.
    if (item._iItemID < 117002001 && !item._bIsSell) ++unsellable;
    if (item._iItemID >= 117002001) {
      EXPECT_GT(item._iPrice, 0) << "ingredient " << item._iItemID;
    }
    // Equipment is owned once, so that the best one is the one in use.
    const bool equipment = item._iItemType >= 2 && item._iItemType != 28 && item._iItemType != 29 &&
                           item._iItemType != 30 && item._iItemID < 117002001;
    // Types 28, 29 and 30 are exempt from the limit of one, as are types below 2 and the
    // ingredients.
    if (equipment) {
      EXPECT_EQ(item._iOwnLimit, 1) << item._iItemID;
    }
  }
  // Items that cannot be sold stay in the bag. This bag must hold more than one of each of them,
  // so that they can never fill it and at least one place stays free.
  EXPECT_GT(items.ItemID(107021004)->_iFunctionValue, unsellable);
  // Ability values of the six price raisers.
  for (const int id : {107008001, 107033001, 107034001, 107014003, 107035001, 107036001})
    EXPECT_GT(items.ItemID(id)->_iAbilityValue, 0) << id;
}

TEST_F(ShippedTablesAgree, TheSmallTablesHoldTheRowsThatTheGameReads) {
  const ExcelDataManager texts(Language::English);
  // The quest popup promises fixed steps.
  EXPECT_EQ(texts.GetPlayerStatDayCustomer(0), 5);
  EXPECT_EQ(texts.GetPlayerStatItemDiscountRate(0), 0);
  // Each tier is compared with the one before, which starts the loop at 1. With 11 tiers and one
  // more customer for each, the first tier's 5 grow to 15 at the last.
  for (int tier = 1; tier < texts.PlayerStats().Count(); ++tier) {
    EXPECT_EQ(texts.GetPlayerStatJuicePrice(tier) - texts.GetPlayerStatJuicePrice(tier - 1), 5);
    EXPECT_EQ(texts.GetPlayerStatWafflePrice(tier) - texts.GetPlayerStatWafflePrice(tier - 1), 5);
    EXPECT_EQ(
        texts.GetPlayerStatIngredientDiscountRate(tier) - texts.GetPlayerStatIngredientDiscountRate(tier - 1),
        5);
    EXPECT_EQ(texts.GetPlayerStatPopularityBonusRate(tier) - texts.GetPlayerStatPopularityBonusRate(tier - 1),
              5);
    EXPECT_EQ(texts.GetPlayerStatDayCustomer(tier) - texts.GetPlayerStatDayCustomer(tier - 1), 1);
  }

  const HospitalInfoManager hospital;
  ASSERT_EQ(hospital.HealRows().Count(), 50);
  ASSERT_EQ(hospital.UpgradeRows().Count(), 25);
  for (const auto& row : hospital.HealRows()) EXPECT_EQ(row._iHospitalPriceType, 2);
  for (const auto& row : hospital.UpgradeRows()) EXPECT_EQ(row._iHospitalPriceType, 2);
  // A level past the end gets the last row: 51 is answered with row 50.
  EXPECT_EQ(hospital.GetHospitalHealInfo(51)->_iHospitalIndex, 50);

  const MapBoxInfoManager boxes;
  for (const MapBoxInfo& box : boxes.Rows()) {
    EXPECT_GE(box._iMapBoxIndex, 204001001);
    EXPECT_THAT(box._iMapBoxRewardType, testing::AnyOf(102, 104, 106, 107));
  }

  const LibraryInfoManager library(Language::English);
  // Book indexes start at 1 although the list starts at 0. The first book is active from the
  // start, just as a new game has its first library entry in state 1.
  EXPECT_EQ(library.GetLibraryInfo()[0]._iIndex, 1);
  EXPECT_TRUE(library.GetLibraryInfo()[0]._bActive);
  std::set<std::string> tips;
  for (int i = 0; i < GameScriptDefine::kTipCount; ++i)
    tips.insert(GameScriptDefine::NamePart(GameScriptDefine::Tip(i)));
  for (const LibraryInfo& book : library.GetLibraryInfo()) {
    // A book's key has to be the name of a script tip, because both refer to the same text. The
    // category word is cut off the tip first, as with the quests.
    EXPECT_TRUE(tips.contains(book._strKey)) << book._strKey;
  }

  const ShipDataManager ships(Language::English);
  EXPECT_EQ(ships.FindPlayerShipData(0)->_iHp, 30);
  EXPECT_GT(ships.FindPlayerShipData(4)->_fCannonRange, 0);
  // Pirate levels follow the row order without gaps, so row 0 is level 1 and row 5 is level 6.
  for (int i = 0; i < ships.GetPirateShipDataList().Count(); ++i)
    EXPECT_EQ(ships.GetPirateShipDataList()[i]._iLevel, i + 1);

  const CashShopCatalog shop(Language::English);
  for (int product = 109009; product <= 109018; ++product)
    EXPECT_NE(shop.GetCashShopProduct(product), nullptr);
  // These five are the limited offers: each can be bought once and must have a time limit above
  // zero.
  for (int product = 109009; product <= 109013; ++product) {
    EXPECT_EQ(shop.GetCashShopProduct(product)->_iCategory, 3);
    EXPECT_EQ(shop.GetCashShopProduct(product)->_iOnePurchase, 1);
    EXPECT_GT(shop.GetCashShopProduct(product)->_iLimitTime, 0);
  }
  EXPECT_EQ(shop.GetCashShopProduct(109011)->_iRewardNum, 107026001);
  EXPECT_EQ(shop.GetCashShopProduct(109012)->_iRewardNum, 107025001);
  EXPECT_EQ(shop.GetCashShopProduct(109013)->_iRewardNum, 107027001);
  EXPECT_EQ(shop.GetCashShopProduct(109014)->_iCategory, 4);
  EXPECT_EQ(shop.GetCashShopProduct(109015)->_iRewardNum, 107018001);
  // Product 109016 names 109015 as the product that comes before it, so renumbering one means
  // changing the other.
  EXPECT_EQ(shop.GetCashShopProduct(109016)->_iPreProductNo, 109015);
  for (const int product : {109015, 109016, 109018})
    EXPECT_TRUE(shop.GetCashShopProduct(product)->_bRegularProduct);
}

TEST_F(ShippedTablesAgree, LocalisedNamesExistInEveryLanguage) {
  const MyLocalizationManager names;
  // The keys are gathered once and then looked up in each language, so a name missing from a
  // single language is reported with its table and key.
  std::vector<std::pair<MyLocalizationManager::Table, std::string>> keys;
  for (int i = 0; i <= 8; ++i) keys.emplace_back(MyLocalizationManager::MapName, std::to_string(i));
  for (int i = 1; i <= 7; ++i) keys.emplace_back(MyLocalizationManager::IngredientName, std::to_string(i));
  // The numbers have gaps, so they are listed one by one instead of being counted through.
  for (const int i : {2, 17, 18, 21, 22, 23, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36})
    keys.emplace_back(MyLocalizationManager::GameFunc, std::to_string(i));
  // The error codes are negative and are stored as text with their sign, from "-4" to "-1".
  for (int i = -4; i <= -1; ++i) keys.emplace_back(MyLocalizationManager::GoogleErrorLog, std::to_string(i));
  for (int i = 0; i <= 1; ++i)
    keys.emplace_back(MyLocalizationManager::GoogleCloudErrorLog, std::to_string(i));
  for (const Language language : kLanguages) {
    // A failed lookup returns an empty string, not the key, so an empty result marks a missing
    // name.
    for (const auto& [table, key] : keys)
      EXPECT_NE(names.Find(table, language, key), "") << table << " " << key;
  }
  EXPECT_EQ(names.FindLocalizationData_MapName(Language::Korean, "0"), "후르츠섬");
  // French has no names of its own here and receives the English ones.
  EXPECT_EQ(names.FindLocalizationData_MapName(LanguageOfCode("fr"), "3"), "Factory Island");
  // The maps run from 0 to 8, so 9 is the first number without a name.
  EXPECT_EQ(names.FindLocalizationData_MapName(Language::Japanese, "9"), "");
}

}  // namespace
}  // namespace squeeze
