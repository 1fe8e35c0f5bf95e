#pragma once

#include <string>
#include <utility>

#include "engine/base/service.h"
#include "engine/platform/files.h"
#include "engine/scene/action.h"

namespace squeeze {

// The running program, as the game sees it.
class Application : public Service<Application> {
 public:
  Application(Path dataFolder, Path stateFolder)
      : _dataFolder(std::move(dataFolder)), _stateFolder(std::move(stateFolder)) {}

  // Where saves live.
  static const Path& DataFolder() { return Get()._dataFolder; }
  // Where the game keeps what it notes for itself and may lose without harm to the player's game: logs,
  // events waiting to be sent, reminders.
  static const Path& StateFolder() { return Get()._stateFolder; }

  // The person signed in to this computer, as the system names them: the full name when it is given, else
  // the login name; "" when there is neither.
  static std::string UserName();
  // Ends the game after this step.
  static void Quit() { Get()._quitting = true; }
  static bool IsQuitting() { return Get()._quitting; }

  // The window goes full screen at the next frame, unless it already is.
  static void AskFullScreen() { Get()._fullScreenAsked = true; }
  // For the window: whether it was asked since the last call.
  bool TakeFullScreenAsk() { return std::exchange(_fullScreenAsked, false); }

  // Minimised. The game goes on meanwhile, but is not heard.
  static bool IsPaused() { return Get()._paused; }
  // For the window: records the change, then tells the game.
  void SetPaused(bool paused) {
    _paused = paused;
    onPause(paused);
  }

  Action<bool> onFocus;
  // True when the window is minimised, false when it is back.
  Action<bool> onPause;
  // The last event, while every object is still there.
  Action<> onQuit;

 private:
  Path _dataFolder;
  Path _stateFolder;
  bool _quitting = false;
  bool _paused = false;
  bool _fullScreenAsked = false;
};

}  // namespace squeeze
