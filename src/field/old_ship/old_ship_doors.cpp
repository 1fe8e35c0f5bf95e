/*
 * Runs the one-way doors, the roofs, the chests and the exit gate of the old ship as the avatar
 * touches their triggers. A door trigger finds its door by the number in its parent's name and
 * reaches it through the door manager. Entering from the opening side records the door, lifts the
 * roofs, starts the door's clip and walks the avatar through. When that clip ends, DoorIdle bars
 * the doorway again and has the roof for the next room laid. The managers reached through `_this`
 * are tested before use, so without one only its share of the work is left out.
 */
#include "field/old_ship/old_ship_doors.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "field/characters/character_player.h"
#include "field/control/camera_follow_manager.h"
#include "field/objects/pop_in_button.h"
#include "field/old_ship/fruit_old_ship_manager.h"
#include "islands/old_ship_plan.h"
#include "shell/audio/audio_manager.h"
#include "story/stage/event_character_manager.h"

namespace squeeze {
namespace {

// The doorway that a shut door bars, with the avatar's girth, from the door's middle.
constexpr float kDoorwayHalfWidth = 1.4f;
// The door's bar reaches 0.25 to either side of its middle, so 0.8 leaves 0.55 for the avatar's
// body.
constexpr float kDoorwayHalfDepth = 0.8f;

// Null when there is no cast, no player, or a player of another class, so callers test the result.
CharacterPlayer* Player() {
  EventCharacterManager* cast = EventCharacterManager::_this.Get();
  return cast ? dynamic_cast<CharacterPlayer*>(cast->_player.Get()) : nullptr;
}

}  // namespace

// ---- Door numbers

int OldShipDoorNumber::Of(const Object& part) {
  // A part must hang directly under its door: the trigger "open" under "door14" gives 14. A name
  // whose ending is no number, or a number that the plan does not know, gives -1.
  const Ref<Object> door = part.Parent();
  if (!door || door->Name().size() < 2) return -1;
  const std::string& name = door->Name();
  const int number = ParseInt(std::string_view(name).substr(name.size() - 2)).value_or(-1);
  return OldShipPlan::IsDoor(number) ? number : -1;
}

// ---- One door

void OldShipDoor::OnStart() {
  if (_animDoor) _animDoor->SetInt("iState", 0);
  if (_goLock) _goLock->SetActive(false);
}

void OldShipDoor::DoorOpen() {
  if (_animDoor) _animDoor->SetInt("iState", 1);
  // The way is open for as long as the clip runs.
  if (_navMeshObstacle) _navMeshObstacle->SetEnabled(false);
}

void OldShipDoor::DoorIdle() {
  if (_animDoor) _animDoor->SetInt("iState", 0);
  // A player who stopped in the doorway is set down clear of it, on the side they stood, before it bars
  // the way again.
  if (CharacterPlayer* player = Player(); player && _navMeshObstacle) {
    // Measured in the door's own space, so its heading does not matter. A player at local (0.4, 0,
    // -0.3) is moved to (0.4, 0, -0.8); one at exactly z 0 goes to the +z side.
    const Object& door = _navMeshObstacle->Self();
    const Vec3 local = door.ToLocal(player->Self().Position());
    if (std::abs(local.x) < kDoorwayHalfWidth && std::abs(local.z) < kDoorwayHalfDepth)
      player->SetPosition(door.ToWorld({local.x, 0, local.z < 0 ? -kDoorwayHalfDepth : kDoorwayHalfDepth}));
  }
  if (_navMeshObstacle) _navMeshObstacle->SetEnabled(true);
  // With no entered door on record this leaves the roofs as they are.
  if (OldShipRoofManager::_this) OldShipRoofManager::_this->DoorOpen();
}

bool OldShipDoor::DoorOpenCheck() const { return _animDoor && _animDoor->GetInt("iState") != 0; }

void OldShipDoor::PlayParticle() {
  if (!_goLock) return;
  // Shown afresh, its clip starts over.
  _goLock->SetActive(false);
  _goLock->SetActive(true);
}

void OldShipDoor::StopParticle() {
  if (_goLock) _goLock->SetActive(false);
}

// ---- Door triggers

void OldShipDoorOpen::OnTriggerEnter(Collider& other) {
  if (!CharacterPlayer::IsAvatar(other)) return;
  AudioManager::This().PlaySound(GameSound::DoorOpen);
  if (OldShipRoofManager* roofs = OldShipRoofManager::_this.Get()) {
    // Recorded before the clip starts, because DoorIdle looks it up at the end. What is kept is
    // this trigger, not the door; its parent's name still gives the number.
    roofs->SetEnteredDoor(Self());
    roofs->AllRoofControl(false);
  }
  if (OldShipDoorManager::_this) OldShipDoorManager::_this->DoorOpen(Self());
  if (CharacterPlayer* player = Player(); player && _transPlayerPos)
    player->Move(_transPlayerPos->Position());
}

void OldShipDoorClose::OnTriggerEnter(Collider& other) {
  if (!CharacterPlayer::IsAvatar(other) || !OldShipDoorManager::_this) return;
  // An avatar coming through from the opening side crosses this trigger too, and must not set off
  // the lock while the door is still open.
  if (OldShipDoorManager::_this->DoorOpenCheck(Self())) return;
  AudioManager::This().PlaySound(GameSound::DoorBounce);
  OldShipDoorManager::_this->DoorClose(Self());
  if (CharacterPlayer* player = Player()) player->EnableTextBalloon();
}

// ---- Door manager

void OldShipDoorManager::OnStart() {
  for (const Ref<OldShipDoor>& door : _listOldShipDoor)
    if (door) door->SetEnabled(false);
}

OldShipDoor* OldShipDoorManager::Door(const Object& goDoor) const {
  const int number = OldShipDoorNumber::Of(goDoor);
  const int index = number - OldShipPlan::kFirstDoor;
  // With 11 as the first number, door 14 is at index 3. The test for -1 also keeps the index from
  // going negative.
  if (number < 0 || index >= static_cast<int>(_listOldShipDoor.size())) return nullptr;
  return _listOldShipDoor[index].Get();
}

void OldShipDoorManager::DoorOpen(const Object& goDoor) {
  if (OldShipDoor* door = Door(goDoor)) door->DoorOpen();
}

// Nothing is shut here: the door already is, and it only shows its lock.
void OldShipDoorManager::DoorClose(const Object& goDoor) {
  if (OldShipDoor* door = Door(goDoor)) door->PlayParticle();
}

bool OldShipDoorManager::DoorOpenCheck(const Object& goDoor) const {
  const OldShipDoor* door = Door(goDoor);
  return door && door->DoorOpenCheck();
}

// ---- Roofs

void OldShipRoofManager::AllRoofControl(bool bControl) {
  for (const Ref<Object>& roof : _listOldShipRoof)
    if (roof && roof->IsActive() != bControl) roof->SetActive(bControl);
}

// An index that matches no roof puts all of them away.
void OldShipRoofManager::ShowOnly(int iRoof) {
  for (int i = 0; i < static_cast<int>(_listOldShipRoof.size()); ++i)
    if (const Ref<Object>& roof = _listOldShipRoof[i]) roof->SetActive(i == iRoof);
}

void OldShipRoofManager::DoorOpen() {
  if (!_goEnteredDoor) return;
  DoorOpen(*_goEnteredDoor);
  // Cleared so that a later clip end lays a roof only if a door has been entered since.
  _goEnteredDoor = {};
}

void OldShipRoofManager::DoorOpen(const Object& goDoor) {
  const int number = OldShipDoorNumber::Of(goDoor);
  if (number >= 0) ShowOnly(OldShipPlan::IntoRoom(number));
}

void OldShipRoofManager::DoorClose(const Object& goDoor) {
  const int number = OldShipDoorNumber::Of(goDoor);
  if (number < 0) return;
  const int roof = OldShipPlan::FromRoom(number);
  if (roof < static_cast<int>(_listOldShipRoof.size()) && _listOldShipRoof[roof])
    _listOldShipRoof[roof]->SetActive(false);
}

// ---- Chests and marks

void FruitOldShipBox::OnTriggerEnter(Collider& /*other*/) {
  if (_iType != kDiaryChest) {
    if (_animator) _animator->SetTrigger("Open");
    return;
  }
  FruitOldShipManager* ship = FruitOldShipManager::_this.Get();
  // Once the diary is held the lid stays as it is, and DiaryFound is not called a second time.
  if (!_animator || !ship || ship->GetCaptainsDiary()) return;
  _animator->SetTrigger("Open");
  ship->DiaryFound();
}

void FruitOldShipMark::OnTriggerEnter(Collider& /*other*/) {
  if (!_boxCollider) return;
  if (Self().Name() == "TriggerIn") _boxCollider->SetEnabled(false);
  if (Self().Name() == "TriggerOut") _boxCollider->SetEnabled(true);
}

// ---- The way out

void AreaObjectOldShipGate::OnStart() {
  if (!_goButton) return;
  // Read before the button is hidden, since Show is later handed this size.
  _vecButtonSize = _goButton->LocalScale();
  PopInButton::Hide(*_goButton);
}

void AreaObjectOldShipGate::OnTriggerEnter(Collider& /*other*/) {
  if (_goButton) PopInButton::Show(*_goButton, _vecButtonSize);
}

void AreaObjectOldShipGate::OnTriggerExit(Collider& /*other*/) { ButtonClose(); }

void AreaObjectOldShipGate::ButtonClose() {
  if (_goButton) PopInButton::Hide(*_goButton);
}

void AreaObjectOldShipGate::ButtonOldShipGate() {
  if (CameraFollowManager* camera = CameraFollowManager::_this.Get()) camera->EventZoomOut();
  if (FruitOldShipManager::_this) FruitOldShipManager::_this->FruitOldShipOut();
}

}  // namespace squeeze
