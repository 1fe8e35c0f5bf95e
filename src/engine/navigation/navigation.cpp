/*
 * Builds a Detour mesh from baked layers, keeps it cut around the live obstacles, and finds points
 * and paths on it. The surface opened last supplies the mesh, and Switch builds a new one when
 * that changes. A Step brings the cuts up to date, then lets the agents walk, then moves
 * overlapping walkers apart. Inside Mesh, points from Nearest still include the baked lift, while
 * the corners and points handed to callers have it taken off. A switch or a change of cuts raises
 * the version.
 */
#include "engine/navigation/navigation.h"

#include <algorithm>
#include <bit>

#include <DetourNavMeshBuilder.h>

#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/navigation/detour.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace squeeze {
namespace {

// The cuts that one surface can hold. An obstacle beyond them is tried again in the next step.
constexpr int kMaxObstacles = 1024;
// A path that fills all of this counts as cut short, see Plan.
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
// Detour's polygon references have 22 bits for the tile and the polygon within it.
constexpr int kReferenceBits = 22;

// The bits needed to number this many things: 5 rounds up to 8, whose highest index 7 takes 3
// bits. One thing takes 0 bits.
int BitsFor(size_t count) { return std::bit_width(std::bit_ceil(std::max<size_t>(count, 1)) - 1); }

}  // namespace

// ---- The live surface

void Navigation::Mesh::Flags::process(dtNavMeshCreateParams* params, unsigned char* areas,
                                      unsigned short* flags) {
  // Flag 1 marks what may be walked on, and the filter asks for it; a polygon without a flag is
  // never found or crossed.
  for (int i = 0; i < params->polyCount; ++i) flags[i] = areas[i] == DT_TILECACHE_WALKABLE_AREA ? 1 : 0;
}

// Ready is set only in the last line, so a surface that fails on the way answers as if there were
// no ground.
Navigation::Mesh::Mesh(std::shared_ptr<const NavigationData> baked) : data(std::move(baked)) {
  if (data->version != NavigationData::kVersion) {
    ReportFault(fmt::format("A navigation surface was baked by another version of the baker ({}, not {})",
                            data->version, NavigationData::kVersion));
    return;
  }
  if (data->layers.empty()) return;
  const float tileSide = data->tileCells * data->cellSize;

  dtTileCacheParams cacheParams{};
  std::copy_n(Floats(data->origin), 3, cacheParams.orig);
  cacheParams.cs = data->cellSize;
  cacheParams.ch = data->cellHeight;
  cacheParams.width = data->tileCells;
  cacheParams.height = data->tileCells;
  cacheParams.walkableHeight = data->walkerHeight * data->cellHeight;
  cacheParams.walkableRadius = data->walkerRadius * data->cellSize;
  cacheParams.walkableClimb = data->walkerClimb * data->cellHeight;
  cacheParams.maxSimplificationError = 1.3f;
  cacheParams.maxTiles = static_cast<int>(std::bit_ceil(data->layers.size()));
  cacheParams.maxObstacles = kMaxObstacles;

  // Tiles and polygons share the 22 bits. With 100 layers the tiles take 7, which leaves 15, or
  // 32768 polygons a tile; the cap of 14 keeps at least 8 for the polygons.
  const int tileBits = std::min(BitsFor(data->layers.size()), 14);
  dtNavMeshParams meshParams{};
  std::copy_n(Floats(data->origin), 3, meshParams.orig);
  meshParams.tileWidth = tileSide;
  meshParams.tileHeight = tileSide;
  meshParams.maxTiles = 1 << tileBits;
  meshParams.maxPolys = 1 << (kReferenceBits - tileBits);

  cache = dtAllocTileCache();
  mesh = dtAllocNavMesh();
  query = dtAllocNavMeshQuery();
  if (dtStatusFailed(cache->init(&cacheParams, &scratch, &packing, &flags)) ||
      dtStatusFailed(mesh->init(&meshParams)) || dtStatusFailed(query->init(mesh, 2048))) {
    LogError("A navigation surface could not be set up");
    return;
  }
  for (const std::string& layer : data->layers) {
    // The cache frees what it is given.
    auto* bytes = static_cast<unsigned char*>(dtAlloc(layer.size(), DT_ALLOC_PERM));
    std::copy(layer.begin(), layer.end(), bytes);
    // A layer that the cache refuses is still ours to free, and the others go on loading.
    if (dtStatusFailed(
            cache->addTile(bytes, static_cast<int>(layer.size()), DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
      dtFree(bytes);
    }
  }
  // The layers must be in the cache by now, since one call builds the whole stack at one tile
  // place.
  for (int tz = 0; tz < data->tilesZ; ++tz) {
    for (int tx = 0; tx < data->tilesX; ++tx) cache->buildNavMeshTilesAt(tx, tz, mesh);
  }
  filter.setIncludeFlags(1);
  ready = true;
}

Navigation::Mesh::~Mesh() {
  // The query points into the mesh, so it goes first.
  dtFreeNavMeshQuery(query);
  dtFreeNavMesh(mesh);
  dtFreeTileCache(cache);
}

// With a range of 5 the reaches are 1, 4 and 5, and the last one ends the search. A range below 1
// is searched once.
std::optional<std::pair<dtPolyRef, Vec3>> Navigation::Mesh::Nearest(const Vec3& point, float range) const {
  if (!ready) return {};
  // Near first: a wide box would find a floor far below before the one underfoot.
  for (float reach = std::min(1.f, range);; reach = std::min(reach * 4, range)) {
    // Tall, since things are often dropped onto the ground from a few units up.
    const Vec3 extents(reach, reach + 4, reach);
    dtPolyRef poly = 0;
    Vec3 nearest;
    query->findNearestPoly(Floats(point), Floats(extents), &filter, &poly, &nearest.x);
    if (poly) return std::pair(poly, nearest);
    if (reach >= range) return {};
  }
}

// No corners means that the start or the goal has no ground near it, or that the search failed. A
// route that was found has at least one.
Navigation::Mesh::Route Navigation::Mesh::Plan(const Vec3& from, const Vec3& to) const {
  Route route;
  const auto start = Nearest(from, kSnapRange);
  const auto goal = Nearest(to, kGoalRange);
  if (!start || !goal) return route;
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int count = 0;
  const dtStatus status = query->findPath(start->first, goal->first, Floats(start->second),
                                          Floats(goal->second), &filter, polys.data(), &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) return route;
  Vec3 end = goal->second;
  if (polys[count - 1] != goal->first) {
    // A path that fills the buffer may go on beyond it, so Reachable plans again from its end.
    route.cut = count == kMaxPathPolys;
    // Cut off from the goal. The search stopped where the goal seemed nearest; sliding on from there
    // towards the goal finds the point that really is.
    query->closestPointOnPoly(polys[count - 1], Floats(goal->second), &end.x, nullptr);
    std::vector<dtPolyRef> visited(kMaxPathPolys);
    int visitedCount = 0;
    Vec3 slid = end;
    query->moveAlongSurface(polys[count - 1], Floats(end), Floats(goal->second), &filter, &slid.x,
                            visited.data(), &visitedCount, kMaxPathPolys);
    // The slide counts only if it left the last polygon. The path is then searched again, because
    // the corners need a row of polygons that finishes where the end point lies.
    if (!route.cut && visitedCount > 0 && visited[visitedCount - 1] != polys[count - 1]) {
      end = slid;
      query->findPath(start->first, visited[visitedCount - 1], Floats(start->second), Floats(end), &filter,
                      polys.data(), &count, kMaxPathPolys);
    }
  }
  std::vector<Vec3> corners(kMaxCorners);
  int cornerCount = 0;
  query->findStraightPath(Floats(start->second), Floats(end), polys.data(), count, &corners[0].x, nullptr,
                          nullptr, &cornerCount, kMaxCorners);
  if (cornerCount == 0) corners[cornerCount++] = end;
  // The first corner is the start itself, so it is left out.
  route.corners.assign(corners.begin() + 1, corners.begin() + cornerCount);
  // Start and goal in one place leave nothing else, so the end stands in.
  if (route.corners.empty()) route.corners.push_back(end);
  for (Vec3& corner : route.corners) corner.y -= data->lift;
  return route;
}

// ---- The service

Navigation::Navigation() = default;
Navigation::~Navigation() = default;

bool Navigation::HasSurface() { return Get()._mesh && Get()._mesh->ready; }

std::optional<Vec3> Navigation::NearestPoint(const Vec3& point, float range) {
  const Navigation& navigation = Get();
  // A mesh that is not ready finds nothing by itself, so only a missing one is caught here.
  if (!navigation._mesh) return {};
  const auto found = navigation._mesh->Nearest(point, range);
  if (!found) return {};
  return found->second - Vec3(0, navigation._mesh->data->lift, 0);
}

std::vector<Vec3> Navigation::FindPath(const Vec3& from, const Vec3& to) {
  const Navigation& navigation = Get();
  if (!HasSurface()) return {};
  return navigation._mesh->Plan(from, to).corners;
}

std::vector<bool> Navigation::Reachable(std::shared_ptr<const NavigationData> data, const Vec3& from,
                                        const std::vector<Vec3>& goals, float reach) {
  // A mesh of its own, so neither the live surface nor its cuts play a part.
  const Mesh mesh(std::move(data));
  std::vector<bool> reached;
  for (const Vec3& goal : goals) {
    // A long walk comes back cut at the search's end: go on from there.
    Vec3 at = from;
    Mesh::Route route = mesh.Plan(at, goal);
    // At most 15 further legs, so a walk that never arrives still ends.
    for (int legs = 1; route.cut && !route.corners.empty() && legs < 16; ++legs) {
      // Plan took the lift off its corners, so it goes back on before the next leg.
      at = route.corners.back() + Vec3(0, mesh.data->lift, 0);
      route = mesh.Plan(at, goal);
    }
    const Vec3 end = route.corners.empty() ? from : route.corners.back();
    reached.push_back(!route.corners.empty() &&
                      glm::distance(Vec2(end.x, end.z), Vec2(goal.x, goal.z)) <= reach);
  }
  return reached;
}

void Navigation::Open(const NavSurface& surface, std::shared_ptr<const NavigationData> data) {
  _surfaces.emplace_back(&surface, std::move(data));
  Switch();
}

void Navigation::Close(const NavSurface& surface) {
  // Asked before the entry is erased. With A and B opened in that order, closing A changes nothing
  // under the agents, while closing B brings A back.
  const bool current = !_surfaces.empty() && _surfaces.back().first == &surface;
  std::erase_if(_surfaces, [&](const auto& open) { return open.first == &surface; });
  if (current) Switch();
}

void Navigation::Switch() {
  // The old cuts belong to the cache that is about to go. Zeroed, they are made afresh in the new
  // one by the next Step.
  for (NavObstacle* obstacle : NavObstacle::AllLive()) obstacle->_cut = 0;
  _mesh.reset();
  if (!_surfaces.empty()) _mesh = std::make_unique<Mesh>(_surfaces.back().second);
  ++_version;
}

void Navigation::Uncut(NavObstacle& obstacle) {
  // Zero means not cut, so Cut can call this for an obstacle that is new.
  if (!obstacle._cut || !_mesh) return;
  while (_mesh->cache->removeObstacle(obstacle._cut) & DT_BUFFER_TOO_SMALL) Settle();
  obstacle._cut = 0;
  // At once: an agent switched on where its own obstacle stood must not be pushed out of the hole.
  Settle();
  ++_version;
}

void Navigation::Settle() {
  bool upToDate = false;
  // One update rebuilds at most one tile, so it is called until none is left. A failure ends the
  // loop, which might otherwise never finish.
  while (!upToDate) {
    if (dtStatusFailed(_mesh->cache->update(0, _mesh->mesh, &upToDate))) break;
  }
}

void Navigation::Step() {
  if (_mesh && _mesh->ready) Cut();
  const float seconds = Time::Delta();
  // A copy, so that the loop holds even if an agent's walk changes the live list; IsLive then
  // passes over those switched off.
  for (NavAgent* agent : std::vector(NavAgent::AllLive())) {
    if (agent->IsLive()) agent->Walk(seconds);
  }
  if (_mesh && _mesh->ready) GiveWay(seconds);
}

void Navigation::GiveWay(float seconds) {
  const std::vector<NavAgent*>& agents = NavAgent::AllLive();
  for (NavAgent* walker : agents) {
    if (!walker->IsWalking()) continue;
    const Vec2 ahead = Normalized(XZ(walker->_velocity));
    const Vec2 at = XZ(walker->Self().Position());
    Vec2 nudge;
    for (const NavAgent* other : agents) {
      // Those who stand still are stepped round too, but only walkers are moved.
      if (other == walker || !other->_onSurface) continue;
      const Vec2 apart = at - XZ(other->Self().Position());
      // Radii of 0.5 each at a distance of 0.8 overlap by 0.2.
      const float overlap = walker->radius + other->radius - glm::length(apart);
      if (overlap <= 0) continue;
      // Only sideways, so that nobody is ever held up: two that meet head on both keep to their right.
      Vec2 side = apart - glm::dot(apart, ahead) * ahead;
      // Walking along (0, 1) this gives (1, 0), and the other way (-1, 0), so the two part.
      if (glm::length(side) < 1e-3f) side = {ahead.y, -ahead.x};
      nudge += Normalized(side) * overlap;
    }
    if (nudge == Vec2()) continue;
    // No more than the walker covers in this step: 0.06 at speed 3 over 0.02 seconds.
    const float most = walker->speed * seconds;
    if (glm::length(nudge) > most) nudge = Normalized(nudge) * most;
    walker->Nudge(AtHeight(nudge, 0));
  }
}

void Navigation::Cut() {
  for (NavObstacle* obstacle : NavObstacle::AllLive()) {
    const Object& object = obstacle->Self();
    const Vec3 size = obstacle->_size * glm::abs(object.Scale());
    const Vec3 centre = object.ToWorld(obstacle->_centre);
    const float heading = object.Heading();
    // Exact comparison will do, since an object left alone gives the same numbers each step.
    if (obstacle->_cut && centre == obstacle->_cutPosition && heading == obstacle->_cutHeading &&
        size == obstacle->_cutSize) {
      continue;
    }
    Uncut(*obstacle);
    // Grown by the walkers' radius, as the baked blockers are, so that walkers pass it without touching.
    const float radius = _mesh->data->walkerRadius * _mesh->data->cellSize;
    // A size of (1, 2, 1) and a radius of 0.3 give (0.8, 1, 0.8): the height does not grow.
    const Vec3 half = size / 2.f + Vec3(radius, 0, radius);
    dtObstacleRef cut = 0;
    dtStatus status;
    // The cache queues a limited number of requests. When the queue is full, settling works it off
    // and the request is made again, as in Uncut.
    while (
        (status = _mesh->cache->addBoxObstacle(Floats(centre), Floats(half), glm::radians(heading), &cut)) &
        DT_BUFFER_TOO_SMALL) {
      Settle();
    }
    if (dtStatusFailed(status)) {
      LogError("Too many obstacles on the navigation surface");
      continue;
    }
    obstacle->_cut = cut;
    obstacle->_cutPosition = centre;
    obstacle->_cutHeading = heading;
    obstacle->_cutSize = size;
    _changed = true;
  }
  // One rebuild serves all the new cuts together.
  if (std::exchange(_changed, false)) {
    Settle();
    ++_version;
  }
}

}  // namespace squeeze
