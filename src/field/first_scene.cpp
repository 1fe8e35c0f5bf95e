#include "field/first_scene.h"

#include "engine/audio/music.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/camera.h"
#include "engine/render/island_view.h"
#include "engine/render/model_view.h"
#include "field/walker.h"

namespace squeeze {
namespace {

constexpr const char* kIsland = "first";

// Who is out and about, where each likes to be, and how far each strays.
struct Islander {
  const char* model;
  Vec2 at;
  float heading;
  float range;
};
constexpr Islander kIslanders[] = {
    {"mina", {-4, 2}, 160, 3},  {"kai", {3, -1}, 220, 4},    {"poppy", {-12, -2}, 90, 3},
    {"bo", {6, 10}, 200, 2.5f}, {"sunny", {-2, 16}, 180, 3},
};

Object& AddCharacter(Object& parent, const char* model, const Vec3& at, float heading) {
  Object& character = parent.AddChild(model, at);
  character.SetHeading(heading);
  ModelView::AddTo(character, model);
  character.Add<NavAgent>();
  character.Add<Walker>();
  return character;
}

}  // namespace

void BuildFirstScene(Object& root) {
  Object& land = root.AddChild("island");
  const IslandView& island = IslandView::AddTo(land, kIsland);
  land.Add<NavSurface>(fmt::format("Islands/{}/navmesh", kIsland));

  Object& people = root.AddChild("people");
  for (const Islander& islander : kIslanders) {
    AddCharacter(people, islander.model, AtHeight(islander.at, 0), islander.heading)
        .Add<Stroller>(islander.range);
  }
  const IslandLayout::Spot start = island.Spot("player");
  Object& player = AddCharacter(people, "player", start.position, start.heading);
  player.Add<TapToWalk>();

  Object& camera = root.AddChild("camera");
  camera.Add<Camera>();
  camera.Add<FollowCamera>(player);

  // TODO: play the first island's own track once it is written.
  (void)&Music::Play;
}

}  // namespace squeeze
