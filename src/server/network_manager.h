#pragma once

namespace squeeze {

class NetworkManager {
 public:
  // Whether the network can be reached. When not, the player is told so.
  static bool InternetConnectCheck();
};

}  // namespace squeeze
