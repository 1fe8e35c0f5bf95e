/*
 * Passes the services' requests on to the managers of the field, the HUD, the quest marks, the
 * popups and the sound. The managers held in a _this pointer are looked up again at each call, and
 * a call that finds none does nothing or returns a plain default. Audio and game texts are used
 * without such a check.
 */
#include "field/services/service_field.h"

#include "core/game_data_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/my_localization_manager.h"
#include "core/util/function_manager.h"
#include "engine/scene/object.h"
#include "field/characters/character_player.h"
#include "field/objects/pop_in_button.h"
#include "field/services/character_building_ui.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/main_00.h"
#include "shell/popups/popup_manager.h"
#include "shell/scene/game_field_manager.h"
#include "story/quests/quest_notification.h"

namespace squeeze::service_field {

// Null without a field manager or without an avatar, so callers test it each time.
CharacterPlayer* Avatar() {
  return GameFieldManager::_this ? GameFieldManager::_this->GetPlayerCharacter().Get() : nullptr;
}

int AreaIndex() {
  const GameDataManager* data = GameDataManager::_this.Get();
  // Without game data the answer is 0, which cannot be told apart from area 0.
  return data ? data->GetAreaIndex() : 0;
}

void ShowHud(bool bShow) {
  if (!main_00::_this) return;
  bShow ? main_00::_this->EnableGameUI() : main_00::_this->DisnableGameUI();
}

void PlayIslandMusic() {
  AudioManager& audio = AudioManager::This();
  // The area number is used directly as the track number, so the two numberings must stay in step.
  // The island's own track is not stopped first, but PlayMusic is called either way.
  const auto island = static_cast<GameMusic>(AreaIndex());
  if (audio.lastMusicId() != island) audio.StopMusic();
  audio.PlayMusic(island, 1);
}

void ShowNameTag(Object& tag, int iCharacterIndex) {
  if (const Ref<CharacterBuildingUI> ui = tag.Find<CharacterBuildingUI>()) {
    // Without the localization table the tag stays blank, as the lookup key is only the
    // character's number, such as "38".
    const MyLocalizationManager* names = Service<MyLocalizationManager>::Find();
    ui->SetText(names ? names->FindLocalizationData_CharacterName(FunctionManager::_gSystemLang,
                                                                  std::to_string(iCharacterIndex))
                      : std::string());
  }
  PopInButton::Show(tag, Vec3(1));
}

// Takes the whole list, not just the tag, so it also clears away other buttons of the row.
void HideNameTag(const std::vector<Ref<Object>>& listBuildingUI) {
  for (const Ref<Object>& button : listBuildingUI)
    if (button) PopInButton::Hide(*button);
  RefreshQuestMarks();
}

void RefreshQuestMarks() {
  if (QuestNotificationManager::_this) QuestNotificationManager::_this->Enable(-1, false);
}

void ClearQuestMarks() {
  if (QuestNotificationManager::_this) QuestNotificationManager::_this->Disable();
}

void EnablePlayerUI(int iBuildingFunctionIndex) {
  if (CharacterPlayer* avatar = Avatar()) avatar->EnablePlayerUI(iBuildingFunctionIndex);
}

void DisablePlayerUI() {
  if (CharacterPlayer* avatar = Avatar()) avatar->DisablePlayerUI();
}

bool IsPlayerUIShown() {
  const CharacterPlayer* avatar = Avatar();
  return avatar && avatar->IsPlayerUIShown();
}

std::string Text(const std::string& strKey) { return ExcelDataManager::Get().GetGameText(strKey); }

std::string Format(const std::string& strKey, const std::string& strValue) {
  // The pattern comes from a table at run time: "Pay {0}" with "5" gives "Pay 5". A text without a
  // placeholder comes back unchanged, and one that asks for a second value makes fmt throw.
  return fmt::format(fmt::runtime(Text(strKey)), strValue);
}

void PopupOk(const std::string& strTitle, const std::string& strText, Action<> action) {
  // Without a popup manager the action is dropped, not run, so nothing that must happen in any
  // case should depend on it. The same holds for PopupYesNo.
  if (PopupManager::_this) PopupManager::_this->PopupOk(strTitle, strText, std::move(action));
}

void PopupYesNo(const std::string& strTitle, const std::string& strText, Action<int> action) {
  if (PopupManager::_this) PopupManager::_this->PopupYesNo(strTitle, strText, std::move(action));
}

}  // namespace squeeze::service_field
