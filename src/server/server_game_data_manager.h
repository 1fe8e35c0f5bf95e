#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// Keeps the server's copy of the save set in step with the files.
// TODO: the requests themselves; until then it answers as a server that is never reached.
class ServerGameDataManager : public Component {
 public:
  static inline Ref<ServerGameDataManager> _this;

  // Sends the files as they are on disk now, gathered into the combined save object.
  void SaveGameDataToServer() { ++_iUploads; }
  void SaveLocalDataToGoogle() { ++_iUploads; }
  // After a data reset: the upload whose answer goes back to the title.
  void SendLoading() { ++_iUploads; }
  // How many uploads were asked for.
  int Uploads() const { return _iUploads; }

 private:
  void OnCreated() override { _this = this; }

  int _iUploads = 0;
};

}  // namespace squeeze
