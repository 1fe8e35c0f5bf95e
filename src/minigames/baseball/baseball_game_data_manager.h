#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// The derby's four tables and what one game takes from them: the swing windows of each throw, the level's
// pitches and their order, the rewards, and the home runs and pitches so far.
class BaseballGameDataManager : public Component {
 public:
  static constexpr int kThrowKinds = 6;
  static constexpr int kLeastLevel = 1;
  static constexpr int kTopLevel = 6;

  // The windows of one throw kind, in seconds from the moment the ball leaves the monkey's hand.
  struct SwingTime {
    int _iThrowType = 0;
    float _fLeftPoulTime = 0;
    float _fHomeRunTimeStart = 0;
    float _fHomeRunTimeEnd = 0;
    float _fRightPoulTime = 0;
    float _fStrikeTime = 1;
  };
  // One level: how many of each throw, how long the monkey waits, and what it takes to go up.
  struct BaseballLv {
    int _iLv = 0;
    int _iStraightCount_S = 0;
    int _iStraightCount_F = 0;
    int _iRightCount_S = 0;
    int _iRightCount_F = 0;
    int _iLeftCount_S = 0;
    int _iLeftCount_F = 0;
    float _fIdleTime = 1;
    int _iLvUpCount = 0;
    int _iAllCount = 0;
  };
  struct NormalReward {
    std::string _strRewardType;  // "CP", "Gold" or "Item"
    std::string _strItemName;
    int _iItemNum = 0;
    int _iCount = 0;
  };
  // Paid instead of a normal reward at one home run of a game, while its quest is under way.
  struct QuestReward : NormalReward {
    int _iQuestNum = 0;
    int _iHomeRunCount = 0;
  };

  static inline Ref<BaseballGameDataManager> _this;

  // The four tables as JSON texts, set with the scene.
  std::string _jsonSwingTime;
  std::string _jsonBaseballLv;
  std::string _jsonNormalReward;
  std::string _jsonQuestReward;

  std::vector<SwingTime> _listSwingTime;
  std::vector<NormalReward> _listNormalReward;
  std::vector<QuestReward> _listQuestReward;
  // Empty when no row is written for the level: then nothing is pitched.
  std::optional<BaseballLv> _baseballLv;
  std::vector<int> _listThrowCount;
  // The throw kinds still to pitch; the next is the first.
  std::vector<int> _listThrowOrder;
  int _iHomeRunCount = 0;
  int _iThrowCount = 0;
  int _iMaxCount = 0;

  // Reads the tables and draws the order of this game's pitches.
  void InitGame();
  // The row at that position, or none.
  const SwingTime* GetSwingTime(int iKind) const;
  // A pitch has left the hand.
  void Throw();
  // The derby's level as saved, kept within the levels there are.
  static int SavedLevel();
  // This game's pitches.
  int AllCount() const { return _baseballLv ? _baseballLv->_iAllCount : 0; }
  // Enough home runs for the next level.
  bool IsLevelUp() const { return _baseballLv && _iHomeRunCount >= _baseballLv->_iLvUpCount; }
  // Level and best record, once the rewards are paid.
  void ExitGame();

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
};

}  // namespace squeeze
