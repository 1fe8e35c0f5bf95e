#include "field/old_ship/area_object_old_ship.h"

#include "core/game_data_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "field/objects/pop_in_button.h"

namespace squeeze {
namespace {

bool IsQuestUnderWay() {
  const QuestData* quest =
      GameDataManager::_this ? GameDataManager::_this->GetQuestData(AreaObjectOldShip::kQuest) : nullptr;
  return quest && quest->_eQuestState == E_QUEST_STATE::_4_PROCEEDING;
}

}  // namespace

void AreaObjectOldShip::OnStart() {
  if (!_goButton) return;
  _vecButtonSize = _goButton->LocalScale();
  PopInButton::Hide(*_goButton);
}

void AreaObjectOldShip::SetMapOption(int iMapOption) {
  _iMapOption = iMapOption;
  switch (iMapOption) {
    case 0:
      if (!IsQuestUnderWay()) return;
      Self().SetActive(true);
      TriggerEnable(true);
      return;
    case 1:
      Self().SetActive(false);
      return;
    case 2:
      TriggerEnable(IsQuestUnderWay());
      return;
    default:
      return;
  }
}

void AreaObjectOldShip::TriggerEnable(bool bEnable) {
  if (_col) _col->SetEnabled(bEnable);
}

void AreaObjectOldShip::OnTriggerEnter(Collider& /*other*/) {
  // TODO: not once the diary has been found in this visit, when the old ship's manager exists.
  if (_goButton && IsQuestUnderWay()) PopInButton::Show(*_goButton, _vecButtonSize);
}

void AreaObjectOldShip::OnTriggerExit(Collider& /*other*/) {
  if (_goButton) PopInButton::Hide(*_goButton);
}

void AreaObjectOldShip::ButtonOldShip() {
  // TODO: refuse over the interface, during a cut-in, a mini-game or a menu, and otherwise go aboard through
  // the old ship's manager, once those exist.
}

}  // namespace squeeze
