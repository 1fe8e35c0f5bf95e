#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/palette.h"
#include "content/source.h"
#include "engine/render/model.h"

// The model format: a file of primitives, each a line with its size as words and these options:
//
//   at=x,y,z  turn=pitch,yaw,roll  scale=x,y,z  color=name|rrggbb|$slot  glow=1 (lit by nothing)
//
// Boxes and spheres are centred on `at`; cylinders, cones, capsules, bowls and lathes stand on it.
//
//   box 2,1,2 bevel=0.06 steps=2             cylinder 0.3 2 top=0.2 sides=12     cone 0.5 1
//   sphere 0.4                        capsule 0.2 0.8                     torus 0.5 0.05
//   bowl 0.5 0.4 thickness=0.05       lathe 0,0 0.4,0 0.3,1 0,1 facets=1  extrude 0.1 0,0 1,0 0,1
//   rock 0.6 seed=3                   frond 1.8 0.6 droop=0.8 tip=palm_light
//   roof 4,1.5,3 overhang=0.3         flowers spread=0.25 color=pink      hull 4.4 2 0.7 rim=blue
//
// And lines that hold others, indented below them:
//
//   group at= turn= scale=            row 5 step=0.8,0,0                  ring 8 radius=1.2
//   mirror                            part arm_l at=0.2,0.6,0 hidden=1    use palm at= scale= main=red
//   slot hat                          (the piece a character chose for that slot)
//
// And facts about the whole model:
//
//   solid 1,2,1 at=0,1,0 turn=45 floor=1    shadow 0.4    clips character    colors main=red hair=brown
//   size 1.2    (all of it larger, parts and solids too)
namespace squeeze::content {

// Model sources by name: "palm" for content/models/palm.txt, "kit/hat/straw" for content/kit/hat/straw.txt.
using ModelLibrary = std::map<std::string, std::vector<Line>>;

struct ModelChoices {
  std::map<std::string, std::string> slots;  // slot name to a piece of the kit, or "none"
  std::map<std::string, Color> colors;       // for $names
};

// Fails with the place of the first mistake.
Model ReadModel(const std::vector<Line>& lines, const Palette& palette, const ModelLibrary& library,
                const ModelChoices& choices = {});

// Every model source below the folder, named by path.
ModelLibrary ReadModelLibrary(const Path& folder, const std::string& prefix = "");

}  // namespace squeeze::content
