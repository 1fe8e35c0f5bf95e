/*
 * Runs an island board: the avatar's collider entering the trigger pops up a button, and pressing
 * it plays a short event script with the board's text. The script is built once at start from the
 * board's table row, and the press only hands it to the event manager. The collider kept in _other
 * tells whether the avatar is still there.
 */
#include "field/objects/area_object_information_board.h"

#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "core/tables/island_service_tables.h"
#include "engine/base/fault.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "field/characters/character_player.h"
#include "field/objects/pop_in_button.h"
#include "shell/hud/main_00.h"
#include "story/script/game_event_manager.h"

namespace squeeze {
namespace {

// Null when no avatar object is found, so callers test the result.
CharacterPlayer* Avatar() {
  const Ref<Object> avatar = Scenes::Find(CharacterPlayer::kObjectName);
  return avatar ? avatar->Find<CharacterPlayer>().Get() : nullptr;
}

// Texts in a talk window open with the text mark, or show nothing.
std::string Marked(const std::string& text) { return text.starts_with('<') ? text : "<d" + text; }

}  // namespace

void AreaObjectInformationBoard::OnStart() {
  if (_goButton) {
    // The size is read before the first Show, which sets the scale to zero; Show later grows the
    // button back to it.
    _vecButtonSize = _goButton->LocalScale();
    PopInButton::Hide(*_goButton);
  }
  const InformationBoardInfoManager* table = InformationBoardInfoManager::Find();
  _scrInformationBoardInfo = table ? table->GetInformationBoardInfo(_iInformationBoardIndex) : nullptr;
  // The script below reads the row's text, so a board without a row cannot go on.
  if (!_scrInformationBoardInfo)
    throw Fault("board {} has no row in the board table", _iInformationBoardIndex);
  _listEvent = {
      "20*700",
      fmt::format("5*0*28*2*-1*{}*{}", Marked(ExcelDataManager::Get().GetGameText("informationboard")),
                  Marked(_scrInformationBoardInfo->_strInformationBoardText)),
      "13",
      "22*700",
  };
}

void AreaObjectInformationBoard::OnTriggerEnter(Collider& other) {
  if (!CharacterPlayer::IsAvatar(other)) return;
  _other = &other;
  if (_goButton) PopInButton::Show(*_goButton, _vecButtonSize);
}

void AreaObjectInformationBoard::OnTriggerExit(Collider& other) {
  if (!CharacterPlayer::IsAvatar(other)) return;
  if (CharacterPlayer* avatar = Avatar()) avatar->DeleteAreaObjectInformationBoard();
  _other = {};
  if (_goButton) PopInButton::Hide(*_goButton);
}

void AreaObjectInformationBoard::ButtonSetActive(bool bActive) {
  if (!_goButton) return;
  if (!bActive) return PopInButton::Hide(*_goButton);
  // Asked to show after the avatar has left, the button stays hidden.
  if (_other) PopInButton::Show(*_goButton, _vecButtonSize);
}

void AreaObjectInformationBoard::ButtonInformationBoard() {
  if (GameEventManager::Running() || !GameEventManager::_this) return;
  if (main_00::_this && main_00::_this->IsGameUI()) return;
  if (_goButton) PopInButton::Hide(*_goButton);
  // The avatar holds this board until OnTriggerExit makes it let go.
  if (CharacterPlayer* avatar = Avatar()) avatar->SetAreaObjectInformationBoard(this);
  GameEventManager::_this->LoadEventString(_listEvent);
}

}  // namespace squeeze
