/*
 * Builds the whole contest stage as a tree of objects under one root and hands each manager the
 * parts it drives. The builders run from the top of the screen to the levers, and the touch
 * controls they make gather in one list that the exit and start managers each receive at the end.
 * Links between sections are made last, by child name, once both sides exist. Cups are the
 * exception: their builder is given to the cup manager as a template.
 */
#include "minigames/juice_pour/juice_pour_scene.h"

#include <memory>

#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/platform/input.h"
#include "engine/render/model_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/press_scale.h"
#include "engine/ui/sprite.h"
#include "minigames/frame/minigame_pause.h"
#include "minigames/frame/minigame_start.h"
#include "minigames/frame/minigame_tutorial_manager.h"
#include "minigames/juice_pour/juice_pour_game_data_manager.h"
#include "minigames/juice_pour/juice_pour_game_play.h"
#include "minigames/juice_pour/juice_pour_game_start_manager.h"
#include "shell/popups/toast_manager.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// Over the HUD and the field's menus, under the popups, the talk window and the reward panels.
constexpr int kStageCanvas = 12;

// The stage in its own pixels, the screen's: the tanks and their streams stand over the belt, the levers
// under it.
constexpr std::array<float, 3> kLineX = {-200, 0, 200};
// A stream runs from 150 down to 150 - 275 = -125, which is level with the foot of a cup on the
// belt.
constexpr float kTankY = 300, kStreamTop = 150, kStreamLength = 275;
// These two go together: a glass 124 high centred at -62 has its foot at -124, and a slat 52 high
// centred at -150 has its top there too. Move one and the cups float or sink.
constexpr float kBeltY = -150, kCupY = -62;
// Both marks lie 60 beyond the ends of the belt's frame, which is 760 wide and so reaches 380 each
// way.
constexpr float kBeltStartX = -440, kBeltEndX = 440;
constexpr float kLeverY = -390;
constexpr float kSlat = 40;
constexpr float kModelScale = 95;

std::string Text(const std::string& key) { return ExcelDataManager::GameText(key); }

ui::Sprite& AddSprite(Object& parent, const std::string& name, const std::string& picture, Vec2 size, Vec3 at,
                      int depth) {
  ui::Sprite& sprite = parent.AddChild(name, at).Add<ui::Sprite>(picture);
  sprite.SetSize(size);
  sprite.SetDepth(depth);
  return sprite;
}

// The texts, when the stage opens with no title before it to load them.
class StageTexts : public Component {
 public:
  StageTexts() {
    // Tables that are already loaded are used as they are. Otherwise this component owns an
    // English set, which lasts as long as the component does.
    if (!ExcelDataManager::Find()) _texts = std::make_unique<ExcelDataManager>(Language::English);
  }

 private:
  std::unique_ptr<ExcelDataManager> _texts;
};

// ---- A cup on the belt
void BuildCup(Object& object) {
  JuicePourGameCup& cup = object.Add<JuicePourGameCup>();
  // The juice in front of the glass, so that its colour reads at a glance; the sticker over everything.
  AddSprite(object, "glass", "juice/box_juice_cup", {96, 124}, {}, 20);
  // Depths 20 to 24 order the parts of one cup. They sit above the belt (13 to 15) and below the
  // streams (25 to 27), so juice falls in front of the glass.
  cup._uiSprJuice = AddSprite(object, "juice", "juice/box_juice_in_color_red", {80, 100}, {0, -8, 0}, 21);
  cup._uiSprJuiceTop =
      AddSprite(object, "surface", "juice/box_juice_head_color_red", {80, 16}, {0, 40, 0}, 22);
  cup._uiSprDeco = AddSprite(object, "deco", "juice/box_juice_deco_color_red", {112, 150}, {0, 14, 0}, 23);
  cup._uiSprJuiceIcon =
      AddSprite(object, "sticker", "contest/icon_sticker_red_00", {50, 50}, {0, -20, 0}, 24);
  // The glass is 96 wide, so 48 to either side marks its edges.
  cup._transOffset[0] = object.AddChild("rim_left", {-48, 0, 0});
  cup._transOffset[1] = object.AddChild("rim_right", {48, 0, 0});
}

// ---- The top: time, names and scores, the two contestants
void BuildTop(Object& stage, std::vector<Ref<ui::Widget>>& buttons) {
  // The names "top" and "pause" are looked up again when the stage is wired together, so renaming
  // them here means renaming them there.
  Object& top = stage.AddChild("top");
  JuicePourGameTopManager& manager = top.Add<JuicePourGameTopManager>();
  // The bar ends at -36 + 280 = 244, short of the pause button, whose left edge is at 310 - 38 =
  // 272.
  ui::Sprite& gauge = theme::Bar(top, "time", {-36, 594}, {560, 34}, theme::BarKind::Progress);
  gauge.SetDepth(40);
  ui::Sprite& fill = theme::FillOf(gauge);
  fill.SetDepth(41);
  fill.SetFill(ui::Sprite::Fill::Horizontal);
  manager._uiSprGage = fill;
  manager._uiPanelGage = gauge;

  // Each plate stands beside its contestant, nearer the middle.
  ui::Sprite& you = theme::Panel(top, "player", {236, 132}, {-104, 488});
  manager._uiLabelPlayerName = theme::Heading(you, "name", {0, 32}, "", {210, 44});
  manager._uiLabelPlayerName->Style().shrinks = true;
  manager._uiLabelPlayerScore = theme::Heading(you, "score", {0, -22}, "0", {210, 64});
  manager._uiLabelPlayerScore->Style().size = 56;
  ui::Sprite& rival = theme::Panel(top, "rival", {236, 132}, {104, 488});
  manager._uiSprNPCName = theme::Heading(rival, "name", {0, 32}, "", {210, 44});
  manager._uiSprNPCName->Style().shrinks = true;
  manager._uiLabelNPCScore = theme::Heading(rival, "score", {0, -22}, "0", {210, 64});
  manager._uiLabelNPCScore->Style().size = 56;

  // The player behind the counter and the round's rival, who cheers at each point of theirs.
  Object& player = top.AddChild("seller", {-292, 372, -50});
  player.SetLocalScale(Vec3(kModelScale));
  // 200 here and 160 for the rivals lie 20 degrees either side of 180, so the two contestants are
  // turned by equal and opposite amounts.
  player.SetLocalAngles({12, 200, 0});
  ModelView::AddTo(player, "seller");
  // All eight rivals are made at the same spot and left inactive, so one can be shown without
  // building anything during play. The list keeps the order of the model names: element 0 holds
  // rival_0.
  for (int i = 0; i < juice_pour::kRounds; ++i) {
    Object& npc = top.AddChild(fmt::format("rival{}", i), {292, 372, -50});
    npc.SetLocalScale(Vec3(kModelScale));
    npc.SetLocalAngles({12, 160, 0});
    ModelView::AddTo(npc, fmt::format("rival_{}", i));
    npc.SetActive(false);
    manager._goNPC.push_back(npc);
  }
  AddSprite(top, "podium_left", "contest/podium", {170, 76}, {-292, 360, 0}, 2);
  AddSprite(top, "podium_right", "contest/podium", {170, 76}, {292, 360, 0}, 2);

  // No click handler yet: it belongs to the middle manager, which is built after this section.
  ui::Sprite& pause = theme::IconButton(top, "pause", {310, 594}, "ui/icon_menu", 76);
  buttons.push_back(pause);
  (void)pause;
}

// ---- The middle: tanks, streams, turbo and the judge's icon
void BuildMiddle(Object& stage, std::vector<Ref<ui::Widget>>& buttons, JuicePourGameMiddleManager*& out) {
  Object& middle = stage.AddChild("middle");
  JuicePourGameMiddleManager& manager = middle.Add<JuicePourGameMiddleManager>();
  // The caller needs the manager for the pause button and the pause panel. The object tree owns
  // it; this is only a borrowed pointer.
  out = &manager;
  // The index is the juice code of a pure colour (0 red, 1 yellow, 2 blue), and the levers use the
  // same one. Tank, stream and lever of one index must stay the same colour and the same column.
  for (int n = 0; n < juice_pour::kLevers; ++n) {
    const std::string colour = juice_pour::kColourWords[n];
    Object& holder = middle.AddChild(fmt::format("tank{}", n), {kLineX[n], kTankY, 0});
    // The holder carries the place on the stage, so the tank's own height is an offset from kTankY
    // and kTankRest can be used directly as a local position.
    Object& tank = holder.AddChild("tank", {0, JuicePourGameMiddleManager::kTankRest, 0});
    AddSprite(tank, "body", "contest/tank_" + colour, {150, 210}, {0, 80, 0}, 10);
    manager._transJuiceContainer[n] = tank;
    AddSprite(middle, fmt::format("pipe{}", n), "contest/pipe", {40, 80}, {kLineX[n], kStreamTop + 24, 0}, 9);

    Object& line = middle.AddChild(fmt::format("line{}", n), {kLineX[n], kStreamTop, 0});
    JuicePourGameLine& stream = line.Add<JuicePourGameLine>();
    stream._iLineNum = n;
    // Sprites are placed by their centre, so half the length downwards puts the stream's upper end
    // at the line's origin, under the pipe.
    ui::Sprite& sprite =
        AddSprite(line, "stream", "contest/stream", {26, kStreamLength}, {0, -kStreamLength / 2, 0}, 26);
    sprite.SetFill(ui::Sprite::Fill::Vertical);
    sprite.fillInverted = true;
    // One picture serves all three streams and the tint alone colours it. The trail and the splash
    // copy this tint, so a colour is changed here only.
    sprite.SetTint(Color::Hex(n == 0 ? 0xFF4A4A : n == 1 ? 0xFFD93B : 0x3D7BFF));
    sprite.Self().SetActive(false);
    stream._uiSprLine = sprite;
    ui::Sprite& trail =
        AddSprite(line, "trail", "contest/stream", {26, kStreamLength}, {0, -kStreamLength / 2, 0}, 25);
    trail.SetFill(ui::Sprite::Fill::Vertical);
    trail.fillInverted = true;
    trail.SetTint(sprite.Tint());
    auto& fade = trail.Self().Add<AlphaTween>(0.9f, 0.f, 0.25f, Ease::OutCubic);
    // The lambda captures a reference, which binds to the sprite itself and not to a local of this
    // loop pass, so it stays good after the loop moves on. Hiding the object at the end leaves it
    // ready to be shown for the next pour.
    fade.onFinished = {&trail, [&trail] { trail.Self().SetActive(false); }};
    trail.Self().SetActive(false);
    stream._uiSprTrail = trail;
    stream._taTrail = fade;
    ui::Sprite& splash =
        AddSprite(line, "splash", "contest/splash", {110, 56}, {0, -kStreamLength + 10, 0}, 27);
    splash.SetTint(sprite.Tint());
    splash.Self().SetActive(false);
    stream._goLineFailEffect = splash.Self();
    manager._scrLIne[n] = stream;
  }

  // The switch: down is turbo, "2"; up is normal speed, "1".
  ui::Sprite& plate = AddSprite(middle, "turbo", "contest/turbo_base", {150, 110}, {-236, -566, 0}, 30);
  plate.OnClick(manager, &JuicePourGameMiddleManager::ClickTurbo);
  plate.Self().Add<ui::PressScale>();
  buttons.push_back(plate);
  ui::Sprite& stick = AddSprite(plate.Self(), "stick", "contest/turbo_stick", {40, 90}, {0, 0, 0}, 31);
  // The stick turns about a point a tenth of its height from one end, 9 of its 90, as a lever
  // does, and not about its middle.
  stick.SetPivot({0.5f, 0.1f});
  manager._uiSprTurboStick = stick;
  // Starts at "2" to agree with the start manager, which puts the turbo lever down as play begins.
  ui::Label& speed = theme::Caption(plate, "speed", {50, -26}, {48, 48}, "2", 40);
  speed.SetDepth(32);
  manager._uiLabelTurbo = speed;
  theme::Caption(plate, "label", {0, 74}, {200, 40}, Text("juicepour_turbo"), 30).SetDepth(32);

  ui::Sprite& icon =
      AddSprite(middle, "judge", "contest/icon_juice_success_00", {110, 110}, {292, 60, 0}, 45);
  // Started together, the two tweens do not clash: the pop is over after 0.25 seconds, the fade
  // waits until 0.3 and ends at 0.9, and the icon is then hidden.
  auto& fade = icon.Self().Add<AlphaTween>(1.f, 0.f, 0.6f, Ease::InCubic);
  fade.delay = 0.3f;
  fade.onFinished = {&icon, [&icon] { icon.Self().SetActive(false); }};
  auto& pop = icon.Self().Add<ScaleTween>(Vec3(0.4f), Vec3(1), 0.25f, Ease::OutBack);
  icon.Self().SetActive(false);
  manager._uiSprResult = icon;
  manager._taResult = fade;
  manager._tpResult = pop;
}

// ---- The belt
void BuildRail(Object& stage) {
  Object& rail = stage.AddChild("rail");
  JuicePourGameRailManager& manager = rail.Add<JuicePourGameRailManager>();
  // The cup manager is given these same two objects, so the cups and the belt cannot disagree
  // about where the line begins and ends.
  manager._transCupStartPoint = rail.AddChild("start", {kBeltStartX, kCupY, 0});
  manager._transCupEndPoint = rail.AddChild("end", {kBeltEndX, kCupY, 0});
  AddSprite(rail, "frame", "ui/white", {760, 74}, {0, kBeltY - 6, 0}, 13).SetTint(Color::Hex(0x3F4354));
  Object& slats = rail.AddChild("slats", {0, kBeltY, 0});
  // Slats stand 40 apart but are 42 wide, which closes the seams. The row spans -461 to 421, so
  // even moved a whole step either way it covers the frame's 380 on each side.
  for (int i = 0; i < 22; ++i)
    AddSprite(slats, fmt::format("slat{}", i), "contest/belt", {kSlat + 2, 52}, {-440 + i * kSlat, 0, 0}, 14);
  manager._animRail = slats;
  // The spacing the slats were laid with: after a shift of exactly this much each slat stands
  // where its neighbour stood, and the row looks unchanged.
  manager._fSlatStep = kSlat;
  for (int i = 0; i < 7; ++i) {
    Object& wheel = rail.AddChild(fmt::format("wheel{}", i), {-330 + i * 110.f, kBeltY - 46, 0});
    AddSprite(wheel, "disc", "contest/wheel", {48, 48}, {}, 15);
    // A full turn ends in the pose it began with, so the repeat shows no jump. The wheels are
    // built at rest and collected for the rail manager to run.
    auto& spin = wheel.Add<RotationTween>(Vec3(0), Vec3(0, 0, -360), 6.f);
    spin.loop = Tween::Loop::Repeat;
    spin.SetEnabled(false);
    manager._ttWheel.push_back(spin);
  }
}

// ---- The levers
void BuildBottom(Object& stage, std::vector<Ref<ui::Widget>>& buttons) {
  Object& bottom = stage.AddChild("bottom");
  JuicePourGameBottomManager& manager = bottom.Add<JuicePourGameBottomManager>();
  AddSprite(bottom, "counter", "ui/panel", {720, 300}, {0, -420, 0}, 1).SetTint(Color::Hex(0xFFE2B8));
  // Which round this is, along the counter's top.
  ui::Label& title = theme::Note(bottom, "round", {60, -296}, {520, 36});
  title.SetDepth(3);
  for (int n = 0; n < juice_pour::kLevers; ++n) {
    const std::string colour = juice_pour::kColourWords[n];
    Object& object = bottom.AddChild(fmt::format("lever{}", n), {kLineX[n], kLeverY, 0});
    JuicePourGameLever& lever = object.Add<JuicePourGameLever>();
    lever._iLeverNum = n;
    AddSprite(object, "base", "contest/lever_base", {170, 80}, {0, -70, 0}, 30);
    Object& handle = object.AddChild("handle");
    AddSprite(handle, "knob", "contest/lever_" + colour, {80, 150}, {0, 10, 0}, 31);
    Animator& clip = object.Add<Animator>();
    clip.AddClips("juice_pour");
    clip.SetEnabled(false);
    lever._animLever = clip;
    // A thumb's wide target round the knob.
    ui::Sprite& touch = AddSprite(object, "touch", "", {190, 250}, {0, -10, 0}, 32);
    // The areas are 190 wide on levers 200 apart, which leaves 10 between neighbours, so one touch
    // falls on one lever at most.
    touch.OnPress(lever, &JuicePourGameLever::LeverDown);
    buttons.push_back(touch);
    manager._scrLever[n] = lever;
  }
}

// ---- The result
void BuildResult(Object& stage, JuicePourGameExitManager& exit) {
  // Hung on the screen and not the stage, with its layer at 20 against the stage's 0, so the popup
  // covers everything in play.
  Object& holder = stage.AddChild("result");
  JuicePourGameResultManager& result = holder.Add<JuicePourGameResultManager>();
  ui::Panel& layer = theme::Layer(holder, "popup", 20);
  theme::Veil(layer, "veil");
  ui::Sprite& card = theme::Card(layer, "card", {620, 640});
  result._goResultPopup = layer.Self();

  // Builds the score part shared by the winning and losing views and fills the caller's two label
  // references. Both groups lie on the same spot of the card, so they are meant to be shown one at
  // a time.
  const auto scores = [&card](const std::string& name, Ref<ui::Label>& player,
                              Ref<ui::Label>& npc) -> Object& {
    Object& group = card.Self().AddChild(name);
    theme::Note(group, "you", {-150, 110}, {240, 40}, Text("juicepour_you"));
    player = theme::Caption(group, "player_score", {-150, 50}, {240, 90}, "0", 80);
    theme::Caption(group, "vs", {0, 56}, {80, 60}, "VS", 44);
    theme::Note(group, "rival", {150, 110}, {240, 40}, Text("juicepour_rival"));
    npc = theme::Caption(group, "npc_score", {150, 50}, {240, 90}, "0", 80);
    return group;
  };
  Object& win = scores("win", result._labelWinPlayerScore, result._labelWinNpcScore);
  theme::Heading(win, "title", {0, 230}, Text("juicepour_win"));
  Object& normal = win.AddChild("normal");
  theme::Note(normal, "label", {0, -50}, {480, 40}, Text("juicepour_prize"));
  theme::Pill(normal, "gold", {0, -110}, 260, "ui/coin");
  // The pill is fetched by the name it was just given. "gold" occurs under both normal and
  // perfect, so the search has to start from the right group.
  result._labelNormalPrize = theme::ValueOf(normal.FindChild("gold")->Get<ui::Sprite>());
  Object& perfect = win.AddChild("perfect");
  theme::Heading(perfect, "label", {0, -40}, Text("juicepour_perfect"), {480, 48});
  theme::Pill(perfect, "gold", {-130, -110}, 230, "ui/coin");
  theme::Pill(perfect, "cp", {140, -110}, 200, "ui/gem");
  result._labelPerfectPrize = theme::ValueOf(perfect.FindChild("gold")->Get<ui::Sprite>());
  result._labelPerfectBonus = theme::ValueOf(perfect.FindChild("cp")->Get<ui::Sprite>());
  result._goWin = win;
  result._goNormalWin = normal;
  result._goPerfectWin = perfect;
  Object& lose = scores("lose", result._labelLosePlayerScore, result._labelLoseNpcScore);
  theme::Heading(lose, "title", {0, 230}, Text("juicepour_lose"));
  theme::Note(lose, "hint", {0, -90}, {520, 90}, Text("juicepour_lose_hint"));
  result._goLose = lose;
  theme::Button(card, "ok", {0, -240}, Text("juicepour_ok"), theme::Tone::Green, {280, 96})
      .OnClick(result, &JuicePourGameResultManager::ClickResult);
  // The toast item is borrowed from the shared manager when there is one; a stage opened without
  // it leaves the field at its default.
  if (ToastManager::_this) result._scr_toast_item = ToastManager::_this->_scr_toast_item;
  holder.SetActive(false);
  exit._goResult = holder;
}

}  // namespace

void BuildJuicePourGame(Object& root) {
  // Must come first: the builders below ask for texts while they build, and those need the tables
  // loaded.
  root.Add<StageTexts>();
  root.AddChild("MinigameTutorialManager").Add<MinigameTutorialManager>();
  root.AddChild("JuicePourGameDataManager").Add<JuicePourGameDataManager>();

  Object& screen = root.AddChild("UIRoot");
  screen.Add<ui::Canvas>().order = kStageCanvas;
  ui::Panel& layer = theme::Layer(screen, "stage", 0);
  Object& stage = layer.Self();
  // Eight larger than the screen, which leaves a margin of 4 on every side.
  ui::Sprite& back = AddSprite(stage, "back", "contest/stage_back", kScreenSize + 8.f, {}, -10);
  // The stage takes every touch, so that nothing of the island behind it answers one.
  back.SetTouchable(true);

  std::vector<Ref<ui::Widget>> buttons;
  BuildTop(stage, buttons);
  JuicePourGameMiddleManager* middle = nullptr;
  // Fills in middle, which is dereferenced further down, so this call has to stay ahead of the
  // pause wiring.
  BuildMiddle(stage, buttons, middle);
  BuildRail(stage);
  Object& cups = stage.AddChild("cups");
  JuicePourGameCupManager& cupManager = cups.Add<JuicePourGameCupManager>();
  cupManager._goJuiceCup = BuildCup;
  // Needs the rail built already, since its marks are found by name.
  cupManager._transStart = stage.FindChild("rail")->FindChild("start");
  cupManager._transStop = stage.FindChild("rail")->FindChild("end");
  BuildBottom(stage, buttons);
  // Possible only now that both top and bottom exist.
  stage.FindChild("top")->Get<JuicePourGameTopManager>()._uiLabelRound =
      stage.FindChild("bottom")->FindChild("round")->Get<ui::Label>();
  if (ui::Sprite* pause = stage.FindChild("top")->FindChild("pause")->Find<ui::Sprite>().Get())
    pause->OnClick(*middle, &JuicePourGameMiddleManager::ClickMenu);

  Object& exitObject = stage.AddChild("exit");
  JuicePourGameExitManager& exit = exitObject.Add<JuicePourGameExitManager>();
  // A copy of the finished list: the pause button, the turbo switch and the three levers. A
  // control added to buttons after this point would not reach the exit manager.
  exit._boxColButton = buttons;

  Object& pauseHolder = screen.AddChild("pause");
  MinigamePause& pause = pauseHolder.Add<MinigamePause>();
  // The panel gets the same ClickMenu action as the pause button, so both go through one handler.
  BuildPausePanel(pauseHolder, pause, {middle, &JuicePourGameMiddleManager::ClickMenu});
  middle->_goPause = pauseHolder;

  BuildResult(screen, exit);

  Object& start = screen.AddChild("start");
  JuicePourGameStartManager& starter = start.Add<JuicePourGameStartManager>();
  // Built under the screen and not under the starter, so InitGame can hide the banner while the
  // starter itself stays active.
  starter._goStart = BuildStartBanner(screen);
  starter._boxColButton = buttons;
}

}  // namespace squeeze
