/*
 * Keeps one slot's fruit in a list, where an entry's index gives its place and its depth. The
 * manager calls in to deal, move, burst and refill; the slot calls back to draw fruit from the
 * pool, to hand it back and to keep the colour counts. BuildPlaces has to run, through StartGame
 * or StartTutorial, before fruit is added or the arrow is set.
 */
#include "stands/juice/juice_game_fruits_slot.h"

#include "stands/juice/juice_game_fruit.h"
#include "stands/juice/juice_game_fruit_slot_manager.h"
#include "stands/juice/juice_kinds.h"
#include "stands/juice/juice_motion.h"

namespace squeeze {

void JuiceGameFruitsSlot::BuildPlaces() {
  if (!_listFruitPosition.empty()) return;
  const Vec3 up = _transUpPoint->LocalPosition();
  const Vec3 down = _transDownPoint->LocalPosition();
  // Nine places have eight gaps, hence an eighth: from 400 down to 0 the step is 50, and the last
  // place falls on the down point.
  _fDistance = (up.y - down.y) * .125f;
  const float x = _transArrow->LocalPosition().x;
  for (int i = 0; i < kPlaces; ++i) _listFruitPosition.push_back({x, up.y - i * _fDistance, 0});
}

void JuiceGameFruitsSlot::StartGame() {
  _linkedListSlotFruits.clear();
  BuildPlaces();
  _bTutorial = false;
}

void JuiceGameFruitsSlot::StartTutorial() {
  BuildPlaces();
  _bTutorial = true;
}

void JuiceGameFruitsSlot::Click() {
  if (_bTutorial) {
    _scrJuiceGameFruitSlotManager->TutorialClick(_iSlotNum);
  } else {
    ClickSlot();
  }
}

void JuiceGameFruitsSlot::ClickSlot() {
  _scrJuiceGameFruitSlotManager->ChangeFruitState(Self().Position(), _iSlotNum);
}

bool JuiceGameFruitsSlot::ColCheck(const Vec3& vec3Position) const {
  return _boxCol && _boxCol->IsLive() && _boxCol->ScreenRect().Contains(Vec2(vec3Position));
}

// Count is read before the push, so it is the index of the new place and must be below kPlaces.
// The caller keeps the stock and the colour counts.
void JuiceGameFruitsSlot::AddLast(int iFruitNum) {
  const int count = Count();
  JuiceGameFruit& fruit = _scrJuiceGameFruitSlotManager->GetFruits(
      iFruitNum, _iSlotNum, _listFruitPosition[count], {1, 1}, count + 2, Self());
  _linkedListSlotFruits.push_back(fruit);
}

void JuiceGameFruitsSlot::AddLast(JuiceGameFruit& fruit) {
  const int count = Count();
  fruit.SetParentTransform(Self());
  fruit.SetSlotNum(_iSlotNum);
  fruit.SetLocalPosition(_listFruitPosition[count]);
  fruit.SetDepth(count + 2);
  fruit.SetScale({1, 1});
  fruit.BackEffect(false);
  _linkedListSlotFruits.push_back(fruit);
}

// Refills a slot of one to three fruit with a single colour. The limit shrinks as Count grows: one
// fruit becomes three, two become three and three become four. An empty slot gets none.
void JuiceGameFruitsSlot::AddFirst(int iFruitColor) {
  if (iFruitColor < 0 || Count() == 0 || Count() > 3) return;
  JuiceGameFruitSlotManager& board = *_scrJuiceGameFruitSlotManager;
  for (int k = 0;; ++k) {
    JuiceGameFruit& fruit = board.GetFruits(iFruitColor, _iSlotNum, _listFruitPosition[0], {1, 1}, 2, Self());
    _linkedListSlotFruits.push_front(fruit);
    board.FruitAllCount(-1);
    board.AddFruit(iFruitColor);
    if (!(k + 1 < 4 - Count())) break;
  }
  Realign();
}

void JuiceGameFruitsSlot::Realign() {
  int index = 0;
  for (const Ref<JuiceGameFruit>& fruit : _linkedListSlotFruits) {
    fruit->SetLocalPosition(_listFruitPosition[index]);
    fruit->SetDepth(index + 2);
    ++index;
  }
}

void JuiceGameFruitsSlot::RemoveSlotLast() {
  if (!_linkedListSlotFruits.empty()) _linkedListSlotFruits.pop_back();
}

// Looks at just the last three. FruitsDestroy does not touch the colour counts, so each fruit is
// taken off them here.
bool JuiceGameFruitsSlot::FruitsBomb() {
  if (Count() < 3) return false;
  auto it = _linkedListSlotFruits.rbegin();
  const int colour = (*it)->GetFruitType();
  if ((*std::next(it))->GetFruitType() != colour || (*std::next(it, 2))->GetFruitType() != colour)
    return false;
  for (int i = 0; i < 3; ++i) {
    FruitsDestroy();
    _scrJuiceGameFruitSlotManager->MinusFruit(colour);
  }
  return true;
}

void JuiceGameFruitsSlot::FruitsDestroy() {
  if (_linkedListSlotFruits.empty()) return;
  _scrJuiceGameFruitSlotManager->RemoveFruits(*_linkedListSlotFruits.back());
  _linkedListSlotFruits.pop_back();
}

int JuiceGameFruitsSlot::GetFirstFruitColor() const {
  return _linkedListSlotFruits.empty() ? -1 : _linkedListSlotFruits.front()->GetFruitType();
}

int JuiceGameFruitsSlot::GetLastFruitColor() const {
  return _linkedListSlotFruits.empty() ? -1 : _linkedListSlotFruits.back()->GetFruitType();
}

void JuiceGameFruitsSlot::SetArrow() {
  if (Count() >= kPlaces) return _transArrow->SetActive(false);
  _transArrow->SetActive(true);
  // The arrow sits half a step below the next free place: with steps of 50 from 400 and two fruit,
  // 300 less 25 gives 275.
  _transArrow->SetLocalPosition(_listFruitPosition[Count()] + Vec3(0, -_fDistance / 2, 0));
  // Two of a colour at the tail: one more of it bursts them, and the arrow says so in that colour.
  const Ref<ui::Sprite> arrow = _transArrow->Find<ui::Sprite>();
  if (!arrow) return;
  const bool pair =
      Count() >= 2 && GetLastFruitColor() == (*std::next(_linkedListSlotFruits.rbegin()))->GetFruitType();
  arrow->SetPicture(juice::Picture(pair ? "icon_slot_pair" : "icon_slot_arrow"));
  arrow->SetTint(pair ? Mix(juice::kKindColours[GetLastFruitColor()], kWhite, .25f) : kWhite);
  if (const Ref<PulseTween> pulse = _transArrow->Find<PulseTween>()) {
    pulse->SetEnabled(pair);
    // A pulse stopped midway would leave the arrow at an odd size.
    if (!pair) _transArrow->SetLocalScale(1);
  }
}

void JuiceGameFruitsSlot::BoxColiderEnable(bool bEnable) {
  if (_boxCol) _boxCol->SetTouchable(bEnable);
}

// A number above Count just empties the slot, as FruitsDestroy does nothing without fruit. The
// colour counts are left to the caller.
void JuiceGameFruitsSlot::AutoFruitSortSkill(int iCount) {
  for (int i = 0; i < iCount; ++i) FruitsDestroy();
}

}  // namespace squeeze
