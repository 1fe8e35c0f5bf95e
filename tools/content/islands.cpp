#include "content/compilers.h"
#include "content/island_bake.h"

namespace squeeze::content {
namespace {

// Sixteen texels a metre keeps a path's edge soft but not blurred at the field camera's distance.
constexpr float kTexelsPerMetre = 16;

}  // namespace

void AddIslands(Build& build) {
  const auto sources = std::make_shared<const ModelSources>(build);
  for (const Path& file : build.Sources("islands", ".txt")) {
    const std::string name = file.stem().string();
    Fingerprint inputs = sources->fingerprint;
    inputs.AddFiles({file});
    // Baking the ground is slow, so the fingerprint keeps it to the islands whose sources have changed.
    build.Add("Islands/" + name, inputs, [sources, file, name] {
      const IslandSource island = ReadIsland(ReadSource(file), name, sources->palette, sources->library);
      const std::string prefix = "Islands/" + name + "/";
      Products products = {
          {prefix + "layout.bin", Pack(MakeLayout(island))},
          {prefix + "ground.png", BakeGroundTexture(island, sources->palette, kTexelsPerMetre).ToPng()},
      };
      const std::string navigation =
          BakeNavigation(BuildGroundMesh(island, false), island.blockers, WalkerShape(), Place{file});
      if (!navigation.empty()) products[prefix + "navmesh.bin"] = navigation;
      if (island.areaIndex >= 0)
        products[fmt::format("Script/m{}s.txt", island.areaIndex)] = PlacementFile(island);
      return products;
    });
  }
}

}  // namespace squeeze::content
