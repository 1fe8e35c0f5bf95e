/*
 * Draws the delivery game's screen and carries its button presses to the trucks and the pause.
 * InitGame fills three pools of hidden pieces, which Order, Cool, Bad and Miss take from and place
 * at viewport points turned into screen positions; popups and puffs then hide themselves, while
 * order markers wait for OrderDisable. Truck and menu presses are refused until StartGame and
 * again once the finish manager reports the end. Finish then shows the totals, and ClickFinishGame
 * pays them out and leaves the game.
 */
#include "minigames/delivery/mini_game_delivery_ui_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/motion.h"
#include "engine/animation/particles.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "minigames/delivery/delivery_scene.h"
#include "minigames/delivery/mini_game_delivery_car.h"
#include "minigames/delivery/mini_game_delivery_data_manager.h"
#include "minigames/delivery/mini_game_delivery_finish_manager.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/frame/minigame_pause.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"

namespace squeeze {
namespace {

// Without a finish manager the run counts as unfinished, which also keeps ClickFinishGame from
// paying.
bool Finished() {
  return MiniGameDeliveryFinishManager::_this && MiniGameDeliveryFinishManager::_this->IsFinish();
}

// Markers and popups rise this far as they pop in.
constexpr float kRise = 30;
constexpr float kRiseSeconds = 0.2f;
constexpr float kMarkerGrow = 0.5f;
constexpr float kPopupGrow = 0.3f;
// A popup's icon stays a second, then fades at this much alpha a second.
constexpr float kPopupStay = 1;
// That is about 6.67 a second, so a full icon is gone in 0.15 seconds.
constexpr float kPopupFade = 100.f / 15;
constexpr float kMissStay = 1.5f;
constexpr float kComboShown = 2;
// The last 0.2 seconds at 5 alpha a second take 1 off in all, so the sprite reaches zero about
// when the clock does.
constexpr float kComboFadeFrom = 0.2f;
constexpr float kComboFade = 5;

// Starts at the given point with no size and ends kRise above it at full size. Old motions are
// stopped first, since a pooled object may still be running those of its last use and they would
// pull it away from the new place.
void PopIn(Object& object, const Vec3& at, float grow, Ease growEase) {
  Motion::StopAll(object);
  object.SetLocalPosition(at);
  object.SetLocalScale(0.f);
  Motion::LocalMove(object, at + Vec3(0, kRise, 0), kRiseSeconds, Ease::InOutBack);
  Motion::Scale(object, 1.f, grow, growEase);
}

std::string Text(const std::string& key) { return ExcelDataManager::GameText(key); }

}  // namespace

// ---- The pooled pieces

void MiniGameDeliveryOrder::Enable(const Vec3& vec3Pos, int iOrderType, int iIndex) {
  _iIndex = iIndex;
  Self().SetActive(true);
  // A reused marker may still be in state 1 from Blink, so it goes back to 0.
  if (_anim) _anim->SetInt("iState", 0);
  if (_uiSprOrder)
    _uiSprOrder->SetPicture(iOrderType == 0 ? "delivery/icon_juice_00" : "delivery/icon_waffle_00");
  // The position has to be set before StartTween, which takes the current local position as the
  // start of the rise.
  Self().SetLocalPosition(MiniGameDeliveryUIManager::ScreenPoint(vec3Pos));
  StartTween();
}

void MiniGameDeliveryOrder::StartTween() {
  PopIn(Self(), Self().LocalPosition(), kMarkerGrow, Ease::OutBounce);
}

void MiniGameDeliveryOrder::Blink() {
  if (_anim) _anim->SetInt("iState", 1);
}

void MiniGameDeliveryOrder::Disable() {
  Motion::StopAll(Self());
  // Clears the order number, so a marker back in the pool no longer answers for the order it had.
  _iIndex = -1;
  Self().SetActive(false);
}

void MiniGameDeliveryJudgement::Cool(const Vec3& vec3Pos, int iPrice) {
  Self().SetActive(true);
  Show(_goSuccess, true);
  Show(_goFail, false);
  Show(_goBox, true);
  if (_uiSprIcon) _uiSprIcon->SetPicture("delivery/icon_cool_00");
  if (_uiLabelGold) _uiLabelGold->SetText(fmt::format("+{}", FunctionManager::FormatN0(iPrice)));
  Self().SetLocalPosition(MiniGameDeliveryUIManager::ScreenPoint(vec3Pos));
  StartTween();
  AudioManager::This().PlaySound(GameSound::Serve_cool);
}

void MiniGameDeliveryJudgement::Bad(const Vec3& vec3Pos) {
  Self().SetActive(true);
  Show(_goSuccess, false);
  Show(_goFail, true);
  Show(_goBox, false);
  if (_uiSprIcon) _uiSprIcon->SetPicture("delivery/icon_bad_00");
  Self().SetLocalPosition(MiniGameDeliveryUIManager::ScreenPoint(vec3Pos));
  StartTween();
  AudioManager::This().PlaySound(GameSound::Serve_bad);
}

void MiniGameDeliveryJudgement::StartTween() {
  // A popup shown again before its second is up still has the earlier fade pending; left in place,
  // it would cut the new showing short.
  CancelCall(&MiniGameDeliveryJudgement::DisableAlpha);
  if (_uiSprIcon) _uiSprIcon->SetAlpha(1);
  PopIn(Self(), Self().LocalPosition(), kPopupGrow, Ease::OutBack);
  CallAfter(kPopupStay, &MiniGameDeliveryJudgement::DisableAlpha);
}

void MiniGameDeliveryJudgement::DisableAlpha() {
  // One fade loop at a time, or two would drain the alpha at twice the speed.
  if (!_bFading) Run(IEFade());
}

Routine MiniGameDeliveryJudgement::IEFade() {
  _bFading = true;
  while (_uiSprIcon && _uiSprIcon->Alpha() > 0) {
    _uiSprIcon->SetAlpha(std::max(0.f, _uiSprIcon->Alpha() - kPopupFade * Time::Delta()));
    co_await NextStep();
  }
  _bFading = false;
  Disable();
}

void MiniGameDeliveryJudgement::Disable() {
  if (_uiSprIcon) _uiSprIcon->SetAlpha(1);
  Show(_goSuccess, false);
  Show(_goFail, false);
  Self().SetActive(false);
}

void MiniGameDeliveryMiss::Miss(const Vec3& vec3Pos) {
  Self().SetLocalPosition(MiniGameDeliveryUIManager::ScreenPoint(vec3Pos));
  Self().SetActive(true);
  if (_particleMiss) _particleMiss->Play();
  CallAfter(kMissStay, &MiniGameDeliveryMiss::DisableObject);
}

void MiniGameDeliveryMiss::DisableObject() { Self().SetActive(false); }

// Restarts the two-second clock. A loop that is already running reads the same _fTime, so it
// simply lasts longer and no second one is started.
void MiniGameDeliveryCombo::Enable(int iComboCount) {
  Self().SetActive(true);
  _fTime = kComboShown;
  if (_uiSprObject) _uiSprObject->SetAlpha(1);
  if (_uiLabelComboCount)
    _uiLabelComboCount->SetText(fmt::format(fmt::runtime(Text("delivery_combo")), iComboCount));
  Motion::Scale(Self(), 1.f, 0.25f, Ease::OutBack);
  if (!_bFading) Run(IEFade());
}

// Does not hide the chain itself: it only makes sure the loop runs, and the loop hides it when the
// time left in _fTime is used up.
void MiniGameDeliveryCombo::Disable() {
  if (!_bFading && Self().IsActiveInScene()) Run(IEFade());
}

Routine MiniGameDeliveryCombo::IEFade() {
  _bFading = true;
  for (;;) {
    co_await NextStep();
    _fTime -= Time::Delta();
    if (_fTime <= 0) break;
    if (_fTime <= kComboFadeFrom && _uiSprObject)
      _uiSprObject->SetAlpha(std::max(0.f, _uiSprObject->Alpha() - kComboFade * Time::Delta()));
  }
  if (_uiSprObject) _uiSprObject->SetAlpha(1);
  _bFading = false;
  Self().SetActive(false);
}

// ---- The screen

void MiniGameDeliveryUIManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

// Viewport coordinates run from 0 to 1, while positions here are measured from the middle of the
// screen: an x of 0.5 gives 0, and 0.75 gives a quarter of the screen width to one side.
Vec3 MiniGameDeliveryUIManager::ScreenPoint(const Vec3& vec3Pos) {
  return {(vec3Pos.x - 0.5f) * kScreenWidth, (vec3Pos.y - 0.5f) * kScreenHeight, 0};
}

// A time scale of 0 is what counts as a pause here, so no separate flag has to be kept in step.
bool MiniGameDeliveryUIManager::IsPlaying() const { return _bStartGame && !Finished() && Time::Scale() != 0; }

void MiniGameDeliveryUIManager::InitGame() {
  // The limits come from the data manager, so its InitGame must have run before; with no data
  // manager the screen falls back to 60 seconds and one order.
  const MiniGameDeliveryDataManager* data = MiniGameDeliveryDataManager::_this.Get();
  _fLimitTime = data ? data->GetData()._fLimitTime : 60.f;
  _fMinusGage = 0;
  if (_uiSprGage) _uiSprGage->SetFillAmount(1);
  if (MiniGameDeliveryFinishManager::_this)
    MiniGameDeliveryFinishManager::_this->SetActionGage({this, &MiniGameDeliveryUIManager::Gage});
  SetTopGold(0);
  if (_uiLabelLevel && data)
    _uiLabelLevel->SetText(fmt::format(fmt::runtime(Text("delivery_level")), data->GetData()._iLevel));
  // Made once, hidden, and used again all game.
  const int count = data ? data->GetData()._iLimitCount : 1;
  Object& pool = _goPool ? *_goPool : Self();
  for (int i = 0; i < count && _goOrder; ++i) {
    Object& marker = pool.Spawn(fmt::format("order{}", i), _goOrder);
    marker.SetActive(false);
    if (const Ref<MiniGameDeliveryOrder> order = marker.Find<MiniGameDeliveryOrder>()) _listOrder.Add(*order);
  }
  // Two more popups than orders: a limit of 3 makes three markers but five popups and five puffs,
  // since a popup may still be fading when the next one is wanted.
  for (int i = 0; i < count + 2 && _goResult; ++i) {
    Object& popup = pool.Spawn(fmt::format("result{}", i), _goResult);
    popup.SetActive(false);
    if (const Ref<MiniGameDeliveryJudgement> judgement = popup.Find<MiniGameDeliveryJudgement>())
      _listResult.Add(*judgement);
  }
  for (int i = 0; i < count + 2 && _goMiss; ++i) {
    Object& puff = pool.Spawn(fmt::format("miss{}", i), _goMiss);
    puff.SetActive(false);
    if (const Ref<MiniGameDeliveryMiss> miss = puff.Find<MiniGameDeliveryMiss>()) _listMiss.Add(*miss);
  }
  Show(_goFinish, false);
  Show(_goStop, false);
}

void MiniGameDeliveryUIManager::StartGame() { _bStartGame = true; }

// Keeps the exact loss in _fMinusGage and shows only its whole part, so the bar shrinks in whole
// units without losing the fractions. With a width of 300, a limit of 60 and 0.5 seconds passed,
// the loss is 2.5, shown as 2, and the fill is 1 - 2/300, about 0.993.
void MiniGameDeliveryUIManager::Gage(float fTimeDelta) {
  if (!_uiSprGage || _fLimitTime <= 0) return;
  const float width = _uiSprGage->Size().x;
  _fMinusGage -= width * fTimeDelta / _fLimitTime;
  const float shown = std::trunc(_fMinusGage);
  _uiSprGage->SetFillAmount(width > 0 ? 1 + shown / width : 0);
}

void MiniGameDeliveryUIManager::Click(int iType) {
  // Presses that come before the start, in a pause, after the end or under the lock are dropped,
  // not queued.
  if (Finished() || Time::Scale() == 0 || !_bStartGame || _bClick) return;
  // The lock holds until EnableClick runs kClickLock seconds later, whatever the car manager does
  // with the press.
  _bClick = true;
  if (MiniGameDeliveryCarManager* cars = MiniGameDeliveryCarManager::_this.Get()) {
    if (iType == MiniGameDeliveryCarManager::JUICE)
      cars->ClickJuice();
    else
      cars->ClickWaffle();
  }
  CallAfter(kClickLock, &MiniGameDeliveryUIManager::EnableClick);
  AudioManager::This().PlaySound(GameSound::DeliveryTruckStart);
}

void MiniGameDeliveryUIManager::ClickJuice() { Click(MiniGameDeliveryCarManager::JUICE); }
void MiniGameDeliveryUIManager::ClickWaffle() { Click(MiniGameDeliveryCarManager::WAFFLE); }

// Also reached through ButtonBack, which the start manager hands out as the back action.
void MiniGameDeliveryUIManager::ClickMenu() {
  if (Finished() || !_bStartGame || !_pause) return;
  _pause->Pause({this, &MiniGameDeliveryUIManager::ClickReturnGame});
}

void MiniGameDeliveryUIManager::ClickReturnGame() {
  if (_pause) _pause->Resume();
}

void MiniGameDeliveryUIManager::Order(const Vec3& vec3Pos, int iOrderType, int iIndex) {
  if (Finished()) return;
  // Take can give nothing, and the order then has no marker; later blink and disable calls for it
  // find no match.
  if (MiniGameDeliveryOrder* marker = _listOrder.Take()) marker->Enable(vec3Pos, iOrderType, iIndex);
}

void MiniGameDeliveryUIManager::OrderBlink(int iIndex) {
  if (_goFinish && _goFinish->IsActive()) return;
  // The pool is searched by order number, and inactive markers are passed over because they are
  // free for another order.
  for (const Ref<MiniGameDeliveryOrder>& marker : _listOrder.Members())
    if (marker && marker->Self().IsActive() && marker->GetIndex() == iIndex) marker->Blink();
}

void MiniGameDeliveryUIManager::OrderDisable(int iIndex) {
  if (Finished()) return;
  for (const Ref<MiniGameDeliveryOrder>& marker : _listOrder.Members())
    if (marker && marker->Self().IsActive() && marker->GetIndex() == iIndex) marker->Disable();
}

void MiniGameDeliveryUIManager::Cool(const Vec3& vec3Pos, int iPrice) {
  if (MiniGameDeliveryJudgement* popup = _listResult.Take()) popup->Cool(vec3Pos, iPrice);
}

void MiniGameDeliveryUIManager::Bad(const Vec3& vec3Pos) {
  if (MiniGameDeliveryJudgement* popup = _listResult.Take()) popup->Bad(vec3Pos);
}

void MiniGameDeliveryUIManager::Miss(const Vec3& vec3Pos) {
  if (MiniGameDeliveryMiss* puff = _listMiss.Take()) puff->Miss(vec3Pos);
}

void MiniGameDeliveryUIManager::Combo(int iComboCount) {
  if (_scrCombo) _scrCombo->Enable(iComboCount);
  AudioManager::This().PlaySound(GameSound::Serve_combo);
}

void MiniGameDeliveryUIManager::SetTopGold(int iGold) {
  if (_uiLabelTopGold) _uiLabelTopGold->SetText(FunctionManager::FormatN0(iGold));
}

void MiniGameDeliveryUIManager::Finish(int iCoolCount, int iMaxComboCount, int iGold) {
  // Back now leaves the finish panel through ClickFinishGame, which takes this action off again
  // with DeleteAction.
  if (BackManager* back = BackManager::_this.Get()) {
    back->SetTouch(false);
    back->AddAction({this, &MiniGameDeliveryUIManager::ClickFinishGame});
  }
  if (_uiLabelFinishDelSuccess) _uiLabelFinishDelSuccess->SetText(FunctionManager::FormatN0(iCoolCount));
  if (_uiLabelFinishMaxCombo) _uiLabelFinishMaxCombo->SetText(FunctionManager::FormatN0(iMaxComboCount));
  if (_uiLabelFinishGold) _uiLabelFinishGold->SetText(FunctionManager::FormatN0(iGold));
  if (_uiLabelFinishLevel) {
    const MiniGameDeliveryDataManager* data = MiniGameDeliveryDataManager::_this.Get();
    const int needed = data ? data->GetData()._iLevelUpScore : 0;
    const int level = data ? data->GetData()._iLevel : 1;
    std::string line;
    // With 10 needed and 7 delivered the line says 3 are missing; with 10 delivered at level 2 it
    // names level 3. At the top level there is no next number to show, so that text has no
    // argument.
    if (iCoolCount < needed)
      line = fmt::format(fmt::runtime(Text("delivery_finish_short")), needed - iCoolCount);
    else if (level < MiniGameDeliveryDataManager::kMaxLevel)
      line = fmt::format(fmt::runtime(Text("delivery_finish_levelup")), level + 1);
    else
      line = Text("delivery_finish_top");
    _uiLabelFinishLevel->SetText(line);
  }
  Show(_goFinish, true);
}

void MiniGameDeliveryUIManager::ClickFinishGame() {
  // The finish test comes first so that an early call does not use up the Take, which is there to
  // keep a second tap from paying again.
  if (!Finished() || !_once.Take()) return;
  Time::SetScale(1);
  MiniGameDeliveryDataManager* data = MiniGameDeliveryDataManager::_this.Get();
  if (data) data->ExitGame();
  if (BackManager::_this) BackManager::_this->DeleteAction();
  // Read after ExitGame, so the sum paid is what the result data holds once that call is done.
  const int gold = data ? data->GetResultData()._iGold : 0;
  // The gold has to be in before the manager's Disable below, because leaving ends in
  // MiniGameResult, which saves the player's data for this game.
  if (InventoryManager::_this) InventoryManager::_this->UseGold(gold);
  if (GameDataManager::_this) GameDataManager::_this->UpdateCumulativeData_SalesDelivery(gold);
  if (MiniGameManager::_this)
    MiniGameManager::_this->Disable();
  else if (Scenes::IsRegistered(kDeliveryScene))
    // The town opened alone, for looking at, runs again.
    Scenes::Load(kDeliveryScene);
  AudioManager::This().PlaySound(GameSound::MenuSelect);
}

}  // namespace squeeze
