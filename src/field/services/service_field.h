#pragma once

#include <string>
#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/ref.h"

namespace squeeze {

class CharacterPlayer;
class Object;

// What the services ask of the rest of the field, in one place.
namespace service_field {

CharacterPlayer* Avatar();
// The current area, as the save holds it: an island, or 10 aboard the old ship.
int AreaIndex();
// The HUD's side panels, in or out.
void ShowHud(bool bShow);
// The island's own track at full volume, stopping another track first.
void PlayIslandMusic();
void RefreshQuestMarks();
void ClearQuestMarks();
// A character's name tag, named in the current language, growing in.
void ShowNameTag(Object& tag, int iCharacterIndex);
// A character's row of buttons and name tag, shrinking away, and the quest marks back in their place.
void HideNameTag(const std::vector<Ref<Object>>& listBuildingUI);
// The little status panel over the avatar: HP at the hospital, the ship at the port.
void EnablePlayerUI(int iBuildingFunctionIndex);
void DisablePlayerUI();
// Whether the avatar's hospital or port panel is up.
bool IsPlayerUIShown();

std::string Text(const std::string& strKey);
// A game text with its "{0}" filled.
std::string Format(const std::string& strKey, const std::string& strValue);
void PopupOk(const std::string& strTitle, const std::string& strText, Action<> action);
void PopupYesNo(const std::string& strTitle, const std::string& strText, Action<int> action);

}  // namespace service_field
}  // namespace squeeze
