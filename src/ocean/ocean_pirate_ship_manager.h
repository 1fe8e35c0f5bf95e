#pragma once

#include <map>
#include <vector>

#include "core/tables/ship_data_manager.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class OceanPirateShip;
class OceanPlayer;

// The pirates of a voyage: the levels the story has put into play, each a budget of ships for the voyage,
// placed at the islands found so far, sunk, paid for and sent back after their wait. Level 4 is the boss.
class OceanPirateShipManager : public Component {
 public:
  static inline Ref<OceanPirateShipManager> _this;
  static constexpr const char* kName = "pirateship";

  std::vector<Ref<OceanPirateShip>> _listInstantiate;
  int _iBrokenPirateshipCount = 0;
  std::map<int, int> _dicPirateship;
  std::vector<int> _listCreatePirateship;
  std::vector<int> _listCreatePirateshipCount = std::vector<int>(6, 0);
  std::vector<int> _listCreatePossibleArea;
  bool _bPause = false;

  void CreatePirateship(int iLevel);
  void CreatePirateshipBoss();
  void Pause();
  void Play();
  // The player leaves the sea: no ship acts any more.
  void DestroyPirateship();
  void DestroyPirateship(OceanPirateShip& ship);
  void BrokenPirateship(const Vec3& vecPosition, int iAreaIndex, int iLevel);
  void RegistPirateship(const PirateInfo& pirateinfo);
  void RewardPirateship(const PirateInfo& info, const Vec3& vec, Object& parentTrans);

 protected:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
