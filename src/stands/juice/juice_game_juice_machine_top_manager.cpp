/*
 * Keeps which fruit containers are lowered into the machine, and works out from that the kind of
 * juice in the window and the amount each container gives. A click goes through ClickContainer to
 * one of two modes: without the blender one container is down at a time, with it up to three are
 * mixed. Both modes change _bContainerInsertCheck first and end in SetEdge, which shows the kind,
 * stores it and lets a waiting lesson go on. Open has to run before juice is added or clicked,
 * since it finds the containers.
 */
#include "stands/juice/juice_game_juice_machine_top_manager.h"

#include <fmt/format.h>

#include "shell/audio/audio_manager.h"
#include "stands/frame/main_game_exit_manager.h"
#include "stands/juice/juice_game_container.h"
#include "stands/juice/juice_game_tutorial_manager.h"
#include "stands/juice/juice_kinds.h"

namespace squeeze {
namespace {

JuiceGameTutorialManager* Lesson() { return JuiceGameTutorialManager::_this.Get(); }

}  // namespace

// Open comes first because ContainerStart works on the containers it looks up. The save action is
// handed over here and not in StartTutorial.
void JuiceGameJuiceMachineTopManager::StartGame() {
  _bTutorial = false;
  Open();
  ContainerStart();
  if (MainGameExitManager::_this)
    MainGameExitManager::_this->_actionSave = {this, &JuiceGameJuiceMachineTopManager::SaveJuice};
}

void JuiceGameJuiceMachineTopManager::StartTutorial(int iCommand) {
  _bTutorial = true;
  Open();
  for (const Ref<JuiceGameContainer>& container : _scrContainer) container->StartTutorial();
  // The lesson decides the starting stock: some commands begin with empty containers, others add
  // kTutorialFill of every colour. Command 41 also shows yellow in the window before it falls
  // through to the filling. Any other command leaves the levels alone.
  switch (iCommand) {
    case 2:
    case 3:
    case 35:
      ContainerClear();
      break;
    case 41:
      SetEdge(juice::kYellow);
      [[fallthrough]];
    case 9:
    case 10:
    case 47:
      for (int c = 0; c < juice::kColours; ++c) AddJuice(c, kTutorialFill);
      break;
    default:
      break;
  }
}

void JuiceGameJuiceMachineTopManager::Open() {
  SetItem();
  // The picture names are built on the first opening only; a filled first entry marks them as
  // done.
  if (_strMempty[0].empty()) {
    for (int k = 0; k < juice::kKinds; ++k) {
      _strMempty[k] = juice::Picture(fmt::format("box_machine_window_color_{}", juice::kKindWords[k]));
    }
  }
  _bContainerInsertCheck = {};
  _iInsertedJuiceAmount = 0;
  _iInsertedJuiceType = juice::kNone;
  SetEdge(juice::kNone);
}

// Tiers count from 1 and container sets from 0, so tier 2 shows set 1; without the upgrade set 0
// is used. SetContainer goes first because SetContainerFillMax writes to the containers it has
// just looked up. The upgrade's _fFunc counts cups and is turned into units here.
void JuiceGameJuiceMachineTopManager::SetItem() {
  const auto upgrade = juice::Upgrade(StandItem::JuiceContainer);
  SetContainer(upgrade ? upgrade->_iTier - 1 : 0);
  SetContainerFillMax(upgrade ? upgrade->_fFunc * juice::kCupUnits : kCapacityWithout);
}

// The index starts at -1, so the first valid call always gets through. Later calls with the same
// index return at once, and the containers are not initialised again. An index out of range
// changes nothing.
void JuiceGameJuiceMachineTopManager::SetContainer(int iIndex) {
  if (iIndex == _iIndexContainer || iIndex < 0 || iIndex >= static_cast<int>(_goContainer.size())) return;
  _iIndexContainer = iIndex;
  for (int i = 0; i < static_cast<int>(_goContainer.size()); ++i) _goContainer[i]->SetActive(i == iIndex);
  Object& set = *_goContainer[iIndex];
  for (int c = 0; c < juice::kColours; ++c) {
    // The children of a set must stand in colour order, since child c becomes the container of
    // colour c.
    _scrContainer[c] = set.Child(c).Find<JuiceGameContainer>();
    _scrContainer[c]->Init();
  }
}

void JuiceGameJuiceMachineTopManager::SetContainerFillMax(float fMax) {
  for (const Ref<JuiceGameContainer>& container : _scrContainer) {
    if (container) container->SetFillMax(fMax);
  }
}

void JuiceGameJuiceMachineTopManager::AddJuice(int iFruitsType, int iAmount) {
  _scrContainer[iFruitsType]->Fill(iAmount, false);
}

void JuiceGameJuiceMachineTopManager::ClickContainer(int iContainerNum) {
  AudioManager::This().PlaySound(GameSound::JuiceSelect);
  // An empty container only warns. Its selection is not changed, whether it is up or down.
  if (_scrContainer[iContainerNum]->GetFillAmount() <= 0) return Warnning(iContainerNum);
  _bBlender ? MixContainer(iContainerNum) : NormalContainer(iContainerNum);
}

// One container at a time: a click on the lowered one lifts it and clears the juice, a click on
// another swaps them. While the lesson waits in its check 10 the lowered one can't be lifted, and
// lowering one runs the lesson's action.
void JuiceGameJuiceMachineTopManager::NormalContainer(int iContainerNum) {
  JuiceGameTutorialManager* lesson = Lesson();
  const bool gate = _bTutorial && lesson && lesson->IsCommand(JuiceGameTutorialManager::kCheck, 10);
  if (_bContainerInsertCheck[iContainerNum]) {
    if (!gate) {
      ContainerUp(iContainerNum);
      _iInsertedJuiceAmount = 0;
      _iInsertedJuiceType = juice::kNone;
    }
  } else {
    // _iInsertedJuiceType still names the former container here, so it has to be lifted before the
    // new type is stored.
    if (_iInsertedJuiceType != juice::kNone) ContainerUp(_iInsertedJuiceType);
    _iInsertedJuiceAmount = juice::kCupUnits;
    _iInsertedJuiceType = iContainerNum;
    ContainerDown(iContainerNum);
    if (gate) lesson->RunAction();
  }
  SetEdge(_iInsertedJuiceType);
}

// The flag is toggled first because both the share and the kind are worked out from the flags.
void JuiceGameJuiceMachineTopManager::MixContainer(int iContainerNum) {
  _bContainerInsertCheck[iContainerNum] ? ContainerUp(iContainerNum) : ContainerDown(iContainerNum);
  SetInsertedJuiceAmount();
  SetEdge(GetJuiceType(_bContainerInsertCheck[0], _bContainerInsertCheck[1], _bContainerInsertCheck[2]));
}

// The containers that are down share one cup between them: with two down each gives half of
// kCupUnits, with three a third. The division is in whole numbers and drops a remainder; with none
// down the share is 0.
void JuiceGameJuiceMachineTopManager::SetInsertedJuiceAmount() {
  int selected = 0;
  for (const bool on : _bContainerInsertCheck) selected += on ? 1 : 0;
  _iInsertedJuiceAmount = selected > 0 ? juice::kCupUnits / selected : 0;
}

void JuiceGameJuiceMachineTopManager::ContainerDown(int iJuiceType) {
  if (iJuiceType < 0 || iJuiceType >= juice::kColours) return;
  _bContainerInsertCheck[iJuiceType] = true;
  _scrContainer[iJuiceType]->Down();
}

// Up is called only on a container that was down, so lifting one twice does nothing more. A type
// that is not a single colour, such as kNone, is ignored.
void JuiceGameJuiceMachineTopManager::ContainerUp(int iJuiceType) {
  if (iJuiceType < 0 || iJuiceType >= juice::kColours) return;
  const bool wasDown = _bContainerInsertCheck[iJuiceType];
  _bContainerInsertCheck[iJuiceType] = false;
  if (wasDown) _scrContainer[iJuiceType]->Up();
}

void JuiceGameJuiceMachineTopManager::ContainerInsertCheck() {
  SetEdge(GetJuiceType(_bContainerInsertCheck[0], _bContainerInsertCheck[1], _bContainerInsertCheck[2]));
}

int JuiceGameJuiceMachineTopManager::GetJuiceType(bool bR, bool bY, bool bB) const {
  return juice::KindOf(bR, bY, bB);
}

// Check 6 waits for orange in the window and check 7 for blue. Any other kind, or any other
// handler of the lesson, leaves the lesson waiting.
void JuiceGameJuiceMachineTopManager::TutorialGate(int iJuiceType) {
  JuiceGameTutorialManager* lesson = Lesson();
  if (!_bTutorial || !lesson || lesson->_iTutorialCallBackNum != JuiceGameTutorialManager::kCheck) return;
  if ((iJuiceType == juice::kOrange && lesson->_iTutorialCommandNum == 6) ||
      (iJuiceType == juice::kBlue && lesson->_iTutorialCommandNum == 7)) {
    lesson->RunAction();
  }
}

void JuiceGameJuiceMachineTopManager::SetEdge(int iJuiceType) {
  // The lesson's action runs before the picture and the stored type change below.
  TutorialGate(iJuiceType);
  if (iJuiceType < 0 || iJuiceType >= juice::kKinds) return;
  if (_uiSprMempty) _uiSprMempty->SetPicture(_strMempty[iJuiceType]);
  _iInsertedJuiceType = iJuiceType;
}

// The loop goes on after the first container that falls short, so that each of them shows its
// warning. A share of 0 counts as falling short. With nothing selected the answer is true.
bool JuiceGameJuiceMachineTopManager::MinusJuiceMixUse() {
  bool all = true;
  for (int c = 0; c < juice::kColours; ++c) {
    if (!_bContainerInsertCheck[c]) continue;
    const bool holds =
        _iInsertedJuiceAmount > 0 && _scrContainer[c]->GetFillAmount() >= _iInsertedJuiceAmount;
    if (!holds) {
      _scrContainer[c]->StartWarning();
      all = false;
    }
  }
  return all;
}

// Takes one pour out of the containers without looking at their levels; for the blender,
// MinusJuiceMixUse is the check to make beforehand. The share is read once, so each selected
// container gives the same amount, and is worked out again from the flags at the end.
void JuiceGameJuiceMachineTopManager::MinusJuice() {
  if (!_bBlender) {
    if (_iInsertedJuiceType >= 0 && _iInsertedJuiceType < juice::kColours) {
      _scrContainer[_iInsertedJuiceType]->Fill(-_iInsertedJuiceAmount, false);
    }
    return;
  }
  const int share = _iInsertedJuiceAmount;
  for (int c = 0; c < juice::kColours; ++c) {
    if (_bContainerInsertCheck[c]) _scrContainer[c]->Fill(-share, false);
  }
  SetInsertedJuiceAmount();
}

float JuiceGameJuiceMachineTopManager::GetContainerFillAmount(int iContainer) const {
  return _scrContainer[iContainer]->GetFillAmount();
}

void JuiceGameJuiceMachineTopManager::Warnning(int iContainer) { _scrContainer[iContainer]->StartWarning(); }

// An iIndex of -1 means every container. The flag comes first here, the other way round from
// CupButtonBoxColEnable.
void JuiceGameJuiceMachineTopManager::SetContainerBoxCol(bool bEnable, int iIndex) {
  for (int c = 0; c < juice::kColours; ++c) {
    if (iIndex == -1 || iIndex == c) _scrContainer[c]->SetBoxCol(bEnable);
  }
}

void JuiceGameJuiceMachineTopManager::SaveJuice() {
  for (const Ref<JuiceGameContainer>& container : _scrContainer) container->SaveJuice();
}

void JuiceGameJuiceMachineTopManager::ContainerStart() {
  for (const Ref<JuiceGameContainer>& container : _scrContainer) container->StartGame();
}

void JuiceGameJuiceMachineTopManager::ContainerClear() {
  for (const Ref<JuiceGameContainer>& container : _scrContainer) container->ContainerClear();
}

}  // namespace squeeze
