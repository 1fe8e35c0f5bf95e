#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace squeeze {

namespace ui {
class Sprite;
}  // namespace ui

class Collider;
class AlphaTween;
class OceanPlayer;
class OceanIsland;

// The sea between the islands, "Scenes/Scene_Ocean": the ship set out from the island it left, the islands
// found so far and the clouds over the others, the fire button's cool-down, the port of each island, the
// pirates' CP of the voyage, and the way back to an island. Its instance exists exactly while the player
// is at sea.
class OceanManager : public Component {
 public:
  static inline Ref<OceanManager> _this;
  static constexpr int kFirstVoyageScript = 1180;
  static constexpr int kPirateIslandScript = 1330;
  static constexpr int kPirateIslandScene = 605;
  static constexpr int kPirateIsland = 7;
  static constexpr int kPirateIslandQuest = 153;

  // The nine islands and their clouds, by island index.
  std::vector<Ref<Object>> _listIsland;
  std::vector<Ref<Object>> _listIslandCloud;
  std::vector<Ref<OceanIsland>> _listIslandScr;
  Ref<OceanPlayer> _scrOceanPlayer;
  Ref<ui::Sprite> _sprFire;
  Ref<AlphaTween> _taNotEnoughGold;
  Ref<Object> _transUIRoot;

  float _fFire = 0;
  float _fFireMax = 3.3f;
  int _iAreaIndex = 0;
  int _iAcquireCpToPirate = 0;
  bool _bCallback = false;
  bool _bHelicopter = false;
  bool _bPause = false;

  // ---- Pause: the pirates stop and the ship stops; no count, one PlayAll resumes.
  void PauseAll();
  void PlayAll();
  bool IsPause() const { return _bPause; }

  // ---- Buttons
  void ButtonFire();
  void ButtonQuest();
  void ButtonMap();
  void ButtonIsland(int iAreaIndex);

  // ---- Ports
  void EnablePort(int iAreaIndex);
  void PortentryPopupResult(int iResult);
  void StartPortEnter();
  void PortEnter(int iAreaIndex);
  void ButtonPortEnter();
  void ButtonPortClose();
  // The ship has sunk: an open question or offer closes as a refusal, and nothing else leaves the sea but
  // the wreck's own way home.
  void ShipWrecked();
  // Leaving has begun: no second departure starts.
  bool IsLeaving() const { return _bLeaving; }

  // ---- The voyage's pirate CP, which reaches the player only through the offer at the next port.
  void SetAcquireCp(int iValue) { _iAcquireCpToPirate += iValue; }
  int GetAcquireCp() const { return _iAcquireCpToPirate; }
  void UseCp(int iCp);
  void UseGold(int iGold);

  // ---- The HUD's groups, as it registers them.
  void SetCallback(Action<> actionMainUIEnable, Action<> actionMainUIDisable, Action<> actionGameUIEnable,
                   Action<> actionGameUIDisable);
  static int GetLevel(int iXp);
  void SetPostProcessing(bool bEnable);
  void SetHelicopter(bool bHelicopter) { _bHelicopter = bHelicopter; }
  bool IsHelicopter() const { return _bHelicopter; }
  void LimitQuestDay();
  void LoadScriptIndex();

  // Where island i lies on the sea (the island object's position); the origin for an unknown index.
  Vec3 IslandPosition(int iAreaIndex) const;
  // Whether the island has a scene to land on: one without shows no port button.
  static bool IsPortOpen(int iAreaIndex);
  // The port question or the offer after it is up.
  bool IsAsking() const { return _bAsking; }
  bool IsOffering() const { return _bOffer; }
  // The ship has sunk on this voyage.
  bool IsWrecked() const { return _bWrecked; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnStart() override;
  void OnUpdate() override;

  Action<> _actionMainUIEnable, _actionMainUIDisable, _actionGameUIEnable, _actionGameUIDisable;
  bool _bLeaving = false;
  bool _bAsking = false;
  bool _bOffer = false;
  bool _bWrecked = false;
  RoutineHandle _coPortEnter;

 private:
  Routine IE_PortEnter();
  void ShowFire(float fFill = 1);
  void SetIslandShown(Object& island, bool bShown);
  void RevealIsland(int iAreaIndex);
};

// One island on the sea: its port button grows in as the ship comes near and goes as it leaves.
class OceanIsland : public Component {
 public:
  int _iAreaIndex = 0;
  Ref<Object> _goButtonPort;
  Ref<Object> _goCol;
  bool _bEnter = false;
  bool _bShown = true;  // found, and not under its cloud

  // Re-arms the approach, so that a ship already inside is told of anew.
  void TriggerEnter();

 protected:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Approach(bool bNear);
};

// The HUD's quest panel at sea.
class OceanGameMenuManager : public Component {
 public:
  static inline Ref<OceanGameMenuManager> _this;
  Ref<Object> _goQuest;

  void EnableQuest();

 protected:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
