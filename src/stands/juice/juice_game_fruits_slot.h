#pragma once

#include <list>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace squeeze {

class JuiceGameFruit;
class JuiceGameFruitSlotManager;

// One column of the sorting board: up to nine fruits hanging from its top, the head there and the tail, the
// fruit the player takes, at the bottom.
class JuiceGameFruitsSlot : public Component {
 public:
  static constexpr int kPlaces = 9;

  void StartGame();
  void StartTutorial();
  // A touch on the slot: the lesson's gate in a lesson, otherwise ClickSlot.
  void Click();
  void ClickSlot();
  // The slot's touch area holds that point of the screen.
  bool ColCheck(const Vec3& vec3Position) const;
  // A new fruit of a colour at the tail, and a moved one.
  void AddLast(int iFruitNum);
  void AddLast(JuiceGameFruit& fruit);
  // A refill at the head.
  void AddFirst(int iFruitColor);
  void RemoveSlotLast();
  // Three of one colour at the tail burst.
  bool FruitsBomb();
  // The tail fruit leaves the board, squeezed.
  void FruitsDestroy();
  int GetFirstFruitColor() const;
  int GetLastFruitColor() const;
  void SetArrow();
  void BoxColiderEnable(bool bEnable);
  const std::list<Ref<JuiceGameFruit>>& FruitsList() const { return _linkedListSlotFruits; }
  int Count() const { return static_cast<int>(_linkedListSlotFruits.size()); }
  void AutoFruitSortSkill(int iCount);

  Ref<Object> _transUpPoint;
  Ref<Object> _transDownPoint;
  Ref<Object> _transArrow;
  Ref<ui::Sprite> _boxCol;
  int _iSlotNum = 0;
  Ref<JuiceGameFruitSlotManager> _scrJuiceGameFruitSlotManager;
  std::list<Ref<JuiceGameFruit>> _linkedListSlotFruits;
  std::vector<Vec3> _listFruitPosition;
  float _fDistance = 0;
  bool _bTutorial = false;

 private:
  void OnDisabled() override { _bTutorial = false; }
  void BuildPlaces();
  // Every fruit at the place of its index, with its depth.
  void Realign();
};

}  // namespace squeeze
