/*
 * Builds the Sphinx's scene in code and hands its parts to the fields of SphinxGameUIManager. Each
 * helper makes one part, such as a candle, an answer strip or the scroll, and fills in the fields
 * that belong to it. The scroll's clip reports its ends to one AnimationFunction, and the game
 * decides what follows. While the game runs, SphinxCandle reads the wax left from the game and
 * redraws its candle.
 */
#include "minigames/sphinx/sphinx_scene.h"

#include <string>

#include "core/game_data_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "minigames/frame/minigame_pause.h"
#include "minigames/frame/minigame_start.h"
#include "minigames/frame/minigame_tutorial_manager.h"
#include "minigames/sphinx/sphinx_game_data_manager.h"
#include "minigames/sphinx/sphinx_game_start_manager.h"
#include "minigames/sphinx/sphinx_game_ui_manager.h"
#include "shell/scene/animation_function.h"
#include "shell/theme/theme.h"
#include "shell/title/title_managers.h"

namespace squeeze {
namespace {

// Over the hidden HUD, under the talk of the first play and the popups.
constexpr int kSphinxCanvas = 20;
constexpr float kCandleX = 200;
constexpr float kCandleY = 350;
// Used for the picture and for the flame's height alike, so that the two stay together.
constexpr Vec2 kWaxSize{64, 170};
constexpr Vec2 kPaperSize{650, 700};
// The paper reaches 350 above and below its middle, so the rods sit 14 beyond its edges.
constexpr float kRodY = 364;

std::string Text(const char* key) { return ExcelDataManager::GameText(key); }

// Returns the sprite so that the caller can set its depth, fill or touch.
ui::Sprite& Picture(Object& parent, std::string name, std::string picture, Vec2 size, Vec3 at = {}) {
  ui::Sprite& sprite = parent.AddChild(std::move(name), at).Add<ui::Sprite>(std::move(picture));
  sprite.SetSize(size);
  return sprite;
}

// The wax burns down from the top, and the flame rides on what is left.
class SphinxCandle : public Component {
 public:
  int index = 0;
  Ref<ui::Sprite> wax;
  Ref<Object> fire;
  Ref<Object> smoke;

 private:
  void OnLateUpdate() override {
    // WaxLeft gives 0 for a candle already out, which would drop its wax to the stub if it were
    // still followed.
    const SphinxGameUIManager* game = SphinxGameUIManager::_this.Get();
    // A candle put out keeps the wax it had left.
    if (!game || !wax || index < game->_iCandleCount) return;
    // A stub of 0.18 always stays: full wax gives 1, half gives 0.59 and none gives 0.18.
    const float left = 0.18f + 0.82f * game->WaxLeft(index);
    wax->SetFillAmount(left);
    // The wax is centred on the candle, so its foot is at -85. Full wax ends at 85, and the stub
    // at -85 + 170 * 0.18 = -54.4.
    const float top = -kWaxSize.y / 2 + kWaxSize.y * left;
    if (fire) fire->SetLocalPosition({0, top + 34, 0});
    if (smoke) smoke->SetLocalPosition({0, top + 40, 0});
  }
};

void BuildCandle(Object& row, SphinxGameUIManager& game, int i) {
  // The three candles stand at -200, 0 and 200.
  Object& candle = row.AddChild("candle" + std::to_string(i), {kCandleX * static_cast<float>(i - 1), 0, 0});
  SphinxCandle& burn = candle.Add<SphinxCandle>();
  burn.index = i;
  Picture(candle, "glow", "sphinx/glow", {230, 230}, {0, 40, 0});
  ui::Sprite& wax = Picture(candle, "wax", "sphinx/candle_wax", kWaxSize);
  wax.SetSliced(false);
  // Lets SphinxCandle cut the wax to a height with SetFillAmount.
  wax.SetFill(ui::Sprite::Fill::Vertical);
  Picture(candle, "dish", "sphinx/candle_dish", {150, 56}, {0, -kWaxSize.y / 2 - 8, 0});
  // The same height that SphinxCandle works out for full wax, 85 + 34 = 119, so the flame does not
  // jump on the first frame.
  Object& fire = candle.AddChild("fire", {0, kWaxSize.y / 2 + 34, 0});
  Picture(fire, "flame", "sphinx/flame", {54, 84});
  fire.Add<Animator>().AddClips("sphinx_flame");
  Object& smoke = candle.AddChild("smoke", {0, kWaxSize.y / 2 + 40, 0});
  Picture(smoke, "puff", "sphinx/smoke", {60, 96});
  // Shown by QuizResult when the candle goes out.
  smoke.SetActive(false);
  ui::Label& seconds = theme::Caption(candle, "seconds", {0, -10}, {90, 70}, "", 48);
  burn.wax = wax;
  burn.fire = fire;
  burn.smoke = smoke;
  // All four arrays must use the same index. The left candle has index 0 and burns first, as the
  // count of candles out starts at 0.
  game._uiSprCandle[i] = wax;
  game._goCandleFire[i] = fire;
  game._goCandleFire_Dead[i] = smoke;
  game._uiLabelCandle[i] = seconds;
}

void BuildAnswer(Object& quiz, SphinxGameUIManager& game, int i) {
  // The strips stand at 20, -118 and -256. They are 128 high, which leaves a gap of 10 between
  // them.
  Object& strip = quiz.AddChild("answer" + std::to_string(i + 1), {0, 20 - 138 * static_cast<float>(i), 0});
  ui::Sprite& button = strip.Add<ui::Sprite>("sphinx/answer");
  button.SetSize({580, 128});
  // The click handlers take no argument, so each strip needs the method that carries its own
  // number.
  switch (i) {
    case 0:
      button.OnClick(game, &SphinxGameUIManager::ClickAnswer_1);
      break;
    case 1:
      button.OnClick(game, &SphinxGameUIManager::ClickAnswer_2);
      break;
    default:
      button.OnClick(game, &SphinxGameUIManager::ClickAnswer_3);
      break;
  }
  Picture(strip, "number", "sphinx/number_" + std::to_string(i + 1), {60, 60}, {-238, 0, 0});
  ui::Label& label = theme::Body(strip, "label", {20, 0}, {420, 104});
  label.Style().shrinks = true;
  game._uiLabelAnswer[i] = label;
  // Lies on the strip's number and covers it while shown. The picture here is only a first one:
  // ClickAnswer sets the right or wrong one, and ResetQuiz hides it.
  ui::Sprite& face = Picture(strip, "face", "sphinx/icon_sphinx_right_00", {84, 84}, {-238, 0, 0});
  face.SetDepth(2);
  game._uiSprAnswerFace[i] = face;
  ui::Sprite& check = Picture(strip, "check", "sphinx/icon_right_00", {72, 72}, {250, 30, 0});
  check.SetDepth(2);
  game._uiSprAnswerCheck[i] = check;
}

// `title` and `text` are keys into the game's texts, not the words shown. The page stays hidden
// until Result picks it.
Object& BuildPage(Object& paper, const char* name, const char* picture, const char* title, const char* text) {
  Object& page = paper.AddChild(name);
  Picture(page, "emblem", picture, {260, 260}, {0, 170, 0});
  theme::Heading(page, "title", {0, -10}, Text(title), {560, 70});
  ui::Label& body = theme::Body(page, "text", {0, -120}, {540, 140}, Text(text));
  body.Style().shrinks = true;
  theme::Note(page, "leave", {0, -290}, {520, 50}, Text("sphinx_leave"));
  page.SetActive(false);
  return page;
}

void BuildScroll(Object& ui, SphinxGameUIManager& game) {
  Object& scroll = ui.AddChild("scroll", {0, -215, 0});
  AnimationFunction& relay = scroll.Add<AnimationFunction>();
  Object& paper = scroll.AddChild("paper");
  ui::Sprite& sheet = paper.Add<ui::Sprite>("sphinx/scroll_paper");
  sheet.SetSize(kPaperSize);

  Object& quiz = paper.AddChild("quiz");
  ui::Label& question = theme::Body(quiz, "question", {0, 205}, {560, 210});
  question.Style().shrinks = true;
  game._uiLabelQuiz = question;
  // The question fades in over 0.35 seconds, and ResetQuiz restarts this for each riddle.
  game._taQLabel = question.Self().Add<AlphaTween>(0.f, 1.f, 0.35f, Ease::OutCubic);
  for (int i = 0; i < 3; ++i) BuildAnswer(quiz, game, i);
  // The order is fixed by Result, which hides entry 0 and shows 1 for a win or 2 for a loss.
  game._goPaper[0] = quiz;
  game._goPaper[1] = BuildPage(paper, "win", "sphinx/sphinx_smile", "sphinx_win_title", "sphinx_win_text");
  game._goPaper[2] = BuildPage(paper, "lose", "sphinx/sphinx_frown", "sphinx_lose_title", "sphinx_lose_text");

  // The rods hang on the scroll rather than on the paper, and their depth of 3 puts them over the
  // answers' marks at 2.
  Picture(scroll, "rod_top", "sphinx/scroll_rod", {720, 64}, {0, kRodY, 0}).SetDepth(3);
  Picture(scroll, "rod_bottom", "sphinx/scroll_rod", {720, 64}, {0, -kRodY, 0}).SetDepth(3);
  Animator& clip = scroll.Add<Animator>().AddClips("sphinx_scroll");
  // Both ends call the same ActionFinish. What it does depends on the handler the game has set by
  // then: CandleEnable for unrolling, MinigameFinish for rolling up.
  clip.On("unrolled", {relay, &AnimationFunction::ActionFinish});
  clip.On("rolled", {relay, &AnimationFunction::ActionFinish});
  game._animScroll = clip;
  game._scrAnimationFuction = relay;
}

}  // namespace

void BuildSphinxScene(Object& root) {
  // Alone, for looking at: the records and the rest that the game scene would bring.
  if (!GameDataManager::_this) AddPersistentManagers();
  Object& managers = root.AddChild("managers");
  managers.AddChild("MinigameTutorialManager").Add<MinigameTutorialManager>();
  managers.AddChild("SphinxGameDataManager").Add<SphinxGameDataManager>();

  Object& ui = root.AddChild("ui");
  ui.Add<ui::Canvas>().order = kSphinxCanvas;
  SphinxGameUIManager& game = ui.Add<SphinxGameUIManager>();
  // Drawn 40 larger than the screen each way, which puts its edges 20 outside.
  ui::Sprite& hall = Picture(ui, "hall", "sphinx/hall", kScreenSize + 40.f);
  hall.SetSliced(false);
  // The hall keeps touches from whatever lies behind it.
  hall.SetTouchable(true);

  Object& goals = ui.AddChild("goals", {0, 548, 0});
  ui::Sprite& bar = goals.Add<ui::Sprite>("sphinx/goal_bar");
  // The width is only a first value; InitGame sets it from the goal.
  bar.SetSize({300, 84});
  // With the pivot at the left edge the bar grows to the right, and SetGoalScore counts on this
  // when it centres the row.
  bar.SetPivot({0, .5f});
  theme::Caption(goals, "title", {62, 0}, {92, 56}, Text("sphinx_goal"), 28).Style().shrinks = true;
  game._uiSprCount = bar;
  // The filled sprite covers an empty one of the same size, so hiding the child leaves an empty
  // mark in view.
  game._goBall = [](Object& mark) {
    mark.Add<ui::Sprite>("sphinx/goal_empty").SetSize({54, 54});
    mark.AddChild("full").Add<ui::Sprite>("sphinx/goal_full").SetSize({54, 54});
  };

  Object& candles = ui.AddChild("candles", {0, kCandleY, 0});
  // Must come before the game's InitGame, which hides the seconds' labels set here.
  for (int i = 0; i < SphinxGameUIManager::kCandles; ++i) BuildCandle(candles, game, i);

  BuildScroll(ui, game);

  theme::IconButton(ui, "menu", {298, 548}, "ui/icon_menu", 96)
      .OnClick(game, &SphinxGameUIManager::ClickMenu);
  MinigamePause& pause = ui.Add<MinigamePause>();
  // The panel gets the same ClickMenu as the menu button, which resumes when the game is already
  // paused.
  BuildPausePanel(ui, pause, {game, &SphinxGameUIManager::ClickMenu});
  game._goPause = pause;

  // Added last, when the riddles' manager and the hall with its fields are in place for the start
  // to use.
  SphinxGameStartManager& start = managers.AddChild("SphinxGameStartManager").Add<SphinxGameStartManager>();
  start._goStart = BuildStartBanner(ui);
}

}  // namespace squeeze
