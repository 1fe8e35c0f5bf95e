/*
 * Builds the juice stand's object tree and wires its components to each other; the play itself
 * runs in those components. BuildMainGameJuice first builds the shared frame, then hangs the fruit
 * board, the machine and the effects on the frame's board, and the managers on the stand. Each
 * touchable sprite of the board and machine is also appended to the UI manager's list, which the
 * builders receive by reference. Hidden parts and disabled tweens are built in advance and handed
 * to the component that will show or run them. Array positions carry meaning throughout: slot,
 * tier, colour or output number.
 */
#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/ui/panel.h"
#include "engine/ui/press_scale.h"
#include "engine/ui/sprite.h"
#include "shell/theme/theme.h"
#include "stands/customers/juice_game_customer_manager.h"
#include "stands/frame/main_game_game_start.h"
#include "stands/frame/main_game_trash_can.h"
#include "stands/frame/stand_layout.h"
#include "stands/juice/juice_game_container.h"
#include "stands/juice/juice_game_cup.h"
#include "stands/juice/juice_game_cup_button.h"
#include "stands/juice/juice_game_fruit.h"
#include "stands/juice/juice_game_fruit_slot_manager.h"
#include "stands/juice/juice_game_fruits_slot.h"
#include "stands/juice/juice_game_ingredient_manager.h"
#include "stands/juice/juice_game_juice_line.h"
#include "stands/juice/juice_game_juice_machine_bottom_manager.h"
#include "stands/juice/juice_game_juice_machine_top_manager.h"
#include "stands/juice/juice_game_particle_manager.h"
#include "stands/juice/juice_game_start_manager.h"
#include "stands/juice/juice_game_tutorial_manager.h"
#include "stands/juice/juice_kinds.h"
#include "stands/juice/juice_motion.h"
#include "stands/juice/main_game_juice.h"

// Where everything of the juice stand stands, in the stand's own pixels: the screen's, origin in its centre.
// The board fills the lower half; the customers wait in the island above it.
namespace squeeze {
namespace {

// Slot centres are 116 apart and each touch area is kSlotWidth - 8 = 112 wide, so neighbouring
// areas keep a gap of 4 and never overlap.
constexpr std::array<float, 3> kSlotX = {-296, -180, -64};
constexpr float kSlotWidth = 120, kSlotTop = -110, kSlotBottom = -590;
// One column per index, shared by containers (by colour) and outputs (by number). The window,
// machine body, covers and bin repeat 58, 174 and 290 as literals, so moving a column means
// changing those too.
constexpr std::array<float, 3> kMachineX = {58, 174, 290};
constexpr float kContainerY = -190, kContainerWidth = 116;
constexpr float kCupY = -520, kCupReturnY = -545, kCupDeleteY = -600;
constexpr float kNozzleY = -446;
constexpr int kContainerSets = 4;
constexpr Vec3 kBin{174, -598, 0};
// The ready panel lies over the stand's HUD and under its menu.
constexpr int kReadyLayer = 13;

using juice::Picture;

// Returns the sprite, not its object; callers go through Self() to reach the object. The position
// is relative to the parent, and a higher depth is drawn in front.
ui::Sprite& AddSprite(Object& parent, const std::string& name, const std::string& picture, Vec2 size,
                      Vec3 at = {}, int depth = 0) {
  ui::Sprite& sprite = parent.AddChild(name, at).Add<ui::Sprite>(picture);
  sprite.SetSize(size);
  sprite.SetDepth(depth);
  return sprite;
}

// ---- The fruit board
void BuildBoard(Object& stand, std::vector<Ref<ui::Widget>>& touches) {
  Object& boardObject = stand.AddChild("fruit_board");
  auto& board = boardObject.Add<JuiceGameFruitSlotManager>(Template(BuildFruit));
  AddSprite(boardObject, "tray", Picture("box_fruit_board"), {360, 590}, {-180, -352, 0}, 1);
  ui::Sprite& area = AddSprite(boardObject, "drag_area", "", {356, 600}, {-180, -345, 0});
  board._boxColFruitBox = area;
  for (int s = 0; s < 3; ++s) {
    const float x = kSlotX[s];
    // The slot object stays at the board's origin and its children carry the x, so the end points,
    // arrow and touch area of all three slots share one coordinate space.
    Object& slotObject = boardObject.AddChild(fmt::format("slot{}", s));
    auto& slot = slotObject.Add<JuiceGameFruitsSlot>();
    slot._iSlotNum = s;
    slot._scrJuiceGameFruitSlotManager = board;
    slot._transUpPoint = slotObject.AddChild("up", {x, kSlotTop, 0});
    slot._transDownPoint = slotObject.AddChild("down", {x, kSlotBottom, 0});
    ui::Sprite& arrow =
        AddSprite(slotObject, "arrow", Picture("icon_slot_arrow"), {44, 30}, {x, kSlotBottom, 0}, 40);
    slot._transArrow = arrow.Self();
    // Starts disabled, so the arrow holds still until something enables the tween.
    arrow.Self().Add<PulseTween>(.6f, .18f).SetEnabled(false);
    ui::Sprite& touch =
        AddSprite(slotObject, "touch", Picture("box_fruit_slot_1"), {kSlotWidth - 8, 560}, {x, -352, 0}, 2);
    slot._boxCol = touch;
    touch.OnClick(slot, &JuiceGameFruitsSlot::Click);
    // The slot number is copied because the loop variable is gone by the time a drag happens. The
    // drag offset is ignored: the manager is told just which slot the drag began in.
    touch.OnDrag(&board, [&board, s](Vec2) { board.DragFrom(s); });
    touch.OnDragEnd(board, &JuiceGameFruitSlotManager::DragEnd);
    // Pushed in loop order, so the index in this list equals the slot number.
    board._uiSprSlot.push_back(touch);
    touches.push_back(touch);
    board._scrJuiceGameFruitsSlot[s] = slot;
  }
}

// ---- The machine's top: four sets of containers, one shown, and the window
void BuildContainer(Object& set, JuiceGameJuiceMachineTopManager& top, int tier, int colour,
                    std::vector<Ref<ui::Widget>>& touches) {
  Object& object = set.AddChild(fmt::format("container{}", colour), {kMachineX[colour], kContainerY, 0});
  auto& container = object.Add<JuiceGameContainer>();
  container._iContainerType = colour;
  // Slide and wobble act on this inner body, so the outer object keeps its place in the column
  // while the juice, glass, label and warning move together.
  Object& body = object.AddChild("body");
  container._goParent = body;
  auto& slide =
      body.Add<PositionTween>(Vec3(0, -JuiceGameContainer::kLowered, 0), Vec3(0), .25f, Ease::OutBack);
  slide.SetEnabled(false);
  container._tweenPosition = slide;
  auto& wobble = body.Add<WobbleTween>(.4f, .07f);
  wobble.SetEnabled(false);
  container._animContainer = wobble;
  // The colour selects the picture by word: colour 2 gives "juice/box_container_juice_blue".
  ui::Sprite& juice =
      AddSprite(body, "juice", Picture(fmt::format("box_container_juice_{}", juice::kKindWords[colour])),
                {84, 104}, {0, -14, 0}, 10);
  juice.SetFill(ui::Sprite::Fill::Vertical);
  juice.SetFillAmount(0);
  container._uiSprJuice = juice;
  // Tiers count from zero but the pictures from one: tier 0 uses box_container_1 and tier 3 uses
  // box_container_4.
  ui::Sprite& glass = AddSprite(body, "glass", Picture(fmt::format("box_container_{}", tier + 1)),
                                {kContainerWidth - 4, 156}, {}, 11);
  // The click goes to the machine top with the colour alone, so the same column reports the same
  // number whichever set is shown.
  glass.OnClick(&top, [&top, colour] { top.ClickContainer(colour); });
  container._boxCol = glass;
  touches.push_back(glass);
  AddSprite(body, "label", Picture(fmt::format("icon_container_{}", juice::kKindWords[colour])), {40, 40},
            {0, 46, 0}, 12);
  ui::Sprite& warning = AddSprite(body, "warning", Picture("icon_warning"), {56, 56}, {0, 8, 0}, 14);
  warning.Self().SetActive(false);
  // Left enabled, unlike the slide and wobble above; the warning object itself is what gets hidden
  // and shown.
  warning.Self().Add<PulseTween>(.5f, .12f);
  container._goWarning = warning.Self();

  ParticleStyle sparkle;
  sparkle.sprite = Picture("particle_star");
  sparkle.burst = 8;
  // Without this the stars would burst whenever the container set appears, not when the container
  // asks for them.
  sparkle.playsWhenShown = false;
  sparkle.life = {.4f, .6f};
  sparkle.area = Vec3(80, 20, 0);
  sparkle.velocity = Vec3(0, 160, 0);
  sparkle.scatter = Vec3(120, 80, 0);
  sparkle.gravity = Vec3(0, -200, 0);
  sparkle.size = {14, 24};
  sparkle.endScale = .3f;
  sparkle.spin = {-200, 200};
  sparkle.colors = {kWhite, juice::kKindColours[colour]};
  container._particleFull.push_back(body.AddChild("full", {0, 70, 0}).Add<Particles>(sparkle));
}

void BuildMachineTop(Object& stand, std::vector<Ref<ui::Widget>>& touches) {
  Object& topObject = stand.AddChild("machine_top");
  auto& top = topObject.Add<JuiceGameJuiceMachineTopManager>();
  for (int tier = 0; tier < kContainerSets; ++tier) {
    Object& set = topObject.AddChild(fmt::format("set{}", tier));
    // All four sets are built at once, so twelve glasses enter the touch list, including those of
    // hidden sets.
    for (int colour = 0; colour < juice::kColours; ++colour) BuildContainer(set, top, tier, colour, touches);
    set.SetActive(false);
    // The index in this list is the tier, so the sets must be pushed in tier order.
    top._goContainer.push_back(set);
  }
  top._uiSprMempty =
      AddSprite(topObject, "window", Picture("box_machine_window_color_none"), {250, 58}, {174, -318, 0}, 6);
}

// ---- The machine's bottom: the body, three outputs with their buttons, cups and streams
ParticleStyle Bubbles(bool rainbow, bool small) {
  ParticleStyle style;
  style.sprite = Picture("particle_bubble");
  style.rate = small ? 10 : 6;
  style.loops = true;
  style.life = {.5f, .9f};
  style.area = Vec3(56, 16, 0);
  style.velocity = Vec3(0, 50, 0);
  style.scatter = Vec3(14, 20, 0);
  style.size = small ? ParticleStyle::Between{5, 9} : ParticleStyle::Between{9, 15};
  style.endScale = 1.3f;
  // Rainbow bubbles mix red, yellow, blue and green (kinds 0, 1, 2 and 5). Otherwise the colours
  // stay at the style's default.
  if (rainbow) {
    style.colors = {juice::kKindColours[0], juice::kKindColours[1], juice::kKindColours[2],
                    juice::kKindColours[5]};
  }
  return style;
}

void BuildCup(Object& output, JuiceGameJuiceMachineBottomManager& bottom, JuiceGameCupButton& button, int i,
              std::vector<Ref<ui::Widget>>& touches) {
  const float x = kMachineX[i];
  Object& cupObject = output.AddChild("cup", {x, kCupY, 0});
  auto& cup = cupObject.Add<JuiceGameCup>();
  auto& bounce = cupObject.Add<WobbleTween>(.3f, .12f);
  bounce.SetEnabled(false);
  cup._bounce = bounce;
  // The shake turns this child while the bounce scales its parent, so both can run at once without
  // disturbing each other.
  Object& tilt = cupObject.AddChild("tilt");
  cup._goParent = tilt;
  auto& shake = tilt.Add<ShakeTween>(.3f, 6.f);
  shake.SetEnabled(false);
  cup._shake = shake;
  cup._goCupButton = button.Self();

  ui::Sprite& glass = AddSprite(tilt, "glass", Picture("box_juice_cup"), {96, 124}, {}, 20);
  cup._boxColCup = glass;
  touches.push_back(glass);
  ui::Sprite& juice = AddSprite(tilt, "juice", Picture("box_juice_in_color_red"), {80, 100}, {0, -8, 0}, 21);
  juice.SetFill(ui::Sprite::Fill::Vertical);
  juice.SetFillAmount(0);
  cup._uiSprJuice = juice;
  ui::Sprite& surface =
      AddSprite(tilt, "surface", Picture("box_juice_head_color_red"), {80, 16}, {0, -58, 0}, 22);
  cup._uiSprJuiceTop = surface;
  // The surface rides on top of the juice: that sprite is 100 high and centred at -8, so it spans
  // -58 to 42, exactly the two ends of this rise. Change the juice's size or offset and these ends
  // must follow.
  auto& rise = surface.Self().Add<PositionTween>(Vec3(0, -58, 0), Vec3(0, 42, 0), 8.f);
  rise.SetEnabled(false);
  cup._ttJuiceCupTop = rise;
  cup._uiSprJuiceCupBottom =
      AddSprite(tilt, "bottom", Picture("box_juice_cup_bottom"), {96, 30}, {0, -52, 0}, 23);
  cup._uiSprJuiceDecoFail =
      AddSprite(tilt, "over", Picture("box_juice_over_color_red"), {110, 130}, {0, 0, 0}, 24);
  cup._uiSprJuiceDecoSuccess =
      AddSprite(tilt, "deco", Picture("box_juice_deco_color_red"), {112, 150}, {0, 14, 0}, 25);
  for (const Ref<ui::Sprite>& part :
       {cup._uiSprJuiceCupBottom, cup._uiSprJuiceDecoFail, cup._uiSprJuiceDecoSuccess}) {
    part->Self().SetActive(false);
  }
  // Set 0 is the plain one and set 1 the rainbow one; each pairs large and small bubbles under one
  // object, so a single switch shows both.
  for (int b = 0; b < 2; ++b) {
    Object& bubbles = tilt.AddChild(fmt::format("bubbles{}", b), {0, -20, 0});
    bubbles.AddChild("big").Add<Particles>(Bubbles(b == 1, false));
    bubbles.AddChild("small").Add<Particles>(Bubbles(b == 1, true));
    bubbles.SetActive(false);
    cup._goBubble2[b] = bubbles;
  }
  // Another name for the plain set, not a copy: hiding one hides the other.
  cup._goBubble1 = cup._goBubble2[0];

  ParticleStyle complete;
  complete.sprite = Picture("particle_star");
  complete.burst = 12;
  // The cup is built hidden and shown later, so the burst must wait for an explicit play or it
  // would go off as the cup appears.
  complete.playsWhenShown = false;
  complete.life = {.45f, .7f};
  complete.area = Vec3(60, 60, 0);
  complete.scatter = Vec3(220, 220, 0);
  complete.drag = 2;
  complete.size = {14, 26};
  complete.endScale = .2f;
  complete.spin = {-240, 240};
  complete.colors = {Color::Hex(0xFFF3A0), kWhite, Color::Hex(0xFFC93E)};
  complete.glows = true;
  cup._particleComplete1 = cupObject.AddChild("complete", {0, 20, 0}).Add<Particles>(complete);

  ParticleStyle coins;
  coins.sprite = "ui/coin";
  coins.burst = 9;
  coins.playsWhenShown = false;
  coins.life = {.7f, .9f};
  coins.area = Vec3(40, 30, 0);
  // Leaving scatter aside, a rise of 520 against gravity of 700 peaks after about 0.74 seconds,
  // some 193 pixels up. With a life of 0.7 to 0.9 seconds, the coins fade near the top instead of
  // falling back.
  coins.velocity = Vec3(0, 520, 0);
  coins.scatter = Vec3(160, 160, 0);
  coins.gravity = Vec3(0, -700, 0);
  coins.size = {26, 34};
  coins.spin = {-90, 90};
  coins.fade = .3f;
  // Parented to the output, not the cup, so the coins neither follow a dragged cup nor vanish when
  // it is hidden. The delete and return points below are fixed in place the same way.
  cup._particleSelling1 = output.AddChild("coins", {x, kCupY + 40, 0}).Add<Particles>(coins);

  cup._transDeletePoint = output.AddChild("delete_point", {x, kCupDeleteY, 0});
  cup._transReturnPoint = output.AddChild("return_point", {x, kCupReturnY, 0});
  glass.OnRelease(cup, &JuiceGameCup::Release);
  glass.OnDrag(&cup, [&cup](Vec2) { cup.CupMove(); });
  cupObject.SetActive(false);
  // The links run both ways: the machine and the button know the cup, and the cup knows its
  // button. That is why the button has to exist before this function is called.
  bottom._scrJuiceGameCup[i] = cup;
  button._scrCup = cup;
  button._goCup = cupObject;

  // The stream, from the nozzle down to the juice in the cup.
  Object& lineObject = output.AddChild("stream");
  auto& line = lineObject.Add<JuiceGameJuiceLine>();
  line._transLineUp = lineObject.AddChild("up", {x, kNozzleY - 18, 0});
  line._transLineDown = lineObject.AddChild("down", {x, kCupY - 50, 0});
  // The end points lie at -464 and -570, so the middle is -517 and the gap 106. The sprite is 124
  // high and overlaps each end by 9, leaving no seam. Depth 19 puts it in front of the button (18)
  // and behind the cup's glass (20).
  ui::Sprite& stream = AddSprite(lineObject, "juice", Picture("box_machine_impregnator_red"), {20, 124},
                                 {x, (kNozzleY - 18 + kCupY - 50) / 2, 0}, 19);
  stream.SetFill(ui::Sprite::Fill::Vertical);
  // Fills from the nozzle downwards, opposite to the juice in the cup, which rises from the
  // bottom.
  stream.fillInverted = true;
  stream.SetFillAmount(0);
  line._uiSprJuiceLine = stream;
  // This is the moving surface, not a fixed point, so the line can tell how high the juice stands.
  line._transCupTop = surface.Self();
  cup._scrJuiceLine = line;
}

void BuildMachineBottom(Object& stand, MainGameTrashCan& trash, std::vector<Ref<ui::Widget>>& touches) {
  Object& bottomObject = stand.AddChild("machine_bottom");
  auto& bottom = bottomObject.Add<JuiceGameJuiceMachineBottomManager>();
  bottom._uiSprJuiceMachine =
      AddSprite(bottomObject, "body", Picture("box_machine_normal_bg_01"), {356, 200}, {174, -358, 0}, 4);
  for (int i = 0; i < 3; ++i) {
    const float x = kMachineX[i];
    Object& output = bottomObject.AddChild(fmt::format("output{}", i));
    bottom._goOutput[i] = output;
    bottom._uiSprJuiceInput[i] =
        AddSprite(output, "nozzle", Picture("box_machine_impregnator_01"), {64, 56}, {x, kNozzleY, 0}, 7);
    ui::Sprite& press = AddSprite(output, "button", Picture("btn_cup"), {104, 118}, {x, kCupY, 0}, 18);
    auto& button = press.Self().Add<JuiceGameCupButton>();
    button._boxCol = press;
    touches.push_back(press);
    press.OnClick(button, &JuiceGameCupButton::Click);
    press.Self().Add<ui::PressScale>();
    bottom._scrJuiceGameCupButton[i] = button;
    BuildCup(output, bottom, button, i, touches);
  }
  // The covers sit over the two outer columns, spanning x 3 to 113 and 235 to 345, and leave the
  // middle output free. Depth 8 hides the nozzles (7) but not the cup buttons (18), so a covered
  // output's button is not hidden by its cover.
  ui::Sprite& left = AddSprite(bottomObject, "cover_left", Picture("box_machine_normal_cover_01"), {110, 232},
                               {58, -494, 0}, 8);
  ui::Sprite& right = AddSprite(bottomObject, "cover_right", Picture("box_machine_normal_cover_02"),
                                {110, 232}, {290, -494, 0}, 8);
  bottom._goCoverL = left.Self();
  bottom._goCoverR = right.Self();
  bottom._sprCoverL = left;
  bottom._sprCoverR = right;
  // The bin comes out under the cups, which are thrown away by dragging them down.
  bottom._scrTranshcan = trash;
  trash.Self().SetLocalPosition(kBin);
  // The shared frame's bin gets new ends for its slide, since the old ones belong to another
  // position. It now starts at y -758, below -640, the bottom edge of a 1280 high screen, and
  // stops at -598.
  if (trash._tpTrashcan) {
    trash._tpTrashcan->from = kBin - Vec3(0, 160, 0);
    trash._tpTrashcan->to = kBin;
  }
}

// ---- The squeeze effects, over the board
void BuildEffects(Object& stand) {
  Object& effects = stand.AddChild("effects", {0, 0, -1});
  effects.Add<ui::Panel>().SetSize({720, 1280});
  std::array<Template, 3> looks;
  for (int c = 0; c < juice::kColours; ++c) {
    const Color colour = juice::kKindColours[c];
    // The colour is captured by value because the template runs later, whenever an effect is made.
    // The position in the array is the fruit colour.
    looks[c] = [colour](Object& effect) { BuildSqueezeEffect(effect, colour); };
  }
  effects.Add<JuiceGameParticleManager>(std::move(looks));
}

// ---- The ready panel over the island, with its start button
JuiceGameStartManager& BuildStart(Object& stand, const StandFrame& frame) {
  Object& ready = theme::Layer(stand, "ready", kReadyLayer).Self();
  ui::Sprite& card = theme::Panel(ready, "card", {460, 250}, {0, 120});
  theme::Heading(card, "title", {0, 58}, ExcelDataManager::GameText("juice_ready_title"), {420, 60});
  ui::Sprite& start = theme::Button(card, "start", {0, -40}, ExcelDataManager::GameText("juice_ready_start"),
                                    theme::Tone::Green, {260, 104});
  auto& pulse = start.Self().Add<PulseTween>(.9f, .06f);
  ready.SetActive(false);

  // The manager gets an object of its own, because the ready panel is switched off above and a
  // component on it would be switched off too.
  auto& manager = stand.AddChild("start").Add<JuiceGameStartManager>();
  manager._goStart = ready;
  manager._animCount = pulse;
  // Found by name, so the frame's exit button has to keep the name "end".
  if (frame.ui) manager._goExitButton = frame.ui->Self().FindChild("end");
  auto& button = start.Self().Add<MainGameGameStart>();
  button._scrJuiceGameStartManager = manager;
  start.OnClick(button, &MainGameGameStart::ButtonStart);
  return manager;
}

void BuildReactKey(Object& marker) {
  // Used as a template: it dresses an object the tutorial manager supplies, 40 above that object's
  // parent. Depth 60 is higher than any other sprite depth set here, so the hand stays visible
  // over cups and arrows.
  ui::Sprite& hand = marker.Add<ui::Sprite>(Picture("icon_react_key"));
  hand.SetSize({64, 64});
  hand.SetDepth(60);
  marker.SetLocalPosition({0, 40, 0});
  marker.Add<PulseTween>(.6f, .15f);
}

}  // namespace

void BuildMainGameJuice(Object& stand) {
  MainGameJuice& root = stand.Add<MainGameJuice>();
  // Must come first: the board, bin and UI manager used by the builders below all come from this
  // frame.
  const StandFrame frame = BuildStandFrame(stand, MainGameUIManager::GAMETYPE::JUICE);
  Object& board = *frame.board;
  board.AddChild("ingredients").Add<JuiceGameIngredientManager>();
  stand.AddChild("customers").Add<JuiceGameCustomerManager>();
  // A reference, not a copy, so what the builders append lands directly in the UI manager's own
  // list.
  std::vector<Ref<ui::Widget>>& touches = frame.ui->_listBoxCol;
  BuildBoard(board, touches);
  BuildMachineTop(board, touches);
  BuildMachineBottom(board, *frame.trash, touches);
  BuildEffects(board);
  root._scrJuiceGameStartManager = BuildStart(stand, frame);
  stand.AddChild("tutorial").Add<JuiceGameTutorialManager>(Template(BuildReactKey));
  // Connects the shared pause and play actions to this stand's own handlers on the root component.
  frame.ui->_actionPause = {&root, &MainGameJuice::Pause};
  frame.ui->_actionPlay = {&root, &MainGameJuice::Play};
}

}  // namespace squeeze
