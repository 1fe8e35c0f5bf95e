/*
 * Hangs the managers of the server client on the kept object, one named child each, and passes
 * over a manager whose static `_this` is already set.
 */
#include "server/server_managers.h"

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "server/account/login_manager.h"
#include "server/app_data_manager.h"
#include "server/network_manager.h"
#include "server/push/push_manager.h"
#include "server/server_game_data_manager.h"
#include "server/services/application_state_manager.h"
#include "server/services/google_play_games_manager.h"
#include "server/services/torvane_manager.h"
#include "server/share/web_view.h"
#include "server/transport/base64_manager.h"
#include "server/transport/www_manager.h"

namespace squeeze {
namespace {

// The test relies on T setting `_this` when it is created, as ApplicationStateManager does in
// OnCreated. For a component that never set it, each call would add another child.
template <class T>
void Ensure(Object& parent, const char* name) {
  if (!T::_this) parent.AddChild(name).Add<T>();
}

}  // namespace

void AddServerManagers() {
  Object& kept = Scenes::Kept();
  Ensure<AppDataManager>(kept, "AppDataManager");
  Ensure<Base64Manager>(kept, "Base64Manager");
  Ensure<WWWManager>(kept, "WWWManager");
  Ensure<NetworkManager>(kept, "NetworkManager");
  Ensure<ApplicationStateManager>(kept, "ApplicationStateManager");
  Ensure<GooglePlayGamesManager>(kept, "GooglePlayGamesManager");
  Ensure<LoginManager>(kept, "LoginManager");
  Ensure<TorvaneManager>(kept, "TorvaneManager");
  Ensure<ServerGameDataManager>(kept, "ServerGameDataManager");
  // AddWebServices takes the kept object and places its own components, so the presence of WebView
  // alone decides whether that whole step runs.
  if (!WebView::_this) AddWebServices(kept);
  Ensure<PushManager>(kept, "PushManager");
}

}  // namespace squeeze
