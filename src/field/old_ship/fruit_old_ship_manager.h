#pragma once

#include <vector>

#include "core/save/game_data.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace squeeze {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The clock of a visit to the old ship: a hand that turns once over the time allowed, a gauge that fills
// as time runs out and blinks over the last tenth, and the seconds left.
class OldShipTimer : public Component {
 public:
  static constexpr float kBlinkFrom = 0.1f;
  static constexpr float kBlinkSpeed = 1.2f;
  static constexpr float kBlinkLow = 0.5f;

  Ref<ui::Sprite> _sprSeconds;
  Ref<ui::Sprite> _sprClockGage;
  Ref<ui::Label> _labelSeconds;

  void Enable(bool bEnable);
  void SetTime(int iTime, int iTimeMax);
  bool IsBlinking() const { return static_cast<bool>(_coAlpha); }

 private:
  Routine IE_Alpha();

  RoutineHandle _coAlpha;
};

// The visit to the old ship wreck of island 0, while the quest that sends the player there is under way:
// the scene swap in and out, a clock that runs whenever no script does, the captain's diary, the way out
// through the gate, and the time-out that takes the diary away again. The home island's cast is kept
// aside at the entry and put back when the player returns.
class FruitOldShipManager : public Component {
 public:
  static constexpr int kQuest = 22;
  static constexpr int kDiaryItem = 107001036;
  static constexpr int kDiaryBox = 8047;
  static constexpr int kHomeIsland = 0;
  // The home island's area object that is the way in, and its options.
  static constexpr int kEntranceObject = 1;
  static constexpr int kEntranceReady = 0;
  static constexpr int kEntranceUsed = 2;
  static constexpr int kEntryScript = 1130;
  static constexpr int kTimeOutScript = 1120;
  static constexpr int kDiaryScript = 2230;
  static constexpr int kDiaryScene = 109;
  // Who comes back to the home island with the diary, and who leaves it.
  static constexpr int kComesBack = 1;
  static constexpr int kGoesAway = 2;

  static inline Ref<FruitOldShipManager> _this;

  Ref<OldShipTimer> _scrTimer;
  int _iOldShipTime = 150;
  std::vector<MapInfoCharacter> _listMapInfoCharacter_prev;
  bool _bCaptainsDiary = false;
  bool _bFruitOldShipIn = false;
  bool _bOutButtonClicked = false;
  float _fTime = 0;

  // ---- The way in
  void FruitOldShipIn();
  void LoadedFruitOldShipIn();
  void LoadFruitOldShipIn();
  void LoadedFruitOldShipIn2();
  // ---- The way out through the gate
  void FruitOldShipOut();
  void FruitOldShipOut2();
  void LoadedFruitOldShipOut();
  void LoadedFruitOldShipOut2();
  // ---- Out of time
  void FruitOldShipTimeOut();

  bool IsFruitOldShip() const { return _bFruitOldShipIn; }
  // From the first step aboard until the player stands on the home island again, whichever way out: the
  // game is not saved meanwhile.
  bool IsVisiting() const { return _bVisiting; }
  void SetCaptainsDiary(bool bCaptainsDiary) { _bCaptainsDiary = bCaptainsDiary; }
  bool GetCaptainsDiary() const { return _bCaptainsDiary; }
  // The diary's chest or box has given it up: the diary goes into the bag and the story tells of it.
  void DiaryFound();

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnUpdate() override;

  Routine IE_In();
  Routine IE_Out();
  Routine IE_TimeOut();
  void TimeOut();
  void BackHome();
  static constexpr int kBlack = 0, kWholeScreen = 1;
  void Fade(bool bIn, bool bSmooth, Action<> then);
  void EndVisit();
  void TakeSnapshot();
  // The home island's saved option of its way in, and the look of the object if the island is loaded.
  void SetEntranceOption(int iOption, bool bApply);

  bool _bVisiting = false;
  bool _bTimedOut = false;
};

}  // namespace squeeze
