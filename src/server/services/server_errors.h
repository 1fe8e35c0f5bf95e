#pragma once

#include <string>

#include "engine/scene/action.h"
#include "server/services/torvane_define.h"

namespace squeeze {

// The one rule that both dispatchers end with: some error numbers are expected and stay silent; every other
// one is shown in the player's language, and 22 and 98 then send the player back to the title.
class ServerErrors {
 public:
  // The entry of the server-error table for this number, or its general text.
  static std::string ErrorText(const std::string& strErrorNum);
  static bool ErrorSkipCheck(const std::string& strErrorNum, SERVER_STATE eServerState);
  // Whether a popup was shown. `strErrNo` keeps the number shown; `errorAction` is the popup's OK.
  static bool ErrorCheck(const std::string& strErrorNum, std::string strErrorMessage,
                         SERVER_STATE eServerState, std::string& strErrNo, Action<> errorAction);
  // The popup's OK.
  static void ErrorAction(const std::string& strErrNo);
  // What the player sees when a request got no usable reply: at the title, a popup whose OK starts the
  // title again.
  static void ConnectFailed();
};

// Only web addresses leave the game, and only to the browser or the web view, never to a shell.
bool IsWebAddress(const std::string& url);

}  // namespace squeeze
