#pragma once

#include "engine/scene/object.h"

namespace squeeze {

class Animator;
class WaffleGamePump;

// Leads the waffle stand from set-up through the ready panel into play.
class WaffleGameStartManager : public Component {
 public:
  static inline Ref<WaffleGameStartManager> _this;

  // ---- Set in the layout
  Ref<Object> _goStart;
  Ref<Object> _goExitButton;
  Ref<Animator> _animCount;
  Ref<WaffleGamePump> _scrWaffleGamePump;

  // The loader passes the sell point's waiting customers; the second number is not used.
  void SetCustomerCount(int iPossibleCustomerCount, int iMaxCustomerCount);
  // A normal game: equipment, then the upgrades.
  void InitGame();
  // The ready panel, after any queued hints.
  void StartGame();
  // The lesson's set-up, or (false) its way back to a normal stand.
  void Tutorial(bool bTutorial);
  void SetItem();
  void PlayGame();
  // The start button, or the back key on the ready panel.
  void Click();

  void StartCountAnim();
  void StopCountAnim();
  void EnableObjStart() { Show(_goStart, true); }
  void DisableObjStart() { Show(_goStart, false); }
  bool IsPlay() const { return _bPlay; }
  bool IsStart() const { return _bStart; }
  void SetSellPointIndex(int iSellPointIndex) { _iSellPointIndex = iSellPointIndex; }
  int GetSellPointIndex() const { return _iSellPointIndex; }

  int _iSellPointIndex = 0;
  // The ready panel has shown; play has begun.
  bool _bStart = false;
  bool _bPlay = false;

 private:
  void OnCreated() override { _this = this; }
  void EquipmentStart();
};

}  // namespace squeeze
