#pragma once

#include <string>
#include <vector>

#include "content/model_reader.h"
#include "content/navigation_bake.h"
#include "engine/render/image.h"
#include "engine/render/island_layout.h"

// The island format. Points are x,z pairs in metres; a shape's points follow it as words, or stand on the
// lines indented below it. Outlines are closed and rounded off; paths are open.
//
//   shore -20,30 0,34 ...                the island's outline
//   grass -12,20 -4,22 ...               a lawn on a 0.4 m ledge above the sand
//   path width=1.6 0,-20 0,10            a sandy path, over sand or grass
//   cobbles -4,0 4,0 4,6 -4,6            a paved area
//   prop palm at=3,-12 turn=40 scale=1.1
//   scatter flowers_pink count=12 seed=3 on=grass area=-10,0,10,20 scale=0.8,1.2
//   spot player at=0,-14 turn=0          a named place for the game
//   margin 10                            sea around the shore that the ground texture still covers
namespace squeeze::content {

struct IslandSource {
  struct Path {
    std::vector<Vec2> points;
    float width = 1.6f;
  };

  std::string name;
  std::vector<Vec2> shore;
  std::vector<std::vector<Vec2>> lawns;
  std::vector<std::vector<Vec2>> cobbles;
  std::vector<Path> paths;
  std::vector<IslandLayout::Prop> props;  // scatter is placed already
  std::vector<IslandLayout::Spot> spots;
  // The footprint of each prop, for the soft dark patch under it.
  std::vector<float> footprints;
  std::vector<Blocker> blockers;
  float margin = 10;
  Rect area;
};

// Models are read for their footprints and solids.
IslandSource ReadIsland(const std::vector<Line>& lines, const std::string& name, const Palette& palette,
                        const ModelLibrary& library);

// Positive inland, negative out at sea, in metres.
float ShoreDistance(const std::vector<Vec2>& shore, Vec2 point);
bool IsOnLawn(const IslandSource& island, Vec2 point);
// 0.4 on a lawn, 0 on the sand.
float GroundHeight(const IslandSource& island, Vec2 point);

// Colour from noise, paths, cobbles and patches; the distance to the shore in alpha (IslandLayout).
Image BakeGroundTexture(const IslandSource& island, const Palette& palette, float texelsPerMetre);
// With the beach that goes on under the water for drawing, without it for walking.
Mesh BuildGroundMesh(const IslandSource& island, bool underWater);
IslandLayout MakeLayout(const IslandSource& island);

}  // namespace squeeze::content
