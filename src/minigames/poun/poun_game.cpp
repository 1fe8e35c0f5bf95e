/*
 * Builds the Poun game's object tree in code: a canvas, the managers, a backdrop that takes
 * touches, and a paper sheet with a four by four grid of lights. The point manager gets references
 * to the grid, its lights, the probe and a template for line segments, so it finds nothing by
 * name. The sheet's animation events go through an AnimationFunction relay, which the UI manager
 * holds along with the animator. The grid's sizes matter to play as well as to looks, since touch
 * tests are made in the grid's own space.
 */
#include "minigames/poun/poun_game.h"

#include <string>

#include "core/game_data_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "minigames/frame/minigame_tutorial_manager.h"
#include "minigames/poun/poun_game_data_manager.h"
#include "minigames/poun/poun_game_point_manager.h"
#include "minigames/poun/poun_game_start_manager.h"
#include "minigames/poun/poun_game_ui_manager.h"
#include "shell/scene/animation_function.h"
#include "shell/theme/theme.h"
#include "shell/title/title_managers.h"

namespace squeeze {
namespace {

// Over the hidden HUD, under the talk of the first play and the popup.
constexpr int kPounCanvas = 20;
// The grid of lights: four by four, numbered from 1 along each row from the top left.
constexpr int kGridSide = 4;
// Distance between neighbouring lights, centre to centre.
constexpr float kGridStep = 140;
constexpr float kGridY = -50;
// Length of an unstretched segment; it sets the gap between "up" and "down", which the segment
// measures to work out its scale.
constexpr float kLineLength = 100;

// Adds a child with a sprite of a fixed size and returns the sprite, whose Self() is the child
// object.
ui::Sprite& Picture(Object& parent, std::string name, std::string picture, Vec2 size, Vec3 at = {}) {
  ui::Sprite& sprite = parent.AddChild(std::move(name), at).Add<ui::Sprite>(std::move(picture));
  sprite.SetSize(size);
  return sprite;
}

// One segment: it hangs down from where it starts, a hundred pixels long until stretched.
void BuildLine(Object& line) {
  PounGameLine& segment = line.Add<PounGameLine>();
  segment._goUp = line.AddChild("up");
  segment._goDown = line.AddChild("down", {0, -kLineLength, 0});
  // Shifted down by half its length so that it spans from the segment's origin to "down"; scaling
  // about the origin then keeps the start on its light.
  segment._goTry = Picture(line, "try", "poun/line_try", {22, kLineLength}, {0, -kLineLength / 2, 0}).Self();
  segment._goSuccess =
      Picture(line, "success", "poun/line_success", {26, kLineLength}, {0, -kLineLength / 2, 0}).Self();
  // Hidden until the stroke is accepted, when it takes the place of "try".
  segment._goSuccess->SetActive(false);
}

void BuildGrid(Object& paper, PounGamePointManager& points) {
  Object& grid = paper.AddChild("grid", {0, kGridY, 0});
  points._goGrid = grid;
  points._goLines = grid.AddChild("lines");
  // The builder itself is the template: the point manager runs it for each new segment.
  points._goLine = BuildLine;
  // Centres the grid: 140 * 3 / 2 puts the first column at x -210 and the first row at y 210.
  // Light 6 is row 1, column 1, so it lies at (-70, 70).
  const float first = -kGridStep * (kGridSide - 1) / 2;
  for (int row = 0; row < kGridSide; ++row) {
    for (int column = 0; column < kGridSide; ++column) {
      const int number = row * kGridSide + column + 1;
      Object& light = grid.AddChild(
          "point" + std::to_string(number),
          {first + kGridStep * static_cast<float>(column), -first - kGridStep * static_cast<float>(row), 0});
      PounGamePoint& point = light.Add<PounGamePoint>();
      point._iPointNum = number;
      // With the probe's 18 a light is taken within 52 of its centre, under half the step of 140,
      // so a resting finger cannot take two neighbours at once.
      light.Add<PounCircle2D>().radius = 34;
      Picture(light, "dot", "poun/dot", {76, 76});
      Object& lit = Picture(light, "circle", "poun/dot_lit", {124, 124}).Self();
      // The glow must start off, because a lit one marks a light as already taken.
      lit.SetActive(false);
      point._goCircle = lit;
      points._listGridPoint.push_back(point);
    }
  }
  // The finger's probe, off between strokes.
  PounCircle2D& probe = grid.AddChild("probe").Add<PounCircle2D>();
  probe.radius = 18;
  // An enabled probe means that a stroke is under way, so it has to start disabled.
  probe.SetEnabled(false);
  points._Col2DTouchPoint = probe;
}

}  // namespace

void BuildPounGame(Object& root) {
  root.Add<ui::Canvas>().order = kPounCanvas;
  root.AddChild("MinigameTutorialManager").Add<MinigameTutorialManager>();
  root.AddChild("PounGameDataManager").Add<PounGameDataManager>();
  PounGamePointManager& points = root.AddChild("PounGamePointManager").Add<PounGamePointManager>();
  PounGameUIManager& ui = root.AddChild("PounGameUIManager").Add<PounGameUIManager>();

  // The temple's dusk behind the paper, which keeps touches from the island.
  ui::Sprite& dusk = Picture(root, "dusk", "poun/temple", kScreenSize + 40.f);
  dusk.SetSliced(false);
  dusk.SetTouchable(true);

  Object& sheet = root.AddChild("sheet");
  AnimationFunction& relay = sheet.Add<AnimationFunction>();
  Object& paper = sheet.AddChild("paper", {0, -10, 0});
  paper.Add<ui::Sprite>("poun/paper").SetSize({660, 940});
  theme::Heading(paper, "title", {0, 392}, ExcelDataManager::GameText("poun_title"), {540, 64});
  ui::Label& hint = theme::Body(paper, "hint", {0, 318}, {560, 84}, ExcelDataManager::GameText("poun_hint"));
  hint.Style().shrinks = true;
  BuildGrid(paper, points);
  Picture(sheet, "rod_top", "poun/rod", {720, 56}, {0, 470, 0});
  Picture(sheet, "rod_bottom", "poun/rod", {720, 56}, {0, -490, 0});
  Animator& clip = sheet.Add<Animator>().AddClips("poun_paper");
  // Opening and closing end in the same relay call; what happens next depends on the action the
  // relay holds at that time.
  clip.On("opened", {relay, &AnimationFunction::ActionFinish});
  clip.On("closed", {relay, &AnimationFunction::ActionFinish});
  // The last argument picks the relay's action group: 0 for "reset", 1 for "init".
  clip.On("reset", {relay, &AnimationFunction::PlayActionArr, 0});
  clip.On("init", {relay, &AnimationFunction::PlayActionArr, 1});
  ui._anim = clip;
  ui._scrAnimationFunction = relay;

  root.AddChild("PounGameStartManager").Add<PounGameStartManager>();
}

void BuildPounScene(Object& root) {
  // Alone, for looking at: the records that the game scene would bring.
  if (!GameDataManager::_this) AddPersistentManagers();
  // The game gets a child of its own, as a single object that can be removed without the scene's
  // root.
  BuildPounGame(root.AddChild("MiniGame"));
}

}  // namespace squeeze
