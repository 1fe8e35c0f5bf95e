/*
 * Keeps the player's day, level, HP, stats and each island's popularity in the save tree and
 * pushes them to the HUD through registered setters. OnStart pushes everything once, so the
 * setters have to be registered before it; a setter that is missing is skipped. XP and popularity
 * gains go through their own level-up steps, which refill HP or the sell points' customers.
 * NextDay turns the day in two parts, NextDayUpdate and then NextDayEnd, with the night effect
 * between them when its screen exists.
 */
#include "core/rules/user_info_manager.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/game_data_define.h"
#include "core/tables/island_service_tables.h"
#include "core/tables/item_info_manager.h"
#include "core/tables/my_localization_manager.h"
#include "core/tables/quest_info_manager.h"
#include "core/util/function_manager.h"
#include "field/area/area_manager.h"
#include "field/characters/character_player.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_manager.h"
#include "story/effects/cut_in_manager.h"
#include "story/quests/quest_manager.h"
#include "story/stage/event_screen_effect_manager.h"

namespace squeeze {
namespace {

GameDataManager& Data() { return *GameDataManager::_this; }

// The level is held within 0 to 10, so the table needs eleven entries and a level out of range
// reads the nearest end.
int Need(int level) { return GameDataDefine::_listPopularityLevel[std::clamp(level, 0, 10)]; }

int Cap(int level) { return GameDataDefine::_listCustomerMaxCount[std::clamp(level, 0, 10)]; }

// Calling an empty std::function throws, so a setter that was not registered is tested for and
// skipped.
template <class F, class... A>
void Push(const F& setter, A... args) {
  if (setter) setter(args...);
}

// Adds up the ability values of those of the three items that the player owns, so several stack:
// owning two worth 10 and 20 gives 30. An item counts once, whatever its number, and without the
// item table the bonus is 0.
int OwnedBonus(const int (&ids)[3]) {
  const ItemInfoManager* items = ItemInfoManager::Find();
  int bonus = 0;
  for (const int id : ids) {
    if (!Data().FindItemInventory(id) || !items) continue;
    if (const ItemInfo* item = items->ItemID(id)) bonus += item->_iAbilityValue;
  }
  return bonus;
}

const ExcelDataManager* Stats() { return ExcelDataManager::Find(); }

}  // namespace

void UserInfoManager::OnCreated() {
  _this = this;
  _bCallback = false;
  _bLevelUp = false;
}

void UserInfoManager::OnStart() {
  // The HUD, built before this, has registered its setters as it started.
  ShowIslandName();
  Push(_actionSetUserName, GetUserName());
  SetDay(Data().GetDay());
  SetPopularity(Data().CurrentIsland());
  // A gain of 0 leaves the XP as it is and pushes the level and the bar.
  UseXp(0);
  // Going through SetHp also brings a stored HP above the present maximum down to it.
  SetHp(Data().GetHp());
  SetCompletedQuestCount_QuestType();
  if (QuestManager::_this) SetLimitQuestDay(QuestManager::_this->GetLimitQuestDay());
}

// Has to run before OnStart, or the first pushes find no setters; InitUserInfoUI can repeat most
// of them later.
void UserInfoManager::SetCallback(std::function<void(const std::string&)> setIslandName,
                                  std::function<void(const std::string&)> setUserName,
                                  std::function<void(int)> setDay, std::function<void(int)> setLevel,
                                  std::function<void(float, bool)> setPopularity,
                                  std::function<void(float)> setHp, std::function<void(float)> setXp,
                                  std::function<void(int)> setLimitQuestDay) {
  _actionSetIslandName = std::move(setIslandName);
  _actionSetUserName = std::move(setUserName);
  _actionSetDay = std::move(setDay);
  _actionSetLevel = std::move(setLevel);
  _actionSetPopularity = std::move(setPopularity);
  _actionSetHp = std::move(setHp);
  _actionSetXp = std::move(setXp);
  _actionSetLimitQuestDay = std::move(setLimitQuestDay);
  _bCallback = true;
}

// Repeats the pushes of OnStart without the island name, the quest counts and the days left of a
// limited quest.
void UserInfoManager::InitUserInfoUI() {
  Push(_actionSetUserName, GetUserName());
  SetDay(Data().GetDay());
  UseXp(0);
  SetPopularity(Data().CurrentIsland());
  SetHp(Data().GetHp());
}

void UserInfoManager::SetUserName(const std::string& strName) {
  GetUserInfoData()._strUserName = strName;
  Push(_actionSetUserName, strName);
}

// An empty name is ignored and the old one stays, unlike SetUserName, which stores whatever it
// gets.
void UserInfoManager::SetFranchiseName(const std::string& strName) {
  if (!strName.empty()) GetUserInfoData()._strFranchiseName = strName;
}

void UserInfoManager::SetDay(int iDay) {
  Data().SetDay(iDay);
  Push(_actionSetDay, iDay);
}

void UserInfoManager::SetLimitQuestDay(int iDays) { Push(_actionSetLimitQuestDay, iDays); }

// The name is looked up by the island's number as text, in the current system language. Without
// the localization table the HUD keeps what it shows.
void UserInfoManager::ShowIslandName() {
  if (const MyLocalizationManager* names = Service<MyLocalizationManager>::Find())
    Push(_actionSetIslandName, names->FindLocalizationData_MapName(FunctionManager::_gSystemLang,
                                                                   std::to_string(Data().CurrentIsland())));
}

// ---- Level

int UserInfoManager::GetLevel(int iXp) { return protocol::LevelOfXp(iXp); }

int UserInfoManager::GetLevel() const { return Data().GetPlayerLevel(); }

// The share of the present level that is done, from 0 up to 1. Level n runs from table[n - 1] to
// table[n]: between 100 and 250, an XP of 160 gives 60 / 150 = 0.4. From the last entry on there
// is no next level, so the early return gives 0 and keeps table[n] inside the table.
float UserInfoManager::GetXp(int iXp) {
  const auto& table = GameDataDefine::_listLevel;
  if (iXp >= table.back()) return 0;
  const int n = GetLevel(iXp);
  return static_cast<float>(iXp - table[n - 1]) / static_cast<float>(table[n] - table[n - 1]);
}

// The total XP at which the next level starts, not the amount still missing; 0 means there is no
// next level.
int UserInfoManager::GetXpNext(int iXp) {
  const auto& table = GameDataDefine::_listLevel;
  return iXp >= table.back() ? 0 : table[GetLevel(iXp)];
}

void UserInfoManager::UseXp(int iXp) {
  // Read before the XP is stored, so that it can be compared with the level after the gain.
  const int oldLevel = GetLevel();
  Data().SetXp(int64_t{Data().GetXp()} + iXp);
  // Read back instead of added up here, so that the level and the bar follow the value the tree
  // kept.
  const int xp = Data().GetXp();
  const int newLevel = GetLevel(xp);
  if (newLevel > oldLevel) {
    // However many levels one gain crosses, it brings one support item and one refill.
    const QuestData* quest = Data().GetQuestData(kSupportQuest);
    // Without the completed quest the level-up still brings the refill, just not the item. The
    // item goes straight into the tree, so InventoryManager's pushes and quest check do not run
    // for it.
    if (quest && quest->_eQuestState == E_QUEST_STATE::_3_COMPLETE)
      Data().InventoryInsert(kSupportItem, 1, 0);
    _bLevelUp = true;
    SetHp(GetHpMax());
  }
  Push(_actionSetLevel, newLevel);
  Push(_actionSetXp, GetXp(xp));
}

// ---- HP

int UserInfoManager::GetHpMax() const {
  // Level 1 gives 180 and level 10 gives 207. The hospital's rows then add up from 1 to the
  // upgrade reached, so upgrade 3 brings the increases of rows 1, 2 and 3; a missing row adds
  // nothing.
  int max = 3 * GetLevel() + 177;
  if (const HospitalInfoManager* hospital = HospitalInfoManager::Find()) {
    for (int i = 1; i <= GetHpUpgrade(); ++i)
      if (const HospitalUpgradeInfo* row = hospital->GetHospitalUpgradeInfo(i))
        max += row->_iHospitalHPIncreaseValue;
  }
  return max;
}

void UserInfoManager::PushHp(float fraction) { Push(_actionSetHp, fraction); }

// Every direct change of HP passes through here and stays between 0 and the maximum. The HUD gets
// a fraction, so 90 of 180 is pushed as 0.5.
void UserInfoManager::SetHp(int iHp) {
  const int max = GetHpMax();
  Data().SetHp(std::clamp(iHp, 0, max));
  PushHp(static_cast<float>(Data().GetHp()) / static_cast<float>(max));
}

// The amount is added, so a cost is negative: 20 HP with -50 ends at 0. The sum is made and
// clamped in 64 bits, so a huge amount cannot wrap round before it is cut to the range.
void UserInfoManager::UseHP(int iAmount) {
  const int64_t hp = std::clamp<int64_t>(int64_t{Data().GetHp()} + iAmount, 0, GetHpMax());
  SetHp(static_cast<int>(hp));
}

// Strictly more than the amount, so a cost that would bring HP to exactly 0 is refused: 10 HP does
// not cover 10. Gold and CP do allow an exact match.
bool UserInfoManager::IsHp(int iAmount) const { return Data().GetHp() > iAmount; }

void UserInfoManager::InitHp() {
  // An earlier refill has to end first, or two routines would write the HP and the bar in turn.
  StopInitHpCoroutine();
  _coHp = Run(IE_InitHp());
}

// Fills the bar in steps of 0.02 seconds while the stored HP waits at its old value and jumps to
// the maximum in the last step. From 50 of 180 the step is 1: after 130 steps the bar is at 180,
// which is not yet above the maximum, so step 131 stores 180 and ends the loop, about 2.6 seconds
// in all. With full HP nothing runs and nothing is pushed.
Routine UserInfoManager::IE_InitHp() {
  const float max = static_cast<float>(GetHpMax());
  int stored = Data().GetHp();
  float shown = static_cast<float>(stored);
  const float step = (max - shown) / 130.0f;
  while (static_cast<float>(stored) < max) {
    co_await Seconds(0.02f);
    shown += step;
    if (shown > max) stored = static_cast<int>(max);
    Data().SetHp(stored);
    // The last step overshoots the maximum, so the bar is held at 1.
    PushHp(std::min(shown, max) / max);
  }
}

int UserInfoManager::GetHpUpgrade() const { return Data().GetUserInfoData()._iHpUpgrade; }

void UserInfoManager::SetHpUpgrade(int iHpUpgrade) { GetUserInfoData()._iHpUpgrade = iHpUpgrade; }

// ---- Popularity

void UserInfoManager::PushPopularity(int iIsland) {
  // The pirate island has no popularity to show, so the HUD gets -1 with the shown flag off.
  if (iIsland == GameDataDefine::kPirateIsland) {
    Push(_actionSetPopularity, -1.0f, false);
    return;
  }
  const MapData& map = Data().GetMapData(iIsland);
  // The whole part is the level and the rest is the way to the next: level 3 with 30 of 120 XP
  // gives 3.25. At the top level the fraction is left out.
  const float value =
      map._iPopularityLevel >= kTopPopularityLevel
          ? static_cast<float>(kTopPopularityLevel)
          : static_cast<float>(map._iPopularityLevel) +
                static_cast<float>(map._iPopularityXp) / static_cast<float>(Need(map._iPopularityLevel));
  Push(_actionSetPopularity, value, true);
}

// Changes nothing in the tree; it just pushes the island's present value.
void UserInfoManager::SetPopularity(int iIsland) { PushPopularity(iIsland); }

void UserInfoManager::ShowSellPoints(int iIsland) {
  // The tree holds the counts; a loaded island's cards show them again.
  if (AreaManager::_this) AreaManager::_this->UiSellPointCustomerCount(iIsland);
}

// Takes at most one level per call, and the surplus XP stays: 130 XP against a need of 100 leaves
// 30. The need is subtracted before the level rises, because it belongs to the old level, while
// the customer cap is read after, for the new one. It raises the caps alone, so callers fill in
// the customers and show them.
bool UserInfoManager::PopularityLevelUp(int iIsland) {
  MapData& map = Data().GetMapData(iIsland);
  if (map._iPopularityXp < Need(map._iPopularityLevel)) return false;
  map._iPopularityXp -= Need(map._iPopularityLevel);
  ++map._iPopularityLevel;
  // The tree holds the same sell points as a loaded island, so this serves both.
  for (MapSellPoint& point : map._listSellPoint) point._iCustomerCountMax = Cap(map._iPopularityLevel);
  // At the top there is no next level to save for, so the surplus is dropped.
  if (map._iPopularityLevel >= kTopPopularityLevel) {
    map._iPopularityLevel = kTopPopularityLevel;
    map._iPopularityXp = 0;
  }
  return true;
}

void UserInfoManager::UsePopularity(int iIsland, int iXp) {
  MapData& map = Data().GetMapData(iIsland);
  if (map._iPopularityLevel < kTopPopularityLevel) {
    map._iPopularityXp += iXp;
    if (PopularityLevelUp(iIsland)) {
      // A level won by a gain fills every sell point of the island up to its new cap.
      for (MapSellPoint& point : map._listSellPoint) point._iCustomerCount = point._iCustomerCountMax;
      ShowSellPoints(iIsland);
    }
  } else {
    map._iPopularityLevel = kTopPopularityLevel;
    map._iPopularityXp = 0;
  }
  PushPopularity(iIsland);
}

// Adds no XP and does not read the level and XP passed in; it carries out a level-up for which the
// island already has enough XP. Here the points gain one day's customers, held at the new cap,
// where UsePopularity fills them up.
void UserInfoManager::SetPopularity(int iIsland, int /*iLevel*/, int /*iXp*/) {
  MapData& map = Data().GetMapData(iIsland);
  if (map._iPopularityLevel < kTopPopularityLevel) {
    if (PopularityLevelUp(iIsland)) {
      const int day = GetPlayerStatDayCustomer();
      for (MapSellPoint& point : map._listSellPoint)
        point._iCustomerCount = std::min(point._iCustomerCountMax, point._iCustomerCount + day);
      ShowSellPoints(iIsland);
    }
  } else {
    map._iPopularityLevel = kTopPopularityLevel;
    map._iPopularityXp = 0;
  }
  PushPopularity(iIsland);
}

// Tells in advance whether a gain would raise the level, and changes nothing. Level 9 is the last
// that can rise.
bool UserInfoManager::CheckPopuplarityLevelUp(int iIsland, int iXp) const {
  const MapData& map = Data().GetMapData(iIsland);
  return map._iPopularityLevel <= 9 && map._iPopularityXp + iXp >= Need(map._iPopularityLevel);
}

int UserInfoManager::GetPopularityLevel(int iIsland) const {
  return Data().GetMapData(iIsland)._iPopularityLevel;
}
int UserInfoManager::GetPopularityXp(int iIsland) const { return Data().GetMapData(iIsland)._iPopularityXp; }
int UserInfoManager::GetPopularityLevel() const { return GetPopularityLevel(Data().CurrentIsland()); }
int UserInfoManager::GetPopularityXp() const { return GetPopularityXp(Data().CurrentIsland()); }
// The customer cap that goes with the current island's level, not the number of customers waiting.
int UserInfoManager::GetPopularityCustomer() const { return Cap(GetPopularityLevel()); }

// ---- The day change

void UserInfoManager::NextDay() {
  // The night plays on the screen: the day turns halfway through the rest, and the morning comes at its end.
  if (EventScreenEffectManager* screen = EventScreenEffectManager::_this.Get())
    return screen->NextDay({this, &UserInfoManager::NextDayUpdate}, {this, &UserInfoManager::NextDayEnd});
  // Without the screen both parts run at once, in the same order: the day has to be raised before
  // NextDayEnd compares it.
  NextDayUpdate();
  NextDayEnd();
}

void UserInfoManager::NextDayUpdate() {
  GetUserInfoData()._bHpUpgradeDay = true;
  SetDay(Data().GetDay() + 1);
  if (InventoryManager::_this) {
    // The lent items age first. An advertising item that expires here is deleted without a push to
    // its slot, so the next call has to hide it.
    InventoryManager::_this->CheckLimitDay();
    InventoryManager::_this->PushAdvertisingSlot();
  }
  InitHp();
  // Closed or open, every sell point regains the day's customers, never above its cap.
  const int day = GetPlayerStatDayCustomer();
  // With a cap of 20, 18 customers and 5 for the day, the point ends at 20 and not at 23.
  for (MapData& map : Data().GetMapDataList())
    for (MapSellPoint& point : map._listSellPoint)
      point._iCustomerCount = std::min(point._iCustomerCountMax, point._iCustomerCount + day);
  for (int island = 0; island < GameDataManager::kIslandCount; ++island) ShowSellPoints(island);
}

// Opens the morning once the day has turned: the quest manager's day steps run first, so that the
// days left are read after them. Below 0 the limit has run out, while 0 still lets the morning go
// on. Without CutInManager there is no picture to stop at, and the morning follows as usual.
void UserInfoManager::NextDayEnd() {
  if (QuestManager::_this) {
    QuestManager::_this->CreateDayExtention();
    QuestManager::_this->PushLimitQuestDay();
  }
  // A time-limited quest that has run out stops the morning at the time-over picture.
  if (QuestManager::_this && QuestManager::_this->GetLimitQuestDay() < 0 && CutInManager::_this)
    return CutInManager::_this->Enable(CutInManager::kTimeOver);
  // Stays empty on every day but the second morning, and is handed over together with the wake-up
  // action.
  Action<> morning = nullptr;
  if (Data().GetDay() == kSecondMorningDay) morning = {this, &UserInfoManager::SecondMorning};
  if (GameFieldManager::_this) GameFieldManager::_this->PlayerAction(kWakeUpAction, std::move(morning));
}

void UserInfoManager::SecondMorning() {
  // The night began beside the innkeeper: her name tag and the stand's menu go before the morning's talk.
  if (GameFieldManager::_this)
    if (const Ref<CharacterPlayer> avatar = GameFieldManager::_this->GetPlayerCharacter())
      avatar->TriggerOut();
  if (GameManager::_this) GameManager::_this->EventStartScriptIndex(kSecondMorningScript, -1);
}

// ---- Stats and counts

UserInfoData& UserInfoManager::GetUserInfoData() { return Data().GetUserInfoData(); }
std::string UserInfoManager::GetUserName() const { return Data().GetUserInfoData()._strUserName; }
std::string UserInfoManager::GetFranchiseName() const { return Data().GetUserInfoData()._strFranchiseName; }

// These six calls raise a stored tier by one and nothing more. The tier is the key to a row, so
// the worth of a stat is looked up when it is read and nothing has to be updated along with it.
void UserInfoManager::TierUpPlayerStatJuicePrice() { ++GetUserInfoData()._iPlayerStatJuicePrice; }
void UserInfoManager::TierUpPlayerStatWafflePrice() { ++GetUserInfoData()._iPlayerStatWafflePrice; }
void UserInfoManager::TierUpPlayerStatIngredientDiscountRate() {
  ++GetUserInfoData()._iPlayerStatIngredientDiscountRate;
}
void UserInfoManager::TierUpPlayerStatItemDiscountRate() { ++GetUserInfoData()._iPlayerStatItemDiscountRate; }
void UserInfoManager::TierUpPlayerStatDayCustomer() { ++GetUserInfoData()._iPlayerStatDayCustomer; }
void UserInfoManager::TierUpPlayerStatPopularityBonusRate() {
  ++GetUserInfoData()._iPlayerStatPopularityBonusRate;
}

// The table's row for the tier plus the bonus of the owned items. Without the stat table the row
// counts as 0 and the items still add theirs; the waffle price works the same way.
int UserInfoManager::GetPlayerStatJuicePrice() const {
  const int row =
      Stats() ? Stats()->GetPlayerStatJuicePrice(Data().GetUserInfoData()._iPlayerStatJuicePrice) : 0;
  return row + OwnedBonus(kJuiceBonusItems);
}

int UserInfoManager::GetPlayerStatWafflePrice() const {
  const int row =
      Stats() ? Stats()->GetPlayerStatWafflePrice(Data().GetUserInfoData()._iPlayerStatWafflePrice) : 0;
  return row + OwnedBonus(kWaffleBonusItems);
}

// Owned items do not enter into this rate, and without the table it is 0.
int UserInfoManager::GetPlayerStatIngredientDiscountRate() const {
  const int tier = Data().GetUserInfoData()._iPlayerStatIngredientDiscountRate;
  return Stats() ? Stats()->GetPlayerStatIngredientDiscountRate(tier) : 0;
}

int UserInfoManager::GetPlayerStatItemDiscountRate() const {
  const int tier = Data().GetUserInfoData()._iPlayerStatItemDiscountRate;
  return Stats() ? Stats()->GetPlayerStatItemDiscountRate(tier) : 0;
}

// The row and the player's own _iDayCustomer are added and 5 is taken off: a row of 8 with 7 gives
// 10. The fallback row is 5 so that it cancels out and leaves _iDayCustomer when the table is
// missing.
int UserInfoManager::GetPlayerStatDayCustomer() const {
  const UserInfoData& user = Data().GetUserInfoData();
  const int row = Stats() ? Stats()->GetPlayerStatDayCustomer(user._iPlayerStatDayCustomer) : 5;
  return row + user._iDayCustomer - 5;
}

int UserInfoManager::GetPlayerStatPopularityBonusRate() const {
  const int tier = Data().GetUserInfoData()._iPlayerStatPopularityBonusRate;
  return Stats() ? Stats()->GetPlayerStatPopularityBonusRate(tier) : 0;
}

int UserInfoManager::GetChainStoreCount(int iIsland) const {
  const auto& points = Data().GetMapData(iIsland)._listSellPoint;
  return static_cast<int>(
      std::count_if(points.begin(), points.end(), [](auto& p) { return p._bChainStore; }));
}

// Goes over every island from 0 to kIslandCount - 1, the current one or not.
int UserInfoManager::GetChainStoreCount() const {
  int count = 0;
  for (int i = 0; i < GameDataManager::kIslandCount; ++i) count += GetChainStoreCount(i);
  return count;
}

// A point counts as managed when its _iRoyalti is above 1; values of 1 and 0 do not count.
int UserInfoManager::GetManagerCount(int iIsland) const {
  const auto& points = Data().GetMapData(iIsland)._listSellPoint;
  return static_cast<int>(
      std::count_if(points.begin(), points.end(), [](auto& p) { return p._iRoyalti > 1; }));
}

int UserInfoManager::GetManagerCount() const {
  int count = 0;
  for (int i = 0; i < GameDataManager::kIslandCount; ++i) count += GetManagerCount(i);
  return count;
}

// Counts afresh from the quest list, so it can be called again without counting a quest twice.
// Without the quest table both counts stay 0.
void UserInfoManager::SetCompletedQuestCount_QuestType() {
  _iCompletedMainQuestCount = 0;
  _iCompletedSubQuestCount = 0;
  const QuestInfoManager* quests = QuestInfoManager::Find();
  if (!quests) return;
  for (const QuestData& quest : Data().GetQuestData()) {
    if (quest._eQuestState != E_QUEST_STATE::_3_COMPLETE) continue;
    // The saved quest does not carry its type, so the table's row is found by title; a completed
    // quest without a row is left out of both counts.
    const QuestInfo* info = quests->FindQuestInfo(quest._strQuestTitle);
    if (!info) continue;
    // The choice gives the counter itself and not a copy, so the increment lands in the member.
    // Type 1 is main, and every other type counts as sub.
    ++(info->_iQuestType == 1 ? _iCompletedMainQuestCount : _iCompletedSubQuestCount);
  }
}

}  // namespace squeeze
