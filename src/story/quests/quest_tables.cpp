#include "story/quests/quest_tables.h"

#include <array>

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/game_data_define.h"
#include "core/tables/item_info_manager.h"
#include "core/util/function_manager.h"
#include "core/util/utility.h"

namespace squeeze {
namespace {

GameData& Data() { return GameDataManager::_this->GetGameData(); }
CumulativeData& Counters() { return Data()._CumulativeData; }

// Sell points of one island, or of all of them, that pass a test.
template <class Test>
int CountSellPoints(int iIsland, Test test) {
  int count = 0;
  for (size_t island = 0; island < Data()._listMapData.size(); ++island) {
    if (iIsland >= 0 && static_cast<int>(island) != iIsland) continue;
    for (const MapSellPoint& point : Data()._listMapData[island]._listSellPoint) count += test(point) ? 1 : 0;
  }
  return count;
}

int OwnedCount(const std::string& strItem) {
  const ItemInfo* item = ItemInfoManager::Get().ItemName(strItem);
  return item && InventoryManager::_this ? InventoryManager::_this->CountItemID(item->_iItemID) : 0;
}

// Islands other than the pirates' whose popularity has reached the level.
int PopularIslands(int iLevel) {
  int count = 0;
  for (int island = 0; island < GameDataDefine::kIslandCount; ++island) {
    if (island == GameDataDefine::kPirateIsland) continue;
    if (UserInfoManager::_this->GetPopularityLevel(island) >= iLevel) ++count;
  }
  return count;
}

// Equipment of types 2 to 28 counts at its tier or any better one, one kind of item at a time.
bool HoldsItemOrBetter(const QuestTarget& target) {
  const ItemInfo* named = ItemInfoManager::Get().ItemName(target._strTargetValue);
  if (!named || !InventoryManager::_this) return false;
  if (named->_iItemType < 2 || named->_iItemType > 28)
    return InventoryManager::_this->CountItemID(named->_iItemID) >= target._iTargetValue2;
  for (const InventoryData& owned : InventoryManager::_this->Inventory()) {
    const ItemInfo* item = ItemInfoManager::Get().ItemID(owned._iItemID);
    if (item && item->_iItemType == named->_iItemType && item->_iItemTier >= named->_iItemTier &&
        owned._iCount >= target._iTargetValue2)
      return true;
  }
  return false;
}

int QuestValue(const QuestTarget&, int iQuestValue) { return iQuestValue; }
int NoValue(const QuestTarget&, int) { return -1; }
bool Never(const QuestTarget&, int) { return false; }
bool Always(const QuestTarget&, int) { return true; }

const char* const kTimes = "quest_popup_several_times";
const char* const kGold = "quest_popup_gold";
const char* const kCount = "quest_popup_count";

// Indexed by target type + 1.
const std::array<QuestTargetKind, kLastTargetType - kFirstTargetType + 1> kTargetKinds{{
    // -1: the count of such a quest is -1 whatever else it holds; see the rules.
    {NoValue, Never, "", nullptr},
    // 0: good serves in the last game, written by the game's end; never met by the check.
    {QuestValue, Never, kTimes, [](GameData& data) { data._CumulativeData._iCoolCount = 0; }},
    // 1: the check asks for 30 CP held; the window shows the most held since the last change.
    {[](const QuestTarget&, int) { return Counters()._iCp; },
     [](const QuestTarget&, int) { return InventoryManager::_this && InventoryManager::_this->IsCp(30); },
     "CP", [](GameData& data) { data._CumulativeData._iCp = 0; }},
    // 2: fruit sorted; never met by the check.
    {[](const QuestTarget&, int) { return Counters()._iClassifyFruit; }, Never, kTimes,
     [](GameData& data) { data._CumulativeData._iClassifyFruit = 0; }},
    // 3: met at once; shown as text alone.
    {NoValue, Always, "", nullptr},
    // 4: the player's level.
    {[](const QuestTarget&, int) { return UserInfoManager::_this->GetLevel(); }, nullptr, "", nullptr},
    // 5: the branch royalty of the last game.
    {QuestValue, nullptr, kGold, [](GameData& data) { data._CumulativeData._iRoyalti = 0; }},
    // 6: stands with a manager. The check counts every island's, the window the named island's.
    {[](const QuestTarget& target, int) {
       return CountSellPoints(TargetIsland(target._strTargetValue),
                              [](const MapSellPoint& point) { return point._iRoyalti > 1; });
     },
     [](const QuestTarget& target, int) {
       return CountSellPoints(-1, [](const MapSellPoint& point) { return point._iRoyalti > 1; }) >=
              target._iTargetValue2;
     },
     "quest_popup_employment_of several_persons", nullptr},
    // 7: the best sales of one game, at either stand.
    {QuestValue, nullptr, kGold,
     [](GameData& data) { data._CumulativeData._iSalesJuice = data._CumulativeData._iSalesWaffle = 0; }},
    // 8: seven of the eight islands with popularity at the level.
    {[](const QuestTarget& target, int) { return PopularIslands(target._iTargetValue2); },
     [](const QuestTarget& target, int) { return PopularIslands(target._iTargetValue2) > 6; }, "", nullptr},
    // 9: the best delivery sales.
    {[](const QuestTarget&, int) { return Counters()._iSalesDelivery; }, nullptr, kGold,
     [](GameData& data) { data._CumulativeData._iSalesDelivery = 0; }},
    // 10: the ship's level.
    {[](const QuestTarget&, int) { return Data()._UserInfoData._iShipUpgrade + 1; }, nullptr, "", nullptr},
    // 11: chain stores everywhere.
    {[](const QuestTarget&, int) { return UserInfoManager::_this->GetChainStoreCount(); }, nullptr, kCount,
     nullptr},
    // 12: chain stores on the named island.
    {[](const QuestTarget& target, int) {
       return UserInfoManager::_this->GetChainStoreCount(TargetIsland(target._strTargetValue));
     },
     nullptr, kCount, nullptr},
    // 13: special stores taken over on the named island.
    {[](const QuestTarget& target, int) {
       return CountSellPoints(TargetIsland(target._strTargetValue),
                              [](const MapSellPoint& point) { return point._iZavizodoStore == 3; });
     },
     nullptr, kCount, nullptr},
    // 14: an item held, or a better one of its kind; the window shows the named item, up to the number.
    {[](const QuestTarget& target, int) {
       return std::min(OwnedCount(target._strTargetValue), target._iTargetValue2);
     },
     [](const QuestTarget& target, int) { return HoldsItemOrBetter(target); }, kCount, nullptr},
    // 15: the best combo, at either stand.
    {QuestValue, nullptr, kTimes,
     [](GameData& data) { data._CumulativeData._iComboJuice = data._CumulativeData._iComboWaffle = 0; }},
    // 16: the best sales of one waffle game.
    {QuestValue, nullptr, kGold, [](GameData& data) { data._CumulativeData._iSalesWaffle = 0; }},
    // 17: the named island's popularity level.
    {[](const QuestTarget& target, int) {
       return UserInfoManager::_this->GetPopularityLevel(TargetIsland(target._strTargetValue));
     },
     nullptr, "", nullptr},
    // 18: an item held, exactly that one.
    {[](const QuestTarget& target, int) { return OwnedCount(target._strTargetValue); }, nullptr, kCount,
     nullptr},
    // 19: gold held.
    {[](const QuestTarget&, int) { return InventoryManager::_this ? InventoryManager::_this->GetGold() : 0; },
     nullptr, kGold, nullptr},
    // 20: pirate ships sunk since the last change.
    {[](const QuestTarget&, int) { return Data()._iBrokenPirateshipCount; }, nullptr, kTimes,
     [](GameData& data) { data._iBrokenPirateshipCount = 0; }},
    // 21: the best sales of one juice game.
    {QuestValue, nullptr, kGold, [](GameData& data) { data._CumulativeData._iSalesJuice = 0; }},
}};

std::string Amount(const QuestReward& reward) { return std::to_string(reward._iRewardValue2); }
std::string Grouped(const QuestReward& reward) { return FunctionManager::FormatN0(reward._iRewardValue2); }
std::string Text(const char* key, int value) {
  return fmt::format(fmt::runtime(ExcelDataManager::Get().GetGameText(key)), value);
}
// The window's line says what the figure is; the list's short one leaves that to the icon.
std::string GoldWords(const QuestReward& reward) {
  return fmt::format(fmt::runtime(ExcelDataManager::Get().GetGameText("toast_reward_gold")), Grouped(reward));
}
std::string XpWords(const QuestReward& reward) { return Text("quest_reward_xp", reward._iRewardValue2); }
std::string CpWords(const QuestReward& reward) { return fmt::format("{0} CP", reward._iRewardValue2); }
std::string ItemName(const QuestReward& reward) {
  const ItemInfo* item = ItemInfoManager::Get().ItemID(reward._iRewardValue);
  return item ? Utility::ConvertTextMarkWantColor(item->_strItemNameMark, false, 1) : "";
}
UserInfoManager& Profile() { return *UserInfoManager::_this; }

// A tier of the player's stats: the window's figures are what one tier is worth, on display only.
template <void (UserInfoManager::*TierUp)()>
void Tier(const QuestReward&) {
  if (UserInfoManager::_this) (Profile().*TierUp)();
}

// Indexed by reward type; type 0 is no reward, type 9 is shown and grants nothing.
const std::array<QuestRewardKind, kRewardTypes> kRewardKinds{{
    {nullptr, nullptr, nullptr, nullptr},
    {[](const QuestReward& reward) { InventoryManager::_this->UseCp(reward._iRewardValue2); }, "ui/gem",
     Amount, CpWords},
    {[](const QuestReward& reward) { Profile().UseXp(reward._iRewardValue2); }, "ui/star", Amount, XpWords},
    {[](const QuestReward& reward) { InventoryManager::_this->UseGold(reward._iRewardValue2); }, "ui/coin",
     Grouped, GoldWords},
    {Tier<&UserInfoManager::TierUpPlayerStatDayCustomer>, "ui/icon_player",
     [](const QuestReward&) { return fmt::format("+{0}", 1); },
     [](const QuestReward&) { return Text("quest_reward_customer_increase_one_day", 1); }},
    {[](const QuestReward& reward) {
       InventoryManager::_this->Insert(reward._iRewardValue, reward._iRewardValue2);
     },
     nullptr, ItemName, ItemName},
    {Tier<&UserInfoManager::TierUpPlayerStatItemDiscountRate>, "ui/icon_bag",
     [](const QuestReward&) { return fmt::format("{0}%", 5); },
     [](const QuestReward&) { return Text("quest_reward_item_sale_per", 5); }},
    {Tier<&UserInfoManager::TierUpPlayerStatWafflePrice>, "ui/coin",
     [](const QuestReward&) { return fmt::format("+{0}", 5); },
     [](const QuestReward&) { return Text("quest_reward_waffle_cost_up", 5); }},
    {Tier<&UserInfoManager::TierUpPlayerStatPopularityBonusRate>, "ui/star",
     [](const QuestReward&) { return fmt::format("{0}%", 5); },
     [](const QuestReward&) { return Text("quest_reward_popularity_bonus", 5); }},
    {nullptr, "ui/icon_key", [](const QuestReward&) { return std::string(); },
     [](const QuestReward&) { return ExcelDataManager::Get().GetGameText("quest_reward_tradepoint_use"); }},
    {Tier<&UserInfoManager::TierUpPlayerStatIngredientDiscountRate>, "ui/icon_basket",
     [](const QuestReward&) { return fmt::format("{0}%", 5); },
     [](const QuestReward&) { return Text("quest_reward_ingredient_sale", 5); }},
    {Tier<&UserInfoManager::TierUpPlayerStatJuicePrice>, "ui/coin",
     [](const QuestReward&) { return fmt::format("+{0}", 5); },
     [](const QuestReward&) { return Text("quest_reward_juice_cost_up", 5); }},
}};

}  // namespace

const QuestTargetKind* FindTargetKind(int iTargetType) {
  if (iTargetType < kFirstTargetType || iTargetType > kLastTargetType) return nullptr;
  return &kTargetKinds[iTargetType - kFirstTargetType];
}

bool IsTargetMet(const QuestTarget& target, int iQuestValue) {
  const QuestTargetKind* kind = FindTargetKind(target._iTargetType);
  if (!kind) return false;
  if (kind->met) return kind->met(target, iQuestValue);
  return kind->value(target, iQuestValue) >= target._iTargetValue2;
}

std::string TargetUnit(int iTargetType) {
  const QuestTargetKind* kind = FindTargetKind(iTargetType);
  if (!kind || !*kind->unit) return "";
  if (std::string_view(kind->unit) == "CP") return "CP";
  return ExcelDataManager::Get().GetGameText(kind->unit);
}

int TargetIsland(const std::string& strIsland) {
  return std::max(GameDataDefine::GetIslandIndex(strIsland), 0);
}

const QuestRewardKind* FindRewardKind(int iRewardType) {
  if (iRewardType < 1 || iRewardType >= kRewardTypes) return nullptr;
  return &kRewardKinds[iRewardType];
}

}  // namespace squeeze
