#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/service.h"

namespace squeeze {

class NavObstacle;
class NavSurface;
struct NavigationData;

// The walkable surface that agents move on: the one of the live NavSurface that was enabled last.
class Navigation : public Service<Navigation> {
 public:
  Navigation();
  ~Navigation();

  static bool HasSurface();
  // The closest walkable point within `range` of the point, level or above and below it.
  static std::optional<Vec3> NearestPoint(const Vec3& point, float range = 5);
  // The corners of the shortest walk, from the start's nearest point to the goal's, or to the point
  // nearest the goal that can be reached. Empty without a surface.
  static std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to);
  // For each goal, whether a walker starting at `from` on the baked surface, with no obstacle about, comes
  // within `reach` of it, measured level. Needs no running game: the content build checks its islands so.
  static std::vector<bool> Reachable(std::shared_ptr<const NavigationData> data, const Vec3& from,
                                     const std::vector<Vec3>& goals, float reach);

  // Applies the obstacles' changes, then moves the agents by one scaled step.
  void Step();

 private:
  friend class NavAgent;
  friend class NavObstacle;
  friend class NavSurface;
  struct Mesh;

  void Open(const NavSurface& surface, std::shared_ptr<const NavigationData> data);
  void Close(const NavSurface& surface);
  // Puts the last surface opened under the agents' feet.
  void Switch();
  // Brings the cuts up to date with the live obstacles.
  void Cut();
  // Walkers that overlap others step aside.
  void GiveWay(float seconds);
  void Uncut(NavObstacle& obstacle);
  // Rebuilds every tile that an obstacle has changed.
  void Settle();

  std::vector<std::pair<const NavSurface*, std::shared_ptr<const NavigationData>>> _surfaces;
  std::unique_ptr<Mesh> _mesh;
  // Counts the changes to the surface, so that agents know when their paths are stale.
  uint64_t _version = 0;
  bool _changed = false;
};

}  // namespace squeeze
