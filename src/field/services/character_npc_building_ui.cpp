// The islander's side of the services: the name tag that shows as the avatar comes near, and the keeper's
// row of service buttons, which pop up one after another.
#include "core/tables/game_data_define.h"
#include "core/tables/my_localization_manager.h"
#include "core/util/function_manager.h"
#include "engine/animation/tween.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_router.h"
#include "field/characters/character_npc.h"
#include "field/characters/character_player.h"
#include "field/control/camera_follow_manager.h"
#include "field/objects/pop_in_button.h"
#include "field/services/building_function_manager.h"
#include "field/services/character_building_ui.h"
#include "field/services/service_field.h"
#include "field/services/service_tables.h"
#include "minigames/frame/mini_game_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_loader.h"
#include "story/effects/cut_in_manager.h"
#include "story/quests/quest_notification.h"
#include "story/script/game_event_manager.h"

namespace squeeze {
namespace {

// Each button of the row pops up this long after the one before it, the first after the first delay.
constexpr float kFirstButtonDelay = 0.2f;
constexpr float kButtonStagger = 0.1f;

bool IsServiceOpen() { return BuildingFunctionManager::_this && BuildingFunctionManager::_this->IsEnable(); }

// A widget of the screen's own interface lies under the finger: the tap is the interface's.
bool IsOverScreenInterface() {
  // World canvases do not count, so a tap on something that floats in the field still gets
  // through.
  const Ref<ui::Widget> widget = ui::TouchRouter::WidgetAt(Input::Pointer());
  if (!widget) return false;
  const Ref<ui::Canvas> canvas = widget->GetCanvas();
  return canvas && !canvas->IsInWorld();
}

// A row that goes before it has grown gives the back key back.
void CancelEnableEnd(CharacterNpc& npc) {
  // EnableBuildingUI holds the back key and EnableEnd releases it. Once that call is cancelled,
  // the release has to happen here; with no call pending there is nothing to undo.
  if (!npc.IsCallPending(&CharacterNpc::EnableEnd)) return;
  npc.CancelCall(&CharacterNpc::EnableEnd);
  if (BackManager::_this) BackManager::_this->SetTouch(false);
}

}  // namespace

// Works on what _listBuildingUI holds at the time, so the buttons must have been built before. A
// null button, or one without the component, is skipped, so places in the two lists need not
// match.
void CharacterNpc::CollectBuildingUI() {
  _listCharacterBuildingUI.clear();
  for (const Ref<Object>& button : _listBuildingUI) {
    if (!button) continue;
    if (const Ref<CharacterBuildingUI> ui = button->Find<CharacterBuildingUI>())
      _listCharacterBuildingUI.push_back(ui);
    button->SetActive(false);
  }
}

// The _bNameTag check keeps a repeated call from starting the pop-in again, and an open row or
// service keeps the tag away altogether.
void CharacterNpc::EnableNameTag() {
  if (GameEventManager::Running() || IsServiceOpen() || _bBuildingUI) return;
  if (GameLoader::Loaded()) return DisableNameTag();
  if (_bNameTag) return;
  if (!_listBuildingUI.empty()) {
    // The last button doubles as the name tag, so the loop stops one short of it: with four
    // buttons it hides 0 to 2, with one it hides none.
    for (size_t i = 0; i + 1 < _listBuildingUI.size(); ++i)
      if (_listBuildingUI[i]) PopInButton::Hide(*_listBuildingUI[i]);
    if (const Ref<Object> tag = _listBuildingUI.back()) service_field::ShowNameTag(*tag, GetCharacterIndex());
  }
  QuestNotificationDisable();
  _bNameTag = true;
}

void CharacterNpc::DisableNameTag() {
  // While the row is open _bNameTag is false, so this return also keeps HideNameTag from shrinking
  // the row's buttons.
  if (!_bNameTag) return;
  service_field::HideNameTag(_listBuildingUI);
  _bNameTag = false;
}

void CharacterNpc::EnableBuildingUI(int iBuildingFunctionIndex) {
  // Scheduled before the kind of service is looked at, so the keeper turns to the avatar for a
  // direct service as well as for a row.
  CallAfter(0.01f, &CharacterNpc::EnableBuildingUIDelay);
  if (service::IsDirect(iBuildingFunctionIndex)) {
    if (BuildingFunctionManager::_this)
      BuildingFunctionManager::_this->ButtonBuildingUI(iBuildingFunctionIndex, 0, this);
    return;
  }
  if (!service::IsRow(iBuildingFunctionIndex) || _listBuildingUI.empty()) return;
  const int count = static_cast<int>(_listBuildingUI.size());
  for (int i = 0; i < count; ++i) {
    if (!_listBuildingUI[i]) continue;
    // The place in the list is the place in the row, which SetButton expects. This also puts the
    // service label back on the last button, which carried the character's name as the tag.
    if (const Ref<CharacterBuildingUI> ui = _listBuildingUI[i]->Find<CharacterBuildingUI>())
      ui->SetButton(GetCharacterIndex(), i);
    // Four buttons start at 0.2, 0.3, 0.4 and 0.5 seconds. A null button is skipped but its time
    // slot stays.
    PopInButton::Show(*_listBuildingUI[i], Vec3(1),
                      kFirstButtonDelay + kButtonStagger * static_cast<float>(i));
  }
  // Once the last button has grown, the back key closes the row.
  CallAfter(
      kFirstButtonDelay + kButtonStagger * static_cast<float>(count - 1) + GameDataDefine::_gGameUITween,
      &CharacterNpc::EnableEnd);
  // The back key is held while the row grows; EnableEnd lets it go, or CancelEnableEnd if the row
  // closes first.
  if (BackManager::_this) BackManager::_this->SetTouch(true);
  // The two flags change over together: ButtonBillboardUI reads a tap with _bNameTag false as a
  // tap on a row button, and passes on the service number kept here.
  _bBuildingUI = true;
  _bNameTag = false;
  _iBuildingFunctionIndex = iBuildingFunctionIndex;
  if (CameraFollowManager::_this) CameraFollowManager::_this->SetCameraZoomOutForBuildingUI(true);
  if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->Enable();
  service_field::ShowHud(false);
}

void CharacterNpc::EnableBuildingUIDelay() {
  service_field::ClearQuestMarks();
  if (CharacterPlayer* avatar = service_field::Avatar()) TalkRotation(avatar->Self().Position());
}

void CharacterNpc::EnableEnd() {
  if (!_bBuildingUI || !BackManager::_this) return;
  BackManager::_this->SetTouch(false);
  if (BuildingFunctionManager::_this)
    BackManager::_this->AddAction({BuildingFunctionManager::_this, &BuildingFunctionManager::QuitButton});
}

void CharacterNpc::DisableBuildingUI() {
  CancelEnableEnd(*this);
  for (const Ref<Object>& button : _listBuildingUI)
    if (button) PopInButton::Hide(*button);
  DisableUI();
  _bBuildingUI = false;
  _bNameTag = false;
  // A service that is still open keeps the joystick as it is.
  if (!IsServiceOpen() && GameFieldManager::_this) GameFieldManager::_this->EnableJoystick();
  service_field::RefreshQuestMarks();
  Direction(180);
}

// Takes the taps of both the name tag and the row buttons; iOption is the number the button was
// built with, not its place. The checks come before the sound, so a refused tap is silent and
// changes nothing.
void CharacterNpc::ButtonBillboardUI(int iOption) {
  CharacterPlayer* avatar = service_field::Avatar();
  if (MiniGameManager::IsEnable() || CutInManager::IsCutIn() || IsOverScreenInterface() ||
      (avatar && avatar->IsPlayAnimation()))
    return;
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (avatar) {
    TalkRotation(avatar->Self().Position());
    avatar->SetTalkRotationNpc(this);
  }
  if (!_bNameTag) {
    // A button of the open row: the row goes, and its service runs.
    for (const Ref<Object>& button : _listBuildingUI)
      if (button) PopInButton::Hide(*button);
    DisableUI();
    _bBuildingUI = false;
    // A tap can come before the last button has grown. With _bBuildingUI already false, EnableEnd
    // would return early and leave the back key held, so the call is cancelled and the key
    // released here.
    CancelEnableEnd(*this);
    if (GameFieldManager::_this) GameFieldManager::_this->DisableJoystick();
    if (BuildingFunctionManager::_this) {
      // The service comes from the row's opening and the option from the tap: the port's second
      // button arrives as service 14, option 2.
      BuildingFunctionManager::_this->ButtonBuildingUI(_iBuildingFunctionIndex, iOption, this);
      BuildingFunctionManager::_this->DisableBuildingUIClose();
    }
    return;
  }
  // From here on the tap was on the name tag, and it starts the character's own event unless one
  // is already running.
  if (GameEventManager::Running()) return;
  if (avatar) avatar->TriggerOut();
  if (GameFieldManager::_this) GameFieldManager::_this->EventCharacterNpc(this);
}

}  // namespace squeeze
