/*
 * Runs the stand's HUD and its pause. GamePause and GamePlay are mirror images that switch the
 * static pause flag, the touch areas, the pop-up speed, the sellers' side and the passers-by
 * together. The menu goes through ClickMenu, which pauses, then EnableEnd once its slide is over,
 * then ReturnGame, which resumes; _bMainButton marks the time between the last two. Ending works
 * through _bReservation and the customer line of the loaded stand. SetSkillIcon has to run before
 * SetSkillRTH, which looks for the buttons it has set up.
 */
#include "stands/frame/main_game_ui_manager.h"

#include <array>

#include <fmt/format.h>

#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/animation/motion.h"
#include "field/characters/citizen_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/main_00.h"
#include "shell/popups/back_manager.h"
#include "shell/theme/unavailable.h"
#include "stands/frame/main_game_exit_manager.h"
#include "stands/frame/main_game_item_manager.h"
#include "stands/frame/main_game_menu.h"
#include "stands/frame/skill_icon.h"
#include "stands/frame/stand_customers.h"
#include "stands/main_game_data_manager.h"
#include "stands/sell/sell_customer_manager.h"
#include "stands/sell/sell_game_manager.h"
#include "story/tutorial/rth_manager.h"

namespace squeeze {
namespace {

// The skill column on the right of the board: the first button's place and the step between them.
constexpr Vec3 kSkillTop{299, -172.6f, 0};
constexpr float kSkillStep = 111;
// The takings show under the COOL for a moment, then fly to the top bar.
constexpr Vec3 kFlyingGoldFrom{0, 40, 0};
constexpr float kFlyingGoldPause = .35f, kFlyingGoldSeconds = .6f;

// Ties an item in the seller's possession to its button function and its one-time hint. bHintShown
// points to the member of the game record that remembers whether the hint has been given.
struct SkillRow {
  StandItem eItem;
  SkillIcon::FUNC eFunc;
  bool bJuiceOnly;
  bool MainGameDataManager::MainGameData::*bHintShown;
  int iHintScript, iHintScene;
};
// In the column's order.
constexpr SkillRow kSkills[] = {
    {StandItem::AutoFruitSort, SkillIcon::AUTO_FRUIT_SORT, true,
     &MainGameDataManager::MainGameData::_bAutoFruitSortTuto, 1250, 447},
    {StandItem::CustomerRecruit, SkillIcon::CUSTOMER_RECRUIT, false,
     &MainGameDataManager::MainGameData::_bCustomerRecruitTuto, 1140, 117},
    {StandItem::CompanySupport, SkillIcon::COMPANY_SUPPORT, false,
     &MainGameDataManager::MainGameData::_bCompanySupportTuto, 1150, 217},
};

}  // namespace

void MainGameUIManager::OnCreated() {
  _this = this;
  _bPause = false;
  // The menu and the skills wait for play; the board is the start manager's to switch.
  MenuBoxColUse(false);
  SkillBoxColUse(false);
}

void MainGameUIManager::OnStart() {
  Show(_goBad, false);
  Show(_goCool, false);
  Show(_goCombo, false);
  Show(_goBtnSkip, false);
}

// Clears what belongs to one run of the stand, so the next begins with no end reserved, no menu
// open, no pause and the first caption back on the end button.
void MainGameUIManager::OnDeactivated() {
  _bReservation = false;
  _bMainButton = false;
  _bPause = false;
  if (_uiLabelExitButton)
    _uiLabelExitButton->SetText(ExcelDataManager::GameText("maingame_button_label_reserve_end"));
}

// The flag is static and outlives the HUD: left true, it would hold StandDelta at zero with no HUD
// there to release it.
void MainGameUIManager::OnDestroyed() { _bPause = false; }

// ---- Pause

void MainGameUIManager::GamePause() {
  // Set before the hooks below run, so that anything they start already sees a StandDelta of zero.
  _bPause = true;
  _actionPause();
  MainGameBoxColUse(false);
  MenuBoxColUse(false);
  SkillBoxColUse(false);
  SetPopUpSpeed(0);
  if (SellCustomerManager::_this) SellCustomerManager::_this->SetStopMaingamePause();
  if (CitizenManager::_this) CitizenManager::_this->StopMaingamePause();
  if (SellGameManager::_this) SellGameManager::_this->_bEnable = false;
}

void MainGameUIManager::GamePlay() {
  _bPause = false;
  _actionPlay();
  MainGameBoxColUse(true);
  MenuBoxColUse(true);
  SkillBoxColUse(true);
  SetPopUpSpeed(1);
  if (SellCustomerManager::_this) SellCustomerManager::_this->SetMoveMaingamePlay();
  if (CitizenManager::_this) CitizenManager::_this->MoveMaingamePlay();
  if (SellGameManager::_this) {
    SellGameManager::_this->_bEnable = true;
    // Resuming play also ends the lesson state, so the next time the menu button is greyed it
    // gives the reason for the time before the start.
    SellGameManager::_this->_bTutorial = false;
  }
}

void MainGameUIManager::MenuBoxColUse(bool bUse) {
  // Before the start, and through a lesson, there is no day of selling to pause.
  const bool lesson = SellGameManager::_this && SellGameManager::_this->_bTutorial;
  // The reason is picked at the moment of greying. Set _bTutorial before calling this, or the
  // button keeps the other text until the next call.
  for (const Ref<ui::Sprite>& button : _listBoxColMenu) {
    if (!button) continue;
    if (bUse)
      theme::Available(*button);
    else
      theme::Unavailable(*button, lesson ? "maingame_menu_in_lesson" : "maingame_menu_before_start");
  }
}

void MainGameUIManager::BoxColUse(const std::vector<Ref<ui::Widget>>& list, bool bUse) {
  for (const Ref<ui::Widget>& area : list)
    if (area) area->SetTouchable(bUse);
}

// Speed 0 holds a judgement word in mid-pop during a pause, and 1 lets it go on from there. These
// words run on animators, not on StandDelta, so the pause flag alone would not stop them.
void MainGameUIManager::SetPopUpSpeed(float speed) {
  for (const Ref<Animator>& animator : {_animBad, _animCool, _animCombo})
    if (animator) animator->speed = speed;
}

// ---- Guests and judgements

void MainGameUIManager::SetGuestLabel(int n) {
  if (_uiLabelGuest) _uiLabelGuest->SetText(std::to_string(n));
}

void MainGameUIManager::GuestCount(bool bShow) { Show(_goQuestCount, bShow); }

void MainGameUIManager::Restart(const Ref<Object>& popUp) {
  if (!popUp) return;
  if (popUp->IsActive()) popUp->SetActive(false);
  popUp->SetActive(true);
}

// Cool and Bad each hide the other's word, so the two never show together, but both leave a
// showing combo alone. Combo hides them both.
void MainGameUIManager::Cool() {
  Show(_goBad, false);
  Restart(_goCool);
}

void MainGameUIManager::Bad(ServeFault eFault) {
  // Indexed by ServeFault, so the order must match the enum: WrongJuice is 2 and picks the third
  // text. A new fault needs an entry here and a larger size, since at() throws beyond the end.
  static constexpr std::array<const char*, 6> kFaultTexts = {
      "maingame_bad_not_full", "maingame_bad_spilled",     "maingame_bad_wrong_juice",
      "maingame_bad_too_late", "maingame_bad_wrong_shape", "maingame_bad_wrong_toppings"};
  _eBadFault = eFault;
  if (_labelBadFault)
    _labelBadFault->SetText(ExcelDataManager::GameText(kFaultTexts.at(static_cast<size_t>(eFault))));
  Show(_goCool, false);
  Restart(_goBad);
}

void MainGameUIManager::FlyGold(int iGold) {
  // The island's top bar is there whenever a stand sells, but not in the stand's gallery scene.
  if (!_uiGoldTarget && main_00::_this) _uiGoldTarget = main_00::_this->_labelGold;
  // The amount label is not tested: BuildFlyingGold sets it together with the coin, so a coin
  // implies a label.
  if (!_goFlyingGold || !_uiGoldTarget) return;
  Object& gold = *_goFlyingGold;
  _labelFlyingGold->SetText(fmt::format("+{}", iGold));
  // The coin must stand at its start before its screen place is read below, because the offset is
  // worked out from that known local position.
  gold.SetLocalPosition(kFlyingGoldFrom);
  gold.SetActive(true);
  gold.SetLocalScale(Vec3(1));
  // The HUD's own space lies where the stand does; the flight ends where the top bar's gold shows.
  const Vec2 offset = gold.Get<ui::Sprite>().ScreenRect().Centre() - Vec2(kFlyingGoldFrom);
  // The offset is the gap between screen and local coordinates. If the coin at local (0, 40) shows
  // at (10, 45), the offset is (10, 5), and a target at (200, 600) becomes local (190, 595).
  const Vec2 to = _uiGoldTarget->ScreenRect().Centre() - offset;
  Motion::LocalMove(gold, Vec3(to, 0), kFlyingGoldSeconds, Ease::InCubic)
      .After(kFlyingGoldPause)
      .Then({&gold, [&gold] { gold.SetActive(false); }});
  // Shrinks over the same pause and time as the flight. The scale is still 0.6 when the coin is
  // hidden, which is why each flight sets it back to 1 first.
  Motion::Scale(gold, 0.6f, kFlyingGoldSeconds, Ease::InCubic).After(kFlyingGoldPause);
}

void MainGameUIManager::Combo(int iCombo) {
  if (_labelCombo) _labelCombo->SetText(fmt::format("{}x", iCombo));
  Show(_goCool, false);
  Show(_goBad, false);
  Restart(_goCombo);
}

// ---- The stand menu

void MainGameUIManager::ClickMenu() {
  // Covers only a menu that has finished opening. While it still slides, _bMainButton is false,
  // and the button greyed by GamePause is what the next test looks at.
  if (_bMainButton) return;
  for (const Ref<ui::Sprite>& button : _listBoxColMenu)
    if (button && theme::Refused(*button)) return;
  AudioManager::This().PlaySound(GameSound::MenuMove);
  // True locks the menu's buttons for the length of the slide; EnableEnd clears it.
  if (_scrMainMenu) _scrMainMenu->SetButtonEnable(true);
  if (BackManager::_this) BackManager::_this->SetTouch(true);
  Show(_goMainMenu, true);
  GamePause();
}

// Called by the slide tween's onFinished. From here on the menu's buttons answer, and both the
// close button and the back action lead to ReturnGame.
void MainGameUIManager::EnableEnd() {
  _bMainButton = true;
  if (_scrMainMenu) _scrMainMenu->SetButtonEnable(false);
  if (BackManager::_this) {
    BackManager::_this->SetTouch(false);
    BackManager::_this->AddAction({this, &MainGameUIManager::ReturnGame});
  }
}

void MainGameUIManager::ReturnGame() {
  // Makes a second call harmless, and one that comes before the slide has ended: only EnableEnd
  // sets the flag, and it is cleared below.
  if (!_bMainButton) return;
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (_scrMainMenu) _scrMainMenu->TweenReset();
  _bMainButton = false;
  if (BackManager::_this) BackManager::_this->ResetAction();
  Show(_goMainMenu, false);
  GamePlay();
}

// ---- Ending

void MainGameUIManager::ClickExitGame() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  MainGameExitManager* exit = MainGameExitManager::_this.Get();
  // Second press: the customers still waiting are dismissed through ExitGame and the result opens
  // at once.
  if (_bReservation) {
    WithStandCustomers([](auto& customers) { customers.ExitGame(); });
    if (exit) exit->ResultView();
    return;
  }
  CallAfter(0.25f, &MainGameUIManager::ChangeExitButtonLabel);
  _bReservation = true;
  if (_tcExitButton) _tcExitButton->SetEnabled(true);
  if (_tpExitButton) _tpExitButton->SetEnabled(true);
  int waiting = 0;
  // The count is read after ExitReservation, so it covers whatever that call leaves in the line.
  // With no customer line loaded, the lambda does not run, waiting stays 0 and the result opens.
  WithStandCustomers([&waiting](auto& customers) {
    customers.ExitReservation();
    waiting = customers.GetCustomerCount();
  });
  if (waiting > 0) return;
  WithStandCustomers([](auto& customers) { customers.ExitGame(); });
  if (exit) exit->ResultView();
}

void MainGameUIManager::ChangeExitButtonLabel() {
  if (_uiLabelExitButton)
    _uiLabelExitButton->SetText(ExcelDataManager::GameText("maingame_button_label_end_game"));
}

void MainGameUIManager::ClickSkip() {
  WithStandCustomers([](auto& customers) { customers.CustomerSkip(); });
  if (MainGameExitManager::_this) MainGameExitManager::_this->ResultView();
}

// ---- Skills

void MainGameUIManager::SetSkillIcon() {
  const MainGameItemManager* items = MainGameItemManager::_this.Get();
  const bool juice = _eGameType == GAMETYPE::JUICE;
  // An empty entry means no button: the item is not owned, there is no item manager, or the skill
  // belongs to the juice stand and this is the waffle stand.
  std::optional<MainGameItemManager::Item> owned[std::size(kSkills)];
  for (size_t k = 0; k < std::size(kSkills); ++k)
    if (items && (juice || !kSkills[k].bJuiceOnly)) owned[k] = items->GetItem(kSkills[k].eItem);
  // The auto sort has the first button when it is there; the others follow it, or take its place.
  const int shift = owned[0] ? 1 : 0;
  int place = 0;
  for (size_t k = 0; k < std::size(kSkills); ++k) {
    // With the auto sort owned, the three skills use buttons 0, 1 and 2. Without it the shift is
    // 0, and recruiting and support use 0 and 1, which is all the waffle stand builds.
    const int index = k == 0 ? 0 : static_cast<int>(k) - 1 + shift;
    if (!owned[k] || index >= static_cast<int>(_scrSkillIcon.size()) || !_scrSkillIcon[index]) continue;
    SkillIcon& icon = *_scrSkillIcon[index];
    icon.Self().SetActive(true);
    // The shown buttons fill the column from the top, whatever their index.
    const Vec3 at = kSkillTop - Vec3(0, kSkillStep * static_cast<float>(place++), 0);
    const SkillRow& skill = kSkills[k];
    // The second argument, 0, marks the skill as usable. The item's _fFunc serves as the cool-down
    // in seconds.
    icon.SetInfo(owned[k]->_iCount, 0, skill.eFunc, at, owned[k]->_fFunc,
                 skill.bJuiceOnly ? 0 : static_cast<int>(_eGameType), owned[k]->_iItemID);
  }
}

void MainGameUIManager::SetSkillRTH() {
  const MainGameItemManager* items = MainGameItemManager::_this.Get();
  if (!items || !MainGameDataManager::_this) return;
  MainGameDataManager::MainGameData& record = MainGameDataManager::_this->GetMainGameData();
  for (const SkillRow& skill : kSkills) {
    if (skill.bJuiceOnly && _eGameType != GAMETYPE::JUICE) continue;
    // At most one hint per skill for as long as the record keeps its flag, and none until the item
    // is owned.
    if (record.*skill.bHintShown || !items->GetItem(skill.eItem)) continue;
    record.*skill.bHintShown = true;
    Ref<Object> arrow;
    for (const Ref<SkillIcon>& icon : _scrSkillIcon) {
      // The IsActive test matters: a button that was never set up still has function 0, which
      // equals AUTO_FRUIT_SORT. If no button matches, the hint goes out with an empty arrow.
      if (icon && icon->GetSkillIconFunc() == skill.eFunc && icon->Self().IsActive()) {
        arrow = &icon->Self();
        break;
      }
    }
    if (RTHManager::_this) RTHManager::_this->SetRTH(skill.iHintScript, skill.iHintScene, arrow);
  }
}

void MainGameUIManager::SkillIconStart() {
  for (const Ref<SkillIcon>& icon : _scrSkillIcon)
    if (icon) icon->StartGame();
}

}  // namespace squeeze
