#include "content/navigation_bake.h"

namespace squeeze::content {

std::string BakeNavigation(const Mesh&, const std::vector<Blocker>&, const WalkerShape&, const Place&) {
  // TODO: bake the walkable ground with Recast into Detour's tile data.
  return {};
}

}  // namespace squeeze::content
