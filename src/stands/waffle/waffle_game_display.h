#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace squeeze {

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class WaffleGameBoardWaffle;

// A waffle standing on the display.
class WaffleGameStandWaffle : public Component {
 public:
  static std::string Picture(int iWaffleShape);

  Ref<ui::Sprite> _uiSpr;

  // Another value leaves the picture.
  void SetWaffleShape(int iWaffleShape);
  void SetDepth(int iDepth);
  int GetDepth() const;
  void SetPosition(Vec3 position) { Self().SetPosition(position); }
  void SetActive(bool bActive) { Self().SetActive(bActive); }
  std::string GetSpriteName() const;
  int GetWaffleShape() const { return _iWaffleShape; }

 private:
  int _iWaffleShape = 0;
};

// The waffle flying from its pan to the display.
class WaffleGameDummy : public Component {
 public:
  static constexpr float kSeconds = 0.3f;

  Ref<ui::Sprite> _uiSprDummy;
  Ref<Object> _transStartPos;

  void MoveStart(int iWaffleShape, std::string strSpriteName);
  void Finish();

 private:
  Routine IEMove();
  int _iWaffleShape = 0;
  RoutineHandle _coMove;
};

// The waffle flying from the display to the board.
class WaffleGameDisplayWaffleDummy : public Component {
 public:
  static constexpr float kSeconds = 0.15f;

  Ref<ui::Sprite> _sprDummy;
  Ref<Object> _transDest;

  void StartDummy(Vec3 position, int iWaffleShape);
  void FinishMove();
  void SetSprite(std::string strSpriteName);
  void SetFinishAction(Action<int> actionFinish) { _actionFinish = std::move(actionFinish); }

 private:
  Routine IEMove();
  Action<int> _actionFinish;
  Vec3 _vecStartPos;
  int _iWaffleShape = 0;
  RoutineHandle _coMove;
};

// The shelf between the pans and the board. Baked waffles wait on it grouped by shape, and whenever the
// board is free it sends the newest waffle of the shape that the front customer wants.
class WaffleGameDisplay : public Component {
 public:
  static inline Ref<WaffleGameDisplay> _this;
  static constexpr int kDefaultTier = 1;
  static constexpr float kDefaultCapacity = 6;

  // ---- Set in the layout
  std::function<Object&(Object&)> _goStandWaffle;
  Ref<Object> _goBoardWaffle;
  // 0 the row of tier 1; 1 the row of tier 2 and the first of tier 3; 2 the second of tier 3. Each has two
  // marker children, "first" and "last".
  std::array<Ref<Object>, 3> _goStand;
  std::array<Ref<Object>, 3> _goWaffleCountBox;
  std::array<Ref<ui::Sprite>, 3> _uiSprStand;
  std::array<Ref<ui::Label>, 3> _uiLabelStandWaffleCount2;
  Ref<WaffleGameDisplayWaffleDummy> _scrWaffleDummy;
  Ref<WaffleGameBoardWaffle> _scrBoardWaffle;
  float _fMaxCount = kDefaultCapacity;

  // ---- Set-up
  void StartGame();
  void SetItem();
  void SetStand(int iTier, float fValue);
  void WaffleCreate();
  void StartTest(int iTier, float fValue);

  // ---- Waffles in and out
  void Add(int iWaffleShape);
  void WaffleMinus();
  void DummyMoveStart(Object& transStandWaffle, int iWaffleShapeNum);
  void DummyMoveFinish(int iWaffleShape);
  void SetStandWaffleCount();
  void SaveWaffle();
  void Clear();
  void ExitGame();

  int GetWaffleCount() const;
  int GetDisplayCount() const { return _iDisplayCount; }
  void DisplayCount(int iCount) { _iDisplayCount += iCount; }
  bool Skip() const { return GetWaffleCount() > 0; }
  Ref<Object> GetStartTransform() const { return _transStart; }
  void SetTutorial(bool bTutorial) { _bTutorial = bTutorial; }
  // Where each slot is, for the tests and the player's eye.
  const std::vector<Vec3>& GetSlots() const { return _listPosition; }
  const std::array<std::vector<Ref<WaffleGameStandWaffle>>, 3>& GetShelves() const {
    return _listStandWaffle;
  }

 private:
  void OnCreated() override { _this = this; }
  void OnUpdate() override { WaffleMinus(); }
  void OnDestroyed() override { ExitGame(); }
  void Layout(int iFromShape);
  int Capacity() const { return static_cast<int>(_fMaxCount); }

  std::vector<Vec3> _listPosition;
  std::vector<int> _listStandWaffleDepth;
  std::vector<Ref<WaffleGameStandWaffle>> _listWaffleGameStandWaffle;
  std::array<std::vector<Ref<WaffleGameStandWaffle>>, 3> _listStandWaffle;
  Ref<Object> _transStart;
  Ref<WaffleGameStandWaffle> _scrStandWaffle;
  bool _bDummyMove = false;
  bool _bTutorial = false;
  int _iDisplayCount = 0;
};

}  // namespace squeeze
