/*
 * Assembles the old ship's roofs, doors, chests and gate under one "oldship" object, at places
 * taken from the island's layout, and separately the visit manager with its clock. Each builder
 * attaches models and colliders, then fills in the references that the rule components use during
 * play. List order and object names matter here: a roof's index is its room, a door's index is its
 * number less the first door's, and a door object's name carries the number its triggers look up.
 * From then on the triggers start the doors' clips, and the clips call back into the door when
 * they end.
 */
#include "field/old_ship/old_ship_scene.h"

#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/island_view.h"
#include "engine/render/model_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/old_ship/fruit_old_ship_manager.h"
#include "field/old_ship/old_ship_doors.h"
#include "islands/old_ship_plan.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// The roofs lie on the walls' tops.
constexpr float kRoofHeight = 1.75f;
// Taken off every side, so a cover is 0.4 shorter than its room both ways.
constexpr float kRoofInset = 0.2f;
constexpr float kDeckTop = 0.05f;
// What lies about on the deck, cabin by cabin.
constexpr const char* kDeckGear[] = {"ship_coil", "crate", "barrel", "ship_coil", "crate"};
// A door's opening: the leaf swings wide, holds while the avatar walks through, and swings back; the way
// is open until the clip ends.
constexpr float kDoorSwing = 0.35f;
constexpr float kDoorHeld = 1.9f;
// The end of the closing swing as well as the clip's length: 0.35 to open, held until 1.9, then
// 0.4 to close.
constexpr float kDoorOpenFor = 2.3f;
constexpr float kDoorOpenAngle = -105;
// The triggers on either side of a door, from its middle, and where the avatar is walked to beyond it.
constexpr float kTriggerOffset = 1.0f;
const Vec3 kTriggerSize{1.8f, 2, 1.4f};
// The far trigger covers 0.3 to 1.7 from the door's middle, so a walk to 2.6 ends clear of it.
constexpr float kThrough = 2.6f;
// A shut door bars a box this size.
const Vec3 kDoorBar{2.2f, 2.5f, 0.5f};
// The lock shows for this long, shaking.
constexpr float kLockFor = 1.2f;
// Buttons over things float this high, at the overhead bubbles' scale.
constexpr float kButtonHeight = 2.4f;
// At this scale the 260 by 96 button is about 4.7 by 1.7 metres.
constexpr float kButtonPixelsPerMetre = 55;
constexpr float kChestReach = 1.3f;
constexpr float kGateReach = 2.2f;

// Returns the button itself, not the canvas holder above it, so hiding or scaling the result
// leaves the holder in place.
Object& AddButton(Object& over, const std::string& text, Action<> press) {
  Object& holder = over.AddChild("ui", {0, kButtonHeight, 0});
  holder.Add<ui::Canvas>(ui::Canvas::Space::World).pixelsPerMetre = kButtonPixelsPerMetre;
  ui::Sprite& button = theme::Button(holder, "button", {0, 0}, text, theme::Tone::Green, {260, 96});
  button.OnClick(std::move(press));
  return button.Self();
}

void BuildRoofs(Object& ship, const IslandView& view) {
  Object& holder = ship.AddChild("roofs");
  OldShipRoofManager& roofs = holder.Add<OldShipRoofManager>();
  struct Room {
    Vec3 middle, size;
  };
  // All rooms are measured first, because each roof needs the sizes of every other room.
  std::vector<Room> rooms;
  for (int n = 0; n < OldShipPlan::kRoomCount; ++n) {
    const Vec3 middle = view.Spot(fmt::format("room{}", n)).position;
    const Vec3 corner = view.Spot(fmt::format("room{}_corner", n)).position;
    // The corner lies half a room from the middle, hence the doubling: a middle at (0, 0) and a
    // corner at (3, 2) make a room 6 by 4. The height of 1 leaves the cover's model unscaled
    // upwards.
    rooms.push_back({middle, {2 * (corner.x - middle.x), 1, 2 * (corner.z - middle.z)}});
  }
  for (int n = 0; n < OldShipPlan::kRoomCount; ++n) {
    Object& roof = holder.AddChild(fmt::format("roof{}", n));
    for (int m = 0; m < OldShipPlan::kRoomCount; ++m) {
      if (m == n) continue;
      Object& cover =
          roof.AddChild(fmt::format("over{}", m), {rooms[m].middle.x, kRoofHeight, rooms[m].middle.z});
      // Short of the walls, so that their tops and the doors in them show between the roofs.
      cover.SetLocalScale(rooms[m].size - Vec3(2 * kRoofInset, 0, 2 * kRoofInset));
      ModelView::AddTo(cover, "ship_ceiling");
      // A hatch over every cabin, and the rope's gear lying about on the deck.
      const Vec3 top = rooms[m].middle + Vec3(0, kRoofHeight + kDeckTop, 0);
      // Hatch and gear hang from the roof rather than from the cover, whose scale would stretch
      // them, and they still vanish with the roof.
      ModelView::AddTo(roof.AddChild(fmt::format("hatch{}", m), top), "ship_hatch");
      // Even rooms have their gear toward +x and +z, odd rooms toward the opposite corner. In a
      // room 6 by 4 that is 1.8 along x and 0.96 along z from the middle.
      const Vec3 aside = (m % 2 == 0 ? 0.3f : -0.3f) * rooms[m].size * Vec3(1, 0, 0.8f);
      Object& gear = roof.AddChild(fmt::format("gear{}", m), top + aside);
      gear.SetHeading(static_cast<float>(m) * 47);
      // The five kinds repeat, so room 5 gets the same gear as room 0.
      ModelView::AddTo(gear, kDeckGear[m % std::size(kDeckGear)]);
    }
    // The visit begins in the first room.
    roof.SetActive(n == 0);
    // Pushed in room order, since ShowOnly takes the room's number as the index.
    roofs._listOldShipRoof.push_back(roof);
  }
}

void BuildDoor(Object& parent, OldShipDoorManager& doors, int number, const IslandLayout::Spot& spot) {
  // The name must end in the two-digit number, and the triggers must be direct children of this
  // object, or OldShipDoorNumber::Of cannot tell which door they belong to.
  Object& door = parent.AddChild(fmt::format("door{}", number), spot.position);
  door.SetHeading(spot.heading);
  Object& frame = door.AddChild("frame");
  ModelView::AddTo(frame, "ship_door");
  OldShipDoor& rules = frame.Add<OldShipDoor>();
  // The obstacle sits on the door object, so DoorIdle measures the player in the door's space. Its
  // centre is raised by half its height to stand it on the floor.
  rules._navMeshObstacle = &door.Add<NavObstacle>(kDoorBar, Vec3(0, kDoorBar.y / 2, 0));

  Animator& swing = frame.Add<Animator>();
  const Ref<Object> leaf = frame.FindChild("leaf");
  Clip shut("shut", 1);
  shut.When("iState", 0);
  swing.Add(std::move(shut));
  Clip open("open", kDoorOpenFor);
  open.When("iState", 1);
  if (leaf) {
    open.Turn(*leaf, {{0, {0, 0, 0}},
                      {kDoorSwing, {0, kDoorOpenAngle, 0}, Ease::OutBack},
                      {kDoorHeld, {0, kDoorOpenAngle, 0}},
                      {kDoorOpenFor, {0, 0, 0}, Ease::InOutCubic}});
  }
  // Set even when the model has no leaf to turn: DoorIdle is what returns "iState" to 0 and bars
  // the way again.
  open.AtEnd({&rules, &OldShipDoor::DoorIdle});
  swing.Add(std::move(open));
  rules._animDoor = swing;

  // On the +z side, where the trigger that shows it stands.
  Object& lock = door.AddChild("lock", {0, 1.2f, kTriggerOffset * 0.5f});
  ModelView::AddTo(lock, "ship_lock");
  Animator& shake = lock.Add<Animator>();
  shake.Add(Clip("shake", kLockFor)
                .Turn(lock, {{0, {0, 0, 0}},
                             {0.1f, {0, 0, 18}},
                             {0.2f, {0, 0, -18}},
                             {0.3f, {0, 0, 12}},
                             {0.4f, {0, 0, 0}}})
                .Stretch(lock, {{0, Vec3(0.3f)}, {0.15f, Vec3(1), Ease::OutBack}})
                .AtEnd({&rules, &OldShipDoor::StopParticle}));
  // The animator is on the lock itself, so switching the lock off and on is what replays the
  // shake.
  lock.SetActive(false);
  rules._goLock = lock;

  // The door's heading points into the room it leads to, so -z is the side it opens from and
  // "through" lies beyond it at +z.
  Object& near = door.AddChild("open", {0, 1, -kTriggerOffset});
  near.Add<BoxCollider>(kTriggerSize).SetTrigger(true);
  OldShipDoorOpen& opener = near.Add<OldShipDoorOpen>();
  opener._transPlayerPos = &door.AddChild("through", {0, 0, kThrough});
  Object& far = door.AddChild("close", {0, 1, kTriggerOffset});
  far.Add<BoxCollider>(kTriggerSize).SetTrigger(true);
  far.Add<OldShipDoorClose>();

  // The list already has its full size, so the slot exists; door 11 goes into slot 0.
  doors._listOldShipDoor[number - OldShipPlan::kFirstDoor] = rules;
}

void BuildDoors(Object& ship, const IslandView& view) {
  Object& holder = ship.AddChild("doors");
  OldShipDoorManager& doors = holder.Add<OldShipDoorManager>();
  doors._listOldShipDoor.resize(OldShipPlan::kDoorCount);
  for (int number = OldShipPlan::kFirstDoor; number <= OldShipPlan::kLastDoor; ++number)
    BuildDoor(holder, doors, number, view.Spot(fmt::format("door{}", number)));
}

void BuildChests(Object& ship, const IslandView& view) {
  Object& holder = ship.AddChild("chests");
  for (const IslandLayout::Spot& spot : view.Layout().spots) {
    if (!spot.name.starts_with("chest")) continue;
    // These spots come straight from the layout rather than through view.Spot, so the position is
    // put through the island's ToWorld here.
    Object& chest = holder.AddChild(spot.name, view.Self().ToWorld(spot.position));
    chest.SetHeading(spot.heading);
    ModelView::AddTo(chest, "chest");
    chest.Add<SphereCollider>(kChestReach, Vec3(0, 0.5f, 0)).SetTrigger(true);
    // The type stays at its default of 0, so these chests only open their lids and give no diary.
    FruitOldShipBox& box = chest.Add<FruitOldShipBox>();
    // Looked up after the model is attached, as nothing else here gives the chest an animator.
    box._animator = chest.Find<Animator>();
  }
}

void BuildGate(Object& ship, const IslandView& view) {
  const IslandLayout::Spot spot = view.Spot("gate");
  Object& gate = ship.AddChild("gate", spot.position);
  gate.SetHeading(spot.heading);
  gate.Add<SphereCollider>(kGateReach, Vec3(0, 1, 0)).SetTrigger(true);
  AreaObjectOldShipGate& rules = gate.Add<AreaObjectOldShipGate>();
  // The button is built showing; the gate's OnStart hides it until someone comes near.
  rules._goButton = AddButton(gate, ExcelDataManager::Get().GetGameText("oldship_gate_button"),
                              {&rules, &AreaObjectOldShipGate::ButtonOldShipGate});
}

}  // namespace

void BuildOldShip(Object& root, const IslandView& view) {
  Object& ship = root.AddChild("oldship");
  BuildRoofs(ship, view);
  BuildDoors(ship, view);
  BuildChests(ship, view);
  BuildGate(ship, view);
}

void AddFruitOldShipManager(Object& parent, Object& interface) {
  Object& clock = interface.AddChild("oldship_clock", {-250, 330, 0});
  OldShipTimer& timer = clock.Add<OldShipTimer>();
  clock.AddChild("face").Add<ui::Sprite>("field/clock_face").SetSize({132, 140});
  ui::Sprite& gauge = clock.AddChild("gauge", {0, 3, 0}).Add<ui::Sprite>("field/clock_gauge");
  gauge.SetSize({100, 100});
  gauge.SetFill(ui::Sprite::Fill::Radial);
  // Depths 1 and 2 put the gauge over the face and the hand over the gauge.
  gauge.SetDepth(1);
  timer._sprClockGage = gauge;
  ui::Sprite& hand = clock.AddChild("hand", {0, 3, 0}).Add<ui::Sprite>("field/clock_hand");
  hand.SetSize({16, 100});
  hand.SetDepth(2);
  timer._sprSeconds = hand;
  ui::Label& seconds = theme::Heading(clock, "seconds", {0, -86}, "", {140, 56});
  timer._labelSeconds = seconds;

  FruitOldShipManager& manager = parent.AddChild("FruitOldShipManager").Add<FruitOldShipManager>();
  manager._scrTimer = timer;
  // Called last, once the timer has its gauge, hand and label.
  timer.Enable(false);
}

}  // namespace squeeze
