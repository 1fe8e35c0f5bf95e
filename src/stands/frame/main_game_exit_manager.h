#pragma once

#include "engine/scene/component.h"

namespace squeeze {

class MainGameResult;

// Ends a stand game: opens the result paper once, grants the takings that are paid at the end, handles the
// player running out of HP, and, when the paper closes, saves what the stand keeps and hands the field back.
class MainGameExitManager : public Component {
 public:
  enum class GAMETYPE { JUICE = 0, WAFFLE = 1 };

  static inline Ref<MainGameExitManager> _this;

  // At most once a stand game.
  void ResultView();
  // The paper's way out: once, after its close.
  void ExitGame();
  void ShortageHP();
  void ClickShortageHP();
  void SetAction(Action<> action) { _actionSave = std::move(action); }
  void SaveJuice(int iJuiceType, int iAmount);

  Ref<Object> _goResult;
  Ref<Object> _goParticle;
  Ref<MainGameResult> _scrResult;
  GAMETYPE _eGameType = GAMETYPE::JUICE;
  // The stand's own save as it is left: the juice kept in the refrigerator, the waffles in the case.
  Action<> _actionSave;
  bool _bCreateCheck = false;

 private:
  // The stand is left once: a second close of the paper would book and save its takings again.
  bool _bLeft = false;

  void OnCreated() override { _this = this; }
  void OnDeactivated() override;
};

}  // namespace squeeze
