#include <map>

#include "content/compilers.h"
#include "content/island_bake.h"
#include "content/navigation_bake.h"
#include "islands/ocean_chart.h"

namespace squeeze::content {
namespace {

// Sixteen texels a metre keeps a path's edge soft but not blurred at the field camera's distance.
constexpr float kTexelsPerMetre = 16;

// The rows of that keyword by their first word, each with its island.
std::map<int, TableRow> ReadRows(const Path& table, std::string_view keyword) {
  std::map<int, TableRow> rows;
  for (const Line& line : ReadSource(table)) {
    if (line.keyword == keyword && !line.words.empty())
      rows[line.Word(0).Int()] = {line.Get("island", -1), line};
  }
  return rows;
}

// The sea between the islands, as a ship sails it: the chart's water in squares, less those that lie on an
// island drawn small at its place or within a ship's clearance of its shore.
constexpr float kSeaSquare = 1.5f;

std::string BakeOceanNavigation(const std::vector<Path>& files, const ModelSources& sources) {
  std::vector<std::pair<Vec2, std::vector<Vec2>>> shores;
  for (const Path& file : files) {
    const IslandSource island =
        ReadIsland(ReadSource(file), file.stem().string(), sources.palette, sources.library);
    if (island.areaIndex < 0 || island.areaIndex >= static_cast<int>(OceanChart::kIslands.size())) continue;
    shores.emplace_back(XZ(OceanChart::Place(island.areaIndex)), island.shore);
  }
  const auto onLand = [&](Vec2 point) {
    for (const auto& [place, shore] : shores) {
      const Vec2 local = (point - place) / OceanChart::kScale;
      if (ShoreDistance(shore, local) * OceanChart::kScale > -OceanChart::kShoreClearance) return true;
    }
    return false;
  };
  Mesh water;
  const Vec2 span = OceanChart::kWaterMax - OceanChart::kWaterMin;
  const int across = static_cast<int>(span.x / kSeaSquare), down = static_cast<int>(span.y / kSeaSquare);
  for (int z = 0; z < down; ++z) {
    for (int x = 0; x < across; ++x) {
      const Vec2 low = OceanChart::kWaterMin + Vec2(x, z) * kSeaSquare;
      if (onLand(low + kSeaSquare / 2)) continue;
      const auto base = static_cast<uint32_t>(water.vertices.size());
      for (const Vec2& corner :
           {low, low + Vec2(kSeaSquare, 0), low + Vec2(kSeaSquare), low + Vec2(0, kSeaSquare)})
        water.vertices.push_back({AtHeight(corner, 0), {0, 1, 0}, Rgba(255, 255, 255, 255)});
      // Clockwise seen from above.
      water.indices.insert(water.indices.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
    }
  }
  WalkerShape ship;
  ship.radius = 1.2f;
  ship.height = 3;
  return BakeNavigation(water, {}, ship, Place{files.front()});
}

}  // namespace

void AddIslands(Build& build) {
  const auto sources = std::make_shared<const ModelSources>(build);
  const Path boxTable = build.ContentFolder() / "tables" / "mapbox.txt";
  const Path boardTable = build.ContentFolder() / "tables" / "informationboard.txt";
  for (const Path& file : build.Sources("islands", ".txt")) {
    const std::string name = file.stem().string();
    Fingerprint inputs = sources->fingerprint;
    inputs.AddFiles({file, boxTable, boardTable});
    // Baking the ground is slow, so the fingerprint keeps it to the islands whose sources have changed.
    build.Add("Islands/" + name, inputs, [sources, file, name, boxTable, boardTable] {
      const IslandSource island = ReadIsland(ReadSource(file), name, sources->palette, sources->library);
      CheckStands(island);
      CheckRows(island, {ReadRows(boxTable, "box"), ReadRows(boardTable, "board")});
      CheckShip(island);
      const std::string prefix = "Islands/" + name + "/";
      Products products = {
          {prefix + "layout.bin", Pack(MakeLayout(island))},
          {prefix + "ground.png", BakeGroundTexture(island, sources->palette, kTexelsPerMetre).ToPng()},
      };
      const std::string navigation =
          BakeNavigation(BuildGroundMesh(island, false), island.blockers, WalkerShape(), Place{file});
      CheckReach(island, navigation);
      if (!navigation.empty()) products[prefix + "navmesh.bin"] = navigation;
      if (island.areaIndex >= 0)
        products[fmt::format("Script/m{}s.txt", island.areaIndex)] = PlacementFile(island);
      return products;
    });
  }
  Fingerprint sea = sources->fingerprint;
  sea.AddFiles(build.Sources("islands", ".txt"));
  sea.Add(fmt::format("{} {} {}", OceanChart::kScale, OceanChart::kShoreClearance, kSeaSquare));
  for (const Vec3& place : OceanChart::kIslands) sea.Add(fmt::format("{} {}", place.x, place.z));
  build.Add("Ocean/navmesh", sea, [sources, files = build.Sources("islands", ".txt")] {
    return Products{{"Ocean/navmesh.bin", BakeOceanNavigation(files, *sources)}};
  });
}

}  // namespace squeeze::content
