#include "playtest/serve_juice.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "shell/tutorial/tutorial_effect.h"
#include "stands/customers/juice_game_customer_manager.h"
#include "stands/frame/main_game_exit_manager.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/juice/juice_game_container.h"
#include "stands/juice/juice_game_cup.h"
#include "stands/juice/juice_game_cup_button.h"
#include "stands/juice/juice_game_fruit.h"
#include "stands/juice/juice_game_fruit_slot_manager.h"
#include "stands/juice/juice_game_fruits_slot.h"
#include "stands/juice/juice_game_juice_machine_bottom_manager.h"
#include "stands/juice/juice_game_juice_machine_top_manager.h"
#include "stands/juice/juice_game_start_manager.h"
#include "stands/juice/juice_game_tutorial_manager.h"
#include "stands/juice/juice_kinds.h"
#include "story/quests/quest_manager.h"
#include "story/stage/event_talk_manager.h"

namespace squeeze::playtest {
namespace {

Vec2 At(const ui::Widget& widget) { return widget.ScreenRect().Centre(); }

// In a lesson the player touches where the teacher's hand points; the point, if so.
std::optional<Vec2> LessonTouch() {
  const TutorialEffect* overlay = TutorialEffect::_this.Get();
  if (!overlay || !overlay->Self().IsActiveInScene()) return std::nullopt;
  for (const Ref<Object>& pointer : overlay->_listHand)
    if (pointer && pointer->IsActiveInScene()) return Vec2(pointer->LocalPosition());
  return std::nullopt;
}

// The stand is there and its result paper is not up yet.
bool Alive() {
  if (!JuiceGameStartManager::_this || !JuiceGameFruitSlotManager::_this) return false;
  const MainGameExitManager* exit = MainGameExitManager::_this.Get();
  return !exit || !exit->_goResult || !exit->_goResult->IsActiveInScene();
}

// The colours a kind is made of.
std::array<bool, 3> ColoursOf(int kind) {
  constexpr std::array<std::array<bool, 3>, 7> mixes = {{{true, false, false},
                                                         {false, true, false},
                                                         {false, false, true},
                                                         {true, true, false},
                                                         {true, false, true},
                                                         {false, true, true},
                                                         {true, true, true}}};
  return kind >= 0 && kind < 7 ? mixes[kind] : std::array<bool, 3>{};
}

// What the line asks for, front first; a cup already poured for a customer is not asked again.
std::vector<int> Wanted(const std::vector<int>& poured) {
  std::vector<int> wanted;
  if (JuiceGameCustomerManager* customers = JuiceGameCustomerManager::_this.Get()) {
    for (const auto& order : customers->_listCustomerOrder) wanted.push_back(order._iJuiceType);
  }
  for (const int kind : poured) {
    if (const auto it = std::ranges::find(wanted, kind); it != wanted.end()) wanted.erase(it);
  }
  return wanted;
}

// The kind the machine can pour now for the first wanted one, or, with nobody waiting, whatever it holds most
// of.
std::optional<int> NextKind(const std::vector<int>& wanted) {
  JuiceGameJuiceMachineTopManager& top = *JuiceGameJuiceMachineTopManager::_this;
  const auto pours = [&](int kind) {
    const std::array<bool, 3> mix = ColoursOf(kind);
    const int parts = static_cast<int>(std::ranges::count(mix, true));
    if (parts == 0 || (parts > 1 && !top.GetBlender())) return false;
    for (int c = 0; c < 3; ++c) {
      if (mix[c] && top.GetContainerFillAmount(c) < static_cast<float>(juice::kCupUnits / parts))
        return false;
    }
    return true;
  };
  if (!wanted.empty()) {
    if (pours(wanted.front())) return wanted.front();
    return std::nullopt;
  }
  int best = -1;
  for (int c = 0; c < 3; ++c) {
    if (pours(c) && (best < 0 || top.GetContainerFillAmount(c) > top.GetContainerFillAmount(best))) best = c;
  }
  if (best < 0) return std::nullopt;
  return best;
}

// Selects exactly the containers of a kind, a touch at a time; false once nothing is left to touch.
bool Select(Hand& hand, int kind) {
  JuiceGameJuiceMachineTopManager& top = *JuiceGameJuiceMachineTopManager::_this;
  if (top._iInsertedJuiceType == kind) return false;
  const std::array<bool, 3> mix = ColoursOf(kind);
  for (int c = 0; c < 3; ++c) {
    const bool selected = top._bContainerInsertCheck[c];
    if (top.GetBlender() ? selected != mix[c] : mix[c]) {
      hand.Tap(At(*top.GetContainerScr(c)._boxCol));
      return true;
    }
  }
  return false;
}

// The kind the blender's lesson waits for the player to choose, while it waits.
std::optional<int> BlenderLessonMix() {
  const JuiceGameTutorialManager* lesson = JuiceGameTutorialManager::_this.Get();
  if (!lesson) return std::nullopt;
  if (lesson->IsCommand(JuiceGameTutorialManager::kCheck, 6)) return juice::kOrange;
  if (lesson->IsCommand(JuiceGameTutorialManager::kCheck, 7)) return juice::kBlue;
  return std::nullopt;
}

// The board as colours, head first, and what a move does to it (refills left out: nobody knows them yet).
using Board = std::array<std::vector<int>, 3>;

Board ReadBoard() {
  Board board;
  for (int s = 0; s < 3; ++s) {
    for (const Ref<JuiceGameFruit>& fruit :
         JuiceGameFruitSlotManager::_this->_scrJuiceGameFruitsSlot[s]->FruitsList()) {
      board[s].push_back(fruit->GetFruitType());
    }
  }
  return board;
}

// Moves the tail of one slot onto another; the colour that burst, or -1.
int Apply(Board& board, int from, int to) {
  const int colour = board[from].back();
  board[from].pop_back();
  board[to].push_back(colour);
  std::vector<int>& target = board[to];
  const size_t n = target.size();
  if (n >= 3 && target[n - 2] == colour && target[n - 3] == colour) {
    target.resize(n - 3);
    return colour;
  }
  return -1;
}

bool CanMove(const Board& board, int from, int to) {
  return from != to && !board[from].empty() &&
         static_cast<int>(board[to].size()) < JuiceGameFruitsSlot::kPlaces;
}

// Tails that already pair up, the ground for the next burst.
int Pairs(const Board& board) {
  int pairs = 0;
  for (const std::vector<int>& slot : board) {
    const size_t n = slot.size();
    if (n >= 2 && slot[n - 1] == slot[n - 2]) ++pairs;
  }
  return pairs;
}

// The boards a player has just seen, which a move leading back to looks like going round in circles.
constexpr size_t kRecentBoards = 8;

// The best burst that `moves` more moves can bring about: worth less the further off it is, more for a
// colour the line needs; 0 for none.
int BurstWithin(const Board& board, int moves, const std::array<bool, 3>& needed) {
  if (moves == 0) return 0;
  int best = 0;
  for (int from = 0; from < 3; ++from) {
    for (int to = 0; to < 3; ++to) {
      if (!CanMove(board, from, to)) continue;
      Board after = board;
      const int burst = Apply(after, from, to);
      const int worth =
          burst >= 0 ? (needed[burst] ? 2 : 1) * 25 * moves : BurstWithin(after, moves - 1, needed);
      best = std::max(best, worth);
    }
  }
  return best;
}

// The move a player sees on the board: a burst now, else one that as many more moves as they look ahead can
// bring about, then pairs at the tails; the colours the line needs count double, and a move back to a board
// just seen is a last resort.
std::optional<std::pair<int, int>> BestMove(const std::array<bool, 3>& needed,
                                            const std::deque<Board>& recent, StandSkill& skill) {
  const int lookAhead = skill.lookAhead;
  const Board board = ReadBoard();
  std::optional<std::pair<int, int>> best;
  int bestScore = std::numeric_limits<int>::min();
  int alike = 0;
  for (int from = 0; from < 3; ++from) {
    for (int to = 0; to < 3; ++to) {
      if (!CanMove(board, from, to)) continue;
      Board after = board;
      const int burst = Apply(after, from, to);
      int score = 0;
      if (burst >= 0) {
        score = needed[burst] ? 200 : 100;
      } else {
        score = BurstWithin(after, lookAhead, needed) + 10 * Pairs(after);
        if (std::ranges::find(recent, after) != recent.end()) score -= 100;
      }
      score -= static_cast<int>(board[to].size());
      if (lookAhead == 0) {
        // No plan: the fullness of a column is not weighed, and of the moves that look as good one is taken
        // at a whim.
        score += static_cast<int>(board[to].size());
        if (score == bestScore && std::uniform_int_distribution<int>(0, alike++)(skill.whim) == 0)
          best = std::pair{from, to};
      }
      if (score > bestScore) {
        bestScore = score;
        best = std::pair{from, to};
        alike = 1;
      }
    }
  }
  return best;
}

// Where a first-timer who does not know the brim matters stops a cup.
constexpr float kShortStop = .7f;

// The lesson that teaches both rules: pouring a cup to the brim, then serving five, each what they ask for.
constexpr int kPouringLesson = 25;

// A player who does not know a rule yet learns it when the stand's BAD says that it was broken, and knows
// both once the pouring lesson is behind them.
void Learn(StandSkill& skill) {
  if (const QuestData* lesson =
          QuestManager::_this ? QuestManager::_this->GetQuestData(kPouringLesson) : nullptr;
      lesson && (lesson->_eQuestState == E_QUEST_STATE::_1_ACCOMPLISH ||
                 lesson->_eQuestState == E_QUEST_STATE::_3_COMPLETE)) {
    skill.knowsFullCup = skill.knowsFrontOrder = true;
  }
  const MainGameUIManager* hud = MainGameUIManager::_this.Get();
  if (!hud || !hud->_goBad || !hud->_goBad->IsActiveInScene()) return;
  if (hud->_eBadFault == ServeFault::NotFull) skill.knowsFullCup = true;
  if (hud->_eBadFault == ServeFault::WrongJuice) skill.knowsFrontOrder = true;
}

}  // namespace

bool JuiceStandPlays() { return Alive(); }

int ServeJuice(Hand& hand, float seconds, const LessonStyle& style, Fumbler* fumbler) {
  int served = 0;
  std::vector<int> poured;
  std::deque<Board> recent;
  const float end = hand.Played() + seconds;
  while (hand.Played() < end && Alive()) {
    hand.React();
    if (!Alive()) break;
    StandSkill& skill = hand.Skill();
    Learn(skill);
    if (const std::optional<Vec2> talk = TalkTouch(style)) {
      hand.Tap(*talk);
      continue;
    }
    if (const std::optional<Vec2> hint = HintTouch()) {
      hand.Tap(*hint);
      continue;
    }
    // A message over the stand, such as running out of HP, is read and closed.
    if (const std::optional<Vec2> ok = MessageTouch()) {
      hand.Tap(*ok);
      continue;
    }
    if (fumbler && fumbler->AtNewStep()) continue;
    if (const std::optional<Vec2> point = LessonTouch()) {
      hand.Tap(*point);
      continue;
    }
    // The blender's lesson asks for a mix by its talk alone: red and yellow together, then blue alone.
    if (const std::optional<int> mix = BlenderLessonMix()) {
      Select(hand, *mix);
      continue;
    }
    JuiceGameStartManager& start = *JuiceGameStartManager::_this;
    if (start._goStart && start._goStart->IsActiveInScene()) {
      if (const Ref<Object> button = start._goStart->FindChild("start"))
        hand.Tap(At(button->Get<ui::Sprite>()));
      continue;
    }
    JuiceGameJuiceMachineBottomManager& bottom = *JuiceGameJuiceMachineBottomManager::_this;

    // The cups first: stop a full one, hand the front customer a good one of its kind, bin a spoiled one,
    // and when every output is busy with juice nobody in the line wants, bin that too.
    const std::vector<int> line = Wanted({});
    const auto freeOutput = [&] {
      return std::ranges::any_of(bottom._scrJuiceGameCupButton, [](const Ref<JuiceGameCupButton>& button) {
        return button->Self().IsActiveInScene();
      });
    };
    bool acted = false;
    poured.clear();
    // A touch steps the game, and the serve that ends a lesson takes the stand and its lists away: the
    // cups are walked on a copy, each checked before it is read.
    const auto cups = bottom._scrJuiceGameCup;
    for (const Ref<JuiceGameCup>& cup : cups) {
      if (!cup) break;
      if (!cup->Self().IsActiveInScene()) continue;
      poured.push_back(cup->_iJuiceType);
      if (acted) continue;
      const Vec2 point = At(*cup->_boxColCup);
      const bool wantedByLine = std::ranges::find(line, cup->_iJuiceType) != line.end();
      // Who does not know that only a full cup sells serves one stopped short; who does, bins it.
      const bool good = cup->_bSuccess || (!skill.knowsFullCup && cup->GetFill() < 1);
      // Who does not know that the front customer's order counts hands over a cup anyone wants.
      const bool forFront =
          !line.empty() && (line.front() == cup->_iJuiceType || (!skill.knowsFrontOrder && wantedByLine));
      if (!cup->_bPouring) {
        if (cup->GetFill() >= (skill.knowsFullCup ? 1 : kShortStop)) {
          hand.Tap(point);
          acted = true;
        }
      } else if (!good || (!line.empty() && !wantedByLine && !freeOutput())) {
        hand.Drag(point, point - Vec2(0, 140));
        acted = true;
      } else if (forFront) {
        hand.Tap(point);
        Learn(skill);
        ++served;
        acted = true;
      }
    }
    if (acted) continue;

    // Then a new cup at a free output, if one takes a touch: in a lesson's sorting none does.
    const std::vector<int> wanted = Wanted(poured);
    // With nobody waiting a player pours one cup ahead, not a cup at every output: those would go in the
    // bin, cups and all, as soon as somebody asks for another kind.
    const bool aheadPoured = wanted.empty() && !poured.empty();
    const auto free =
        std::ranges::find_if(bottom._scrJuiceGameCupButton, [](const Ref<JuiceGameCupButton>& button) {
          return button->Self().IsActiveInScene() && button->_boxCol->IsTouchable();
        });
    if (const std::optional<int> kind = aheadPoured ? std::nullopt : NextKind(wanted);
        kind && free != bottom._scrJuiceGameCupButton.end()) {
      if (Select(hand, *kind)) continue;
      hand.Tap(At(*(*free)->_boxCol));
      continue;
    }

    // Otherwise sort fruit toward what the line wants.
    std::array<bool, 3> needed{};
    for (const int kind : wanted) {
      const std::array<bool, 3> mix = ColoursOf(kind);
      for (int c = 0; c < 3; ++c) needed[c] = needed[c] || mix[c];
    }
    if (const auto move = BestMove(needed, recent, skill)) {
      recent.push_back(ReadBoard());
      if (recent.size() > kRecentBoards) recent.pop_front();
      JuiceGameFruitSlotManager& board = *JuiceGameFruitSlotManager::_this;
      hand.Tap(At(*board._scrJuiceGameFruitsSlot[move->first]->_boxCol));
      // The last customer may leave while the finger is lifted, and the stand with them.
      if (!Alive()) break;
      hand.Tap(At(*board._scrJuiceGameFruitsSlot[move->second]->_boxCol));
    }
  }
  return served;
}

}  // namespace squeeze::playtest
