#include "field/objects/area_object_information_board.h"

#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "core/tables/island_service_tables.h"
#include "engine/base/fault.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "field/objects/pop_in_button.h"

namespace squeeze {

void AreaObjectInformationBoard::OnStart() {
  if (_goButton) {
    _vecButtonSize = _goButton->LocalScale();
    PopInButton::Hide(*_goButton);
  }
  const InformationBoardInfoManager* table = InformationBoardInfoManager::Find();
  _scrInformationBoardInfo = table ? table->GetInformationBoardInfo(_iInformationBoardIndex) : nullptr;
  if (!_scrInformationBoardInfo)
    throw Fault("board {} has no row in the board table", _iInformationBoardIndex);
  _listEvent = {
      "20*700",
      fmt::format("5*0*28*2*-1*<c{}<>*{}", ExcelDataManager::Get().GetGameText("informationboard"),
                  _scrInformationBoardInfo->_strInformationBoardText),
      "13",
      "22*700",
  };
}

void AreaObjectInformationBoard::OnTriggerEnter(Collider& other) {
  if (other.Self().Name() != kAvatar) return;
  _other = &other;
  if (_goButton) PopInButton::Show(*_goButton, _vecButtonSize);
}

void AreaObjectInformationBoard::OnTriggerExit(Collider& other) {
  if (other.Self().Name() != kAvatar) return;
  // TODO: tell the avatar it has left the board, once the avatar exists.
  _other = {};
  if (_goButton) PopInButton::Hide(*_goButton);
}

void AreaObjectInformationBoard::ButtonSetActive(bool bActive) {
  if (!_goButton) return;
  if (!bActive) return PopInButton::Hide(*_goButton);
  if (_other) PopInButton::Show(*_goButton, _vecButtonSize);
}

void AreaObjectInformationBoard::ButtonInformationBoard() {
  // TODO: refuse while an event runs or a menu is open, then hide the button, register the board with the
  // avatar and run _listEvent, once the script interpreter and the avatar exist.
}

}  // namespace squeeze
