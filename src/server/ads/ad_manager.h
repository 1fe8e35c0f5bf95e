#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace squeeze {

class PopupTween;
class Collider;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The kinds of rewarded offer, each with its own reward.
enum class VideoAdType {
  MainGameExit = 0,
  GameFieldObject = 1,
  EventShop = 2,
  PortEnter = 3,
  GameOver = 4,
  AdRequest = 5
};

// The question of a rewarded offer: its reward, a yes that plays the clip and a no. The back key says no.
class ad_bonus_popup_00 : public Component {
 public:
  Ref<PopupTween> _goPopup;
  Ref<ui::Sprite> _sprIcon;
  Ref<ui::Label> _labelReward, _labelTitle, _labelText;

  // iType 0 is gold and 1 CP; `strText` may hold the amount as {0}.
  void Enable(const std::string& strTitle, const std::string& strText, int iType, int iAmount,
              Action<> actionAdEnd, Action<> actionNo);
  void ButtonYes();
  void ButtonNo();

 private:
  void EnableEnd();

  Action<> _actionAdEnd;
  Action<> _actionNo;
};

// The main menu's free-CP question, the twin of the other.
class FreeCP_info_pop_00 : public ad_bonus_popup_00 {};

// The gift box that lands beside the avatar after a long walk: near it, a button offers its video.
class AdObjectBox : public Component {
 public:
  static inline Ref<AdObjectBox> _this;
  // How long it stays, in seconds.
  float _fRecreateTime = 30;

  Ref<Object> _goButton;
  Ref<Object> _goBox;
  Ref<Object> _psBurst;

  void SetPosition(const Vec3& vecPosition);
  // It bursts, and goes a moment later.
  void DestroyBoxStart();
  void DisableBox();
  void DisableBoxButton();
  void ButtonAd();
  bool IsGoing() const { return _bGoing; }

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  Routine IEDestroy();

  RoutineHandle _coDestroy;
  bool _bGoing = false;
};

// Every rewarded offer of the scene, from the question to the reward: it asks, plays the clip, grants,
// reports and saves, and hands back through the caller's two actions, one of which always runs: the reward
// action after a grant, the other after a no, a failure or a clip closed before its end. It also keeps the
// island's gift box. An offer replaces the one before.
class AdManager : public Component {
 public:
  static inline Ref<AdManager> _this;
  // Walking this long places a gift box.
  static constexpr float _fMoveTimeLimit = 170.0f;
  // The offer that opens the gift box and the menu's video.
  static constexpr int kBoxOffer = 109012;
  static constexpr float kGrantDelay = 0.5f;
  static constexpr float kBoxReach = 5.5f;
  static constexpr int kStandGoldCap = 500;
  static constexpr float kStandGoldRate = 0.13f;
  static constexpr int kEventShopCp = 10;

  Ref<Object> _goBlack;
  Ref<Object> _goPopup_Ad;
  Ref<ad_bonus_popup_00> _scrPopup;
  Ref<FreeCP_info_pop_00> _scrFreeCP_info_pop_00;
  // Makes a gift box under the given object.
  std::function<AdObjectBox&(Object&)> _goBox;
  Ref<AdObjectBox> _scrBox;

  // False when refused at once: at sea for any but the port's offer, or offline.
  bool AdPopup(VideoAdType adType, Action<> actionAdEnd, Action<> actionNo);
  void ShowAd();
  // What the clip tells.
  void OnVideoAdRewarded();
  void OnVideoShowFail(std::string strMsg);
  void OnVideoClosed();

  void PopupActionYes();
  void PopupActionNo();
  void PopupClose();
  // An offer is under way with no question up (the clip plays, or the reward is on its way): the back key
  // does nothing meanwhile.
  bool IsAd() const;

  // ---- The gift box
  // The avatar walked for this long.
  void SetMoveTime(float fDelta);
  void CreateBox();
  // After a stand game a box may come again.
  void EnableCreateBox();
  void DestroyBoxStart();
  bool IsBox() const;
  AdObjectBox* GetBox() const { return _scrBox.Get(); }

  // The bonus gold that a stand game's takings earn.
  static int StandBonusGold(int iSales);
  VideoAdType GetAdType() const { return _adType; }
  int GetAmount() const { return _iAmount; }

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

  void SetRewardInvoke();
  void SetReward(int iType, int iAmount);
  void AcquireReward();
  void AcquireReward2();
  void Credit(int iType, int iAmount);
  // The reward's full-screen panel; `actionClose` runs once it has gone.
  void Announce(int iType, int iAmount, Action<> actionClose);
  void Save();
  void FailPopup();

  Action<> _actionNo;
  Action<> _actionAdEnd;
  VideoAdType _adType = VideoAdType::MainGameExit;
  int _iAmount = 0;
  int _iType = 0;
};

// Builds the scene's offers under `managers`, and their two questions and the dark cover, hidden, under
// `interface`.
AdManager& AddAdManager(Object& managers, Object& interface);

}  // namespace squeeze
