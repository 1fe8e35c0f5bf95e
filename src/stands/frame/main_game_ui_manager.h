#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace squeeze {

class MainGameMenu;
class SkillIcon;

// Why a serve went wrong, said under the BAD word so that a new seller learns the rule it broke.
enum class ServeFault { NotFull, Spilled, WrongJuice, TooLate, WrongShape, WrongToppings };

// The stand's HUD over the board: the guest counter, the end-game button, the judgement pop-ups, the skill
// buttons and the stand menu; and the stand's pause, which freezes the board, the queue, the passers-by and
// the HP drain together.
class MainGameUIManager : public Component {
 public:
  enum class GAMETYPE { JUICE = 0, WAFFLE = 1 };

  static inline Ref<MainGameUIManager> _this;
  // While set, no step of the stand makes progress (see stand_clock.h). False when the HUD is made and
  // whenever it goes.
  static inline bool _bPause = false;

  // ---- Pause
  void GamePause();
  void GamePlay();

  // ---- Touch areas of the board, the menu button and the skill buttons
  void MainGameBoxColUse(bool bUse) { BoxColUse(_listBoxCol, bUse); }
  // The pause button that opens the menu stays in sight: while it cannot pause it is grey and says why.
  void MenuBoxColUse(bool bUse);
  void SkillBoxColUse(bool bUse) { BoxColUse(_listBoxColSkill, bUse); }

  // ---- Guests and judgements
  void SetGuestLabel(int n);
  void GuestCount(bool bShow);
  void Cool();
  void Bad(ServeFault eFault);
  // A good serve's takings fly from the COOL to the gold on the island's top bar, which has them already.
  void FlyGold(int iGold);
  void Combo(int iCombo);

  // ---- The stand menu
  void ClickMenu();
  // The menu's opening slide has finished.
  void EnableEnd();
  void ReturnGame();

  // ---- Ending
  // The first press reserves the end (no more customers come); with nobody waiting, or at a second press, the
  // result opens.
  void ClickExitGame();
  void ClickSkip();
  void ChangeExitButtonLabel();

  // ---- Skills
  void SetSkillIcon();
  void SetSkillRTH();
  void SkillIconStart();

  GAMETYPE _eGameType = GAMETYPE::JUICE;
  Ref<ui::Label> _uiLabelGuest;
  Ref<ui::Label> _uiLabelExitButton;
  Ref<ColorTween> _tcExitButton;
  Ref<PositionTween> _tpExitButton;
  Ref<Object> _goQuestCount;
  Ref<Object> _goMainMenu;
  Ref<Object> _goBad, _goCool, _goCombo;
  Ref<Animator> _animBad, _animCool, _animCombo;
  Ref<ui::Label> _labelCombo;
  // Under the BAD word, why; and the fault it says, which stays after the word has faded.
  Ref<ui::Label> _labelBadFault;
  ServeFault _eBadFault = ServeFault::TooLate;
  // The coin and its "+30" that fly to the top bar; hidden between flights.
  Ref<Object> _goFlyingGold;
  Ref<ui::Label> _labelFlyingGold;
  // Where it flies: the top bar's gold.
  Ref<ui::Widget> _uiGoldTarget;
  Ref<MainGameMenu> _scrMainMenu;
  std::vector<Ref<SkillIcon>> _scrSkillIcon;
  Ref<Object> _goBtnSkip;
  // The stand kind's own halves of pause and play: its equipment stops and goes on. Its root sets them.
  Action<> _actionPause, _actionPlay;
  bool _bReservation = false;
  bool _bMainButton = false;
  std::vector<Ref<ui::Widget>> _listBoxCol, _listBoxColSkill;
  std::vector<Ref<ui::Sprite>> _listBoxColMenu;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnDeactivated() override;
  void OnDestroyed() override;

  static void BoxColUse(const std::vector<Ref<ui::Widget>>& list, bool bUse);
  // Shows the pop-up from its start, hiding it first if it is showing.
  static void Restart(const Ref<Object>& popUp);
  void SetPopUpSpeed(float speed);
};

}  // namespace squeeze
