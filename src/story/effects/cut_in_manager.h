#pragma once

#include <array>
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace squeeze {

// The full-screen pictures that break into play on the island: the night's rest (0), the ingredient
// vendors bringing their goods (2 to 8, by the vendor's row) and the end of a quest's days (9). One shows at
// a time; while it does, the HUD, the avatar's touches, the name tags and the services hold back.
class CutInManager : public Component {
 public:
  static inline Ref<CutInManager> _this;
  static constexpr int kCutIns = 10;
  static constexpr int kRest = 0;
  static constexpr int kTimeOver = 9;

  // Builds cut-in N under the object given; a slot may be empty.
  std::array<std::function<Object&(Object&)>, kCutIns> _listCutIn;
  // Where the cut-ins are built.
  Ref<Object> _goParent;
  Ref<Object> _goCutIn;
  bool _bEnable = false;
  // The time-over picture came up on arrival after a shipwreck: its way out starts the wreck's script.
  bool _bDestroyShip = false;
  int _iIndex = 0;

  void Enable(int iIndex);
  // Shows cut-in N and takes it down after that long, if it is still the one showing by then: the player may
  // have taken a way out since, and another cut-in, even another of the same kind, may show now.
  void EnableFor(int iIndex, float fSeconds);
  void Disable();
  bool IsEnable() const { return _bEnable; }
  void SetDestroyShip(bool bDestroyShip) { _bDestroyShip = bDestroyShip; }
  bool GetDestroyShip() const { return _bDestroyShip; }

  // True while a cut-in is up, for the field's input handlers.
  static bool IsCutIn() { return _this && _this->_bEnable; }

 private:
  void OnCreated() override { _this = this; }
  Routine IE_DisableAfter(Ref<Object> shown, float fSeconds);
  void OnStart() override;
};

// The rest picture: nothing to do when it goes; the day change brings the music back.
class CutInRest : public Component {
 public:
  void Disable() {}
};

// The time-over picture's four ways out: load the last save, pay CP for one more day, watch a video for one
// more day, or buy CP.
class CutInTimeOver : public Component {
 public:
  static constexpr int _iUseCp = 20;
  static constexpr int _iAdMaxCount = 3;
  // The script that a wreck's arrival goes on with once the day is extended.
  static constexpr int kDestroyShipScript = 1170;

  void ButtonLoadData();
  void ButtonUseCP();
  void ButtonUseCPResult(int iAnswer);
  void ButtonWatchAd();
  // The video was watched to its end.
  void AdEnd();
  void AdFail() {}
  void ButtonBuyCP(int iAnswer);

 private:
  // What both extensions share, after their own payment.
  void Extend();
};

// The manager with every cut-in, its pictures drawn over a canvas of their own under the service screens.
CutInManager& AddCutInManager(Object& managers, Object& parent);

}  // namespace squeeze
