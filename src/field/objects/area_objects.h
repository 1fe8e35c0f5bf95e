#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "field/objects/area_object_base.h"

namespace squeeze {

class Animator;
class Collider;
class NavObstacle;

// A bridge: 0 broken, 1 mended but still barred, 2 mended and open. Opening it also places the islander who
// crossed it on island 1.
class AreaObjectBridge : public AreaObejctBase {
 public:
  Ref<Object> _goBridgeBroken, _goBridgeRecovered;
  Ref<Collider> _coll, _coll2;
  Ref<NavObstacle> _navMeshObstacle;

  void SetMapOption(int iMapOption) override;

 private:
  void OnEnabled() override;
  void Apply(int iMapOption);
};

// A gate that bars a way: 0 shut (unless its quest is complete), 1 opening, 2 open. The animator's default
// clip holds it shut; with the animator off it stands open.
class AreaObjectFence : public AreaObejctBase {
 public:
  static constexpr int kOpenedByQuest = 150;
  static constexpr int kOpeningState = 11;

  Ref<Animator> _animator;
  Ref<Collider> _boxCollider;
  Ref<NavObstacle> _navMeshObstacle;

  void SetMapOption(int iMapOption) override;

 private:
  void OnEnabled() override { StandOpen(); }
  void OnDisabled() override { StandOpen(); }
  void StandOpen();
};

// A light shown at option 1 only. It never keeps the option, so the save keeps the island's own value.
class AreaObjectHolylight : public AreaObejctBase {
 public:
  Ref<Object> _goHolylight;

  void SetMapOption(int iMapOption) override;

 private:
  void OnEnabled() override;
};

// A bridge of island 8 that option 1 removes.
class AreaObjectZavizodoBridge : public AreaObejctBase {
 public:
  int _iBridgeNum = 0;

  void SetMapOption(int iMapOption) override;
};

// The shipyard of island 1: look 0 at option 0, look 1 at any other.
class AreaObjectPriceShipyard : public AreaObejctBase {
 public:
  std::array<Ref<Object>, 2> _goPriceShipyard;

  void SetMapOption(int iMapOption) override;
};

// A hidden garden, shown at option 2 only. Whoever walks into it starts its scene.
class AreaObjectSecretGarden : public AreaObejctBase {
 public:
  static constexpr int kFoundScript = 1160;

  void SetMapOption(int iMapOption) override;

 private:
  void OnTriggerEnter(Collider& other) override;
};

// The Sphinx of island 5. Its button shows while someone stands before it, no event runs and no mini-game is
// up or on its way, and starts its riddles. It takes no map option: the riddles' own quests say how far the
// player has come.
class AreaObjectSphinx : public Component {
 public:
  static constexpr int kRiddleScript = 3481;

  Ref<Object> _goButton;

  void ButtonSphinx();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Vec3 _vecButtonSize{1};
  // Someone stands before the paws, and whether the button shows for them now.
  bool _bInside = false;
  bool _bShown = false;
};

// The fourth stand of island 1, whose label shows once quest 60 has been given.
class AreaSellPoint4Price : public AreaObejctBase {
 public:
  static constexpr int kIsland = 1;
  static constexpr int kObject = 1;
  static constexpr int kStand = 3;
  static constexpr int kQuest = 60;

  void SetMapOption(int iMapOption) override;

 private:
  void OnStart() override { Apply(); }
  void Apply();
};

// The player's ship at the harbour, one model per upgrade level; none while the player has no ship.
class AreaObjectShip : public Component {
 public:
  std::vector<Ref<Object>> _listPlayerShip;

  void Enable();
  void Disable();
};

}  // namespace squeeze
