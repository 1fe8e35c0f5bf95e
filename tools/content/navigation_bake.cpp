/*
 * Turns a ground mesh and a list of blocking boxes into packed tiles of walkable cells. Flatten
 * copies the mesh into plain arrays and marks the triangles gentle enough to walk on. The ground
 * is then divided into square tiles, and each is rasterized, filtered, cleared of blockers by
 * CutOut, eroded by the walker's radius and split into layers. The order within a tile matters,
 * since each step works on the cells that the one before it left.
 */
#include "content/navigation_bake.h"

#include <Recast.h>

#include "engine/base/pack.h"
#include "engine/navigation/navigation_data.h"
#include "engine/navigation/tile_packing.h"

namespace squeeze::content {
namespace {

// Layer headers hold width and height in one byte each, so this must stay below 256.
constexpr int kTileCells = 48;
// How far the rough outline may stray from the cells, and how long an edge may grow, in cells.
constexpr float kOutlineError = 1.3f;
constexpr int kSmallestIsland = 8 * 8;

// Recast's scratch space, freed however the bake ends.
template <class T, void (*kFree)(T*)>
struct Owned {
  // Freed by the one Owned that holds it; a copy would free the same value again.
  T* value;
  ~Owned() { kFree(value); }
  T* operator->() const { return value; }
  T& operator*() const { return *value; }
};

struct Ground {
  std::vector<float> corners;
  std::vector<int> triangles;
  std::vector<unsigned char> walkable;
  Bounds bounds;
};

Ground Flatten(const Mesh& mesh, const WalkerShape& shape, rcContext& context) {
  Ground ground;
  for (const Vertex& vertex : mesh.vertices) {
    ground.corners.insert(ground.corners.end(), {vertex.position.x, vertex.position.y, vertex.position.z});
    ground.bounds.Include(vertex.position);
  }
  ground.triangles.assign(mesh.indices.begin(), mesh.indices.end());
  // Drops a last, incomplete triangle: 7 indices become 6, and two triangles get two marks.
  ground.triangles.resize(ground.triangles.size() / 3 * 3);
  // Zero is Recast's null area. The marking below changes just the triangles within the slope
  // limit.
  ground.walkable.assign(ground.triangles.size() / 3, 0);
  rcMarkWalkableTriangles(&context, shape.slope, ground.corners.data(),
                          static_cast<int>(mesh.vertices.size()), ground.triangles.data(),
                          static_cast<int>(ground.walkable.size()), ground.walkable.data());
  return ground;
}

// Takes the blocker's footprint out of the walkable cells. Erosion later keeps walkers a radius away.
void CutOut(const Blocker& blocker, rcCompactHeightfield& cells, rcContext& context) {
  const float turn = glm::radians(blocker.heading);
  // At heading 0 `ahead` is +Z, at heading 90 it is +X. A box 2 wide and 4 deep turned by 90 so
  // covers 4 along x and 2 along z.
  const Vec2 side = Vec2(std::cos(turn), -std::sin(turn)) * blocker.size.x / 2.f;
  const Vec2 ahead = Vec2(std::sin(turn), std::cos(turn)) * blocker.size.z / 2.f;
  const Vec2 centre = XZ(blocker.centre);
  float corners[12];
  int i = 0;
  // The corners go round the box in order, because Recast reads them as a polygon's outline.
  for (const Vec2& corner :
       {centre - side - ahead, centre + side - ahead, centre + side + ahead, centre - side + ahead}) {
    corners[i++] = corner.x;
    corners[i++] = blocker.centre.y;
    corners[i++] = corner.y;
  }
  // Floors between the box's bottom and top lose their area; a box hanging above the ground leaves
  // the cells under it walkable.
  rcMarkConvexPolyArea(&context, corners, 4, blocker.centre.y - blocker.size.y / 2,
                       blocker.centre.y + blocker.size.y / 2, RC_NULL_AREA, cells);
}

}  // namespace

std::string BakeNavigation(const Mesh& mesh, const std::vector<Blocker>& blockers, const WalkerShape& shape,
                           const Place& place) {
  rcContext context(false);
  NavigationData data;
  // For the default shape, 0.3 / 2 gives cells 0.15 wide, and 0.45 / 8 = 0.056 is held to a height
  // of 0.05.
  data.cellSize = std::max(shape.radius / 2, 0.05f);
  // Fine enough that a climb is several cells, and that walkers stand no more than a few centimetres high.
  data.cellHeight = std::clamp(shape.climb / 8, 0.02f, 0.05f);
  data.tileCells = kTileCells;

  rcConfig config{};
  config.cs = data.cellSize;
  config.ch = data.cellHeight;
  config.walkableSlopeAngle = shape.slope;
  // Height and radius round up and climb rounds down, so that rounding to cells does not favour
  // the walker. The default shape comes to 32 cells of height, 9 of climb and 2 of radius.
  config.walkableHeight = static_cast<int>(std::ceil(shape.height / config.ch));
  // A hair of slack, so that a ledge of exactly the climb is climbed.
  config.walkableClimb = static_cast<int>(std::floor(shape.climb / config.ch + 1e-3f));
  config.walkableRadius = static_cast<int>(std::ceil(shape.radius / config.cs));
  config.maxEdgeLen = static_cast<int>(12 / config.cs);
  config.maxSimplificationError = kOutlineError;
  config.minRegionArea = kSmallestIsland;
  config.mergeRegionArea = 20 * 20;
  config.maxVertsPerPoly = 6;
  config.tileSize = kTileCells;
  // The extra cells let the filters and the erosion see the neighbouring ground; without them each
  // tile's rim would be eroded like a cliff. With a radius of 2 the border is 5, and a tile of 48
  // cells is rasterized 58 wide.
  config.borderSize = config.walkableRadius + 3;
  config.width = config.tileSize + config.borderSize * 2;
  config.height = config.width;
  config.detailSampleDist = config.cs * 6;
  config.detailSampleMaxError = config.ch;

  const Ground ground = Flatten(mesh, shape, context);
  if (ground.walkable.empty()) place.Fail("the ground has no triangles to walk on");
  const float tileSide = kTileCells * config.cs;
  data.origin = ground.bounds.min;
  // A ground 20 wide with tiles of 7.2 takes 3 tiles; one without extent along an axis still takes
  // 1.
  data.tilesX = std::max(1, static_cast<int>(std::ceil(ground.bounds.Size().x / tileSide)));
  data.tilesZ = std::max(1, static_cast<int>(std::ceil(ground.bounds.Size().z / tileSide)));
  // These three are in cells, not in the units of the shape.
  data.walkerHeight = static_cast<float>(config.walkableHeight);
  data.walkerRadius = static_cast<float>(config.walkableRadius);
  data.walkerClimb = static_cast<float>(config.walkableClimb);
  // The lowest ground lies 0.5 cells above bmin, and rasterizing rounds its top up to 1, so its
  // baked floor stands this half cell above the true one.
  data.lift = config.ch / 2;

  TilePacking packing;
  for (int tz = 0; tz < data.tilesZ; ++tz) {
    for (int tx = 0; tx < data.tilesX; ++tx) {
      const float border = config.borderSize * config.cs;
      config.bmin[0] = data.origin.x + tx * tileSide - border;
      // Half a cell low, so that ground at a whole number of cells comes out half a cell high, exactly.
      config.bmin[1] = ground.bounds.min.y - config.ch / 2;
      config.bmin[2] = data.origin.z + tz * tileSide - border;
      config.bmax[0] = data.origin.x + (tx + 1) * tileSide + border;
      config.bmax[1] = ground.bounds.max.y + shape.height;
      config.bmax[2] = data.origin.z + (tz + 1) * tileSide + border;

      Owned<rcHeightfield, rcFreeHeightField> spans{rcAllocHeightfield()};
      Owned<rcCompactHeightfield, rcFreeCompactHeightfield> cells{rcAllocCompactHeightfield()};
      Owned<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet> layers{rcAllocHeightfieldLayerSet()};
      const bool built =
          rcCreateHeightfield(&context, *spans, config.width, config.height, config.bmin, config.bmax,
                              config.cs, config.ch) &&
          rcRasterizeTriangles(&context, ground.corners.data(), static_cast<int>(ground.corners.size() / 3),
                               ground.triangles.data(), ground.walkable.data(),
                               static_cast<int>(ground.walkable.size()), *spans, config.walkableClimb);
      if (!built) place.Fail("the ground could not be laid out in cells");
      // Low obstacles are opened first, so that the ledge and headroom filters can still reject
      // the cells this adds.
      rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *spans);
      rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *spans);
      rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *spans);
      if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *spans, *cells)) {
        place.Fail("the walkable cells could not be gathered");
      }
      // Before the erosion, so that walkers keep their radius from blockers as from any other
      // edge.
      for (const Blocker& blocker : blockers) CutOut(blocker, *cells, context);
      if (!rcErodeWalkableArea(&context, config.walkableRadius, *cells) ||
          !rcBuildHeightfieldLayers(&context, *cells, config.borderSize, config.walkableHeight, *layers)) {
        place.Fail("the walkable cells could not be split into layers");
      }

      // Layers are floors stacked over one tile, such as a bridge and the ground beneath it. A
      // tile with nothing to walk on has none and adds nothing.
      for (int i = 0; i < layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // The tile grid's y is the ground's z.
        header.ty = tz;
        header.tlayer = i;
        std::copy_n(layer.bmin, 3, header.bmin);
        std::copy_n(layer.bmax, 3, header.bmax);
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* bytes = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&packing, &header, layer.heights, layer.areas, layer.cons,
                                                 &bytes, &size))) {
          place.Fail("a tile of walkable ground could not be stored");
        }
        data.layers.emplace_back(reinterpret_cast<const char*>(bytes), size);
        // dtBuildTileCacheLayer hands its buffer to the caller, to be freed once the layer is
        // stored.
        dtFree(bytes);
      }
    }
  }
  if (data.layers.empty()) place.Fail("no part of the ground is walkable");
  return Pack(data);
}

}  // namespace squeeze::content
