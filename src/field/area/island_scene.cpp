#include "field/area/island_scene.h"

#include <cmath>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/platform/resources.h"
#include "engine/render/island_view.h"
#include "engine/render/model.h"
#include "engine/render/model_view.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/area/area_object_manager.h"
#include "field/characters/cast_templates.h"
#include "field/control/player_control.h"
#include "field/objects/area_object_information_board.h"
#include "field/objects/area_object_map_box.h"
#include "field/objects/area_objects.h"
#include "field/old_ship/area_object_old_ship.h"
#include "field/old_ship/old_ship_scene.h"
#include "field/stand/area_sell_point.h"
#include "field/stand/store_point_info_00.h"
#include "islands/island_table.h"
#include "ocean/helicopter_control.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// Cards and buttons over things of the island, in canvas pixels a metre: at the field camera's distance a
// card reads at about two thirds of its size and a stand's menu at nearly all of it, as large as a thumb
// needs.
constexpr float kPixelsPerMetre = 50;
constexpr float kMenuPixelsPerMetre = 40;
// How near the avatar must come to a box, a board or the old ship's way in for its button to show.
constexpr float kButtonReach = 2.2f;
// A solid at least this tall is a building, whose roof a tap may meet.
constexpr float kBuildingHeight = 2.5f;
// The sea's surface for taps, a little under the lowest land.
constexpr float kSeaLevel = -0.02f;

// The Sphinx's riddle button shows to whoever stands this near the spot before its paws, over its head.
constexpr float kSphinxReach = 3;
constexpr Vec3 kSphinxHead{0, 7.5f, 6};

// Whoever comes this near the secret garden's arch has found it.
constexpr float kGardenReach = 3.5f;

// The harbour ship grows with each upgrade: one model per level.
constexpr int kShipLevels = 5;

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

std::string IslandName(int iAreaIndex) {
  std::string_view scene = IslandTable::Scene(iAreaIndex);
  scene.remove_prefix(scene.find('/') + 1);
  return std::string(scene);
}

// A world-space canvas this high over the object, facing the camera.
// Over the other canvases of the field.
constexpr int kStandMenuOrder = 1;

Object& Overhead(Object& parent, const std::string& name, float height,
                 float pixelsPerMetre = kPixelsPerMetre) {
  Object& overhead = parent.AddChild(name, {0, height, 0});
  overhead.Add<ui::Canvas>(ui::Canvas::Space::World).pixelsPerMetre = pixelsPerMetre;
  return overhead;
}

// The button over a box, a board or a way in: it pops in while the avatar stands there.
Object& FieldButton(Object& parent, float height, const std::string& caption) {
  Object& overhead = Overhead(parent, "ui", height);
  return theme::Button(overhead, "button", {0, 0}, caption, theme::Tone::Green, {200, 84}).Self();
}

// The reach of a box, a board or a way in: on the object itself, whose rules hear who comes and goes.
SphereCollider& Trigger(Object& object, float radius) {
  SphereCollider& reach = object.Add<SphereCollider>(radius, Vec3(0, 1, 0));
  reach.SetTrigger(true);
  return reach;
}

// The prop of the island's file that stands at the spot: the model of a box, a board or an area object.
Object* PropAt(Object& props, const IslandLayout::Spot& spot) {
  for (const Ref<Object>& child : props.Children())
    if (glm::distance(child->LocalPosition(), spot.position) < 1e-3f) return child.Get();
  return nullptr;
}

// ---- Stands

void BuildCard(Object& stand, AreaSellPoint& point) {
  Object& overhead = Overhead(stand, "card", 4.2f);
  store_point_info_00& card = overhead.Add<store_point_info_00>();
  card._goUI = overhead;
  // The title, the waiting customers on a bar, and beneath them the branch price, or the royalty and who
  // runs the branch.
  ui::Sprite& panel = theme::Panel(overhead, "panel", {300, 176});
  card._textChainStoreTitle = theme::Heading(panel, "title", {0, 52}, "", {270, 44});
  ui::Sprite& guests = theme::Bar(panel, "guests", {0, 2}, {220, 34}, theme::BarKind::Progress);
  card._imageGuestBar = theme::FillOf(guests);
  card._textGuestCount = guests.Self().FindChild("label")->Find<ui::Label>();

  Object& offer = panel.Self().AddChild("offer", {0, -50, 0});
  card._goChainStore = offer;
  offer.AddChild("icon", {-40, 0, 0}).Add<ui::Sprite>("ui/gem").SetSize({40, 40});
  card._textChainStore = theme::Heading(offer, "cp", {20, 0}, "", {110, 40});

  Object& royalty = panel.Self().AddChild("royalty", {0, -50, 0});
  card._goRoyalti = royalty;
  card._textRoyalti = theme::Heading(royalty, "percent", {-86, 0}, "", {90, 40});
  Object& manager = royalty.AddChild("manager", {40, 0, 0});
  theme::Note(manager, "label", {0, 0}, {170, 36});
  card._goManager = manager;
  Object& friendMark = royalty.AddChild("friend", {40, 0, 0});
  card._goKakao = friendMark;
  card._textKakao = theme::Note(friendMark, "name", {0, 0}, {170, 36});
  point._scr_store_point_info_00 = card;
  point._goUi = overhead;
}

void BuildStandMenu(Object& stand, AreaSellPoint& point) {
  Object& overhead = Overhead(stand, "menu", 5, kMenuPixelsPerMetre);
  // The menu the player opened lies over the cards and names about it, a neighbouring stand's too, and
  // takes the touches they would.
  overhead.Get<ui::Canvas>().order = kStandMenuOrder;
  point._goUiMenu = overhead;
  ui::Sprite& panel = theme::Panel(overhead, "panel", {480, 240});
  point._textMenu = theme::Heading(panel, "title", {0, 72}, "", {400, 56});
  struct Entry {
    const char* name;
    Vec2 at;
    int option;
  };
  const Entry entries[] = {{"sell", {-112, -28}, AreaSellPoint::kSell},
                           {"action", {112, -28}, AreaSellPoint::kAction},
                           {"close", {214, 94}, AreaSellPoint::kClose}};
  for (const Entry& entry : entries) {
    ui::Sprite& button =
        entry.option == AreaSellPoint::kClose
            ? theme::IconButton(panel, entry.name, entry.at, "ui/icon_close", 64)
            : theme::Button(panel, entry.name, entry.at, "",
                            entry.option == AreaSellPoint::kSell ? theme::Tone::Orange : theme::Tone::Green,
                            {208, 90});
    const int option = entry.option;
    button.OnClick(point, [&point, option] { point.ButtonUiMenu(option); });
    point._listUiMenu.push_back(button.Self());
  }
  theme::CaptionOf(*point._listUiMenu[0]->Find<ui::Sprite>()).SetText(Text("sale_button"));
  point._textMenuAction = &theme::CaptionOf(*point._listUiMenu[1]->Find<ui::Sprite>());
}

void BuildStand(Object& registry, AreaObjectManager& manager, const IslandLayout::Spot& spot, int iIsland,
                int iIndex) {
  const std::span<const IslandStand> stands = IslandTable::Of(iIsland).stands;
  Object& stand = registry.AddChild(spot.name, spot.position);
  stand.SetHeading(spot.heading);
  AreaSellPoint& point = stand.Add<AreaSellPoint>();
  point._iSellPointIndex = iIndex;
  point._iSellPointNumber = IslandTable::SellPointNumber(iIsland, iIndex);
  if (iIndex < static_cast<int>(stands.size())) {
    point._iType = stands[iIndex].iType;
    point._iBranchCost = stands[iIndex].iBranchCost;
  }
  // The avatar meets the stand anywhere in front of its counter.
  stand.AddChild("trigger")
      .Add<SphereCollider>(AreaSellPoint::kMenuReach - 0.5f, Vec3(0, 1, 0))
      .SetTrigger(true);
  point._goLocation = stand.AddChild("plain");
  Object& chain = stand.AddChild("chain");
  ModelView::AddTo(chain.AddChild("bunting", {0, 0, 0}), "bunting");
  point._goChainStore = chain;
  Object& managed = stand.AddChild("managed", {1.8f, 0, -1.2f});
  ModelView::AddTo(managed, "signpost");
  point._goChainStorePlayer = managed;
  AddPurchaseEffects(stand, point);
  Object& focus = stand.AddChild("focus", {0, 0.08f, 0});
  focus.SetAngles({90, 0, 0});
  ui::Canvas& ring = focus.Add<ui::Canvas>(ui::Canvas::Space::World);
  ring.facesCamera = false;
  ring.pixelsPerMetre = 40;
  focus.AddChild("ring").Add<ui::Sprite>("field/marker").SetSize({320, 320});
  point._goFocus = focus;
  BuildCard(stand, point);
  BuildStandMenu(stand, point);
  manager._listSellPoint.push_back(point);
}

// ---- Boxes and boards

void BuildBox(Object& prop, int iIndex) {
  AreaObjectMapBox& box = prop.Add<AreaObjectMapBox>();
  box._iMapBoxIndex = iIndex;
  box._animator = prop.Find<Animator>();
  Trigger(prop, kButtonReach);
  Object& button = FieldButton(prop, 2.2f, Text("field_box_open"));
  button.Find<ui::Sprite>()->OnClick(box, &AreaObjectMapBox::ButtonMapBox);
  box._goButton = button;
}

void BuildBoard(Object& prop, int iIndex) {
  AreaObjectInformationBoard& board = prop.Add<AreaObjectInformationBoard>();
  board._iInformationBoardIndex = iIndex;
  Trigger(prop, kButtonReach);
  Object& button = FieldButton(prop, 3.2f, Text("field_board_read"));
  button.Find<ui::Sprite>()->OnClick(board, &AreaObjectInformationBoard::ButtonInformationBoard);
  board._goButton = button;
}

// ---- Area objects, by island and number

// Each object's model is its own, under the object, so that it can change its look; the island's prop of
// the same place gives way to it.
Object& ObjectRoot(Object& registry, Object& prop, const IslandLayout::Spot& spot) {
  Object& object = registry.AddChild(spot.name, spot.position);
  object.SetHeading(spot.heading);
  prop.SetActive(false);
  return object;
}

AreaObejctBase* BuildFence(Object& object) {
  Object& model = object.AddChild("gate");
  ModelView::AddTo(model, "gate");
  AreaObjectFence& fence = object.Add<AreaObjectFence>();
  fence._animator = model.Find<Animator>();
  fence._boxCollider = &object.Add<BoxCollider>(Vec3(5, 2.2f, 0.6f), Vec3(0, 1.1f, 0));
  fence._navMeshObstacle = &object.Add<NavObstacle>(Vec3(5, 2.2f, 0.8f), Vec3(0, 1.1f, 0));
  return &fence;
}

AreaObejctBase* BuildOldShipEntrance(Object& object) {
  ModelView::AddTo(object.AddChild("gangplank"), "gangplank");
  AreaObjectOldShip& entrance = object.Add<AreaObjectOldShip>();
  entrance._col = Trigger(object, kButtonReach);
  Object& button = FieldButton(object, 3, Text("field_old_ship_board"));
  button.Find<ui::Sprite>()->OnClick(entrance, &AreaObjectOldShip::ButtonOldShip);
  entrance._goButton = button;
  return &entrance;
}

AreaObejctBase* BuildBridge(Object& object) {
  Object& broken = object.AddChild("broken");
  ModelView::AddTo(broken, "bridge_broken");
  Object& mended = object.AddChild("mended");
  ModelView::AddTo(mended, "bridge");
  AreaObjectBridge& bridge = object.Add<AreaObjectBridge>();
  bridge._goBridgeBroken = broken;
  bridge._goBridgeRecovered = mended;
  // Both ends are barred until the bridge opens.
  bridge._coll = &object.AddChild("end0", {0, 0, -6.8f}).Add<BoxCollider>(Vec3(2.6f, 2, 0.4f), Vec3(0, 1, 0));
  bridge._coll2 = &object.AddChild("end1", {0, 0, 6.8f}).Add<BoxCollider>(Vec3(2.6f, 2, 0.4f), Vec3(0, 1, 0));
  bridge._navMeshObstacle = &object.Add<NavObstacle>(Vec3(2.6f, 2, 14), Vec3(0, 1, 0));
  return &bridge;
}

// Price Island's shipyard: the warship on the slipway until the player wins her, then the empty slipway.
// The cradle and the ways stay in both looks, and bar the way the same.
AreaObejctBase* BuildShipyard(Object& object) {
  Object& warship = object.AddChild("warship");
  ModelView::AddTo(warship, "warship_slipway");
  Object& launched = object.AddChild("launched");
  ModelView::AddTo(launched, "slipway_launched");
  launched.SetActive(false);
  AreaObjectPriceShipyard& shipyard = object.Add<AreaObjectPriceShipyard>();
  shipyard._goPriceShipyard = {warship, launched};
  object.Add<BoxCollider>(Vec3(14, 5, 4.6f), Vec3(0, 2.5f, 0));
  object.Add<NavObstacle>(Vec3(14.4f, 5, 5), Vec3(0, 2.5f, 0));
  return &shipyard;
}

// The auction board beside Price Island's fourth stand, which keeps that stand's card hidden until the
// stand is up for taking.
AreaObejctBase* BuildFourthStandLabel(Object& object) {
  ModelView::AddTo(object.AddChild("board"), "auction_board");
  AreaSellPoint4Price& label = object.Add<AreaSellPoint4Price>();
  object.Add<BoxCollider>(Vec3(1.8f, 2.3f, 0.9f), Vec3(0, 1.15f, 0.2f));
  object.Add<NavObstacle>(Vec3(2, 2.3f, 1.1f), Vec3(0, 1.15f, 0.2f));
  return &label;
}

// The temple's great light, high over its roof: it bars no way, and shows only while the story lights it.
AreaObejctBase* BuildHolylight(Object& object) {
  Object& light = object.AddChild("light");
  ModelView::AddTo(light, "holy_light");
  AreaObjectHolylight& holylight = object.Add<AreaObjectHolylight>();
  holylight._goHolylight = light;
  return &holylight;
}

// The secret garden behind the city's towers: its arch and beds, hidden until the story finds it, and a
// reach that starts the garden's scene for whoever walks in.
AreaObejctBase* BuildSecretGarden(Object& object) {
  ModelView::AddTo(object.AddChild("arch"), "garden_arch");
  ModelView::AddTo(object.AddChild("bed_west", {-3.2f, 0, 1.2f}), "flowerbed");
  ModelView::AddTo(object.AddChild("bed_east", {3.2f, 0, 1.2f}), "flowerbed");
  ModelView::AddTo(object.AddChild("hedge_west", {-2.2f, 0, -1.8f}), "bush");
  ModelView::AddTo(object.AddChild("hedge_east", {2.2f, 0, -1.8f}), "bush");
  AreaObjectSecretGarden& garden = object.Add<AreaObjectSecretGarden>();
  Trigger(object, kGardenReach);
  object.SetActive(false);
  return &garden;
}

// A barrier across one of the bridges to the secret garden; opened, it is gone.
AreaObejctBase* BuildZavizodoBridge(Object& object, int iIndex) {
  ModelView::AddTo(object.AddChild("barrier"), "bridge_barrier");
  AreaObjectZavizodoBridge& bridge = object.Add<AreaObjectZavizodoBridge>();
  bridge._iBridgeNum = iIndex;
  object.Add<BoxCollider>(Vec3(3.4f, 2, 0.5f), Vec3(0, 1, 0));
  object.Add<NavObstacle>(Vec3(3.4f, 2, 1), Vec3(0, 1, 0));
  return &bridge;
}

AreaObejctBase* BuildAreaObject(Object& object, int iIsland, int iIndex) {
  if (iIsland == 0 && iIndex == 0) return BuildFence(object);
  if (iIsland == 0 && iIndex == 1) return BuildOldShipEntrance(object);
  if (iIsland == 0 && iIndex == 2) return BuildBridge(object);
  if (iIsland == 1 && iIndex == 0) return BuildShipyard(object);
  if (iIsland == 1 && iIndex == AreaSellPoint4Price::kObject) return BuildFourthStandLabel(object);
  if (iIsland == 4 && iIndex == 0) return BuildHolylight(object);
  if (iIsland == 8 && iIndex == 0) return BuildSecretGarden(object);
  if (iIsland == 8 && iIndex >= 1 && iIndex <= 3) return BuildZavizodoBridge(object, iIndex);
  throw Fault("island {} has no area object {}", iIsland, iIndex);
}

// The Sphinx is no area object: it keeps no option, and only starts its riddles.
void BuildSphinx(Object& registry, const IslandLayout::Spot& spot) {
  Object& riddle = registry.AddChild("riddle", spot.position);
  AreaObjectSphinx& sphinx = riddle.Add<AreaObjectSphinx>();
  Trigger(riddle, kSphinxReach);
  Object& button = FieldButton(riddle.AddChild("head", kSphinxHead), 0, Text("field_sphinx_riddle"));
  button.Find<ui::Sprite>()->OnClick(sphinx, &AreaObjectSphinx::ButtonSphinx);
  sphinx._goButton = button;
}

void BuildShip(Object& registry, AreaObjectManager& manager, const IslandLayout::Spot& spot) {
  Object& harbour = registry.AddChild("ship", spot.position);
  harbour.SetHeading(spot.heading);
  AreaObjectShip& ship = harbour.Add<AreaObjectShip>();
  for (int level = 0; level < kShipLevels; ++level) {
    Object& model = harbour.AddChild(fmt::format("level{}", level));
    ModelView::AddTo(model, fmt::format("ship_{}", level));
    model.SetActive(false);
    ship._listPlayerShip.push_back(model);
  }
  manager._scrAreaObjectShip = ship;
}

// Taps meet roofs and the sea as well as the ground, and the touch control ignores both: a tap on a roof
// or on the water sends nobody anywhere.
void AddTapSurfaces(Object& land, Object& props) {
  for (const Ref<Object>& prop : props.Children()) {
    const Ref<ModelView> view = prop->Find<ModelView>();
    if (!view) continue;
    for (const Model::Solid& solid : view->GetModel()->solids) {
      if (solid.kind != Model::Solid::Kind::Wall || solid.size.y < kBuildingHeight) continue;
      Object& roof = prop->AddChild("building", solid.centre);
      roof.SetLocalAngles({0, solid.heading, 0});
      roof.SetLayer(PlayerControl::kLayerBuilding);
      roof.Add<BoxCollider>(solid.size).SetScenery(true);
    }
  }
  Object& sea = land.AddChild("sea", {0, kSeaLevel - 0.5f, 0});
  sea.SetLayer(PlayerControl::kLayerWater);
  sea.Add<BoxCollider>(Vec3(1000, 1, 1000)).SetScenery(true);
}

int Number(std::string_view name, std::string_view prefix) {
  return std::stoi(std::string(name.substr(prefix.size())));
}

}  // namespace

void BuildIslandScene(Object& root, int iAreaIndex) {
  const int island = IslandTable::Island(iAreaIndex);
  Object& land = root.AddChild("island");
  const IslandView& view = IslandView::AddTo(land, IslandName(iAreaIndex));
  land.Add<NavSurface>(fmt::format("Islands/{}/navmesh", IslandName(iAreaIndex)));
  Object& ground = land.AddChild("ground");
  ground.SetLayer(kGroundLayer);
  // Taps and height probes meet the ground; walkers stand on the baked surface and never touch it.
  ground.Add<MeshCollider>(std::make_shared<const Mesh>(view.Layout().ground)).SetScenery(true);
  Object& props = *land.FindChild("props");
  AddTapSurfaces(land, props);
  if (iAreaIndex != IslandTable::kOldShip) AddMapOcean(root, view.Layout());

  Object& registry = root.AddChild("AreaObjectManager");
  registry.SetActive(false);
  auto propOf = [&](const IslandLayout::Spot& spot) -> Object& {
    Object* prop = PropAt(props, spot);
    if (!prop) throw Fault("island {} has no model at {}", IslandName(iAreaIndex), spot.name);
    // Named as the spot is, so that each can be told from the others of its kind.
    prop->SetName(spot.name);
    return *prop;
  };
  // The area objects come before the registry, so that each takes its own first look as it becomes
  // active and the registry's saved options then have the last word.
  std::vector<Ref<AreaObejctBase>> objects;
  for (const IslandLayout::Spot& spot : view.Layout().spots)
    if (spot.name.starts_with("object"))
      objects.push_back(
          BuildAreaObject(ObjectRoot(registry, propOf(spot), spot), island, Number(spot.name, "object")));
  AreaObjectManager& manager = registry.Add<AreaObjectManager>();
  manager._listAreaObjectBase = std::move(objects);
  for (const IslandLayout::Spot& spot : view.Layout().spots) {
    const std::string_view name = spot.name;
    if (name.starts_with("stand"))
      BuildStand(registry, manager, spot, island, Number(name, "stand"));
    else if (name == "ship")
      BuildShip(registry, manager, spot);
    else if (name == "riddle")
      BuildSphinx(registry, spot);
    else if (name.starts_with("box"))
      BuildBox(propOf(spot), Number(name, "box"));
    else if (name.starts_with("board"))
      BuildBoard(propOf(spot), Number(name, "board"));
  }
  if (iAreaIndex == IslandTable::kOldShip) BuildOldShip(root, view);
  // Awake once it is whole, so that the area manager binds a complete island. The old ship keeps none: the
  // home island's records stay bound to nothing while the player is aboard.
  registry.SetActive(iAreaIndex != IslandTable::kOldShip);
}

void RegisterIslandScenes() {
  for (int area = 0; area < IslandTable::kAreaCount; ++area) {
    if (area == IslandTable::kOcean) continue;
    if (!Resources::Exists(fmt::format("Islands/{}/layout", IslandName(area)))) continue;
    Scenes::Register(std::string(IslandTable::Scene(area)),
                     [area](Object& root) { BuildIslandScene(root, area); });
  }
}

}  // namespace squeeze
