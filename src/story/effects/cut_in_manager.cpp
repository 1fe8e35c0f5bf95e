/*
 * Raises and takes down the full-screen cut-ins and carries out the choices on the time-over
 * picture. AddCutInManager fills a table of builders; Enable builds the chosen one under a shared
 * holder, hides the HUD and stops the music for a sound, and Disable brings the HUD back. The
 * picture now up is held in _goCutIn, which IE_DisableAfter compares with its own to tell whether
 * it is still the one showing. Paying CP and watching a video both end in Extend, which calls
 * Disable and so destroys the component it runs in: code after that point must not touch its
 * members.
 */
#include "story/effects/cut_in_manager.h"

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/characters/character_player.h"
#include "field/services/building_function_manager.h"
#include "server/ads/ad_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/toast_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_manager.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/theme.h"
#include "story/quests/quest_manager.h"
#include "story/script/game_event_manager.h"

namespace squeeze {
namespace {

// Over the HUD, which it takes from the player, and under the CP shop, which the time-over picture's
// choice opens over it.
constexpr int kCutInCanvas = 1;
constexpr Vec2 kPictureSize{600, 460};
// The service that sells CP, and its CP page.
constexpr int kCashShopService = 15;

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

// Null when there is no field or no avatar in it, so callers test the result before using it.
CharacterPlayer* Avatar() {
  return GameFieldManager::_this ? GameFieldManager::_this->GetPlayerCharacter().Get() : nullptr;
}

void ShowGameUI(bool bShow) {
  if (!GameMenuManager::_this) return;
  bShow ? GameMenuManager::_this->EnableGameUI() : GameMenuManager::_this->DisableGameUI();
}

// The picture in the middle of a sky-coloured veil, with its caption beneath; the rest and the vendors
// carry their own little component.
Object& BuildPicture(Object& parent, int iIndex) {
  Object& root = parent.AddChild(fmt::format("cutin_{}", iIndex));
  theme::Veil(root, "veil").SetAlpha(0.75f);
  Object& body = root.AddChild("body");
  body.Add<theme::PopIn>();
  body.AddChild("picture", {0, 80, 0})
      .Add<ui::Sprite>(fmt::format("cutin/cutin_{}", iIndex))
      .SetSize(kPictureSize);
  // The same range as the vendor slots filled in AddCutInManager; the rest (0) and the time-over
  // picture (9) get no goods. A change to the vendor rows has to be made in both places.
  if (iIndex >= 2 && iIndex <= 8) {
    ui::Sprite& goods =
        body.AddChild("goods", {110, 50, 0}).Add<ui::Sprite>(fmt::format("cutin/goods_{}", iIndex));
    goods.SetSize(Vec2(120));
    goods.SetDepth(2);
  }
  ui::Label& caption =
      theme::Caption(body, "caption", {0, -190}, {640, 80}, Text(fmt::format("cutin_title_{}", iIndex)), 44);
  caption.SetDepth(3);
  return root;
}

Object& BuildRest(Object& parent) {
  Object& root = BuildPicture(parent, CutInManager::kRest);
  root.Add<CutInRest>();
  return root;
}

Object& BuildVendor(Object& parent, int iIndex) { return BuildPicture(parent, iIndex); }

Object& BuildTimeOver(Object& parent) {
  Object& root = BuildPicture(parent, CutInManager::kTimeOver);
  CutInTimeOver& over = root.Add<CutInTimeOver>();
  // BuildPicture has just added this child under that name; renaming it there means renaming it
  // here.
  Object& body = *root.FindChild("body");
  theme::Caption(body, "text", {0, -260}, {640, 60}, Text("cutin_time_over_text"), 30).SetDepth(3);
  struct Way {
    const char* name;
    Vec2 at;
    const char* text;
    theme::Tone tone;
    void (CutInTimeOver::*press)();
  } ways[] = {
      {"extend_cp", {-150, -370}, "cutin_time_over_cp", theme::Tone::Orange, &CutInTimeOver::ButtonUseCP},
      {"extend_ad", {150, -370}, "cutin_time_over_ad", theme::Tone::Green, &CutInTimeOver::ButtonWatchAd},
      {"load", {-150, -480}, "cutin_time_over_load", theme::Tone::Green, &CutInTimeOver::ButtonLoadData},
  };
  // With buy_cp below, the buttons form a two by two grid: centres 300 apart leave 20 between
  // buttons 280 wide, and rows 110 apart leave 14 between buttons 96 high.
  for (const Way& way : ways)
    theme::Button(body, way.name, way.at, Text(way.text), way.tone, {280, 96}).OnClick(over, way.press);
  // Kept out of the table because ButtonBuyCP takes an answer and does not fit the press pointer;
  // 1 is the answer it acts on. The captured reference holds because the component and the button
  // sit under the same root.
  theme::Button(body, "buy_cp", {150, -480}, Text("cutin_time_over_shop"), theme::Tone::Orange, {280, 96})
      .OnClick(over, [&over] { over.ButtonBuyCP(1); });
  return root;
}

}  // namespace

// ---- The manager

void CutInManager::OnStart() {
  _bEnable = false;
  if (_goCutIn) _goCutIn->Destroy();
}

void CutInManager::EnableFor(int iIndex, float fSeconds) {
  Enable(iIndex);
  // Enable has to come first, as it sets the _goCutIn that is handed over here. The routine takes
  // it by value, so it keeps its own reference across the wait.
  Run(IE_DisableAfter(_goCutIn, fSeconds));
}

Routine CutInManager::IE_DisableAfter(Ref<Object> shown, float fSeconds) {
  co_await Seconds(fSeconds);
  // Say a rest is shown for 3 seconds, closed after 1, and another cut-in opens after 2: at 3
  // seconds _goCutIn is a different object, so the newer picture stays up.
  if (_bEnable && shown && _goCutIn.Get() == shown.Get()) Disable();
}

void CutInManager::Enable(int iIndex) {
  // The range is tested first because it guards the array access after it. Slot 1 has no builder,
  // so Enable(1) throws too, and it does so before the HUD, the avatar or the state have changed.
  if (iIndex < 0 || iIndex >= kCutIns || !_listCutIn[iIndex] || !_goParent)
    throw Fault("there is no cut-in {}", iIndex);
  _iIndex = iIndex;
  _bEnable = true;
  if (CharacterPlayer* avatar = Avatar()) {
    avatar->TriggerOut();
    avatar->MoveEnd();
  }
  ShowGameUI(false);
  // A cut-in raised over another replaces it, so two never stand under the holder as the current
  // one.
  if (_goCutIn) _goCutIn->Destroy();
  Object& cutIn = _listCutIn[iIndex](*_goParent);
  if (GameManager::_this) cutIn.SetLocalPosition(GameManager::_this->GetUIRootLocalPos());
  cutIn.SetActive(true);
  _goCutIn = cutIn;
  AudioManager& audio = AudioManager::This();
  audio.StopMusic();
  audio.PlaySound(iIndex == kRest       ? GameSound::BreakTime
                  : iIndex == kTimeOver ? GameSound::GameOver
                                        : GameSound::CoinAppear);
}

// _iIndex is left as it was, since the choice about the music at the end still reads it.
void CutInManager::Disable() {
  _bEnable = false;
  ShowGameUI(true);
  if (_goCutIn) _goCutIn->Destroy();
  _goCutIn = nullptr;
  // The rest leaves the music to the day change.
  if (_iIndex == kRest) return;
  // The area's number picks its music directly; without game data it falls back to area 0.
  const GameDataManager* data = GameDataManager::_this.Get();
  AudioManager::This().PlayMusic(static_cast<GameMusic>(data ? data->GetAreaIndex() : 0), 1);
}

// ---- The time-over choice

void CutInTimeOver::ButtonLoadData() {
  // Stopped before the load, so that the coroutine is not left running on data that is about to be
  // replaced.
  if (UserInfoManager::_this) UserInfoManager::_this->StopInitHpCoroutine();
  if (GameDataManager::_this) GameDataManager::_this->LoadDataAll();
}

void CutInTimeOver::ButtonUseCP() {
  if (!PopupManager::_this) return;
  // Nothing is paid here: the popup shows the price and passes the player's answer to
  // ButtonUseCPResult.
  PopupManager::_this->PopupYesNo(Text("gameover_time_extention_title"),
                                  fmt::format("{0}\n{1}CP", Text("gameover_time_extention_text"), _iUseCp),
                                  {this, &CutInTimeOver::ButtonUseCPResult});
}

void CutInTimeOver::ButtonUseCPResult(int iAnswer) {
  if (iAnswer != 1) return;
  InventoryManager* bag = InventoryManager::_this.Get();
  if (!bag) return;
  // The balance is checked when the answer comes, not when the popup opens. Exactly 20 CP is
  // enough and leaves 0; with 19 the shortage popup shows and the time-over picture stays for
  // another choice.
  if (bag->GetCp() < _iUseCp) {
    if (PopupManager::_this)
      PopupManager::_this->PopupOk(Text("cp_shortage_title"), Text("cp_shortage_text"), nullptr);
    return;
  }
  // The price goes to UseCp as a negative amount, -20. It is paid before Extend, which takes this
  // component down.
  bag->UseCp(-_iUseCp);
  Extend();
}

void CutInTimeOver::ButtonWatchAd() {
  if (AdManager::_this)
    AdManager::_this->AdPopup(VideoAdType::GameOver, {this, &CutInTimeOver::AdEnd},
                              {this, &CutInTimeOver::AdFail});
}

void CutInTimeOver::AdEnd() {
  GameDataManager* data = GameDataManager::_this.Get();
  if (!data) return;
  ++data->GetGameData()._iAdWatchCountToGameOverPopup;
  if (UserInfoManager::_this) data->SetHp(UserInfoManager::_this->GetHpMax());
  // This destroys the picture and this component with it, so the lines below use only the local
  // data pointer and the managers.
  Extend();
  if (GameFieldManager::_this) GameFieldManager::_this->EnableJoystick();
  ShowGameUI(true);
  // Saved last, so that the raised video count and the refilled HP go into the save.
  data->SaveDataToServer();
}

void CutInTimeOver::Extend() {
  if (QuestManager::_this) QuestManager::_this->ExtentionLimitQuestDay();
  if (ToastManager::_this) ToastManager::_this->Toast(0, {Text("gameover_time_extention_one_day")});
  if (CharacterPlayer* avatar = Avatar()) avatar->TriggerEnter();
  CutInManager* manager = CutInManager::_this.Get();
  if (!manager) return;
  // Read into a local while deciding the way out; the flag belongs to the manager, which outlives
  // the picture.
  const bool wreck = manager->GetDestroyShip();
  // The picture goes with this component: nothing of it may be touched after this.
  manager->Disable();
  if (!wreck) return;
  // Cleared before the script starts, so that a later time-over does not start the wreck's script
  // again. The script's number is a static constant and can be read although the component is
  // gone.
  manager->SetDestroyShip(false);
  if (GameEventManager::_this) GameEventManager::_this->LoadScriptIndex(kDestroyShipScript, -1);
}

void CutInTimeOver::ButtonBuyCP(int iAnswer) {
  // The CP shop opens over the picture, which stays; the HUD's own CP button refuses during a cut-in.
  if (iAnswer != 1 || !BuildingFunctionManager::_this) return;
  BuildingFunctionManager::_this->ButtonBuildingUI(kCashShopService, 0, nullptr);
}

CutInManager& AddCutInManager(Object& managers, Object& parent) {
  CutInManager& manager = managers.AddChild("CutInManager").Add<CutInManager>();
  Object& holder = parent.AddChild("cut_ins");
  holder.Add<ui::Canvas>().order = kCutInCanvas;
  manager._goParent = holder;
  manager._listCutIn[CutInManager::kRest] = BuildRest;
  // The row is captured by value because the builder runs long after the loop has ended. Slot 1
  // stays empty, which Enable reports as a missing cut-in.
  for (int i = 2; i <= 8; ++i)
    manager._listCutIn[i] = [i](Object& at) -> Object& { return BuildVendor(at, i); };
  manager._listCutIn[CutInManager::kTimeOver] = BuildTimeOver;
  return manager;
}

}  // namespace squeeze
