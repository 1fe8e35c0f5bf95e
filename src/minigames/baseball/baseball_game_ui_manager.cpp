/*
 * Drives the derby's screen, from the score board to the finish panel. BuildBaseballScreen creates
 * the widgets and fills the manager's references, and InitGame sets their first texts. During play
 * the ball reports strikes, fouls and home runs, and the closing of the home run panel hands
 * control back to the ball through ReturnHand. The flags _bStartGame, _bStop and _bFinished decide
 * which buttons answer. FinishGame shows the summed rewards, and ClickFinish pays them and leaves
 * the game.
 */
#include "minigames/baseball/baseball_game_ui_manager.h"

#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/item_info_manager.h"
#include "core/util/function_manager.h"
#include "core/util/utility.h"
#include "engine/ui/canvas.h"
#include "minigames/baseball/baseball_game_data_manager.h"
#include "minigames/baseball/baseball_game_item_manager.h"
#include "minigames/baseball/baseball_game_pitch.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/frame/minigame_pause.h"
#include "minigames/minigame_data_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// Over the field's HUD and under the talk of a first play and the popups.
constexpr int kScreenCanvas = 20;

std::string Text(const std::string& key) { return ExcelDataManager::GameText(key); }

// "150 Gold", in the player's language.
std::string GoldText(const std::string& amount) {
  // The pattern comes from the text table, so fmt can't check it at compile time and needs
  // fmt::runtime.
  return fmt::format(fmt::runtime(Text("toast_reward_gold")), amount);
}

void SetText(const Ref<ui::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

BaseballGameDataManager* Data() { return BaseballGameDataManager::_this.Get(); }

// An item's shown name, in the toasts' colours or plain.
std::string ItemName(int iItemNum, bool bToast) {
  const ItemInfoManager* items = ItemInfoManager::Find();
  const ItemInfo* item = items ? items->ItemID(iItemNum) : nullptr;
  // Without the item table or its row, the bare number stands in for the name.
  if (!item) return std::to_string(iItemNum);
  return bToast ? Utility::ConvertTextMarkToast(item->_strItemNameMark)
                : Utility::ConvertTextMarkNone(item->_strItemNameMark);
}

}  // namespace

void BaseballGameUIManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void BaseballGameUIManager::InitGame() {
  const BaseballGameDataManager* data = Data();
  MinigameDataManager* records = MinigameDataManager::_this.Get();
  // The saved record comes first; without the record manager the data manager's _iMaxCount is
  // used, and without either 0.
  const int best = records ? records->GetBaseballData()._iMaxRecord : (data ? data->_iMaxCount : 0);
  SetText(_uiLabelBest, FunctionManager::FormatN0(best));
  SetText(_uiLabelAllCount, fmt::format("/{0}", data ? data->AllCount() : 0));
  SetText(_uiLabelThrowCount, "0");
  SetText(_uiLabelHomeRun, "0");
  SetText(_uiLabelLevel,
          fmt::format(fmt::runtime(Text("baseball_level")), BaseballGameDataManager::SavedLevel()));
  if (_goHomerun) _goHomerun->SetActive(false);
  if (_goFinish) _goFinish->SetActive(false);
  if (_uiLabelCall) _uiLabelCall->Self().SetActive(false);
}

// ---- Buttons and keys

void BaseballGameUIManager::Swing() {
  // Drops presses before PlayGame has set _bStartGame and during a pause. Whether there is a ball
  // to swing at is left to the batter.
  if (!_bStartGame || _bStop) return;
  if (_actionPlayerSwing) _actionPlayerSwing();
}

void BaseballGameUIManager::ClickMenu() {
  // _bFinished is tested as well, so the pause can't open once the finish panel is up.
  if (!_bStartGame || _bStop || _bFinished || !_pause) return;
  _bStop = true;
  _pause->Pause({this, &BaseballGameUIManager::ReturnGame});
}

void BaseballGameUIManager::ReturnGame() {
  // _bStop tells that the pause is open, so a second call after the game has resumed does nothing.
  if (!_bStartGame || !_bStop || !_pause) return;
  _bStop = false;
  _pause->Resume();
}

void BaseballGameUIManager::ClickFinish() {
  // Both the collect button and the back action from FinishGame lead here. _bFinished is tested
  // first, so a call before the finish never reaches _paid.
  if (!_bFinished || !_paid.Take()) return;
  if (InventoryManager* bag = InventoryManager::_this.Get()) {
    const BaseballGameItemManager* items = BaseballGameItemManager::_this.Get();
    // The conditional makes a temporary copy of the list, or an empty one without an item manager,
    // and the loop keeps it alive to its end.
    for (const BaseballGameItemManager::Item& item :
         items ? items->_listItem : decltype(items->_listItem){}) {
      // The won counts are passed on as they stand, with no change of sign. A type other than
      // these three pays nothing.
      if (item._strItemType == "CP")
        bag->UseCp(item._iCount);
      else if (item._strItemType == "Gold")
        bag->UseGold(item._iCount);
      else if (item._strItemType == "Item")
        bag->Insert(item._iItemNum, item._iCount);
    }
  }
  if (BaseballGameDataManager* data = Data()) data->ExitGame();
  if (MiniGameManager::_this) MiniGameManager::_this->Disable();
  AudioManager::This().PlaySound(GameSound::MenuSelect);
}

// ---- From the pitch

void BaseballGameUIManager::UpdateProgress() {
  const BaseballGameDataManager* data = Data();
  if (!data) return;
  SetText(_uiLabelHomeRun, FunctionManager::FormatN0(data->_iHomeRunCount));
  SetText(_uiLabelThrowCount, FunctionManager::FormatN0(data->_iThrowCount));
}

void BaseballGameUIManager::HomeRunUIOpen() {
  const BaseballGameItemManager* items = BaseballGameItemManager::_this.Get();
  // AcquireItem appends, so the last entry is the latest reward won.
  if (items && !items->_listItem.empty()) {
    const BaseballGameItemManager::Item& item = items->_listItem.back();
    if (item._strItemType == "CP") {
      if (_uiSprItem) _uiSprItem->SetPicture("item/item_CP");
      SetText(_uiLabeIItemName, fmt::format("{0}CP", item._iCount));
    } else if (item._strItemType == "Gold") {
      if (_uiSprItem) _uiSprItem->SetPicture("item/item_gold");
      SetText(_uiLabeIItemName, GoldText(std::to_string(item._iCount)));
    } else if (item._strItemType == "Item") {
      if (_uiSprItem) _uiSprItem->SetPicture(fmt::format("item/item_{0}", item._iItemNum));
      SetText(_uiLabeIItemName, ItemName(item._iItemNum, true));
    }
  }
  if (_goHomerun) _goHomerun->SetActive(true);
  // The game waits on this timer: the ball stays in END until the panel closes, so no new pitch
  // can start before then.
  CallAfter(kHomeRunSeconds, &BaseballGameUIManager::HomeRunUIClose);
}

void BaseballGameUIManager::HomeRunUIClose() {
  if (_goHomerun) _goHomerun->SetActive(false);
  // Gives the ball back for the next pitch or, after the last one, leads to FinishGame.
  if (BaseballGameBall::_this) BaseballGameBall::_this->ReturnHand();
}

void BaseballGameUIManager::FinishGame() {
  // Several paths end the game, among them ReturnHand and a start with nothing to pitch; the
  // rewards are shown and the back action added just once.
  if (_bFinished) return;
  _bFinished = true;
  // A strike on the last pitch is called right before this, and its text would otherwise lie over
  // the finish panel.
  HideCall();
  if (BackManager* back = BackManager::_this.Get()) {
    back->SetTouch(false);
    // The back key then collects the rewards, just as the button does.
    back->AddAction({this, &BaseballGameUIManager::ClickFinish});
  }
  // Filled while the panel is still hidden, so it appears with its rows in place.
  ShowRewards();
  if (_goFinish) _goFinish->SetActive(true);
  AudioManager& audio = AudioManager::This();
  audio.StopMusic();
  audio.PlaySound(GameSound::TradeResult);
}

void BaseballGameUIManager::CallFoul() { Call("baseball_foul"); }
void BaseballGameUIManager::CallStrike() { Call("baseball_strike"); }

void BaseballGameUIManager::Call(const std::string& strKey) {
  if (!_uiLabelCall || _bFinished) return;
  _uiLabelCall->SetText(Text(strKey));
  // Switched off and on again, so that a call made while another still shows counts as a new
  // appearance.
  _uiLabelCall->Self().SetActive(false);
  _uiLabelCall->Self().SetActive(true);
  // Drops the timer of the call before. Otherwise a foul soon after a strike would be hidden when
  // the strike's time ran out.
  CancelCall(&BaseballGameUIManager::HideCall);
  CallAfter(kCallSeconds, &BaseballGameUIManager::HideCall);
}

void BaseballGameUIManager::HideCall() {
  if (_uiLabelCall) _uiLabelCall->Self().SetActive(false);
}

// The finish panel sums what the home runs won: the CP, the gold, and each item with its count.
void BaseballGameUIManager::ShowRewards() {
  const BaseballGameDataManager* data = Data();
  const int homeRuns = data ? data->_iHomeRunCount : 0;
  SetText(_uiLabelFinishCount,
          fmt::format(fmt::runtime(Text("baseball_finish_count")), homeRuns, data ? data->AllCount() : 0));
  // There are three outcomes: a rise below the top level names the next one, so a saved level of 2
  // shows 3; a rise at the top has its own text; and no rise shows the home runs the level asks
  // for.
  if (data && data->IsLevelUp() && BaseballGameDataManager::SavedLevel() < BaseballGameDataManager::kTopLevel)
    SetText(_uiLabelFinishLevel, fmt::format(fmt::runtime(Text("baseball_finish_levelup")),
                                             BaseballGameDataManager::SavedLevel() + 1));
  else if (data && data->IsLevelUp())
    SetText(_uiLabelFinishLevel, Text("baseball_finish_top"));
  else
    SetText(_uiLabelFinishLevel, fmt::format(fmt::runtime(Text("baseball_finish_again")),
                                             data && data->_baseballLv ? data->_baseballLv->_iLvUpCount : 0));
  if (!_goFinishRewards) return;
  // Clears the rows of an earlier call, so that they don't pile up.
  _goFinishRewards->DestroyChildren();
  int cp = 0, gold = 0;
  // Keyed by item number, so wins of the same item merge: counts of 1 and 2 show as one row with
  // x3. The map also puts the rows in rising order of number.
  std::map<int, int> items;
  if (const BaseballGameItemManager* won = BaseballGameItemManager::_this.Get()) {
    for (const BaseballGameItemManager::Item& item : won->_listItem) {
      if (item._strItemType == "CP") cp += item._iCount;
      if (item._strItemType == "Gold") gold += item._iCount;
      if (item._strItemType == "Item") items[item._iItemNum] += item._iCount;
    }
  }
  struct Shown {
    std::string picture;
    std::string text;
  };
  std::vector<Shown> rows;
  if (cp > 0) rows.push_back({"item/item_CP", fmt::format("{0}CP", FunctionManager::FormatN0(cp))});
  if (gold > 0) rows.push_back({"item/item_gold", GoldText(FunctionManager::FormatN0(gold))});
  for (const auto& [id, count] : items)
    rows.push_back({fmt::format("item/item_{0}", id), fmt::format("{0} x{1}", ItemName(id, false), count)});
  // With no CP, gold or items won, a single row without a picture says so.
  if (rows.empty()) rows.push_back({"", Text("baseball_finish_none")});
  constexpr float kRowHeight = 76;
  // Centres the rows on the parent: three rows stand at 76, 0 and -76, a single one at 0. The rows
  // are 68 high, which leaves a gap of 8 between them.
  const float top = (static_cast<float>(rows.size()) - 1) * kRowHeight / 2;
  for (size_t i = 0; i < rows.size(); ++i) {
    const float y = top - static_cast<float>(i) * kRowHeight;
    ui::Sprite& row =
        theme::Row(*_goFinishRewards, fmt::format("reward{}", i), 440, 68, rows[i].picture, rows[i].text);
    row.Self().SetLocalPosition({0, y, 0});
  }
}

// ---- The screen

void BuildBaseballScreen(Object& root, BaseballGameUIManager& screen) {
  Object& canvas = root.AddChild("BaseballUI");
  canvas.Add<ui::Canvas>().order = kScreenCanvas;
  ui::Panel& play = theme::Layer(canvas, "play", 0);

  // The board along the top: home runs, pitches of all, and the best game.
  ui::Sprite& board = theme::Panel(play, "board", {560, 150}, {-60, 548});
  // The x of each title is matched by hand in the figures below, so a column has to be moved in
  // both places.
  const struct {
    const char* name;
    const char* title;
    float x;
  } columns[] = {{"homerun", "baseball_homeruns", -180},
                 {"pitch", "baseball_pitches", 0},
                 {"best", "baseball_best", 180}};
  for (const auto& column : columns)
    theme::Note(board, std::string(column.name) + "_title", {column.x, 40}, {170, 40}, Text(column.title));
  // The zeros and empty texts given here are placeholders until InitGame writes the real ones.
  screen._uiLabelHomeRun = theme::Heading(board, "homerun_value", {-180, -18}, "0", {170, 64});
  // The pitches thrown and "/" with all of them, as one figure that meets in the middle.
  ui::Label& thrown = theme::Heading(board, "pitch_value", {-56, -18}, "0", {80, 64});
  // Each of the two labels is 80 wide, centred at -56 and 24, so their edges touch at -16. The
  // left one aligned right and the right one aligned left make 7 and /20 read as 7/20, however
  // many digits they have.
  thrown.Style().align = ui::Align::Right;
  ui::Label& all = theme::Heading(board, "pitch_all", {24, -18}, "/0", {80, 64});
  all.Style().align = ui::Align::Left;
  screen._uiLabelThrowCount = thrown;
  screen._uiLabelAllCount = all;
  screen._uiLabelBest = theme::Heading(board, "best_value", {180, -18}, "0", {170, 64});
  screen._uiLabelLevel = theme::Caption(play, "level", {-60, 450}, {300, 48}, "", 30);
  theme::IconButton(play, "pause", {290, 548}, "stand/icon_pause", 96)
      .OnClick(screen, &BaseballGameUIManager::ClickMenu);

  // Fouls and strikes are called over the field.
  screen._uiLabelCall = theme::Caption(play, "call", {0, 120}, {520, 110}, "", 84);
  // Stays hidden until Call shows it for a strike or a foul.
  screen._uiLabelCall->Self().SetActive(false);

  // The one swing button, under the thumb. It swings as it is pressed, not as the finger lifts.
  ui::Sprite& swing =
      theme::Button(play, "swing", {0, -500}, Text("baseball_swing"), theme::Tone::Green, {440, 160});
  swing.OnPress(screen, &BaseballGameUIManager::Swing);

  // The home run's reward, over the field, for two seconds.
  ui::Panel& homerun = theme::Layer(canvas, "homerun", 30);
  // The call itself stands over the field, in the letters of the fouls and strikes; the card holds the
  // reward.
  theme::Caption(homerun, "title", {0, 250}, {600, 130}, Text("baseball_homerun"), 96);
  ui::Sprite& card = theme::Card(homerun, "card", {420, 300}, {0, 40});
  // The CP picture is just a start value; HomeRunUIOpen swaps it for the picture of the reward
  // won.
  ui::Sprite& picture = card.Self().AddChild("item", {0, 30, 0}).Add<ui::Sprite>("item/item_CP");
  picture.SetSize({132, 132});
  screen._uiSprItem = picture;
  screen._uiLabeIItemName = theme::Heading(card, "name", {0, -90}, "", {380, 64});
  // This is the whole layer, so switching it hides or shows the title and the card together.
  screen._goHomerun = homerun.Self();

  // The finish panel: how the game went and what it pays.
  ui::Panel& finish = theme::Layer(canvas, "finish", 45);
  theme::Veil(finish, "veil");
  ui::Sprite& result = theme::Card(finish, "card", {620, 760});
  theme::Heading(result, "title", {0, 310}, Text("baseball_finish_title"), {560, 70});
  screen._uiLabelFinishCount = theme::Body(result, "count", {0, 236}, {560, 60});
  screen._uiLabelFinishLevel = theme::Note(result, "level", {0, 176}, {560, 56});
  // An empty parent that ShowRewards fills; the rows are centred on its position.
  screen._goFinishRewards = result.Self().AddChild("rewards", {0, -20, 0});
  theme::Button(result, "collect", {0, -300}, Text("baseball_finish_button"), theme::Tone::Green, {320, 104})
      .OnClick(screen, &BaseballGameUIManager::ClickFinish);
  screen._goFinish = finish.Self();

  // The pause, with the frame's panel.
  ui::Panel& stop = theme::Layer(canvas, "stop", 40);
  MinigamePause& pause = stop.Self().Add<MinigamePause>();
  // ReturnGame is given to the panel here and to Pause in ClickMenu. Its check of _bStop lets just
  // the first of two calls through.
  BuildPausePanel(stop, pause, {&screen, &BaseballGameUIManager::ReturnGame});
  screen._pause = pause;
  screen._goStop = pause._goPanel;

  // Hidden once they are built, as they belong to later moments: HomeRunUIOpen and FinishGame
  // switch them on.
  homerun.Self().SetActive(false);
  finish.Self().SetActive(false);
}

}  // namespace squeeze
