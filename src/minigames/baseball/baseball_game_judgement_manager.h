#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// When a swing meets the ball: the windows open one after another from the moment a pitch leaves the hand,
// and the one open at contact says where the ball goes.
class BaseballGameJudgementManager : public Component {
 public:
  enum SWINGTIME { NOTHING = 0, LEFTPOUL = 1, HOMERUNTIME = 2, RIGHTPOULTIME = 3 };

  static inline Ref<BaseballGameJudgementManager> _this;

  SWINGTIME _eSwingTime = NOTHING;
  int _iThrowType = 0;

  // A pitch of that kind has left the hand. The windows of a pitch still running are not started again.
  void ThrowBall(int iKind);
  // The bat reaches the ball: a foul to either side, a home run, or nothing, and the ball flies on.
  void Judgement();
  bool IsWindowRunning() const { return _bRunning; }

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  Routine IESwingTime();

  bool _bRunning = false;
};

}  // namespace squeeze
