/*
 * Decides what the player is told when a reply carries an error number or a request got no usable
 * reply. ErrorCheck takes its text from ErrorText when the caller brings none, drops the numbers
 * ErrorSkipCheck lists, and otherwise raises a popup whose OK runs the caller's action. That OK
 * can later go by the number ErrorCheck stored, which is how ErrorAction is meant to be fed.
 */
#include "server/services/server_errors.h"

#include "core/game_data_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/my_localization_manager.h"
#include "core/util/function_manager.h"
#include "engine/scene/scenes.h"
#include "server/services/application_state_manager.h"
#include "shell/title/title_03.h"

namespace squeeze {

std::string ServerErrors::ErrorText(const std::string& strErrorNum) {
  const MyLocalizationManager* tables = Service<MyLocalizationManager>::Find();
  if (!tables) return "";
  const Language language = FunctionManager::_gSystemLang;
  std::string text = tables->FindLocalizationData_ServerErrorLog(language, strErrorNum);
  return text.empty() ? tables->FindLocalizationData_ServerErrorLog(language, "general") : text;
}

// 101 is silent only for ISSUE and 1 only for SET_ALARM, while the numbers in the last line are
// silent for every kind.
bool ServerErrors::ErrorSkipCheck(const std::string& strErrorNum, SERVER_STATE eServerState) {
  if (strErrorNum == "101" && eServerState == SERVER_STATE::ISSUE) return true;
  if (strErrorNum == "1" && eServerState == SERVER_STATE::SET_ALARM) return true;
  return strErrorNum == "0" || strErrorNum == "97" || strErrorNum == "203" || strErrorNum == "204";
}

// The silent numbers count only when the caller brings no message: 97 with its own text is still
// shown.
bool ServerErrors::ErrorCheck(const std::string& strErrorNum, std::string strErrorMessage,
                              SERVER_STATE eServerState, std::string& strErrNo, Action<> errorAction) {
  if (strErrorNum == "0") return false;
  if (strErrorMessage.empty()) {
    strErrorMessage = ErrorText(strErrorNum);
    if (ErrorSkipCheck(strErrorNum, eServerState)) return false;
  }
  strErrNo = strErrorNum;
  ApplicationStateManager::ErrorMessagePopupOk("", strErrorMessage, errorAction, errorAction);
  return true;
}

void ServerErrors::ErrorAction(const std::string& strErrNo) {
  if (strErrNo == "22" || strErrNo == "98") ReturnToTitle();
}

void ServerErrors::ConnectFailed() {
  if (!Title_03::_this) return;
  const ExcelDataManager* texts = ExcelDataManager::Find();
  ApplicationStateManager::ErrorMessagePopupOk(texts ? texts->GetGameText("server_connect_fail_title") : "",
                                               texts ? texts->GetGameText("server_connect_fail_text") : "",
                                               {}, {&*Title_03::_this, [] { ReturnToTitle(); }});
}

void ReturnToTitle() { GameDataManager::ReturnTitleScene(); }

// The scheme must be in lower case, and a blank, quote, angle bracket or backslash anywhere fails
// the address.
bool IsWebAddress(const std::string& url) {
  const bool scheme = url.starts_with("https://") || url.starts_with("http://");
  return scheme && url.find_first_of(" \t\r\n\"'`<>\\") == std::string::npos;
}

}  // namespace squeeze
