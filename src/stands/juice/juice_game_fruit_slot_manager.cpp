/*
 * Deals the board, moves fruit between its slots and keeps the pool they come from. A touch
 * reaches ChangeFruitState through a slot: the first picks a tail fruit, the second moves it or
 * puts it back, and a drag ends in the same call. The dealing stock _iFruitAllCount falls as fruit
 * is dealt, while the stand's own count falls as fruit is squeezed. _iSlotFruitsCount holds the
 * number of each colour on the board and steers the refills, so code that adds or bursts fruit has
 * to keep it in step.
 */
#include "stands/juice/juice_game_fruit_slot_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/platform/input.h"
#include "engine/platform/random.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/main_00.h"
#include "stands/frame/ingredient_shortage.h"
#include "stands/juice/juice_game_fruit.h"
#include "stands/juice/juice_game_fruits_slot.h"
#include "stands/juice/juice_game_ingredient_manager.h"
#include "stands/juice/juice_game_tutorial_manager.h"
#include "stands/juice/juice_kinds.h"

namespace squeeze {
namespace {

// Indexed by colour number, so 0 is the strawberry; the braces take the tier digit.
constexpr std::array<const char*, 3> kFruitPictures = {"icon_fruit_strawberry_0{}", "icon_fruit_lemon_0{}",
                                                       "icon_fruit_blueberry_0{}"};

void Play(GameSound sound) { AudioManager::This().PlaySound(sound); }

bool InLesson() {
  return JuiceGameTutorialManager::_this && JuiceGameTutorialManager::_this->_bTutorialCheck;
}

int StandFruit() {
  return JuiceGameIngredientManager::_this ? JuiceGameIngredientManager::_this->_iAllFruitsCount : 0;
}

}  // namespace

// SetItem comes before Open, which copies the fruit amount into the pool, and the slots build
// their places before CreateFruitFour puts fruit there.
void JuiceGameFruitSlotManager::StartGame() {
  _iFruitAllCount = StandFruit();
  SetItem();
  Open(JuiceGameFruit::kGameTypeGame);
  for (const Ref<JuiceGameFruitsSlot>& slot : _scrJuiceGameFruitsSlot) slot->StartGame();
  CreateFruitFour();
}

void JuiceGameFruitSlotManager::StartTutorial(int iCommand) {
  _iFruitAllCount = kTutorialStock;
  Open(JuiceGameFruit::kGameTypeTutorial);
  // The pool has just taken every fruit back, so each lesson step deals its board afresh.
  for (const Ref<JuiceGameFruitsSlot>& slot : _scrJuiceGameFruitsSlot) {
    slot->StartTutorial();
    slot->_linkedListSlotFruits.clear();
  }
  _iSlotFruitsCount = {};
  switch (iCommand) {
    case 2:
    case 35:
      CreateFruitFour();
      break;
    case 3:
      CreateFruitTutorial();
      break;
    case 9:
    case 10:
    case 41:
      // The board stands empty.
      SetArrows();
      break;
    default:
      break;
  }
}

void JuiceGameFruitSlotManager::SetItem() {
  const auto upgrade = juice::Upgrade(StandItem::FruitSorter);
  SetFruit(upgrade ? static_cast<int>(upgrade->_fFunc) : 1);
}

// The amount keeps the full tier, but the pictures stop at 3: tier 2 asks for icon_fruit_lemon_02,
// and a tier of 5 would ask for 03.
void JuiceGameFruitSlotManager::SetFruit(int iFruitTier) {
  _iFruitAmount = iFruitTier;
  if (_strFruit[0].empty()) {
    for (int c = 0; c < juice::kColours; ++c) {
      _strFruit[c] =
          juice::Picture(fmt::format(fmt::runtime(kFruitPictures[c]), std::clamp(iFruitTier, 1, 3)));
    }
  }
  for (const Ref<ui::Sprite>& decoration : _uiSprSlot) {
    std::string name = decoration->Picture();
    if (name.empty()) continue;
    // The decoration's picture name has to end in its tier digit, since just that last character
    // is replaced.
    name.back() = static_cast<char>('0' + std::clamp(iFruitTier, 1, 3));
    decoration->SetPicture(name);
  }
}

void JuiceGameFruitSlotManager::Open(int iGameType) {
  _iIndex = 0;
  _iPreSlotNum = -1;
  _scPreFruit = {};
  _bDrag = false;
  if (_listFruits.empty()) {
    for (int i = 0; i < kPool; ++i) {
      Object& object = Self().Spawn(fmt::format("fruit{}", i), _goFruit);
      object.SetActive(false);
      JuiceGameFruit& fruit = object.Get<JuiceGameFruit>();
      fruit.SetGameType(iGameType);
      fruit.SetAmount(_iFruitAmount);
      _listFruits.push_back(fruit);
    }
    return;
  }
  for (const Ref<JuiceGameFruit>& fruit : _listFruits) {
    fruit->ResetFruit(Self());
    fruit->SetGameType(iGameType);
    fruit->SetAmount(_iFruitAmount);
  }
}

void JuiceGameFruitSlotManager::ChangeFruitState(const Vec3& /*vec3DestPosition*/, int iSlotNum) {
  if (!InLesson() && StandFruit() <= 0) IngredientShortageHint();
  if (StandFruit() <= 0 && main_00::_this) main_00::_this->StartBlinkIngredient(0, 0);

  JuiceGameFruitsSlot& slot = *_scrJuiceGameFruitsSlot[iSlotNum];
  if (_iPreSlotNum < 0) {
    if (slot.Count() == 0) return;
    _scPreFruit = slot.FruitsList().back();
    _scPreFruit->SetScale({kPickedScale, kPickedScale});
    _scPreFruit->BackEffect(true);
    _vec3PreFruitLocalPos = _scPreFruit->Self().LocalPosition();
    _iPreFruitDepth = _scPreFruit->GetDepth();
    _iPreSlotNum = iSlotNum;
    Play(GameSound::FruitMove);
    return;
  }

  if (_iPreSlotNum == iSlotNum || slot.Count() >= JuiceGameFruitsSlot::kPlaces) {
    PutBack();
  } else {
    JuiceGameFruitsSlot& from = *_scrJuiceGameFruitsSlot[_iPreSlotNum];
    JuiceGameFruit& fruit = *_scPreFruit;
    _bDrag = false;
    // The picked fruit is still its slot's tail, so dropping the last entry takes out the right
    // one before it joins the other slot.
    from.RemoveSlotLast();
    slot.AddLast(fruit);
    if (slot.FruitsBomb()) {
      // With fewer than three of every colour, what is on the board cannot burst again, so the
      // rest is squeezed too. Counts of 2, 1 and 0 clear the board; 3, 1 and 0 do not.
      // FruitsDestroy leaves the counts alone, hence the reset.
      if (std::ranges::all_of(_iSlotFruitsCount, [](int count) { return count <= 2; })) {
        for (const Ref<JuiceGameFruitsSlot>& each : _scrJuiceGameFruitsSlot) {
          while (each->Count() > 0) each->FruitsDestroy();
        }
        _iSlotFruitsCount = {};
      }
      ++_iBoomCount;
      // The refills follow the burst one after the other, so each choice of colour sees the counts
      // the step before it left.
      slot.AddFirst(SearchFruit(slot.GetFirstFruitColor()));
      Play(GameSound::FruitBurst);
    }
    from.AddFirst(SearchFruit(from.GetFirstFruitColor()));
    Play(GameSound::FruitMove);
    SetArrows();
  }
  _iPreSlotNum = -1;
  _scPreFruit = {};
}

// A picked fruit stays in its slot's list and under its parent, so just its look and place need
// restoring. The callers clear _iPreSlotNum and _scPreFruit.
void JuiceGameFruitSlotManager::PutBack() {
  _bDrag = false;
  if (!_scPreFruit) return;
  _scPreFruit->SetDepth(_iPreFruitDepth);
  _scPreFruit->SetLocalPosition(_vec3PreFruitLocalPos);
  _scPreFruit->SetScale({1, 1});
  _scPreFruit->BackEffect(false);
}

void JuiceGameFruitSlotManager::Drag() {
  if (_bSlide || _bDrag || _iPreSlotNum < 0 || !_scPreFruit) return;
  _bDrag = true;
  _scPreFruit->SetDepth(_scPreFruit->GetDepth() + kDragDepth);
}

// In a lesson the click may be refused; Drag then finds nothing picked and does not begin.
void JuiceGameFruitSlotManager::DragFrom(int iSlotNum) {
  if (_bDrag) return;
  if (_iPreSlotNum < 0 && !_bSlide) _scrJuiceGameFruitsSlot[iSlotNum]->Click();
  Drag();
}

void JuiceGameFruitSlotManager::OnUpdate() {
  if (!_bDrag || !_scPreFruit) return;
  const Vec2 pointer = Input::Pointer();
  if (_boxColFruitBox && !_boxColFruitBox->ScreenRect().Contains(pointer)) return;
  _scPreFruit->SetPosition(Vec3(pointer, _scPreFruit->Self().Position().z));
}

void JuiceGameFruitSlotManager::DragEnd() {
  if (!_bDrag || !_scPreFruit) return;
  _bDrag = false;
  const Vec3 at = _scPreFruit->Self().Position();
  for (const Ref<JuiceGameFruitsSlot>& slot : _scrJuiceGameFruitsSlot) {
    if (slot->ColCheck(at)) return slot->Click();
  }
  // Dropped on no slot, the fruit is clicked onto its own, which ChangeFruitState takes as putting
  // it back.
  _scrJuiceGameFruitsSlot[_iPreSlotNum]->Click();
}

void JuiceGameFruitSlotManager::ClickReset() {
  if (_iPreSlotNum < 0) return;
  PutBack();
  _iPreSlotNum = -1;
  _scPreFruit = {};
}

void JuiceGameFruitSlotManager::AutoFruitSortSkill() {
  ClickReset();
  FruitClearInSlot();
  CreateFruitFour();
  Play(GameSound::FruitBurst);
}

void JuiceGameFruitSlotManager::FruitClearInSlot() {
  if (_iFruitAllCount < 0) return;
  for (const Ref<JuiceGameFruitsSlot>& slot : _scrJuiceGameFruitsSlot) {
    while (slot->Count() > 0) slot->FruitsDestroy();
  }
  _iSlotFruitsCount = {};
}

// Deals up to 12 fruit row by row, ending early when the stock cannot pay for the next. With a
// stock of 5 and an amount of 2 it deals two, going from 5 to 3 to 1, and leaves the 1. Below the
// first row, SearchFruit keeps a fruit from matching the one above it.
void JuiceGameFruitSlotManager::CreateFruitFour() {
  const bool lesson = IsTutorialStock();
  if (lesson || _iFruitAllCount >= 1) {
    std::array<int, 3> above{-1, -1, -1};
    for (int row = 0; row < kDealRows; ++row) {
      for (int s = 0; s < 3; ++s) {
        if (!lesson && _iFruitAllCount - _iFruitAmount < 0) return SetArrows();
        const int colour = row == 0 ? Random::Range(0, 3) : SearchFruit(above[s]);
        if (colour < 0) return SetArrows();
        _scrJuiceGameFruitsSlot[s]->AddLast(colour);
        FruitAllCount(-1);
        AddFruit(colour);
        above[s] = colour;
      }
    }
  }
  SetArrows();
}

void JuiceGameFruitSlotManager::CreateFruitTutorial() {
  // A -1 ends a slot's row. The last slot ends in 0, 0 and the first in 0, so moving the first
  // slot's tail there makes a burst.
  constexpr std::array<std::array<int, 6>, 3> kLayout = {
      {{0, 1, 2, 1, 0, -1}, {2, 1, 0, 2, -1, -1}, {0, 2, 0, 1, 0, 0}}};
  for (int s = 0; s < 3; ++s) {
    for (const int colour : kLayout[s]) {
      if (colour < 0) break;
      _scrJuiceGameFruitsSlot[s]->AddLast(colour);
      AddFruit(colour);
    }
  }
  SetArrows();
}

// Weighs the two colours other than the given one and takes the scarcer, or either at random on a
// tie. For colour 1 and counts of 4, 3 and 5 it compares 0 with 2 and returns 0. -1 means no
// refill: there is no colour to go by, or too little stock.
int JuiceGameFruitSlotManager::SearchFruit(int iPreFruitColor) {
  if (iPreFruitColor < 0 || Outruns()) return -1;
  const int a = iPreFruitColor == 0 ? 1 : 0;
  const int b = iPreFruitColor == 2 ? 1 : 2;
  if (_iSlotFruitsCount[a] != _iSlotFruitsCount[b]) {
    return _iSlotFruitsCount[a] < _iSlotFruitsCount[b] ? a : b;
  }
  return Random::Range(0, 2) == 1 ? b : a;
}

JuiceGameFruit& JuiceGameFruitSlotManager::GetFruits(int iFruitType, int iSlotNum, const Vec3& vec3Position,
                                                     const Vec2& vec2Scale, int iSiblingNum,
                                                     Object& transformParent) {
  JuiceGameFruit& fruit = *_listFruits[CheckedIndex(_iIndex, kPool)];
  fruit.SetActive(true);
  fruit.SetFruitInfo(iFruitType, iSlotNum, _strFruit[iFruitType], vec3Position, vec2Scale, iSiblingNum,
                     transformParent, false);
  ++_iIndex;
  return fruit;
}

// The pool's first _iIndex entries are the fruit in use, and moving the leaving one to the back
// keeps that true: with A, B and C in use, removing A leaves B and C in front and _iIndex at 2. It
// is then also the last to be dealt again, which leaves time for its squash.
void JuiceGameFruitSlotManager::RemoveFruits(JuiceGameFruit& fruit) {
  fruit._actionReturn();
  fruit.Self().MoveUnder(Self());
  const auto it = std::ranges::find(_listFruits, Ref<JuiceGameFruit>(fruit));
  if (it != _listFruits.end()) {
    _listFruits.erase(it);
    _listFruits.push_back(fruit);
  }
  --_iIndex;
}

void JuiceGameFruitSlotManager::FruitSlotBoxColEnable(int iIndex, bool bEnable) {
  for (int s = 0; s < 3; ++s) {
    if (iIndex == -1 || iIndex == s) _scrJuiceGameFruitsSlot[s]->BoxColiderEnable(bEnable);
  }
}

void JuiceGameFruitSlotManager::DeleteFruitClone() {
  for (const Ref<JuiceGameFruit>& fruit : _listFruits) {
    if (fruit) fruit->Self().Destroy();
  }
  _listFruits.clear();
  _iIndex = 0;
}

// Lets through just the touches the lesson step expects. It calls ClickSlot, as Click would lead
// back here. _bSlide holds off dragging between the two set touches, on slot 0 and then slot 2.
void JuiceGameFruitSlotManager::TutorialClick(int iSlotNum) {
  JuiceGameTutorialManager* lesson = JuiceGameTutorialManager::_this.Get();
  if (!lesson) return;
  using Lesson = JuiceGameTutorialManager;
  if (lesson->_iTutorialCallBackNum == Lesson::kCheck) {
    if (lesson->_iTutorialCommandNum == 0 && iSlotNum == 0) {
      _bSlide = true;
      _scrJuiceGameFruitsSlot[0]->ClickSlot();
      lesson->RunAction();
    } else if (lesson->_iTutorialCommandNum == 9 && iSlotNum == 2) {
      _scrJuiceGameFruitsSlot[2]->ClickSlot();
      _bSlide = false;
      lesson->RunAction();
    }
    return;
  }
  if (lesson->IsCommand(Lesson::kSetting, 2)) {
    _scrJuiceGameFruitsSlot[iSlotNum]->ClickSlot();
    lesson->FruitSortQuest(_iBoomCount);
  } else if (lesson->IsCommand(Lesson::kSetting, 35)) {
    _scrJuiceGameFruitsSlot[iSlotNum]->ClickSlot();
  }
}

void JuiceGameFruitSlotManager::SlotLastFruitOutLine(int iSlotNum, bool bOn) {
  const auto& fruits = _scrJuiceGameFruitsSlot[iSlotNum]->FruitsList();
  if (!fruits.empty()) fruits.back()->BackEffect(bOn);
}

void JuiceGameFruitSlotManager::FruitAllCount(int iOperator) {
  // iOperator is a sign: -1 at an amount of 2 lowers the stock by 2. The lesson's value must stay
  // exact, as IsTutorialStock compares it.
  if (!IsTutorialStock()) _iFruitAllCount += iOperator * _iFruitAmount;
}

void JuiceGameFruitSlotManager::SetArrows() {
  for (const Ref<JuiceGameFruitsSlot>& slot : _scrJuiceGameFruitsSlot) slot->SetArrow();
}

// StartGame sets the stock and the amount anew but not the colour counts, so they have to be
// cleared here. The pool stays for the next Open to reuse.
void JuiceGameFruitSlotManager::OnDisabled() {
  _iIndex = 0;
  _iPreSlotNum = -1;
  _scPreFruit = {};
  _iFruitAmount = 0;
  _iBoomCount = 0;
  _iFruitAllCount = 0;
  _iSlotFruitsCount = {};
}

}  // namespace squeeze
