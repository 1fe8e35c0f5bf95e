#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "field/characters/character.h"

namespace squeeze {

class SellPlayer;

// The passers-by of a stand game: while it runs, islanders stroll past the seller on two lanes, one behind
// the stand and one in front of it, and leave when they get to the far end or after ten seconds. The sell
// mode can take the oldest of them into its queue, and the stand's pause freezes them.
class CitizenManager : public Component {
 public:
  static inline Ref<CitizenManager> _this;

  static constexpr float kRandomCreateTime = 0.8f;
  static constexpr float kAgentRadius = 0.24f;
  // Half the spread of a passer-by about the middle of its lane.
  static constexpr float kLaneSpread = 0.5f;

  // Takes the lanes from the seller's place and side, and starts sending people along them.
  void Enable(const SellPlayer& player);
  // Stops sending them and removes everyone still walking.
  void Disable();
  // Removes a passer-by that has done its walk.
  void DestroyCitizen(Character& scr);
  // Takes up to iCount passers-by out of the street, oldest first; they are the caller's from then on.
  std::vector<Ref<Character>> Change(int iCount);
  // Freezes the street, and lets it walk on.
  void StopMaingamePause();
  void MoveMaingamePlay();
  void SetPause(bool bPause) { _bPause = bPause; }
  bool IsPause() const { return _bPause; }
  std::vector<Ref<Character>> GetCitizenList() const;

  // The lanes' ends, for the seller at p: the lanes reach 14 along the queue's side and 2 past the seller.
  struct Lanes {
    Vec3 topLeft, topRight, bottomLeft, bottomRight;
  };
  static Lanes LanesOf(const Vec3& p, bool bRight);

  bool _bPause = false;

 private:
  void OnCreated() override { _this = this; }

  Routine IE_Create();
  void Create();

  std::vector<Ref<Object>> _listInstantiate;
  RoutineHandle _co;
  Vec3 _vecPosition{};
  Vec3 _vecTopLeft{}, _vecTopRight{}, _vecBottomLeft{}, _vecBottomRight{};
  float _fRandomCreateTime = kRandomCreateTime;
  bool _bUp = true;
};

}  // namespace squeeze
