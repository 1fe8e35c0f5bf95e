/*
 * Builds a small scene in the main scene's root, lets the engine run for a while and captures the
 * picture offscreen. DrawModels lays the named models out in a grid and places a camera to fit
 * them, while DrawIsland loads an island with its characters and frames one spot. Both end in
 * Capture, so the scene must be complete, camera included, before it is called.
 */
#include "content/previews.h"

#include "content/source.h"
#include "engine/animation/animator.h"
#include "engine/platform/input.h"
#include "engine/platform/resources.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/island_view.h"
#include "engine/render/model_view.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace squeeze::content {
namespace {

// Long enough for clips to leave their first pose.
constexpr int kSettlingSteps = 40;

Image Capture(Engine& engine) {
  const std::unique_ptr<Window> window = Window::OpenOffscreen({kScreenWidth, kScreenHeight});
  for (int i = 0; i < kSettlingSteps; ++i) engine.Step();
  Renderer renderer(*window);
  return renderer.Capture();
}

// The first animator, which plays a model's main clip set, stops in the clip at that second.
void Hold(Object& object, const std::string& clip, float second) {
  const List<Ref<Animator>> animators = object.FindAll<Animator>();
  if (animators.empty()) throw SourceError(object.Name() + " has no clips to pose in.");
  animators.front()->Play(clip, second);
  // Speed 0 keeps the pose through the steps that Capture runs.
  animators.front()->speed = 0;
}

void CheckModel(const std::string& name) {
  if (!Resources::Exists("Models/" + name)) throw SourceError("There is no model or character " + name + ".");
}

}  // namespace

Image DrawModels(const DrawRequest& request, Engine& engine) {
  // In rows of three, so that each is large enough to judge.
  constexpr int kPerRow = 3;
  Object& root = Scenes::Main();
  std::vector<std::pair<Object*, Bounds>> shown;
  float cell = 1;
  for (const std::string& name : request.names) {
    CheckModel(name);
    Object& object = root.AddChild(name);
    // Models face +Z, and the camera looks along it: turned round, they face the camera.
    object.SetHeading(180);
    // Measured before the pose is applied, so a pose that reaches further does not widen the cell.
    const Bounds bounds = ModelView::AddTo(object, name).GetModel()->Flatten().Measure();
    if (!request.pose.empty()) Hold(object, request.pose, request.poseAt);
    // Cells are square and shared by all models, so the largest sets the spacing, with a gap of
    // 0.4.
    cell = std::max({cell, bounds.Size().x + 0.4f, bounds.Size().z + 0.4f});
    shown.emplace_back(&object, bounds);
  }
  const int columns = std::min<int>(kPerRow, static_cast<int>(shown.size()));
  // Rounds up: 4 models make (4 + 2) / 3 = 2 rows.
  const int rows = (static_cast<int>(shown.size()) + kPerRow - 1) / kPerRow;
  float height = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    const auto& [object, bounds] = shown[i];
    const int column = static_cast<int>(i) % kPerRow, row = static_cast<int>(i) / kPerRow;
    // Centres the grid on the origin: three columns stand at -cell, 0 and +cell, two rows at half
    // a cell either side.
    const Vec2 at((column - (columns - 1) / 2.f) * cell, (row - (rows - 1) / 2.f) * cell);
    // The half turn moves a model's centre to the opposite side of its origin; adding the unturned
    // centre brings it back to the middle of the cell.
    object->SetPosition(AtHeight(at + XZ(bounds.Centre()), 0));
    height = std::max(height, bounds.max.y);
  }
  Camera& camera = root.AddChild("camera").Add<Camera>();
  camera.fieldOfView = 30;
  camera.nearest = 0.1f;
  const float halfWidth = columns * cell / 2 + 0.2f;
  const float halfView = std::tan(glm::radians(camera.fieldOfView / 2));
  // The greater of the distances that the width and the depth with height ask for, so that both
  // fit the view.
  const float distance =
      std::max(halfWidth / (halfView * kScreenSize.x / kScreenSize.y), (rows * cell + height) / 2 / halfView);
  camera.Self().SetAngles({35, 0, 0});
  camera.Self().SetPosition(Vec3(0, height * 0.4f, 0) - camera.Self().Forward() * distance);
  return Capture(engine);
}

Image DrawIsland(const DrawRequest& request, Engine& engine) {
  if (request.names.size() != 1) throw SourceError("Draw one island at a time.");
  const std::string& name = request.names[0];
  if (!Resources::Exists("Islands/" + name + "/layout"))
    throw SourceError("There is no island " + name + ".");
  Object& root = Scenes::Main();
  IslandView& island = IslandView::AddTo(root.AddChild("island"), name);
  // The field camera follows the player, who starts at the spot of that name, unless another is asked for.
  std::optional<Vec3> target;
  for (const IslandLayout::Spot& spot : island.Layout().spots) {
    // Set before the model check, so that a spot without a model can still be the target.
    if (spot.name == request.spot) target = spot.position;
    if (!Resources::Exists("Models/" + spot.name)) continue;
    Object& character = root.AddChild(spot.name, spot.position);
    character.SetHeading(spot.heading);
    ModelView::AddTo(character, spot.name);
  }
  // Just the spot "player" may be missing; the view then falls back to the middle of the island's
  // area.
  if (!target && request.spot != "player")
    throw SourceError("Island " + name + " has no spot " + request.spot + ".");
  IslandView::Frame(root.AddChild("camera").Add<Camera>(),
                    target.value_or(AtHeight(island.Layout().area.Centre(), 0)));
  return Capture(engine);
}

}  // namespace squeeze::content
