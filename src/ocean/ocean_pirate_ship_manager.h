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
  static constexpr int kLevels = 6;
  // Draws of an island before a placement gives up.
  static constexpr int kPlacementDraws = 99;

  // One ship template a level index, and one gold figure a digit count (position = digits - 1).
  std::vector<Template> _listOceanPirateShip;
  std::vector<Template> _listGainGold;
  Ref<Object> _goInstantiateObject;
  Ref<OceanPlayer> _scrOceanPlayer;
  std::vector<Ref<OceanPirateShip>> _listInstantiate;
  int _iBrokenPirateshipCount = 0;
  std::map<int, int> _dicPirateship;
  std::vector<int> _listCreatePirateship;
  std::vector<int> _listCreatePirateshipCount = std::vector<int>(kLevels, 0);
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
  // The set-up of a voyage: the budgets and the first ships.
  void StartVoyage();

 protected:
  void OnCreated() override { _this = this; }
  void OnStart() override { StartVoyage(); }

 private:
  Routine IE_RegistPirateship(PirateInfo info);
  // The island a new ship of this level is placed at, or none.
  std::optional<int> DrawIsland(int iLevel);
};

}  // namespace squeeze
