/*
 * Forwards page lookups to the protocol's table and keeps the server address ending in a slash
 * unless empty.
 */
#include "server/services/torvane_define.h"

#include "protocol/pages.h"

namespace squeeze {

std::string_view TorvaneDefine::GetPage(std::string_view strKey) { return protocol::GetPage(strKey); }

void TorvaneDefine::SetServer(std::string url) {
  if (!url.empty() && url.back() != '/') url += '/';
  _strServer = std::move(url);
}

}  // namespace squeeze
