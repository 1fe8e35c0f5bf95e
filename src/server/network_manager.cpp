#include "server/network_manager.h"

#include "engine/platform/http.h"

namespace squeeze {

bool NetworkManager::InternetConnectCheck() {
  if (Http::IsReachable()) return true;
  // TODO: the toast "network_not_connect", once the toast manager exists.
  return false;
}

}  // namespace squeeze
