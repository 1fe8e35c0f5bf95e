#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "protocol/level.h"

namespace squeeze {

struct UserInfoData;

// The player's profile rules for the game scene: level from experience, HP, each island's popularity, the
// day change and the trade stats. It keeps nothing of its own; every change lives in the save tree, so its
// rules hold at sea too, where the HUD is gone and its pushes are skipped.
class UserInfoManager : public Component {
 public:
  static constexpr int kMaxLevel = protocol::kMaxLevel;
  static constexpr int kTopPopularityLevel = 10;
  // Owned once, each adds its bonus to the price of a juice or a waffle.
  static constexpr int kJuiceBonusItems[] = {107008001, 107033001, 107034001};
  static constexpr int kWaffleBonusItems[] = {107014003, 107035001, 107036001};
  // Each level-up after this quest is complete brings one support item.
  static constexpr int kSupportQuest = 59;
  static constexpr int kSupportItem = 107001029;
  // The avatar's action when the night is over.
  static constexpr int kWakeUpAction = 6;
  // The first morning of the story: the night after the first trade wakes into it.
  static constexpr int kSecondMorningDay = 2;
  static constexpr int kSecondMorningScript = 1280;

  static inline Ref<UserInfoManager> _this;

  // ---- The HUD's setters, in the order it registers them. A missing one skips its push.
  std::function<void(const std::string&)> _actionSetIslandName;
  std::function<void(const std::string&)> _actionSetUserName;
  std::function<void(int)> _actionSetDay;
  std::function<void(int)> _actionSetLevel;
  std::function<void(float, bool)> _actionSetPopularity;
  std::function<void(float)> _actionSetHp;
  std::function<void(float)> _actionSetXp;
  std::function<void(int)> _actionSetLimitQuestDay;
  bool _bCallback = false;

  void SetCallback(std::function<void(const std::string&)> setIslandName,
                   std::function<void(const std::string&)> setUserName, std::function<void(int)> setDay,
                   std::function<void(int)> setLevel, std::function<void(float, bool)> setPopularity,
                   std::function<void(float)> setHp, std::function<void(float)> setXp,
                   std::function<void(int)> setLimitQuestDay);
  void InitUserInfoUI();
  void SetUserName(const std::string& strName);
  // An empty name keeps the old one.
  void SetFranchiseName(const std::string& strName);
  void SetDay(int iDay);
  void SetLimitQuestDay(int iDays);
  // The HUD names the island the save stands on.
  void ShowIslandName();

  // ---- Level and experience. The one level rule: past the table's last total the level stays at the top.
  static int GetLevel(int iXp);
  int GetLevel() const;
  // The bar's fill within the level; 0 at the top level.
  static float GetXp(int iXp);
  // The total at which the level ends; 0 at the top level.
  static int GetXpNext(int iXp);
  void UseXp(int iXp);
  bool IsLevelUp() const { return _bLevelUp; }
  void UseLevelUp() { _bLevelUp = false; }

  // ---- HP, always within 0..maximum
  int GetHpMax() const;
  void SetHp(int iHp);
  void UseHP(int iAmount);
  bool IsHp(int iAmount) const;
  // Refills HP to the maximum after sleeping. The bar climbs at once, but the stored HP keeps its old value
  // until the last step, so a change made meanwhile is overwritten.
  void InitHp();
  void StopInitHpCoroutine() { _coHp.Stop(); }
  bool IsHpRefilling() const { return !_coHp.IsDone(); }
  int GetHpUpgrade() const;
  void SetHpUpgrade(int iHpUpgrade);

  // ---- Popularity: one level per gain at most; the surplus waits for the next pending check.
  void SetPopularity(int iIsland);
  // Applies a pending level-up from the stored values; the two numbers are not read.
  void SetPopularity(int iIsland, int iLevel, int iXp);
  void UsePopularity(int iIsland, int iXp);
  bool CheckPopuplarityLevelUp(int iIsland, int iXp) const;
  int GetPopularityLevel(int iIsland) const;
  int GetPopularityXp(int iIsland) const;
  int GetPopularityLevel() const;
  int GetPopularityXp() const;
  int GetPopularityCustomer() const;

  // ---- The day change
  void NextDay();
  // While the sleeping screen shows: the day advances, lent items age, HP refills and customers return.
  void NextDayUpdate();
  // As the screen clears: quests follow the day, and a lapsed time-limited quest is shown.
  void NextDayEnd();
  // After the wake-up on the second morning.
  void SecondMorning();

  // ---- Stats and counts
  UserInfoData& GetUserInfoData();
  std::string GetUserName() const;
  std::string GetFranchiseName() const;
  void TierUpPlayerStatJuicePrice();
  void TierUpPlayerStatWafflePrice();
  void TierUpPlayerStatIngredientDiscountRate();
  void TierUpPlayerStatItemDiscountRate();
  void TierUpPlayerStatDayCustomer();
  void TierUpPlayerStatPopularityBonusRate();
  int GetPlayerStatJuicePrice() const;
  int GetPlayerStatWafflePrice() const;
  int GetPlayerStatIngredientDiscountRate() const;
  int GetPlayerStatItemDiscountRate() const;
  int GetPlayerStatDayCustomer() const;
  int GetPlayerStatPopularityBonusRate() const;
  int GetChainStoreCount(int iIsland) const;
  int GetChainStoreCount() const;
  int GetManagerCount(int iIsland) const;
  int GetManagerCount() const;
  void SetCompletedQuestCount_QuestType();
  int GetCompletedMainQuestCount() const { return _iCompletedMainQuestCount; }
  int GetComletedSubQuestCount() const { return _iCompletedSubQuestCount; }

 private:
  void OnCreated() override;
  void OnStart() override;
  void PushPopularity(int iIsland);
  void PushHp(float fraction);
  // One level of popularity when its need is met; the caps of the island's sell points follow.
  bool PopularityLevelUp(int iIsland);
  void ShowSellPoints(int iIsland);
  Routine IE_InitHp();

  bool _bLevelUp = false;
  RoutineHandle _coHp;
  int _iCompletedMainQuestCount = 0;
  int _iCompletedSubQuestCount = 0;
};

}  // namespace squeeze
