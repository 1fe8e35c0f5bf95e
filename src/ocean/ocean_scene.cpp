#include "ocean/ocean_scene.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/platform/resources.h"
#include "engine/render/camera.h"
#include "engine/render/island_view.h"
#include "engine/render/model_view.h"
#include "engine/render/sea_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "islands/island_table.h"
#include "islands/ocean_chart.h"
#include "ocean/map_skill_manager.h"
#include "ocean/ocean_camera_follow_manager.h"
#include "ocean/ocean_control.h"
#include "ocean/ocean_effects.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_player.h"
#include "ocean/ship_repair.h"
#include "server/ads/ad_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_quest_manager.h"
#include "shell/popups/toast_manager.h"
#include "shell/theme/theme.h"
#include "shell/title/title_managers.h"
#include "story/quests/quest_manager.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_stage.h"

namespace squeeze {
namespace {

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

std::string IslandName(int iAreaIndex) {
  std::string_view scene = IslandTable::Scene(iAreaIndex);
  scene.remove_prefix(scene.find('/') + 1);
  return std::string(scene);
}

// The port button over an island, in a canvas of the world: each of its pixels is this many metres, so
// that it reads as a thumb's button from the sea's height.
constexpr float kPortButtonMetresPerPixel = 0.038f;
constexpr float kPortButtonHeight = 9;
// A ship this far from an island's middle, beyond its shore, is near enough to put in.
constexpr float kApproachReach = 9;
// The cloud over an island not yet found floats this high.
constexpr float kCloudHeight = 4;

constexpr float kHazeHeight = 560;

// A lagoon pales the sea round every island, this far out from its rim.
constexpr float kLagoonReach = 16;

// The lagoon's rim lies about at the island's shore: its ground's extent less the sea the ground holds.
SeaView::Shallows Lagoon(const IslandView& view, const Vec3& at) {
  const Rect& area = view.Layout().area;
  const Vec2 half = glm::max((area.max - area.min) / 2.f - IslandLayout::kShoreReach, Vec2(1));
  return {XZ(at) + (area.min + area.max) / 2.f * OceanChart::kScale, half * OceanChart::kScale};
}

// How far the island reaches from its middle on the sea, from its ground's extent.
float IslandRadius(const IslandView& view) {
  const Rect& area = view.Layout().area;
  const Vec2 half = (area.max - area.min) / 2.f;
  return std::min(half.x, half.y) * OceanChart::kScale;
}

void BuildIsland(Object& sea, SeaView& water, OceanManager& ocean, int iAreaIndex) {
  Object& island = sea.AddChild(fmt::format("island{}", iAreaIndex), OceanChart::Place(iAreaIndex));
  OceanIsland& port = island.Add<OceanIsland>();
  port._iAreaIndex = iAreaIndex;
  ocean._listIsland.push_back(island);
  ocean._listIslandScr.push_back(port);

  // The island's own ground and props, drawn small, and so without its decorations.
  Object& miniature = island.AddChild("miniature");
  miniature.SetLocalScale(OceanChart::kScale);
  IslandView& view = IslandView::AddTo(miniature, IslandName(iAreaIndex), false);
  view.openSea = false;
  const float radius = IslandRadius(view);
  water.shallows.push_back(Lagoon(view, island.Position()));

  // Taps on land are ignored; the ground meets the ray first.
  Object& land = island.AddChild("OceanLand");
  land.SetLayer(OceanControl::kLayerLand);
  Mesh ground = view.Layout().ground;
  for (Vertex& vertex : ground.vertices) vertex.position *= OceanChart::kScale;
  land.Add<MeshCollider>(std::make_shared<const Mesh>(std::move(ground))).SetScenery(true);

  // The approach is on the island itself, whose port hears who comes and goes.
  island.Add<SphereCollider>(radius + kApproachReach).SetTrigger(true);
  port._goCol = island;

  Object& overhead = island.AddChild("port", {0, kPortButtonHeight, 0});
  overhead.Add<ui::Canvas>(ui::Canvas::Space::World).pixelsPerMetre = 1 / kPortButtonMetresPerPixel;
  ui::Sprite& button =
      theme::Button(overhead, "button", {0, 0}, Text("ocean_port_button"), theme::Tone::Green, {320, 136});
  const int index = iAreaIndex;
  button.OnClick(ocean, [&ocean, index] { ocean.ButtonIsland(index); });
  port._goButtonPort = button.Self();
  button.Self().SetActive(false);

  // Drawn a little south of the island, since the camera looks north and down at it, wide enough to hide
  // the island to its beaches.
  const SeaView::Shallows lagoon = Lagoon(view, island.Position());
  Object& cloud = island.AddChild("cloud", AtHeight(lagoon.centre - XZ(island.Position()), kCloudHeight) +
                                               Vec3(0, 0, -kCloudHeight * 0.9f));
  cloud.SetLocalScale(std::max(std::max(lagoon.radii.x, lagoon.radii.y) / 11, 1.f));
  ModelView::AddTo(cloud, "ocean_cloud");
  ocean._listIslandCloud.push_back(cloud);
}

SeaView& BuildWater(Object& sea) {
  SeaView& open = sea.Add<SeaView>();
  open.shallowsReach = kLagoonReach;
  Object& water = sea.AddChild("OceanWater", {0, -0.5f, 0});
  water.SetLayer(OceanControl::kLayerWater);
  const Vec2 span = OceanChart::kWaterMax - OceanChart::kWaterMin;
  const Vec2 middle = (OceanChart::kWaterMax + OceanChart::kWaterMin) / 2.f;
  water.SetPosition(AtHeight(middle, -0.5f));
  water.Add<BoxCollider>(Vec3(span.x + 400, 1, span.y + 400)).SetScenery(true);
  water.Add<NavSurface>("Ocean/navmesh");
  return open;
}

// The ship's HP over its deck, in a canvas of the world.
void BuildHpBar(Object& player, OceanPlayer& ship) {
  // Wider than the first ship is long, so that a thumb's width of it reads from the sea's height.
  Object& overhead = player.AddChild("hp", {0, 5.5f, 0});
  overhead.Add<ui::Canvas>(ui::Canvas::Space::World).pixelsPerMetre = 16;
  ui::Sprite& bar =
      theme::Bar(overhead, "bar", {0, 0}, {OceanPlayer::kHpBarWidth, OceanPlayer::kHpBarHeight});
  ship._goHp = overhead;
  ship._imageHp = theme::FillOf(bar).Self();
}

void BuildShipModel(Object& models, OceanPlayer& ship, int iLevel) {
  Object& model = models.AddChild(fmt::format("ship{}", iLevel));
  ModelView::AddTo(model, fmt::format("ship_{}", iLevel)).moves = true;
  OceanPlayerShip& parts = model.Add<OceanPlayerShip>();
  // The muzzles sit square abeam of the middle of the deck, one each side.
  parts._goCannonLeft = model.AddChild("cannon_left", {-1.3f, 0.6f, 0});
  parts._goCannonRight = model.AddChild("cannon_right", {1.3f, 0.6f, 0});
  Object& wake = model.AddChild("wake", {0, 0.02f, -2.6f});
  ModelView::AddTo(wake, "ocean_wake").moves = true;
  parts._goWake = wake;
  Object& fire = model.AddChild("fire", {0, 0.6f, 0});
  ocean_effects::MuzzleFire(fire);
  parts._goFireEffect = fire;
  Object& smoke = model.AddChild("smoke", {0, 1.2f, 0});
  ocean_effects::LowHpSmoke(smoke);
  parts._goLowHp = smoke;
  wake.SetActive(false);
  fire.SetActive(false);
  smoke.SetActive(false);
  model.SetActive(false);
  ship._listPlayerShip.push_back(model);
}

void BuildPlayer(Object& root) {
  Object& player = root.AddChild(OceanPlayer::kName);
  OceanPlayer& ship = player.Add<OceanPlayer>();
  NavAgent& agent = player.Add<NavAgent>();
  agent.radius = 1.2f;
  ship._navigation = agent;
  CapsuleCollider& hull = player.Add<CapsuleCollider>(1.3f, 5.2f, Vec3(0, 1, 0));
  ship._capCol = hull;
  Object& models = player.AddChild("models");
  ship._goModel = models;
  for (int level = 0; level < ShipRepair::kShipLevels; ++level) BuildShipModel(models, ship, level);
  // The helicopter, which flies the same object.
  Object& helicopter = models.AddChild("helicopter", {0, 0, 0});
  ModelView::AddTo(helicopter, Resources::Exists("Models/helicopter") ? "helicopter" : "ship_0").moves = true;
  helicopter.SetActive(false);
  ship._listPlayerShip.push_back(helicopter);
  BuildHpBar(player, ship);
  ship._goInstantiateObject = root.AddChild("effects");
}

// The far sea pales into the sky's haze toward the top of the screen, under the HUD; touches go through.
void BuildHaze(Object& root) {
  Object& haze = root.AddChild("haze");
  haze.Add<ui::Canvas>().order = -1;
  ui::Sprite& veil =
      haze.AddChild("veil", {0, kScreenHeight / 2.f - kHazeHeight / 2, 0}).Add<ui::Sprite>("ocean/haze");
  veil.SetSize({kScreenWidth, kHazeHeight});
  veil.SetSeeThrough(true);
}

void BuildCamera(Object& root) {
  Object& camera = root.AddChild("camera");
  Camera& lens = camera.Add<Camera>();
  lens.fieldOfView = OceanCameraFollowManager::kFieldOfView;
  lens.nearest = 10;
  lens.farthest = 1200;
  // Across the screen, up it, and the zoom toward the middle of the sea, from where the camera begins.
  camera.Add<OceanCameraFollowManager>(PlaceCameraCompass(root, Vec3(0), 0));
}

}  // namespace

void BuildOceanScene(Object& root) {
  // Opened straight from the launch, the sea makes what the title would have made, and sails the game saved
  // on this computer, or a new one.
  if (!GameDataManager::_this) AddPersistentManagers();
  Object& managers = root.AddChild("managers");
  managers.AddChild("UserInfoManager").Add<UserInfoManager>();
  managers.AddChild("InventoryManager").Add<InventoryManager>();
  managers.AddChild("GameEventManager").Add<GameEventManager>();
  managers.AddChild("QuestManager").Add<QuestManager>();
  managers.AddChild("MapSkillManager").Add<MapSkillManager>();

  Object& sea = root.AddChild("sea");
  OceanManager& ocean = root.AddChild("OceanManager").Add<OceanManager>();
  SeaView& water = BuildWater(sea);
  for (int island = 0; island < IslandTable::kIslandCount; ++island) BuildIsland(sea, water, ocean, island);
  BuildPlayer(root);
  BuildCamera(root);
  BuildHaze(root);
  root.AddChild("control").Add<OceanControl>();
  BuildPirateFleet(root);

  Object& canvas = root.AddChild("UIRoot");
  canvas.Add<ui::Canvas>();
  ocean._transUIRoot = canvas;
  BuildVoyageHud(canvas);
  BuildOceanMinimap(root, canvas);
  AddJoystickOcean(canvas);
  AddPopupQuestManager(canvas);
  AddEventStage(canvas);
  AddPopupManager(canvas);
  AddToastManager(canvas);
  AddAdManager(managers, canvas);
}

}  // namespace squeeze
