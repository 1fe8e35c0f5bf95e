#pragma once

#include "core/tables/ship_data_manager.h"
#include "engine/base/math.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace squeeze {

// One pirate ship: it patrols near its island, chases the player, flanks for a broadside, sails past and
// goes home, fires while the player's ship is in its reach, and sinks.
class OceanPirateShip : public Component {
 public:
  enum class EState { PATROL = 0, MOVE = 1, ATTACK = 2, OUT = 3, RETURN = 4 };

  PirateInfo _pirateinfo;
  int _iLevel = 0;  // level index; 4 the boss
  int _iAreaIndex = 0;
  float _fHp = 0;
  EState _eState = EState::PATROL;
  bool _bEnableEvent = false;
  bool _bDestroy = false;

  void Pause(bool bPause);
  // The boss's first contact: it stops and waits for the story's scene to end.
  void EnableEvent(bool bEnableEvent);
  void EnableSphereCol(bool bEnable);
  // A player's ball has hit it.
  void CannonBall(int iAttack);
  const PirateInfo& GetInfo() const { return _pirateinfo; }
  bool IsBoss() const { return _iLevel == ShipDataManager::kBossLevel; }
};

}  // namespace squeeze
