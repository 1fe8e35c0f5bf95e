#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace squeeze {

class Stamp;

// The result paper of a stand game: four pages (summary, gold, CP, items), whose summary lines show one after
// another before the grade is stamped. Closing it hands the popularity won to the island and leaves the
// stand.
class MainGameResult : public Component {
 public:
  static constexpr int kPages = 4;
  // The good serves that earn the offer of a video for bonus gold.
  static constexpr int kAdCool = 10;
  static constexpr float kLineStep = 0.1f, kLastLineWait = 0.75f, kStampDelay = 0.15f;
  static constexpr float kShakeSeconds = 0.25f, kShakeStrength = 7;

  static inline Ref<MainGameResult> _this;

  // The exit to run at the very end, and an object to hide while the paper shows.
  void Open(Action<> action, Ref<Object> go);
  void Enable();
  // The end of the paper's entry.
  void StartLine();
  void ClickAllResult() { Control(0); }
  void ClickComboResult() { Control(1); }
  void ClickBranchResult() { Control(2); }
  void ClickItemResult() { Control(3); }
  // Completes the reveal at once.
  void ClickBg();
  void ClickClose();
  void PopularityPopupCheck();
  void ExitGame();
  void Control(int iClickNum);
  // What the island gains: the popularity won less that lost, never below 0, with the player's bonus rate.
  static int PopularityGain(int iIncreased, int iDecreased, int iBonusRate);

  Ref<ui::Label> _uiLabelStorName, _uiPlayerName, _uiLabelPos;
  Ref<ui::Label> _uiLabelCool, _uiLabelBad, _uiLabelCombo, _uiLabelMaxCombo, _uiLabelGold, _uiLabelCp,
      _uiLabelExp, _uiLabelPop;
  Ref<ui::Label> _uiLabelSalesP2, _uiLabelCoolP2, _uiLabelCoolP2_1, _uiLabelSpecialCustomerGoldP2,
      _uiLabelSpecialCustomerGoldP2_1, _uiLabelPerfectBonusP2, _uiLabelBranchRoyaltiP2,
      _uiLabelNormalBranchP2, _uiLabelNormalBranchP2_1, _uiLabelManagerBranchP2, _uiLabelManagerBranchP2_1;
  Ref<ui::Label> _uiLabelComboP3, _uiLabelComboP3_1, _uiLabelMaxComboP3, _uiLabelMaxComboP3_1,
      _uiLabelSpecialCustomerCpP3, _uiLabelSpecialCustomerCpP3_1;
  Ref<Object> _goResultView;
  std::array<Ref<Object>, kPages> _goPaper;
  std::vector<Ref<Object>> _goLIne;
  std::array<Ref<Object>, kPages> _goTap;
  std::vector<Ref<ui::Widget>> _boxColButton;
  std::vector<Ref<Object>> _goCircles;
  Ref<Stamp> _scrStamp;
  // Where the items the customers left go: a chip each on the summary, a row each on the item page.
  Ref<ui::Grid> _transItemGrid, _transItemTapGrid;
  bool _bSkip = false;
  int _iPreClickNum = 0;
  int _iLineNum = 0;
  Action<> _actionExitGame;

 private:
  void OnCreated() override { _this = this; }

  void SetAllResult();
  void SetGoldResult();
  void SetCpResult();
  void SetPlayerName();
  void EnableStamp();
  void BoxColEnable();
  Routine IELine();
  void SetItem();
  int Popularity() const;

  RoutineHandle _coLine;
};

// Builds the paper on the stand, hidden, for its exit manager.
MainGameResult& BuildMainGameResult(Object& stand, bool bJuice);

}  // namespace squeeze
