/*
 * Turns a request for a figure into a list of light numbers and plays it as one stroke through the
 * caller's `touch` and `wait`. Figure chooses the numbers, Light finds where each one is on the
 * screen when the finger needs it, and DrawFigure sends the down, the moves and the up. The lights
 * the paper registered are then read back from PounGamePointManager and compared with those asked
 * for, so a stroke that went astray throws.
 */
#include "playtest/draw.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/text.h"
#include "engine/platform/input.h"
#include "engine/ui/widget.h"
#include "minigames/minigame_data_manager.h"
#include "minigames/poun/poun_game_data_manager.h"
#include "minigames/poun/poun_game_point_manager.h"
#include "story/quests/quest_manager.h"

namespace squeeze::playtest {
namespace {

// Seconds for each of the two waits in DrawFigure, the paper's appearance and its readiness, so
// together they may take about 120.
constexpr float kPatience = 60;
constexpr float kLook = 0.1f;
// A finger crosses the paper at this many pixels a second, in steps of a frame.
constexpr float kFingerSpeed = 700;
// Only sets how many moves a leg is cut into; the move loop never calls `wait`, so the finger's
// pace rests on how long `touch` takes.
constexpr float kStep = 1.f / 60;
constexpr int kDown = static_cast<int>(TouchEvent::Kind::Down);
constexpr int kMove = static_cast<int>(TouchEvent::Kind::Move);
constexpr int kUp = static_cast<int>(TouchEvent::Kind::Up);

// Looked up afresh on each call, so a paper that closes in mid-stroke throws here.
PounGamePointManager& Paper() {
  PounGamePointManager* points = PounGamePointManager::_this.Get();
  if (!points) throw std::runtime_error("the temple paper is not open");
  return *points;
}

Vec2 Light(int number) {
  for (const Ref<PounGamePoint>& point : Paper()._listGridPoint) {
    if (!point || point->_iPointNum != number) continue;
    const Ref<Object> dot = point->Self().FindChild("dot");
    if (dot) return dot->Get<ui::Widget>().ScreenRect().Centre();
  }
  throw std::runtime_error("the paper has no light " + std::to_string(number));
}

// A row tied to a quest counts only while that quest is proceeding, not before or after.
bool Counts(const PounGameDataManager::PounData& row) {
  if (row._iQuest == PounGameDataManager::kAlways) return true;
  if (!QuestManager::_this) return false;
  return std::ranges::any_of(QuestManager::_this->GetQuestDataList(), [&](const QuestData& quest) {
    return quest._iQuestIndex == row._iQuest && quest._eQuestState == E_QUEST_STATE::_4_PROCEEDING;
  });
}

std::vector<int> Figure(const std::string& what) {
  const PounGameDataManager* data = PounGameDataManager::_this.Get();
  if (!data) throw std::runtime_error("the temple paper has no patterns");
  if (what == "solve") {
    MinigameDataManager* records = MinigameDataManager::_this.Get();
    // Without records nothing is taken as solved, and the first row that counts is chosen.
    const std::vector<int> solved = records ? records->GetPounData()._listFinishedNum : std::vector<int>{};
    for (const PounGameDataManager::PounData& row : data->_listPounData) {
      if (Counts(row) && std::ranges::find(solved, row._iPatternNum) == solved.end()) return row._listPoint;
    }
    throw std::runtime_error("the temple knows no figure left to solve");
  }
  if (what == "nonsense") {
    // Tries 1,2 then 2,3 and so on up to 15,16.
    for (int light = 1; light < 16; ++light)
      if (!data->CheckPointList({light, light + 1})) return {light, light + 1};
    throw std::runtime_error("every pair of lights is a pattern");
  }
  std::vector<int> points;
  for (const std::string& piece : Split(what, ',')) {
    try {
      // A number that no light has passes here and throws later, in Light.
      points.push_back(std::stoi(piece));
    } catch (const std::exception&) {
      throw std::runtime_error("draw takes lights such as 1,5,9, solve or nonsense, not \"" + what + "\"");
    }
  }
  return points;
}

}  // namespace

DrawResult DrawFigure(const std::function<void(int, Vec2, int)>& touch,
                      const std::function<void(float)>& wait, const std::string& what, bool clumsy) {
  // Running out of patience is not reported here: the next loop's call to Paper() throws if there
  // is still none.
  for (float waited = 0; !PounGamePointManager::_this && waited < kPatience; waited += kLook) wait(kLook);
  for (float waited = 0; !Paper()._bStart || Paper()._bPopup; waited += kLook) {
    if (waited > kPatience) throw std::runtime_error("the temple paper never let the finger draw");
    wait(kLook);
  }
  DrawResult result;
  result.points = Figure(what);
  if (result.points.empty()) throw std::runtime_error("a figure has a light or more");
  if (clumsy) {
    // One light alone is no figure: nothing is left behind.
    const Vec2 at = Light(result.points.back());
    touch(kDown, at, 0);
    wait(0.1f);
    touch(kUp, at, 0);
    wait(0.4f);
    ++result.clumsyTouches;
    if (Paper().RegistPointCount() != 0 || Paper()._bPopup)
      throw std::runtime_error("a single light was kept as a stroke");
  }
  Vec2 finger = Light(result.points.front());
  touch(kDown, finger, 0);
  wait(0.15f);
  for (size_t i = 1; i < result.points.size(); ++i) {
    const Vec2 to = Light(result.points[i]);
    // For example, 360 pixels at 700 a second is 30.86 frames, cut to 30 moves of 12 pixels. At
    // least one move is kept so that a light named twice in a row does not divide by zero below.
    const int steps = std::max(1, static_cast<int>(glm::distance(finger, to) / kFingerSpeed / kStep));
    const Vec2 from = finger;
    for (int step = 1; step <= steps; ++step) {
      finger = Mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
      touch(kMove, finger, 0);
    }
    if (clumsy && i == 1) {
      // A second finger on a light the stroke has not reached takes nothing.
      const int taken = Paper().RegistPointCount();
      const Vec2 other = Light(result.points.back());
      touch(kDown, other, 1);
      wait(0.2f);
      touch(kUp, other, 1);
      ++result.clumsyTouches;
      if (Paper().RegistPointCount() != taken) throw std::runtime_error("a second finger drew on the paper");
    }
  }
  wait(0.1f);
  touch(kUp, finger, 0);
  wait(0.1f);
  if (const PounGameDataManager* data = PounGameDataManager::_this.Get())
    if (const PounGameDataManager::PounData* row = data->CheckPointList(Paper()._listPoint))
      result.pattern = row->_iPatternNum;
  // A lone light may leave the list empty; otherwise order and content must match, so 1,9 asked
  // and 1,5,9 kept throws.
  if (Paper()._listPoint != result.points && !(result.points.size() <= 1 && Paper()._listPoint.empty()))
    throw std::runtime_error("the stroke took other lights than those drawn through");
  return result;
}

}  // namespace squeeze::playtest
