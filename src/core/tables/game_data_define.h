#pragma once

#include <array>
#include <string_view>

#include "protocol/level.h"

namespace squeeze {

// The game's fixed balance and pacing, the same for every player: what the endings ask, the islands'
// names, popularity and customer caps, and the experience that each level begins at.
class GameDataDefine {
 public:
  // ---- Seconds of the standard interface tweens, and the pace on foot in units a second.
  static constexpr float _gGameUITween = 0.4f;
  static constexpr float _gPopupTween = 0.4f;
  static constexpr float _gPopupTweenDelay = 0.1f;
  static constexpr float _gEnableNameTag = 0.2f;
  static constexpr float _gCharacterSpeed = 4.5f;
  // A developer's machine, marked by a file beside the resources; nothing reads it.
  static inline bool _g_tovrik93 = false;

  // ---- The endings: what counts as all, and the share of it each ending asks, in percent.
  static constexpr int _iQuestMaxCount = 163;
  static constexpr int _iPopularityMaxCount = 80;
  static constexpr int _iBoxMaxCount = 102;
  static constexpr int _gMayor_1 = 30;  // last day
  static constexpr int _gMayor_2 = 100;
  static constexpr int _gFranchiseKing_1 = 100;
  static constexpr int _gSherman_1 = 200;  // pirate ships, not a share
  static constexpr int _gExplorer_1 = 100;

  // ---- Islands, by index.
  static constexpr int kIslandCount = 9;
  static constexpr int kPirateIsland = 7;  // it has no popularity
  static constexpr std::array<std::string_view, kIslandCount> _listIslandName{
      "후르츠섬",   "프라이스섬", "와플와플섬", "팩토리섬", "포운섬",
      "스핑크스섬", "리치섬",     "해적섬",     "마천루섬"};
  // The island of that exact name, or -1.
  static int GetIslandIndex(std::string_view strIsland);

  // ---- By popularity level 0..10: each sell point's customer cap, and the experience to the next level.
  // Level 10 is the top; its need only divides the progress bar.
  static constexpr std::array<int, 11> _listCustomerMaxCount{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55};
  static constexpr std::array<int, 11> _listPopularityLevel{18,  37,  60,  80,  125,  150,
                                                            210, 240, 315, 350, 10000};

  // ---- Entry i is the total experience at which level i + 1 begins; the server reads the same table.
  static constexpr const auto& _listLevel = protocol::kLevelTotals;

  // Days of use of the two items that the tutorial lends: the fruit sorter, then the purchase agent.
  static constexpr std::array<int, 2> _listLimitDayItem{7, 7};
};

}  // namespace squeeze
