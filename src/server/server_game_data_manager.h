#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// Keeps the server's copy of the save set in step with the files.
// TODO: the requests themselves; until then it answers as a server that is never reached.
class ServerGameDataManager : public Component {
 public:
  static inline Ref<ServerGameDataManager> _this;

  // Sends the files as they are on disk now, gathered into the combined save object.
  void SaveGameDataToServer() {}
  void SaveLocalDataToGoogle() {}
  // After a data reset: the upload whose answer goes back to the title.
  void SendLoading() {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
