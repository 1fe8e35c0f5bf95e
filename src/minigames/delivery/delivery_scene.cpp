/*
 * Builds the delivery game in code: a toy town for each layout that is read, the trucks' builders,
 * the camera and the whole screen. The layouts supply roads, houses, gates and props, and each
 * becomes a hidden map whose parts are filed in the map manager's lists under the same index.
 * Trucks, order bubbles, judgements and misses aren't made here; the managers receive functions
 * that fit out an object when one is needed. The texts come first because captions are looked up
 * while the screen is built, and the start manager comes late, just before the screen that gives
 * it its banner.
 */
#include "minigames/delivery/delivery_scene.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "minigames/delivery/mini_game_delivery_building.h"
#include "minigames/delivery/mini_game_delivery_car.h"
#include "minigames/delivery/mini_game_delivery_data_manager.h"
#include "minigames/delivery/mini_game_delivery_finish_manager.h"
#include "minigames/delivery/mini_game_delivery_map_manager.h"
#include "minigames/delivery/mini_game_delivery_start_manager.h"
#include "minigames/delivery/mini_game_delivery_track.h"
#include "minigames/delivery/mini_game_delivery_ui_manager.h"
#include "minigames/frame/minigame_pause.h"
#include "minigames/frame/minigame_start.h"
#include "minigames/frame/minigame_tutorial_manager.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// Carried by the one "town" object, so roads, houses and trucks below it keep the layout's own
// coordinates.
const Vec3 kTownOrigin{2000, 0, 2000};
// Over the huds of the field, under the talk window of the first play.
constexpr int kScreenCanvas = 20;
// The camera looks down the town this steeply, northward.
constexpr float kCameraPitch = 52;
constexpr float kFieldOfView = 46;
// The road's width and how it lies on the lawn.
constexpr float kRoadWidth = 2.4f;
// Keeps the flat pieces from lying in one plane: the lawn is at 0, a drive at half this height and
// the road on top, so the road covers a drive's end where they overlap.
constexpr float kRoadHeight = 0.02f;
constexpr float kDashEvery = 1.6f;
// The trucks' box, and the houses' and gates' boxes that hear them.
const Vec3 kTruckBox{1.0f, 1.2f, 1.9f};
// In full units, not shrunk by kHouseScale, because the box sits on the house object and the scale
// is applied to a child further down.
const Vec3 kHouseBox{2.8f, 3.0f, 2.8f};
const Vec3 kGateBox{4.6f, 2.0f, 4.6f};
// The houses of the island, shrunk to a toy town's.
constexpr float kHouseScale = 0.62f;
// The gate's boom swings this far open, and stands this far back along the road from its middle.
constexpr float kSwingOpen = 80;
constexpr float kBoomBack = 1.0f;

// Turns a heading in degrees into a level vector of length one: 0 gives +z and 90 gives +x.
Vec3 Ahead(float heading) {
  const float r = glm::radians(heading);
  return {std::sin(r), 0, std::cos(r)};
}

// The game texts, when the town opens with no title before it to load them.
class DeliveryTexts : public Component {
 public:
  // Loads the texts in the constructor, so they are there as soon as the component has been added.
  // If a manager already exists, it is used and none is made.
  DeliveryTexts() {
    if (!ExcelDataManager::Find())
      _texts = std::make_unique<ExcelDataManager>(LanguageOfCode(ui::Text::Language()));
  }

 private:
  // Empty when the texts were already loaded elsewhere. Otherwise this component owns them, and
  // they go when it does.
  std::unique_ptr<ExcelDataManager> _texts;
};

// Looks the key up right away, so a text manager must exist before any builder below asks for a
// caption.
std::string Text(const std::string& key) { return ExcelDataManager::GameText(key); }

// Takes a scale for each axis, since road and drive pieces are stretched to their width and length
// separately.
void Model(Object& parent, const std::string& name, const std::string& model, const Vec3& at,
           float heading = 0, const Vec3& scale = Vec3(1)) {
  Object& object = parent.AddChild(name, at);
  object.SetHeading(heading);
  object.SetLocalScale(scale);
  ModelView::AddTo(object, model);
}

// A straight piece of road from a to b, with its dashes down the middle.
void RoadPiece(Object& road, const Vec3& a, const Vec3& b, bool dashes) {
  const Vec3 gap = b - a;
  const float length = glm::length(gap);
  // Two nodes at the same spot give no direction to turn the piece to, so nothing is laid, not
  // even the joint.
  if (length < 0.01f) return;
  const float heading = HeadingOf(gap);
  // The piece is centred between its ends and its z scale is the length itself, so the model has
  // to be one unit long. The extra 0.02 makes neighbours overlap a little and hides the seam.
  Model(road, "piece", "delivery_road", (a + b) / 2.f + Vec3(0, kRoadHeight, 0), heading,
        {kRoadWidth, 1, length + 0.02f});
  // Each piece covers only its far end; the near end was covered by the piece before it or, at the
  // start of the road, by the joint that BuildRoadLook lays.
  Model(road, "joint", "delivery_road_joint", b + Vec3(0, kRoadHeight, 0), 0, {kRoadWidth, 1, kRoadWidth});
  if (!dashes) return;
  // Rounds down and then spreads the dashes evenly: a length of 5 gives 3 dashes, at 0.83, 2.5 and
  // 4.17. Below 1.6 the count is 0, and the loop with its division by the count never runs.
  const int count = static_cast<int>(length / kDashEvery);
  for (int i = 0; i < count; ++i) {
    const Vec3 at = a + gap * ((i + 0.5f) / static_cast<float>(count));
    Model(road, "dash", "delivery_dash", at + Vec3(0, kRoadHeight, 0), heading);
  }
}

// The road as the trucks drive it: straight legs, and curves through their corners.
void BuildRoadLook(Object& map, const DeliveryTown& town) {
  // The first joint is laid by hand because no piece ends there. It reads the front node, so a
  // town needs at least one.
  Object& road = map.AddChild("asphalt");
  Model(road, "joint", "delivery_road_joint", town.road.front().at + Vec3(0, kRoadHeight, 0), 0,
        {kRoadWidth, 1, kRoadWidth});
  // The step is left out of the loop's head because a curve uses up two nodes and a straight leg
  // one. With five nodes and a LEFT on node 1, it lays a leg from 0 to 1, a curve over 1, 2 and 3,
  // and a leg from 3 to 4.
  for (size_t i = 0; i + 1 < town.road.size();) {
    const int code = town.road[i].direction;
    // A turn is marked on the node where it begins; the next node is its corner and the one after
    // that its end. If the road stops before that, the leg is laid straight.
    if ((code == MiniGameDeliveryTrack::LEFT || code == MiniGameDeliveryTrack::RIGHT) &&
        i + 2 < town.road.size()) {
      const Vec3 s = town.road[i].at, c = town.road[i + 1].at, g = town.road[i + 2].at;
      Vec3 last = s;
      for (int step = 1; step <= 6; ++step) {
        // Asks the truck's own curve function for six points, so asphalt and driving agree. The
        // sixth step is at 1, the end of the curve, where the next leg begins.
        const Vec3 next = MiniGameDeliveryCar::BezierCurve(s, c, g, step / 6.f);
        RoadPiece(road, last, next, false);
        last = next;
      }
      // Moves on to the curve's end node, whose own code then decides what follows, so one turn
      // can lead straight into another.
      i += 2;
      continue;
    }
    RoadPiece(road, town.road[i].at, town.road[i + 1].at, true);
    ++i;
  }
}

// Makes one child per node, corners included, in the order of the road. The direction is cast from
// the layout's number unchecked, so the numbers must be those of the enum.
void BuildTrack(Object& map, const DeliveryTown& town, MiniGameDeliveryMapManager& maps) {
  Object& track = map.AddChild("track");
  for (size_t i = 0; i < town.road.size(); ++i) {
    Object& node = track.AddChild(fmt::format("node{}", i), town.road[i].at);
    node.Add<MiniGameDeliveryTrack>(static_cast<MiniGameDeliveryTrack::DIRECTION>(town.road[i].direction));
  }
  maps._listTrack.push_back(track);
}

void BuildHouses(Object& map, const DeliveryTown& town, Camera& camera, MiniGameDeliveryMapManager& maps) {
  // Holds nothing but houses, because this object is handed to the map manager as their parent.
  // Gates, booms and drives go elsewhere.
  Object& houses = map.AddChild("houses");
  Object& gates = map.AddChild("gates");
  for (size_t i = 0; i < town.houses.size(); ++i) {
    const DeliveryTown::House& made = town.houses[i];
    // The gate, square to the road: its box reaches over the road to where the truck turns.
    Object& gate = gates.AddChild(fmt::format("gate{}", i), made.gate);
    gate.SetHeading(made.gateTurn);
    gate.SetTag(MiniGameDeliveryEnter::kTag);
    gate.SetLayer(MiniGameDeliveryTouch::kLayerHouse);
    MiniGameDeliveryEnter& enter =
        gate.Add<MiniGameDeliveryEnter>(static_cast<MiniGameDeliveryEnter::DIRECTION>(made.side));
    // Raised by half its height, so the box stands on the ground instead of being sunk halfway
    // into it.
    enter._boxCol = gate.Add<BoxCollider>(kGateBox, Vec3(0, kGateBox.y / 2, 0));
    // The boom that the player sees, hinged on its post at the back of the drive.
    const Vec3 hinge = made.gate - Ahead(made.gateTurn) * kBoomBack;
    // A separate object from the gate, so that swinging the boom doesn't turn the box that the
    // trucks run into.
    Object& boom = gates.AddChild(fmt::format("boom{}", i), hinge);
    boom.SetHeading(made.gateTurn);
    ModelView::AddTo(boom, "delivery_gate");
    enter._goSwing = boom;
    enter._fSwingShut = made.gateTurn;
    // Opens to the side the gate is on: a boom shut at 90 degrees swings to 10 for LEFT and to 170
    // otherwise.
    enter._fSwingOpen = made.gateTurn + (made.side == MiniGameDeliveryEnter::LEFT ? -kSwingOpen : kSwingOpen);
    // The drive from the road to the door.
    const Vec3 road =
        made.gate - (made.at - made.gate) * (1.9f / std::max(glm::length(made.at - made.gate), 0.01f));
    // The drive starts 1.9 units beyond the gate, on the side away from the house. With the gate
    // at x 0 and the house at x 3.8 it runs from -1.9 to 3.8, which is 5.7 long. The lower limit
    // of 0.01 above avoids dividing by zero when house and gate share a spot.
    const Vec3 drive = made.at - road;
    Model(map, "drive", "delivery_drive", (road + made.at) / 2.f + Vec3(0, kRoadHeight / 2, 0),
          HeadingOf(drive), {1, 1, glm::length(drive)});

    Object& house = houses.AddChild(fmt::format("house{}", i), made.at);
    house.SetLayer(MiniGameDeliveryTouch::kLayerHouse);
    house.Add<BoxCollider>(kHouseBox, Vec3(0, kHouseBox.y / 2, 0)).SetTrigger(true);
    MiniGameDeliveryBuilding& building = house.Add<MiniGameDeliveryBuilding>();
    building._camera = camera;
    building._scrEnter = enter;
    // Heading and scale are set on the inner "look", which leaves this object untouched. A clip
    // can therefore move it without overwriting the way the house faces or its size.
    Object& bounce = house.AddChild("model");
    Object& look = bounce.AddChild("look");
    look.SetHeading(HeadingOf(made.gate - made.at));
    look.SetLocalScale(kHouseScale);
    ModelView::AddTo(look, made.model);
    Animator& anim = house.Add<Animator>();
    // The clips report their end through the "done" event, which is how the building learns that a
    // bounce is over.
    anim.AddClips("delivery_house").On("done", {&building, &MiniGameDeliveryBuilding::AnimationEnd});
    building._anim = anim;
  }
  maps._listHouseParent.push_back(houses);
}

void BuildTowns(Object& root, Camera& camera, MiniGameDeliveryMapManager& maps) {
  Object& towns = root.AddChild("towns");
  Model(towns, "lawn", "delivery_ground", {0, 0, 0});
  // Without any layouts the lawn is still laid, but the map manager's lists stay empty.
  const std::vector<DeliveryTown> layouts = ReadDeliveryTowns();
  for (size_t t = 0; t < layouts.size(); ++t) {
    const DeliveryTown& town = layouts[t];
    // Names count from 1 and the lists from 0, so map1 is found at index 0.
    Object& map = towns.AddChild(fmt::format("map{}", t + 1));
    BuildRoadLook(map, town);
    BuildTrack(map, town, maps);
    BuildHouses(map, town, camera, maps);
    Object& props = map.AddChild("props");
    for (const DeliveryTown::Prop& prop : town.props)
      Model(props, prop.model, prop.model, prop.at, prop.turn, Vec3(prop.scale));
    // Each map is built whole and then hidden, so none shows until it is switched on.
    map.SetActive(false);
    // Track, houses, map and camera position are each pushed once per town. The four lists share
    // an index, so a town that skipped one would shift those after it.
    maps._goMap.push_back(map);
    maps._vec3Camera.push_back(town.camera);
  }
}

// Fits out an empty object as a truck. It is left inactive, so whoever asked for it has to place
// it and switch it on.
void BuildTruck(Object& truck, int kind) {
  truck.SetTag(MiniGameDeliveryCar::kTag);
  MiniGameDeliveryCar& car = truck.Add<MiniGameDeliveryCar>(kind);
  car._boxCol = truck.Add<BoxCollider>(kTruckBox, Vec3(0, kTruckBox.y / 2, 0));
  Object& mesh = truck.AddChild("mesh");
  // Any kind other than JUICE gets the waffle truck's look.
  ModelView::AddTo(
      mesh, kind == MiniGameDeliveryCarManager::JUICE ? "delivery_truck_juice" : "delivery_truck_waffle")
      .moves = true;
  car._meshCar = mesh;
  truck.SetActive(false);
}

// ---- The screen

void BuildOrderMarker(Object& marker) {
  MiniGameDeliveryOrder& order = marker.Add<MiniGameDeliveryOrder>();
  auto& bubble = marker.AddChild("bubble").Add<ui::Sprite>("delivery/bubble");
  bubble.SetSize({112, 116});
  // Lets taps through to the town, so a bubble doesn't block the house under it.
  bubble.SetSeeThrough(true);
  auto& icon = bubble.Self().AddChild("icon", {0, 8, 0}).Add<ui::Sprite>("delivery/icon_juice_00");
  icon.SetSize({78, 78});
  icon.SetDepth(1);
  icon.SetSeeThrough(true);
  order._uiSprOrder = icon;
  order._anim = marker.Add<Animator>();
  order._anim->AddClips("delivery_order");
}

// Hangs both captions and the gold pill on the icon, so the whole popup moves as one.
void BuildJudgement(Object& popup) {
  MiniGameDeliveryJudgement& judgement = popup.Add<MiniGameDeliveryJudgement>();
  auto& icon = popup.AddChild("icon").Add<ui::Sprite>("delivery/icon_cool_00");
  icon.SetSize({120, 120});
  icon.SetSeeThrough(true);
  judgement._uiSprIcon = icon;
  // Success and fail lie on the same spot and neither is hidden here. The judgement holds both and
  // has to show one at a time.
  ui::Label& cool = theme::Caption(icon, "success", {0, 0}, {200, 56}, Text("maingame_cool"), 40);
  cool.SetDepth(2);
  judgement._goSuccess = cool.Self();
  ui::Label& bad = theme::Caption(icon, "fail", {0, 0}, {200, 56}, Text("maingame_bad"), 40);
  bad.SetDepth(2);
  judgement._goFail = bad.Self();
  ui::Sprite& box = theme::Pill(icon, "box", {0, -72}, 150, "ui/coin", "0");
  // The whole pill is kept as well as its number, so the gold can be hidden altogether and not
  // just emptied.
  judgement._goBox = box.Self();
  judgement._uiLabelGold = theme::ValueOf(box);
}

void BuildMiss(Object& puff) {
  MiniGameDeliveryMiss& miss = puff.Add<MiniGameDeliveryMiss>();
  auto& mark = puff.AddChild("mark").Add<ui::Sprite>("delivery/miss");
  mark.SetSize({96, 96});
  mark.SetSeeThrough(true);
  // The sizes and speeds are in the screen's units, which is why they are so much larger than
  // those of an effect in the world. It waits to be played, since playsWhenShown is off.
  ParticleStyle style{.sprite = "battle/puff",
                      .burst = 10,
                      .duration = 0.05f,
                      .playsWhenShown = false,
                      .life = {0.5f, 0.9f},
                      .area = {40, 20, 0},
                      .velocity = {0, 40, 0},
                      .scatter = {120, 60, 0},
                      .drag = 2,
                      .size = {28, 48},
                      .endScale = 1.6f,
                      .colors = {Color::Hex(0xFFFFFF), Color::Hex(0xE8E2DA)}};
  miss._particleMiss = puff.AddChild("smoke").Add<Particles>(std::move(style));
}

// Returns the button so that the caller can attach the truck's own click.
ui::Sprite& TruckButton(ui::Node parent, const std::string& name, Vec2 at, const std::string& caption,
                        const std::string& picture, theme::Tone tone) {
  ui::Sprite& button = theme::Button(parent, name, at, caption, tone, {300, 170});
  // Beside the truck, shrunk to fit where a language's word is long.
  ui::Label& label = theme::CaptionOf(button);
  label.Self().SetLocalPosition({50, -4, 0});
  label.SetSize({176, 80});
  auto& icon = button.Self().AddChild("icon", {-84, 6, 0}).Add<ui::Sprite>(picture);
  icon.SetSize({110, 110});
  icon.SetDepth(3);
  icon.SetSeeThrough(true);
  return button;
}

void BuildHud(ui::Node layer, MiniGameDeliveryUIManager& screen) {
  // Along the top: the gold taken so far, the level, the time left and the pause.
  ui::Sprite& top = theme::Panel(layer, "top", {700, 170}, {0, 548});
  ui::Sprite& gold = theme::Pill(top, "gold", {-150, 30}, 270, "ui/coin", "0");
  screen._uiLabelTopGold = theme::ValueOf(gold);
  screen._uiLabelLevel = theme::Heading(top, "level", {110, 30}, "", {180, 56});
  ui::Sprite& bar = theme::Bar(top, "time", {-40, -38}, {560, 40}, theme::BarKind::Progress);
  // Keeps the fill and not the bar, because the fill is the part that changes with the time left.
  screen._uiSprGage = theme::FillOf(bar);
  auto& clock = bar.Self().AddChild("clock", {-292, 0, 0}).Add<ui::Sprite>("delivery/clock");
  clock.SetSize({64, 64});
  clock.SetDepth(3);
  theme::IconButton(top, "menu", {290, 0}, "delivery/icon_pause", 96)
      .OnClick(screen, &MiniGameDeliveryUIManager::ClickMenu);
  // Along the bottom: the two trucks.
  ui::Sprite& dock = theme::Panel(layer, "dock", {700, 210}, {0, -532});
  TruckButton(dock, "juice", {-170, 0}, Text("delivery_juice"), "delivery/button_juice", theme::Tone::Orange)
      .OnClick(screen, &MiniGameDeliveryUIManager::ClickJuice);
  TruckButton(dock, "waffle", {170, 0}, Text("delivery_waffle"), "delivery/button_waffle", theme::Tone::Green)
      .OnClick(screen, &MiniGameDeliveryUIManager::ClickWaffle);
  // The chain, under the top bar.
  Object& combo = layer->AddChild("combo", {0, 400, 0});
  MiniGameDeliveryCombo& chain = combo.Add<MiniGameDeliveryCombo>();
  auto& ribbon = combo.Add<ui::Sprite>("delivery/combo");
  ribbon.SetSize({340, 92});
  ribbon.SetSeeThrough(true);
  chain._uiSprObject = ribbon;
  ui::Label& count = theme::Caption(combo, "count", {0, 4}, {300, 64}, "", 40);
  count.SetDepth(2);
  chain._uiLabelComboCount = count;
  combo.SetActive(false);
  // Stored while the object is inactive, so the screen can reach the chain and bring it up later.
  screen._scrCombo = chain;
}

void BuildFinishPanel(ui::Node parent, MiniGameDeliveryUIManager& screen) {
  ui::Panel& layer = theme::Layer(parent, "finish", 45);
  theme::Veil(layer, "veil");
  ui::Sprite& card = theme::Card(layer, "card", {600, 680});
  theme::Heading(card, "title", {0, 270}, Text("delivery_finish_title"), {520, 70});
  auto& truck = card.Self().AddChild("truck", {0, 160, 0}).Add<ui::Sprite>("delivery/button_juice");
  truck.SetSize({150, 150});
  // Returns the label's address because a plain return from this lambda would yield a copy and not
  // the label on the card. The rows are 86 apart and 76 high, which leaves 10 between them.
  const auto row = [&](const std::string& name, float y, const std::string& key, const std::string& icon) {
    ui::Sprite& strip = theme::Row(card, name, 500, 76, icon, Text(key));
    strip.Self().SetLocalPosition({0, y, 0});
    ui::Label& value = theme::Heading(strip, "value", {170, 0}, "0", {140, 60});
    return &value;
  };
  screen._uiLabelFinishDelSuccess = row("cool", 40, "delivery_finish_cool", "delivery/icon_cool_00");
  screen._uiLabelFinishMaxCombo = row("combo", -46, "delivery_finish_combo", "delivery/combo_icon");
  screen._uiLabelFinishGold = row("gold", -132, "delivery_finish_gold", "ui/coin");
  screen._uiLabelFinishLevel = theme::Note(card, "level", {0, -200}, {520, 50}, "");
  theme::Button(card, "collect", {0, -278}, Text("delivery_finish_button"), theme::Tone::Green, {300, 100})
      .OnClick(screen, &MiniGameDeliveryUIManager::ClickFinishGame);
  // Built ahead and hidden; the screen keeps the layer in _goFinish to show it at the end of a
  // run.
  layer.Self().SetActive(false);
  screen._goFinish = layer.Self();
}

void BuildScreen(Object& root, MiniGameDeliveryStartManager& start) {
  Object& canvas = root.AddChild("UIRoot");
  canvas.Add<ui::Canvas>().order = kScreenCanvas;
  ui::Panel& layer = theme::Layer(canvas, "screen", 0);
  // Taps between the bars belong to the town.
  layer.SetSeeThrough(true);
  MiniGameDeliveryUIManager& screen = canvas.Add<MiniGameDeliveryUIManager>();
  // These three fields take the builder functions themselves. Nothing is made now; each runs on an
  // object handed to it later.
  screen._goOrder = BuildOrderMarker;
  screen._goResult = BuildJudgement;
  screen._goMiss = BuildMiss;
  Object& pool = layer.Self().AddChild("pool");
  screen._goPool = pool;
  BuildHud(layer, screen);
  // Must exist before the panel below, which is built around it and is given the way back to the
  // game as a callback.
  MinigamePause& pause = canvas.Add<MinigamePause>();
  screen._pause = pause;
  screen._goStop = BuildPausePanel(canvas, pause, {&screen, &MiniGameDeliveryUIManager::ClickReturnGame});
  BuildFinishPanel(canvas, screen);
  // Fills in the start manager's banner, which is why that manager is passed in already made.
  start._goStart = BuildStartBanner(canvas);
}

}  // namespace

void BuildDeliveryScene(Object& root) {
  // Comes before everything else: the captions in BuildScreen need the texts this component may
  // have to load.
  root.Add<DeliveryTexts>();
  Object& managers = root.AddChild("managers");
  managers.AddChild("MinigameTutorialManager").Add<MinigameTutorialManager>();
  managers.AddChild("MiniGameDeliveryDataManager").Add<MiniGameDeliveryDataManager>();
  MiniGameDeliveryMapManager& maps =
      managers.AddChild("MiniGameDeliveryMapManager").Add<MiniGameDeliveryMapManager>();
  managers.AddChild("MiniGameDeliveryTrackManager").Add<MiniGameDeliveryTrackManager>();
  managers.AddChild("MiniGameDeliveryOrderManager").Add<MiniGameDeliveryOrderManager>();
  managers.AddChild("MiniGameDeliveryFinishManager").Add<MiniGameDeliveryFinishManager>();

  // Far from the island's ground, where the avatar waits out the run unseen.
  Object& place = root.AddChild("town", kTownOrigin);
  Object& eye = place.AddChild("camera");
  // Tips the view down by the pitch with no turn to either side, so it looks along +z.
  eye.SetAngles({kCameraPitch, 0, 0});
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.nearest = 2;
  camera.farthest = 200;
  maps._Camera = camera;
  // Needs the camera made above, since each house keeps a reference to it.
  BuildTowns(place, camera, maps);

  Object& cars = place.AddChild("cars");
  MiniGameDeliveryCarManager& trucks = cars.Add<MiniGameDeliveryCarManager>();
  // One function for each kind, so the car manager can make as many trucks as it needs without
  // knowing how they are put together.
  trucks._goJuiceCar = [](Object& truck) { BuildTruck(truck, MiniGameDeliveryCarManager::JUICE); };
  trucks._goWaffleCar = [](Object& truck) { BuildTruck(truck, MiniGameDeliveryCarManager::WAFFLE); };
  root.AddChild("touch").Add<MiniGameDeliveryTouch>();

  // Last, so that it starts once everything else has been made.
  MiniGameDeliveryStartManager& start =
      managers.AddChild("MiniGameDeliveryStartManager").Add<MiniGameDeliveryStartManager>();
  BuildScreen(root, start);
}

}  // namespace squeeze
