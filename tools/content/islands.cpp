#include <map>

#include "content/compilers.h"
#include "content/island_bake.h"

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
}

}  // namespace squeeze::content
