#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace squeeze {

class JuiceGameFruit;
class JuiceGameFruitsSlot;

// The juice stand's source of juice: three slots of fruit in three colours. The player moves the tail fruit
// of one slot onto another's; three of a colour at a tail burst and are squeezed into the containers. Slots
// are refilled at their heads with the colour the board holds least of.
class JuiceGameFruitSlotManager : public Component {
 public:
  static constexpr int kPool = 48;
  static constexpr int kDealRows = 4;
  // The value of the dealing stock in a lesson: unlimited, and never lowered.
  static constexpr int kTutorialStock = -1000;
  static constexpr float kPickedScale = 1.2f;
  static constexpr int kDragDepth = 500;

  static inline Ref<JuiceGameFruitSlotManager> _this;

  explicit JuiceGameFruitSlotManager(Template goFruit) : _goFruit(std::move(goFruit)) {}

  void StartGame();
  void StartTutorial(int iCommand);
  void SetItem();
  void SetFruit(int iFruitTier);
  void Open(int iGameType);
  // A touch on slot iSlotNum: pick its tail fruit, or put the picked one there.
  void ChangeFruitState(const Vec3& vec3DestPosition, int iSlotNum);
  void Drag();
  void DragEnd();
  // A drag that begins on a slot picks its tail fruit first, so that a fruit can be pulled across at once.
  void DragFrom(int iSlotNum);
  void ClickReset();
  void AutoFruitSortSkill();
  void FruitClearInSlot();
  void CreateFruitFour();
  void CreateFruitTutorial();
  int SearchFruit(int iPreFruitColor);
  JuiceGameFruit& GetFruits(int iFruitType, int iSlotNum, const Vec3& vec3Position, const Vec2& vec2Scale,
                            int iSiblingNum, Object& transformParent);
  void RemoveFruits(JuiceGameFruit& fruit);
  void AddFruit(int iFruitType) { ++_iSlotFruitsCount[iFruitType]; }
  void MinusFruit(int iFruitType) { --_iSlotFruitsCount[iFruitType]; }
  void FruitSlotBoxColEnable(int iIndex, bool bEnable);
  void DeleteFruitClone();
  void TutorialClick(int iSlotNum);
  void SlotLastFruitOutLine(int iSlotNum, bool bOn);
  void SlotButtonEnable(int iSlotNum, bool bEnable) { FruitSlotBoxColEnable(iSlotNum, bEnable); }
  void FruitAllCount(int iOperator);
  void SetFruitCount(int iCount) { _iFruitAllCount = iCount; }
  void Init() {}
  bool IsTutorialStock() const { return _iFruitAllCount == kTutorialStock; }

  Template _goFruit;
  std::array<Ref<JuiceGameFruitsSlot>, 3> _scrJuiceGameFruitsSlot;
  std::vector<Ref<ui::Sprite>> _uiSprSlot;
  // The region in which a dragged fruit follows the finger.
  Ref<ui::Widget> _boxColFruitBox;
  std::vector<Ref<JuiceGameFruit>> _listFruits;
  int _iIndex = 0;
  Ref<JuiceGameFruit> _scPreFruit;
  int _iPreSlotNum = -1;
  Vec3 _vec3PreFruitLocalPos;
  int _iPreFruitDepth = 0;
  int _iFruitAmount = 1;
  int _iBoomCount = 0;
  int _iFruitAllCount = 0;
  std::array<int, 3> _iSlotFruitsCount{};
  std::array<std::string, 3> _strFruit;
  bool _bDrag = false;
  bool _bSlide = false;

 private:
  void OnCreated() override { _this = this; }
  void OnDisabled() override;
  void OnUpdate() override;
  // The picked fruit goes back where it stood.
  void PutBack();
  void SetArrows();
  bool Outruns() const { return !IsTutorialStock() && _iFruitAllCount - _iFruitAmount < 0; }
};

}  // namespace squeeze
