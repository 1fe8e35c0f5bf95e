/*
 * Builds the waffle stand as a tree of objects under one root and joins its components through
 * their reference fields. The entry function makes the shared frame first, then hangs the machine,
 * board, shelf, icon row and ready panel on the frame's counter, while the managers sit beside it
 * on the stand. Later builders need what earlier ones return: the shelf takes the board and its
 * waffle, the start manager takes the pump. Many parts are created hidden or switched off, for the
 * components to bring out during play. The touch areas are collected last, once the counter is
 * complete.
 */
#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/press_scale.h"
#include "engine/ui/sprite.h"
#include "shell/theme/theme.h"
#include "stands/customers/waffle_game_customer_manager.h"
#include "stands/frame/main_game_game_start.h"
#include "stands/frame/main_game_trash_can.h"
#include "stands/frame/stand_layout.h"
#include "stands/waffle/main_game_waffle.h"
#include "stands/waffle/waffle_game_board_waffle.h"
#include "stands/waffle/waffle_game_display.h"
#include "stands/waffle/waffle_game_ingredient_manager.h"
#include "stands/waffle/waffle_game_machine.h"
#include "stands/waffle/waffle_game_pump.h"
#include "stands/waffle/waffle_game_reservation_icon_manager.h"
#include "stands/waffle/waffle_game_start_manager.h"
#include "stands/waffle/waffle_game_tutorial_manager.h"

// The waffle stand as the player sees it: the counter along the bottom half of the screen, the machine with
// its three pans and the bellows on the left, the shelf of baked waffles above the board on the right, and
// the toppings below the board. The queue stands on the island above it.
namespace squeeze {

namespace {

// Where everything stands. The pans, pump, board and controls stand where the lesson's boxes and hands point.
constexpr std::array<Vec2, 3> kPans{{{-186, -330}, {-99, -200}, {-275, -200}}};
// BuildPan places the timer from this size, so the timer follows the pan's corner if the size
// changes.
constexpr Vec2 kPanSize{160, 130};
constexpr Vec2 kPump{-286, -527};
constexpr Vec2 kBoardWaffle{120, -340};
// The waffle is thrown away once dragged down to here, over the stand's bin.
constexpr float kDeletePointY = -480;
constexpr Vec2 kCream{-5, -530};
constexpr Vec2 kChoco{300, -320};
constexpr std::array<Vec2, 3> kFruits{{{92, -540}, {178, -540}, {264, -540}}};
constexpr Vec2 kDisplay{190, -170};
constexpr Vec2 kIconRowLeft{-122, -614};
constexpr Vec2 kIconRowRight{318, -614};
// The bin: where it shows, where the frame puts it, and how far it is lifted over the controls.
constexpr Vec2 kBin{120, -570};
constexpr Vec2 kBinFrameAt{-262, 40};
constexpr int kBinDepth = 36;
// Where each topping sits on the waffle, in the order they go on.
constexpr std::array<Vec2, 5> kPieces{{{-34, 26}, {30, 30}, {-26, -28}, {34, -24}, {0, 0}}};
// The index is shared with kControls, kSizes and kClicks in BuildBoard and with the lesson's
// kChocoControl, so a new order here has to be carried into all of them.
constexpr std::array<const char*, 5> kControlPictures{"waffle/control_cream", "waffle/control_strawberry",
                                                      "waffle/control_lemon", "waffle/control_blueberry",
                                                      "waffle/control_choco"};

ui::Sprite& Picture(Object& parent, std::string name, std::string picture, Vec2 at, Vec2 size,
                    int depth = 0) {
  auto& sprite = parent.AddChild(std::move(name), {at, 0}).Add<ui::Sprite>(std::move(picture));
  sprite.SetSize(size);
  sprite.SetDepth(depth);
  return sprite;
}

// Something to press: it squashes under the finger.
ui::Sprite& Control(Object& parent, std::string name, std::string picture, Vec2 at, Vec2 size, int depth) {
  ui::Sprite& sprite = Picture(parent, std::move(name), std::move(picture), at, size, depth);
  // The squash sits on the control's own object, so children such as the reservation ticks are
  // scaled with it.
  sprite.Self().Add<ui::PressScale>();
  return sprite;
}

// A continuous stream, but showing the waffle does not start it: playsWhenShown is off, so it has
// to be started by code.
ParticleStyle Steam() {
  ParticleStyle style;
  style.sprite = "waffle/fx_steam";
  style.rate = 5;
  style.loops = true;
  style.playsWhenShown = false;
  style.life = {0.9f, 1.4f};
  style.area = {60, 10, 0};
  style.velocity = {0, 70, 0};
  style.scatter = {18, 20, 0};
  style.size = {18, 30};
  style.endScale = 2.2f;
  style.fade = 0.7f;
  return style;
}

// Begins as a copy of Steam, so loop, life, area, scatter and fade follow a change made there.
// Smoke is denser, larger and rises more slowly.
ParticleStyle Smoke() {
  ParticleStyle style = Steam();
  style.sprite = "waffle/fx_smoke";
  style.rate = 8;
  style.velocity = {0, 55, 0};
  style.size = {24, 36};
  return style;
}

// A single burst of 8 rather than a stream; endScale below 1 makes the sparks shrink as they age,
// where steam grows.
ParticleStyle Sparkle() {
  ParticleStyle style;
  style.sprite = "waffle/fx_sparkle";
  style.burst = 8;
  style.duration = 0.05f;
  style.playsWhenShown = false;
  style.life = {0.4f, 0.7f};
  style.area = {90, 60, 0};
  style.scatter = {60, 60, 0};
  style.size = {14, 26};
  style.endScale = 0.2f;
  style.spin = {-180, 180};
  style.glows = true;
  return style;
}

// Uses the steam picture as one burst of 7. It leaves faster than steam, at 110 against 70, and
// drag then slows it.
ParticleStyle Puff() {
  ParticleStyle style;
  style.sprite = "waffle/fx_steam";
  style.burst = 7;
  style.duration = 0.05f;
  style.playsWhenShown = false;
  style.life = {0.35f, 0.6f};
  style.velocity = {0, 110, 0};
  style.scatter = {90, 50, 0};
  style.drag = 2.5f;
  style.size = {14, 24};
  style.endScale = 1.8f;
  return style;
}

// One sprite serves as the pan's picture and as its touch area, so it fills both fields. The
// flight passed in belongs to this pan alone, because its start point is set to the pan's object.
WaffleGameWafflePan& BuildPan(Object& machine, int index, WaffleGameDummy& flight) {
  Object& object = machine.AddChild(fmt::format("pan{}", index), {kPans[index], 0});
  auto& pan = object.Add<WaffleGameWafflePan>();
  ui::Sprite& maker = object.Add<ui::Sprite>(WaffleGameWafflePan::PanPicture(0, 1));
  maker.SetSize(kPanSize);
  maker.SetDepth(10);
  pan._uiSprWaffleMaker = &maker;
  pan._boxColWafflePan = &maker;
  maker.OnClick(pan, &WaffleGameWafflePan::Click);
  maker.OnRelease(pan, &WaffleGameWafflePan::Release);
  maker.OnPress(pan, &WaffleGameWafflePan::Press);
  object.Add<ui::PressScale>();
  auto& shake = object.Add<RotationTween>(Vec3(0, 0, -3), Vec3(0, 0, 3), 0.09f, Ease::Smooth);
  shake.loop = Tween::Loop::BackAndForth;
  // The rocking, 3 degrees to either side, stays off until the pan's code enables it.
  shake.SetEnabled(false);
  pan._ttWaffleMaker = &shake;

  // Both waffle pictures and the three particle effects hang under this object, so hiding it hides
  // them together. The timer is a child of the pan instead and is switched separately.
  Object& waffle = object.AddChild("waffle", {0, 4, 0});
  waffle.SetActive(false);
  pan._goWaffle = &waffle;
  ui::Sprite& raw = Picture(waffle, "unbaked", WaffleGameWafflePan::UnbakedPicture(0), {}, {124, 100}, 11);
  pan._uiSprWaffleUnbaked = &raw;
  auto& pour = raw.Self().Add<ScaleTween>(Vec3(0.3f, 0.3f, 1), Vec3(1), 0.3f, Ease::OutBack);
  pan._tsWaffleUnbaked = &pour;
  ui::Sprite& baked = Picture(waffle, "baked", WaffleGameWafflePan::BakedPicture(0), {}, {124, 100}, 12);
  baked.SetAlpha(0);
  pan._uiSprWaffleBaked = &baked;
  // Baking is this fade: the baked picture lies one depth above the unbaked one and goes from
  // clear to solid over it. The end of the fade calls BakeFinish, so the tween's duration is the
  // baking time and changing it changes the game, not just the look.
  auto& bake = baked.Self().Add<AlphaTween>(0.f, 1.f, WaffleGameWafflePan::kDefaultBakeSpeed);
  bake.onFinished = {pan, &WaffleGameWafflePan::BakeFinish};
  pan._taWaffleBaked = &bake;
  pan._particleSteam = &waffle.AddChild("steam", {0, 40, 0}).Add<Particles>(Steam());
  pan._particleSmoke = &waffle.AddChild("smoke", {0, 40, 0}).Add<Particles>(Smoke());
  pan._particleDone = &waffle.AddChild("done").Add<Particles>(Sparkle());
  // Half the pan's size less a small inset puts the timer in the upper right corner: 80 - 14 = 66
  // across and 65 - 10 = 55 up.
  Object& timer = object.AddChild("timer", {kPanSize.x / 2 - 14, kPanSize.y / 2 - 10, 0});
  Picture(timer, "back", "waffle/timer_back", {}, {46, 46}, 14);
  ui::Sprite& ring = Picture(timer, "ring", "waffle/timer_fill", {}, {36, 36}, 15);
  ring.SetFill(ui::Sprite::Fill::Radial);
  pan._uiSprTimer = &ring;
  pan._goTimer = &timer;
  timer.SetActive(false);
  pan._scrWaffleGameDummy = &flight;
  flight._transStartPos = &object;
  return pan;
}

// Depth 60 lifts the flying waffle over the board, the controls at 45 and the kits at 55. It stays
// hidden until a flight begins.
WaffleGameDummy& BuildFlight(Object& stand, std::string name, Vec2 size) {
  Object& object = stand.AddChild(std::move(name));
  auto& flight = object.Add<WaffleGameDummy>();
  flight._uiSprDummy = &object.Add<ui::Sprite>(WaffleGameWafflePan::BakedPicture(0));
  flight._uiSprDummy->SetSize(size);
  flight._uiSprDummy->SetDepth(60);
  object.SetActive(false);
  return flight;
}

WaffleGamePump& BuildMachine(Object& stand) {
  Object& object = stand.AddChild("machine");
  auto& machine = object.Add<WaffleGameMachine>();
  Picture(object, "body", "waffle/machine", {-186, -262}, {372, 330}, 2);
  for (int i = 0; i < 3; ++i) {
    // Each pan gets its own flight, so waffles from two pans can be in the air together. The
    // flights hang on the stand rather than on the machine, whose parts stay at low depths.
    WaffleGameDummy& flight = BuildFlight(stand, fmt::format("flight{}", i), {110, 90});
    machine._scrWafflePan[i] = &BuildPan(object, i, flight);
  }

  Object& pumpObject = object.AddChild("pump", {kPump, 0});
  auto& pump = pumpObject.Add<WaffleGamePump>();
  machine._scrWafflePump = &pump;
  // Has to come after the loop above, which fills the machine's three pan references.
  pump._scrWaffleGameWaffleMaker = machine._scrWafflePan;
  ui::Sprite& base = Picture(pumpObject, "base", "waffle/pump_base", {0, -70}, {150, 70}, 3);
  ui::Sprite& cover = Control(pumpObject, "cover", "waffle/icon_pump_cover_nomal_00", {0, 16}, {132, 150}, 4);
  pump._uiSprPump = &cover;
  pump._boxCol = &cover;
  cover.OnClick(pump, &WaffleGamePump::Press);
  // The base leads to the same Press as the cover, so a touch below the cover also pumps; only the
  // cover squashes, being made by Control.
  base.OnClick(pump, &WaffleGamePump::Press);
  ui::Sprite& deco = Picture(pumpObject, "deco", "waffle/pump_deco", {0, 96}, {70, 40}, 5);
  deco.Self().Add<ScaleTween>(Vec3(0.9f), Vec3(1.1f), 0.5f, Ease::Smooth).loop = Tween::Loop::BackAndForth;
  deco.Self().SetActive(false);
  pump._uiSprDeco = &deco;
  Picture(pumpObject, "gauge_back", "waffle/gauge_back", {98, 0}, {34, 200}, 3);
  ui::Sprite& gauge = Picture(pumpObject, "gauge", "waffle/gauge_fill", {98, 0}, {24, 190}, 4);
  // The flame over the gauge flickers: the fuller the gauge, the hotter the pans.
  ui::Sprite& flame = Picture(pumpObject, "flame", "waffle/gauge_flame", {98, 112}, {32, 40}, 5);
  auto& flicker =
      flame.Self().Add<ScaleTween>(Vec3(0.92f, 1.05f, 1), Vec3(1.06f, 0.94f, 1), 0.35f, Ease::Smooth);
  flicker.loop = Tween::Loop::BackAndForth;
  gauge.SetFill(ui::Sprite::Fill::Vertical);
  // The gauge starts empty and fills along its height; the pump reaches it through _uiSprEnergyBG.
  gauge.SetFillAmount(0);
  pump._uiSprEnergyBG = &gauge;
  // The puff belongs to the machine's object, not to the pump's, so its position is measured from
  // the machine and it appears at the pans.
  pump._particleWaffleMachine = &object.AddChild("puff", {-186, -190, 0}).Add<Particles>(Puff());
  return pump;
}

// Not called in this layout: BuildDisplay hands the function itself to the display, which can then
// make a waffle under the object it passes in. Picture(0) is only the starting look.
Object& BuildStandWaffle(Object& display) {
  Object& object = display.AddChild("waffle");
  auto& waffle = object.Add<WaffleGameStandWaffle>();
  waffle._uiSpr = &object.Add<ui::Sprite>(WaffleGameStandWaffle::Picture(0));
  waffle._uiSpr->SetSize({58, 70});
  return object;
}

// Takes the board and its waffle as arguments because both are wired into the display, so the
// board must be built first.
void BuildDisplay(Object& stand, WaffleGameBoardWaffle& board, Object& boardWaffle) {
  Object& object = stand.AddChild("display", {kDisplay, 0});
  auto& display = object.Add<WaffleGameDisplay>();
  display._goStandWaffle = BuildStandWaffle;
  display._goBoardWaffle = &boardWaffle;
  display._scrBoardWaffle = &board;
  // Rows: the single one, the upper one of two, the lower one of two.
  struct Row {
    Vec2 at;
    const char* picture;
  };
  constexpr std::array<Row, 3> kRows{
      {{{0, 24}, "waffle/shelf_0"}, {{0, 24}, "waffle/shelf_1"}, {{0, -44}, "waffle/shelf_2"}}};
  for (int i = 0; i < 3; ++i) {
    ui::Sprite& shelf =
        Picture(object, fmt::format("stand{}", i), kRows[i].picture, kRows[i].at, {320, 80}, 20);
    // The two marks bound the row. A waffle 58 wide centred on either one reaches 130 + 29 = 159,
    // just inside the shelf's half width of 160. No field refers to them, so their names must stay
    // as they are if they are looked up.
    shelf.Self().AddChild("first", {-130, 14, 0});
    shelf.Self().AddChild("last", {130, 14, 0});
    // Starts with the single row. Rows 1 and 2 form the pair, and row 1 stands at the same height
    // as row 0, so the two arrangements are not meant to show together.
    shelf.Self().SetActive(i == 0);
    display._goStand[i] = &shelf.Self();
    display._uiSprStand[i] = &shelf;
  }
  for (int s = 0; s < 3; ++s) {
    // The boxes stand at -96, 0 and 96; at 88 wide they leave gaps of 8. Their depths of 40 to 42
    // keep them in front of the shelves at 20.
    ui::Sprite& box =
        Picture(object, fmt::format("count{}", s), "waffle/count_box", {-96.f + 96 * s, -18}, {88, 40}, 40);
    Picture(box.Self(), "icon", WaffleGameStandWaffle::Picture(s), {-22, 2}, {28, 34}, 41);
    ui::Label& count = theme::Caption(box, "label", {16, 0}, {44, 36}, "0", 28);
    count.SetDepth(42);
    display._uiLabelStandWaffleCount2[s] = &count;
    display._goWaffleCountBox[s] = &box.Self();
  }
  Object& flightObject = stand.AddChild("handover");
  auto& flight = flightObject.Add<WaffleGameDisplayWaffleDummy>();
  flight._sprDummy = &flightObject.Add<ui::Sprite>(WaffleGameBoardWaffle::BoardPicture(0));
  // The same size as the waffle on the board, so the picture does not jump in size when the flight
  // ends and the real one takes over.
  flight._sprDummy->SetSize({190, 160});
  flight._sprDummy->SetDepth(61);
  flight._transDest = &boardWaffle;
  flightObject.SetActive(false);
  display._scrWaffleDummy = &flight;
}

void BuildKits(Object& boardArea, WaffleGameBoardWaffle& board) {
  // Tier 1 presses with a spatula, tier 2 with a stamp, tier 3 slides a piping bag across, tier 4 stands by.
  constexpr std::array<const char*, 4> kPictures{"waffle/kit_01", "waffle/kit_02", "waffle/kit_03",
                                                 "waffle/kit_04"};
  for (int i = 0; i < 4; ++i) {
    // Object names count from 1 and _iIndex from 0, so kit1 has index 0. The kit waits at the
    // board's upper right, (238, -258).
    Object& object = boardArea.AddChild(fmt::format("kit{}", i + 1), {kBoardWaffle + Vec2(118, 82), 0});
    auto& kit = object.Add<WaffleGameBoardToppingKit>();
    kit._iIndex = i;
    kit._sprToppingKit = &object.Add<ui::Sprite>(kPictures[i]);
    kit._sprToppingKit->SetSize({96, 96});
    kit._sprToppingKit->SetDepth(55);
    auto& tip = object.Add<RotationTween>(Vec3(0, 0, 20), Vec3(0, 0, 50), 0.5f, Ease::Smooth);
    tip.loop = Tween::Loop::BackAndForth;
    tip.SetEnabled(false);
    kit._animKit = &tip;
    // The two ends of the stroke, (40, -280) and (200, -380), hang on the board area and not on
    // the kit, so they stay put while the kit moves between them.
    kit._transUp = &boardArea.AddChild(fmt::format("kit{}_up", i + 1), {kBoardWaffle + Vec2(-80, 60), 0});
    kit._transDown = &boardArea.AddChild(fmt::format("kit{}_down", i + 1), {kBoardWaffle + Vec2(80, -40), 0});
    object.SetActive(false);
    board._scrToppingKit[i] = &kit;
  }
}

WaffleGameBoardWaffle& BuildBoard(Object& stand, MainGameTrashCan& trash) {
  Object& area = stand.AddChild("board");
  auto& board = area.Add<WaffleGameBoardWaffle>();
  // The plate answers a click like the waffle does, and still can when the waffle is hidden. Only
  // the waffle also gets press and release, which dragging needs.
  ui::Sprite& plate = Control(area, "plate", "waffle/board", kBoardWaffle + Vec2(0, -6), {300, 236}, 30);
  plate.OnClick(board, &WaffleGameBoardWaffle::ClickWaffle);

  Object& waffleObject = area.AddChild("waffle", {kBoardWaffle, 0});
  board._transBoardWaffle = &waffleObject;
  ui::Sprite& waffle = waffleObject.Add<ui::Sprite>(WaffleGameBoardWaffle::BoardPicture(0));
  waffle.SetSize({190, 160});
  waffle.SetDepth(31);
  waffle.OnClick(board, &WaffleGameBoardWaffle::ClickWaffle);
  waffle.OnRelease(board, &WaffleGameBoardWaffle::ReleaseWaffle);
  waffle.OnPress(board, &WaffleGameBoardWaffle::PressWaffle);
  waffleObject.SetActive(false);
  board._uiSprShape = &waffle;
  board._uiETBoardWaffle = &waffle;
  for (int k = 0; k < 5; ++k) {
    // The pieces are children of the waffle, so they move and hide with it. Their depths run from
    // 32 to 36: over the waffle at 31, each over the one before, and below the controls at 45.
    ui::Sprite& piece = Picture(waffleObject, fmt::format("topping{}", k),
                                WaffleGameBoardWaffle::ToppingPicture(0), kPieces[k], {80, 72}, 32 + k);
    piece.SetFill(ui::Sprite::Fill::Vertical);
    // With the vertical fill inverted, a partly filled topping is revealed from the opposite end.
    piece.fillInverted = true;
    auto& topping = piece.Self().Add<WaffleGameBoardTopping>();
    topping._sprTopping = &piece;
    piece.Self().SetActive(false);
    board._scrTopping[k] = &topping;
  }
  // Straight below the waffle: from its rest at -340 a drag has to cover 140 to reach this height.
  board._transDeletePoint = &area.AddChild("delete_point", {kBoardWaffle.x, kDeletePointY, 0});

  Object& cream = area.AddChild("cream", {kCream, 0});
  Object& choco = area.AddChild("choco", {kChoco, 0});
  Object& fruit = area.AddChild("fruit");
  // This order is not the control order: chocolate is second here but last among the controls, and
  // the fruits share one entry. An index for one list must not be used on the other.
  board._goToppingIngredient = {&cream, &choco, &fruit};
  // Offsets are relative to the parent. Cream and chocolate have parents already standing in
  // place, so theirs is zero; the fruit parent stays at the area's origin, so each fruit carries
  // its full position.
  const std::array<std::pair<Object*, Vec2>, 5> kControls{
      {{&cream, {0, 0}}, {&fruit, kFruits[0]}, {&fruit, kFruits[1]}, {&fruit, kFruits[2]}, {&choco, {0, 0}}}};
  const std::array<Vec2, 5> kSizes{{{96, 130}, {84, 84}, {84, 84}, {84, 84}, {96, 130}}};
  using Click = void (WaffleGameBoardWaffle::*)();
  constexpr std::array<Click, 5> kClicks{
      &WaffleGameBoardWaffle::ClickCream, &WaffleGameBoardWaffle::ClickStraw,
      &WaffleGameBoardWaffle::ClickLemon, &WaffleGameBoardWaffle::ClickBlue,
      &WaffleGameBoardWaffle::ClickChoco};
  for (int i = 0; i < 5; ++i) {
    ui::Sprite& control = Control(*kControls[i].first, fmt::format("control{}", i), kControlPictures[i],
                                  kControls[i].second, kSizes[i], 45);
    control.OnClick(board, kClicks[i]);
    board._boxColToppoing[i] = &control;
    // The customer view's tick for this topping bobs over its corner.
    Object& check = control.Self().AddChild("check", {kSizes[i].x / 2 - 8, kSizes[i].y / 2 - 8, 0});
    Picture(check, "tick", "waffle/check", {}, {40, 40}, 47);
    // The tween moves the tick in local space, so its ends are taken from the spot where it was
    // just placed. With fixed values the tick would leave its corner, which differs by control:
    // (40, 57) for cream, (34, 34) for a fruit.
    const Vec3 rest = check.LocalPosition();
    auto& bob = check.Add<PositionTween>(rest, rest + Vec3(0, 8, 0), 0.4f, Ease::Smooth);
    bob.loop = Tween::Loop::BackAndForth;
    check.SetActive(false);
    board._goReservationCheck[i] = &check;
    board._tpReservation[i] = &bob;
  }
  Object& serveCheck = area.AddChild("serve_check", {kBoardWaffle + Vec2(130, 90), 0});
  Picture(serveCheck, "tick", "waffle/check", {}, {44, 44}, 47);
  const Vec3 rest = serveCheck.LocalPosition();
  auto& bob = serveCheck.Add<PositionTween>(rest, rest + Vec3(0, 8, 0), 0.4f, Ease::Smooth);
  bob.loop = Tween::Loop::BackAndForth;
  serveCheck.SetActive(false);
  // Slots 0 to 4 belong to the toppings; 5 is the tick for serving. It hangs on the board area, so
  // a dragged waffle does not take it along.
  board._goReservationCheck[5] = &serveCheck;
  board._tpReservation[5] = &bob;

  BuildKits(area, board);

  Object& flight = area.AddChild("served", {kBoardWaffle, 0});
  board._uiSprServeFlight =
      &Picture(flight, "waffle", WaffleGameBoardWaffle::BoardPicture(0), {}, {190, 160}, 62);
  // Only the picture is hidden; its parent stays at the board, so a local position of zero brings
  // the picture back to where serving starts.
  board._uiSprServeFlight->Self().SetActive(false);

  // The stand's bin comes out under the board, where a dragged waffle is dropped, over the toppings.
  Object& binPlace = area.AddChild("bin", {kBin - kBinFrameAt, 0});
  // The new parent lies at kBin minus kBinFrameAt, (382, -610), so the bin's own offset of (-262,
  // 40) brings it to (120, -570). If the frame places its bin elsewhere, kBinFrameAt has to
  // follow.
  trash.Self().SetParent(binPlace);
  // The same amount is added to each widget's depth instead of setting one value, so the bin's
  // parts keep their order among themselves.
  trash.Self().Visit([](Object& part) {
    for (const Ref<ui::Widget>& widget : part.FindAll<ui::Widget>())
      widget->SetDepth(widget->Depth() + kBinDepth);
  });
  board._scrTranshcan = &trash;
  return board;
}

// Handed to the icon manager as a function, like BuildStandWaffle, so icons are made when needed
// and none exist at the start.
Object& BuildReservationIcon(Object& row) {
  Object& object = row.AddChild("icon");
  auto& icon = object.Add<WaffleGameReservationIcon>();
  icon._uiSprBg = &Picture(object, "bg", "waffle/reservation_bg", {}, {46, 46}, 70);
  icon._uiSprIcon = &Picture(object, "picture", WaffleGameReservationIcon::Picture(0), {}, {38, 38}, 71);
  return object;
}

void BuildReservationRow(Object& stand) {
  Object& object = stand.AddChild("reservations");
  // The rail is centred between the two ends, at x = 98, and is 318 + 122 + 64 = 504 wide. That is
  // 32 past each end, enough for half an icon, 23, with a margin.
  Picture(object, "rail", "waffle/reservation_rail", (kIconRowLeft + kIconRowRight) / 2.f,
          {kIconRowRight.x - kIconRowLeft.x + 64, 56}, 68);
  auto& row = object.Add<WaffleGameReservationIconManager>();
  row._goReservationIcon = BuildReservationIcon;
  row._transBg = &object;
  row._transLeft = &object.AddChild("left", {kIconRowLeft, 0});
  row._transRight = &object.AddChild("right", {kIconRowRight, 0});
}

void BuildReadyPanel(Object& stand, WaffleGameStartManager& start) {
  Object& panel = stand.AddChild("ready", {0, 40, 0});
  ui::Sprite& button = theme::Button(panel, "start", {0, 0}, ExcelDataManager::GameText("waffle_stand_open"),
                                     theme::Tone::Green, {320, 120});
  MainGameGameStart& press = button.Self().Add<MainGameGameStart>();
  press._scrWaffleGameStartManager = &start;
  button.OnClick(press, &MainGameGameStart::ButtonStart);
  // The beat is on the panel, not on the button, so it does not share an object with the button's
  // own components.
  auto& beat = panel.Add<ScaleTween>(Vec3(1), Vec3(1.06f), 0.5f, Ease::Smooth);
  beat.loop = Tween::Loop::BackAndForth;
  // Hidden until the start manager shows it through _goStart.
  panel.SetActive(false);
  start._goStart = &panel;
}

}  // namespace

// The order of the calls matters: the frame supplies the counter and the bin, the machine the
// pump, and the board the waffle that the display refers to.
void BuildMainGameWaffle(Object& stand) {
  auto& root = stand.Add<MainGameWaffle>();
  const StandFrame frame = BuildStandFrame(stand, MainGameUIManager::GAMETYPE::WAFFLE);
  Object& counter = *frame.board;
  Picture(counter, "awning", "waffle/awning", {0, -62}, {728, 44}, 2);
  WaffleGamePump& pump = BuildMachine(counter);
  WaffleGameBoardWaffle& board = BuildBoard(counter, *frame.trash);
  BuildDisplay(counter, board, *board._transBoardWaffle);
  BuildReservationRow(counter);
  stand.AddChild("customers").Add<WaffleGameCustomerManager>();
  stand.AddChild("ingredients").Add<WaffleGameIngredientManager>();
  stand.AddChild("lesson").Add<WaffleGameTutorialManager>();
  Object& startObject = stand.AddChild("start");
  auto& start = startObject.Add<WaffleGameStartManager>();
  start._scrWaffleGamePump = &pump;
  // Found by name, so it depends on the frame calling its exit button "end".
  start._goExitButton = frame.ui->Self().FindChild("end");
  root._scrStartManager = &start;
  BuildReadyPanel(counter, start);

  // Pause and the ready panel switch every touch area of the board.
  MainGameUIManager& ui = *frame.ui;
  // Runs after the last builder, because it lists just the widgets present now. The bin is reached
  // too, since BuildBoard moved it under the counter. Waffles and icons made later by the two
  // factory functions are not in the list, so a touch handler added to them would not be switched
  // with the rest.
  counter.Visit([&](Object& object) {
    for (const Ref<ui::Widget>& widget : object.FindAll<ui::Widget>()) {
      if (widget->IsTouchable()) ui._listBoxCol.push_back(widget);
    }
  });
  // Pausing and resuming go to the stand's root component, which received its start manager above.
  ui._actionPause = {&root, &MainGameWaffle::Pause};
  ui._actionPlay = {&root, &MainGameWaffle::Play};
}

}  // namespace squeeze
