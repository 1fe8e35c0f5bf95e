#pragma once

#include <string>

#include "engine/scene/component.h"

namespace squeeze {

// The game services of this platform: signing in to the player's profile, and the profile's one saved game,
// which the title falls back on when the server holds no save for the account. The game only ever reads the
// saved game; writing it is there for the services' own tools.
class GooglePlayGamesManager : public Component {
 public:
  static constexpr std::string_view kSavedGame = "game_save_data";
  static inline Ref<GooglePlayGamesManager> _this;

  // Signs in to the profile, made on the first sign-in; the callback hears whether it worked.
  void Login(Action<bool> callback);
  void Logout();
  bool IsLogin() const;
  // "" while signed out.
  std::string GetUserID() const;
  std::string GetUserName() const;
  // The profile's picture: this platform has none to show.
  std::string GetUserImage() const { return ""; }

  // Reads the saved game and passes its text on, signing in first when needed. A failure shows its popup
  // and passes nothing.
  void LoadFromCloud(Action<std::string> afterLoadAction);
  void SaveToCloud(std::string data, Action<> actionSaveFinish);

  bool IsLoging() const { return _bLoging; }
  bool IsProcessing() const { return _bProcessing; }

  std::string _strLoadedData;
  bool _bProcessing = false;
  Action<> _actionSaveFinish;
  const std::string _strSaveFileName = std::string(kSavedGame);
  std::string _mStatus = "Ready";
  bool _bLoging = false;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  // The popup of a saved game that failed to open, read or save, with the services' text for the status.
  void SavedGameError(const std::string& strFormatKey, int iStatus);
  // Every failure of the saved game ends on the title, which starts the sign-in again.
  void PopupBackToTitle(const std::string& strMessage);
};

}  // namespace squeeze
