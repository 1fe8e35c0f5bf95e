#pragma once

// Engine-private: the live navigation surface.

#include <memory>
#include <optional>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_data.h"
#include "engine/navigation/tile_packing.h"

namespace squeeze {

struct Navigation::Mesh {
  // Marks the walkable polygons, since the query leaves out those without flags.
  struct Flags final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override;
  };

  explicit Mesh(std::shared_ptr<const NavigationData> baked);
  ~Mesh();

  struct Route {
    std::vector<Vec3> corners;  // without the start
    bool cut = false;           // longer than a search may go: walk to its end, then look again
  };

  // The polygon under or nearest to the point, searching ever wider up to `range`. Its heights are the
  // surface's, `data->lift` above the ground.
  std::optional<std::pair<dtPolyRef, Vec3>> Nearest(const Vec3& point, float range) const;
  // To the goal, or to the reachable point nearest to it. No corners when the start is off the surface.
  Route Plan(const Vec3& from, const Vec3& to) const;

  std::shared_ptr<const NavigationData> data;
  dtTileCacheAlloc scratch;
  TilePacking packing;
  Flags flags;
  dtTileCache* cache = nullptr;
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  bool ready = false;
};

inline const float* Floats(const Vec3& v) { return &v.x; }

// How far off the surface something may stand and still be put on it.
inline constexpr float kSnapRange = 5;
// How far a goal may lie from the surface: any tap on the sea still finds the shore.
inline constexpr float kGoalRange = 2000;

}  // namespace squeeze
