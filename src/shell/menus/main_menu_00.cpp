/*
 * Runs the field's main menu as a small state machine over an animator, and builds its layout.
 * SetAnimation starts a state and takes the animation lock; the clip's end event comes back
 * through AnimationEnd, which frees the lock and the back key. The strip's slide shares that lock,
 * so the menu neither opens nor closes while the strip moves. The "new" badge is handed between
 * the menu button and the mail entry as the menu opens and closes. The free-CP video rests on two
 * records in the shop's limited-time list: one offers it, the other times its cool-down, which
 * OnUpdate counts down.
 */
#include "shell/menus/main_menu_00.h"

#include "core/game_data_manager.h"
#include "core/tables/cash_shop_catalog.h"
#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/motion.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/press_scale.h"
#include "engine/ui/sprite.h"
#include "field/area/area_manager.h"
#include "field/maps/menu_island_map_00.h"
#include "field/services/building_function_manager.h"
#include "minigames/frame/mini_game_manager.h"
#include "server/ads/ad_manager.h"
#include "server/network_manager.h"
#include "server/services/torvane_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "shell/hud/main_00.h"
#include "shell/mail/menu_mailbox_00.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/menus/menu_myinfo_00.h"
#include "shell/menus/menu_setting_00.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_loader.h"
#include "shell/theme/theme.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_input_manager.h"

namespace squeeze {
namespace {

// How far down the strip slides to leave the screen; its resting place is y = 0, so Disable moves
// it to y = -200 and Enable back.
constexpr float kSlide = 200;
// Over the HUD and a stand's board, which share the lowest order, and under every screen its entries open,
// the CP shop included.
constexpr int kMainMenuCanvas = 1;
constexpr float kSlideSeconds = 0.2f;

void MenuSelect() { AudioManager::This().PlaySound(GameSound::MenuSelect); }

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

// Points into the shop's live list, so CashDataInsertAfterAd changes the shop's own data through
// it. Null means the shop or its cash data is not there yet; callers treat that like an empty
// list.
std::vector<LimitTime>* LimitTimes() {
  CashData* cash = CashShopManager::_this ? CashShopManager::_this->GetCashData() : nullptr;
  return cash ? &cash->_listLimitTime : nullptr;
}

// The first record of the product wins. The pointer goes into the vector, so it must not be kept
// across an insertion or an erasure.
const LimitTime* FindLimitTime(int iProductNum) {
  const std::vector<LimitTime>* list = LimitTimes();
  if (!list) return nullptr;
  const auto found = std::ranges::find(*list, iProductNum, &LimitTime::_iProductNum);
  return found == list->end() ? nullptr : &*found;
}

std::string Now() { return FunctionManager::GetCurruntDateTime().Text(); }

}  // namespace

void main_menu_00::OnStart() {
  if (_animMenu) {
    _animMenu->On("opened", {this, [this] { AnimationEnd(kOpen); }});
    _animMenu->On("closed", {this, [this] { AnimationEnd(kClosing); }});
    _animMenu->On("bottom", {this, [] {
                               if (main_00::_this) main_00::_this->BottomEnable();
                             }});
  }
  AdButtonOpen();
  // -1 matches no state, so the SetAnimation(kClosed) below gets past its same-state check and
  // really sets up the closed menu, even if OnStart should find another state in place.
  _iState = -1;
  SetAnimation(kClosed);
  const bool codes = !TorvaneManager::_bHideManagerCode;
  Show(_goBtnManagerCode, codes);
  Show(_goDeco_6, codes);
}

void main_menu_00::SetJoystick(bool bEnable) {
  if (!GameFieldManager::_this) return;
  if (bEnable) {
    GameFieldManager::_this->EnableJoystick();
  } else {
    GameFieldManager::_this->DisableJoystick();
  }
}

// ButtonEnable and ButtonDisable take the back key for the length of a clip, and AnimationEnd
// gives it back. SetAnimation itself leaves the key alone.
void main_menu_00::SetBackLock(bool bLock) { BackManager::GuardKey(bLock); }

void main_menu_00::StopAvatar() {
  if (!GameFieldManager::_this) return;
  if (const Ref<CharacterPlayer> avatar = GameFieldManager::_this->GetPlayerCharacter()) avatar->MoveEnd();
}

void main_menu_00::EventButtonCheck() {
  const std::vector<LimitTime>* list = LimitTimes();
  EnableCashShopEventBtn(list && !list->empty());
}

void main_menu_00::SetAnimation(int iState) {
  // Repeating the current state would take the lock again with no new clip to end and release it.
  if (iState == _iState) return;
  if (_animMenu) _animMenu->SetInt("iState", iState);
  _iState = iState;
  EventButtonCheck();
  if (iState == kOpen) {
    // The menu button stops scaling under the finger while the menu is open; the closing branch
    // turns that back on.
    if (_scrUIButtonScale) _scrUIButtonScale->SetEnabled(false);
    _bAnimationLock = true;
    Show(_goBlack, true);
    // The badge moves from the menu button to the mail entry. It must be read before it is
    // cleared: with the menu's badge lit, mail becomes lit and the menu goes dark; with it dark,
    // both end dark.
    if (_goNewIconMenu) {
      EnableNewIconMail(_goNewIconMenu->IsActive());
      EnableNewIconMenu(false);
    }
    StopAvatar();
  } else if (iState == kClosing) {
    if (_scrUIButtonScale) _scrUIButtonScale->SetEnabled(true);
    _bAnimationLock = true;
    for (const Ref<Object>& button : _listButtonBottom) Show(button, false);
  } else {
    // The closed state waits for no clip: what AnimationEnd would give back after closing, the
    // lock, the joystick and the cover, is given back here at once.
    _bAnimationLock = false;
    for (const Ref<Object>& button : _listButtonBottom) Show(button, false);
    SetJoystick(true);
    Show(_goBlack, false);
  }
}

void main_menu_00::AnimationEnd(int iState) {
  // A late event from a clip that another state has replaced must not free the lock of the clip
  // now running.
  if (iState != _iState) return;
  _bAnimationLock = false;
  SetBackLock(false);
  if (iState == kOpen) {
    // The back key closes the menu only from here on; while the opening clip runs, the key is
    // guarded instead. ButtonDisable takes this action off again.
    if (BackManager::_this) BackManager::_this->AddAction({this, &main_menu_00::ButtonDisable});
    return;
  }
  // After the closing clip `_iState` stays kClosing rather than going to kClosed. IsIdle accepts
  // that once the lock is free, so the menu can open again.
  SetJoystick(true);
  Show(_goBlack, false);
  // The badge goes back the other way. If the player opened the mail meanwhile, ButtonMail has
  // cleared it and the menu button comes back dark.
  if (_goNewIconMail) {
    EnableNewIconMenu(_goNewIconMail->IsActive());
    EnableNewIconMail(false);
  }
}

void main_menu_00::ButtonEnable() {
  MenuSelect();
  if (!IsIdle()) return;
  SetAnimation(kOpen);
  SetBackLock(true);
}

void main_menu_00::ButtonDisable() {
  // Only an open menu closes: a press while it moves pops nothing and changes nothing.
  if (_bAnimationLock || _iState != kOpen) return;
  // Removes the action that AnimationEnd added on opening, so that the next back press goes to
  // whatever lies beneath the menu.
  if (BackManager::_this) BackManager::_this->DeleteAction();
  SetAnimation(kClosing);
  SetBackLock(true);
}

// Frees the joystick, the cover and the lock by hand. It leaves `_iState`, the badges and the back
// action as they are.
void main_menu_00::ButtonDisableEnd() {
  SetJoystick(true);
  Show(_goBlack, false);
  _bAnimationLock = false;
}

void main_menu_00::ButtonMenu() {
  MenuSelect();
  // Checked here as well as in ButtonEnable: if ButtonEnable refused after the joystick had been
  // switched off, no closing clip would follow to switch it on again.
  if (!IsIdle() || GameEventManager::Running()) return;
  SetJoystick(false);
  ButtonEnable();
}

void main_menu_00::Enable() {
  // While a stand is loaded or a mini game runs, the strip stays where it is. Disable has no such
  // check, so the strip can still slide away then.
  if (GameLoader::Loaded() || MiniGameManager::IsEnable()) return;
  EventButtonCheck();
  // Must come before the lock: without a strip there is no motion, and so no EnableEnd to release
  // it.
  if (!_go_main_menu_01) return;
  _bAnimationLock = true;
  Motion::LocalMove(*_go_main_menu_01, {}, kSlideSeconds).Then({this, &main_menu_00::EnableEnd});
}

void main_menu_00::Disable() {
  EventButtonCheck();
  if (!_go_main_menu_01) return;
  _bAnimationLock = true;
  Motion::LocalMove(*_go_main_menu_01, {0, -kSlide, 0}, kSlideSeconds)
      .Then({this, &main_menu_00::DisableEnd});
}

void main_menu_00::ShowBottomBar(bool bShow) {
  Show(_goGameUI_Bottom, bShow);
  // The cover is dropped whichever way the bar goes, so EnableCheck reads false after this call.
  Show(_goBlack, false);
}

// The cover shows from the start of opening to the end of the closing clip, so this is also true
// while the menu moves.
bool main_menu_00::EnableCheck() const { return _goBlack && _goBlack->IsActiveInScene(); }

void main_menu_00::EnableCashShopEventBtn(bool bEnable) { Show(_goCashShopEventBtn, bEnable); }

void main_menu_00::EnableNewIconMenu(bool bEnable) { Show(_goNewIconMenu, bEnable); }

void main_menu_00::EnableNewIconMail(bool bEnable) { Show(_goNewIconMail, bEnable); }

// Lights the badge where the player can see it: on the mail entry in an open menu, otherwise on
// the menu button. A state outside the three, such as the initial -1, changes nothing.
void main_menu_00::EnableNewIcon(int iState) {
  if (iState == kOpen) {
    EnableNewIconMail(true);
    EnableNewIconMenu(false);
  } else if (iState == kClosed || iState == kClosing) {
    EnableNewIconMail(false);
    EnableNewIconMenu(true);
  }
}

// ---- The entries

bool main_menu_00::ServerReachable(const char* strFailTextKey) const {
  // A missing manager fails without a word; the popup is for a lost connection. A true result also
  // promises that the manager exists, which ButtonManagerCode relies on.
  if (!TorvaneManager::_this) return false;
  if (NetworkManager::InternetConnectCheck()) return true;
  if (PopupManager::_this)
    PopupManager::_this->PopupOk(Text("server_connect_fail_title"), Text(strFailTextKey), {});
  return false;
}

void main_menu_00::ButtonQuest() {
  MenuSelect();
  if (GameMenuManager::_this) GameMenuManager::_this->EnableMenu(GameMenuManager::kQuest);
}

void main_menu_00::ButtonIslandInfo() {
  MenuSelect();
  if (!menu_island_map_00::_this || !GameDataManager::_this) return;
  // The map locks the back key itself while it opens.
  menu_island_map_00::_this->SetIslandMap(GameDataManager::_this->GetAreaIndex());
}

void main_menu_00::ButtonPlayerInfo() {
  MenuSelect();
  if (menu_myinfo_00::_this) menu_myinfo_00::_this->Enable();
}

void main_menu_00::ButtonItemInventory() {
  MenuSelect();
  if (!GameMenuManager::_this) return;
  GameMenuManager::_this->EnableMenu(GameMenuManager::kInventory);
}

void main_menu_00::ButtonMail() {
  MenuSelect();
  if (!ServerReachable("server_connect_fail_text_2")) return;
  // Both badges go dark here, so AnimationEnd has nothing to carry back. This comes after the
  // server check: a press without a connection leaves the badge lit.
  EnableNewIconMenu(false);
  EnableNewIconMail(false);
  if (menu_mailbox_00::_this) menu_mailbox_00::_this->Enable();
}

void main_menu_00::ButtonManagerCode() {
  MenuSelect();
  if (!ServerReachable("server_connect_fail_text_3")) return;
  if (EventInputManager::_this)
    EventInputManager::_this->Enable(EventInputManager::ManagerCode, {},
                                     {&*TorvaneManager::_this, &TorvaneManager::ManagerAccept});
}

void main_menu_00::ButtonSetting() {
  MenuSelect();
  if (menu_setting_00::_this) menu_setting_00::_this->Enable();
}

void main_menu_00::OpenMenu_Setting_Language() {
  if (!menu_setting_language_00::_this) return;
  menu_setting_language_00::_this->Enable();
  menu_setting_language_00::_this->SetData();
}

void main_menu_00::ButtonCashShopEvent() {
  MenuSelect();
  // Asked before the avatar is stopped, so a refused press leaves them walking.
  if (main_00::FieldServicesRefused()) return;
  StopAvatar();
  if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->ButtonBuildingUI(15, 2, nullptr);
}

void main_menu_00::ButtonMap() {
  MenuSelect();
  // Tests the lock alone and not IsIdle, because this button sits on the card of the open menu,
  // where IsIdle is false.
  if (_bAnimationLock || !main_00::_this) return;
  main_00::_this->PointCamera();
}

// ---- The free-CP video

void main_menu_00::SetAdReady(bool bReady) {
  if (_sprBtnAd) _sprBtnAd->SetTint(bReady ? kColorBtnAdEnable : kColorBtnAdDisable);
  // The timer's visibility is the cool-down's state: ButtonAd refuses while it shows, and OnUpdate
  // counts only while it shows.
  Show(_goTimeAd, !bReady);
}

void main_menu_00::AdButtonOpen() {
  // Without the offer the whole button is hidden. With it, a missing cool-down record means ready
  // at once; a present one is compared with the clock.
  const bool offered = FindLimitTime(kAdOffer) != nullptr;
  Show(_goBtnAd, offered);
  if (!offered) return;
  const LimitTime* cooling = FindLimitTime(kAdCoolDown);
  if (!cooling) return SetAdReady(true);
  // Kept as a copy so that OnUpdate can count down without searching the shop's list on every
  // update.
  _strEndTime = cooling->_strEndTime;
  SetAdReady(FunctionManager::GetTimeCompare(Now(), _strEndTime));
}

void main_menu_00::OnUpdate() {
  if (!_goTimeAd || !_goTimeAd->IsActiveInScene()) return;
  // Without a cool-down there is nothing to count down to.
  if (_strEndTime.empty()) return SetAdReady(true);
  const std::string now = Now();
  const std::string remain = FunctionManager::GetRemainTime(now, _strEndTime, 0);
  // Either sign ends the wait: no time left in the text, or the clock comparison that AdButtonOpen
  // also uses.
  if (remain == "00:00:00" || FunctionManager::GetTimeCompare(now, _strEndTime)) SetAdReady(true);
  if (_labelTimeAd) _labelTimeAd->SetText(remain);
}

void main_menu_00::ButtonAd() {
  if (_goTimeAd && _goTimeAd->IsActiveInScene()) return;
  if (AdManager::_this)
    AdManager::_this->AdPopup(VideoAdType::EventShop, {this, &main_menu_00::CashDataInsertAfterAd}, {});
}

void main_menu_00::CashDataInsertAfterAd() {
  // Done before the lookups. If the cash data or the product is missing, no new end time is
  // written, and OnUpdate makes the button ready again once it finds the old one empty or past.
  SetAdReady(false);
  std::vector<LimitTime>* list = LimitTimes();
  const CashShopCatalog* catalog = Service<CashShopCatalog>::Find();
  const CashShopProduct* product = catalog ? catalog->GetCashShopProduct(kAdCoolDown) : nullptr;
  if (!list || !product) return;
  const DateTime now = FunctionManager::GetCurruntDateTime();
  LimitTime entry;
  entry._iProductNum = kAdCoolDown;
  entry._iCategory = product->_iCategory;
  entry._iCategoryIndex = product->_iCategoryIndex;
  entry._strStartTime = now.Text();
  // `_iLimitTime` counts hours: with 4, a video rewarded at 10:00 can be watched again at 14:00.
  // Both texts come from one reading of the clock, so they lie exactly that far apart.
  entry._strEndTime = (now + std::chrono::hours(product->_iLimitTime)).Text();
  _strEndTime = entry._strEndTime;
  // Old cool-downs go before the new one is added. FindLimitTime returns the first match, so an
  // expired record left in front would hide the new one and AdButtonOpen would offer the video too
  // soon.
  std::erase_if(*list, [](const LimitTime& held) { return held._iProductNum == kAdCoolDown; });
  list->push_back(entry);
}

// ---- The layout

main_menu_00& AddMainMenu(Object& parent, Ref<Object> bottomBar, Ref<ui::PressScale> menuButton) {
  Object& menu = parent.AddChild("main_menu");
  menu.Add<ui::Canvas>().order = kMainMenuCanvas;
  main_menu_00Parts parts;
  parts._goBlack = theme::Veil(menu, "black").Self();
  parts._goBlack->SetActive(false);

  // The card of entries, three by three, over the cover.
  ui::Sprite& card = theme::Panel(menu, "panel", {640, 640}, {0, -40});
  card.SetTouchable(true);
  theme::Heading(card, "title", {0, 262}, Text("game_title"), {440, 60});
  ui::Sprite& close = theme::IconButton(card, "close", {280, 280}, "ui/icon_close", 72);
  struct Entry {
    const char* name;
    const char* picture;
    const char* caption;
    void (main_menu_00::*button)();
  };
  // The order here is the order on the card, so a row put in the middle moves all that follow. The
  // names "mail" and "manager_code" are compared below to pick out parts, and must change there
  // too.
  static constexpr Entry kEntries[] = {
      {"quest", "ui/icon_quest", "menu_quest", &main_menu_00::ButtonQuest},
      {"island", "ui/icon_island", "menu_island", &main_menu_00::ButtonIslandInfo},
      {"player", "ui/icon_player", "menu_player", &main_menu_00::ButtonPlayerInfo},
      {"inventory", "ui/icon_bag", "menu_inventory", &main_menu_00::ButtonItemInventory},
      {"mail", "ui/icon_mail", "menu_mail", &main_menu_00::ButtonMail},
      {"manager_code", "ui/icon_key", "menu_manager_code", &main_menu_00::ButtonManagerCode},
      {"setting", "ui/icon_setting", "menu_setting", &main_menu_00::ButtonSetting},
      {"camera", "ui/icon_map", "menu_camera", &main_menu_00::ButtonMap},
  };
  // The presses wait here because OnClick needs the component, which cannot exist until its parts
  // are complete.
  std::vector<std::pair<Ref<ui::Sprite>, void (main_menu_00::*)()>> presses;
  for (size_t i = 0; i < std::size(kEntries); ++i) {
    const Entry& entry = kEntries[i];
    // The remainder gives the column and the whole-number quotient the row. Entry 5,
    // "manager_code", is in column 2 of row 1: x = -200 + 400 = 200, y = 150 - 172 = -22.
    const Vec2 at{-200 + 200.f * static_cast<float>(i % 3), 150 - 172.f * static_cast<float>(i / 3)};
    // With three columns, alternating by index makes a checkerboard: the entry below is three
    // further on and so has the other tone.
    ui::Sprite& button = theme::IconButton(card, entry.name, at, entry.picture, 112,
                                           i % 2 == 0 ? theme::Tone::Green : theme::Tone::Orange);
    theme::Note(button, "caption", {0, -74}, {190, 40}, Text(entry.caption)).SetDepth(2);
    presses.emplace_back(button, entry.button);
    if (std::string_view(entry.name) == "manager_code") parts._goBtnManagerCode = button.Self();
    if (std::string_view(entry.name) == "mail") {
      parts._goNewIconMail = theme::Badge(button, "new", {40, 40}).Self();
      parts._goNewIconMail->SetActive(false);
    }
  }
  // Finds the caption by the name given to it in the loop. The manager code's row must exist,
  // since its part is used here without a check.
  parts._goDeco_6 = parts._goBtnManagerCode->FindChild("caption");

  // The strip along the bottom: the offers and the free-CP video.
  Object& strip = menu.AddChild("strip");
  // The buttons carry their own offsets and the strip starts at zero, which is why Enable can
  // slide it home to a zero position.
  parts._go_main_menu_01 = strip;
  ui::Sprite& offers =
      theme::IconButton(strip, "event", {-190, -566}, "ui/icon_gift", 88, theme::Tone::Green);
  parts._goCashShopEventBtn = offers.Self();
  ui::Sprite& video = theme::IconButton(strip, "free_cp", {-78, -566}, "ui/icon_video", 88);
  parts._goBtnAd = video.Self();
  parts._sprBtnAd = video;
  // The timer hangs under the video button, so hiding the button when there is no offer also takes
  // the timer out of the scene and stops the countdown.
  ui::Sprite& timer = theme::Pill(video, "time", {0, 56}, 150, "", "");
  timer.SetDepth(4);
  theme::ValueOf(timer).SetDepth(5);
  parts._goTimeAd = timer.Self();
  parts._labelTimeAd = theme::ValueOf(timer);
  for (int i = 0; i < 2; ++i) {
    Object& bottom = strip.AddChild(fmt::format("bottom{}", i));
    bottom.SetActive(false);
    parts._listButtonBottom[i] = bottom;
  }

  parts._animMenu = menu.Add<Animator>().AddClips("main_menu");
  parts._goGameUI_Bottom = bottomBar;
  parts._scrUIButtonScale = menuButton;
  // Without a menu button its badge stays null, and SetAnimation then leaves the mail badge as it
  // is.
  if (menuButton) {
    parts._goNewIconMenu = theme::Badge(menuButton->Self().Get<ui::Sprite>(), "new", {40, 40}).Self();
    parts._goNewIconMenu->SetActive(false);
  }
  // The parts are moved away here; the wiring below uses the local references instead.
  main_menu_00& main = menu.Add<main_menu_00>(std::move(parts));
  for (const auto& [button, press] : presses) button->OnClick(main, press);
  close.OnClick(main, &main_menu_00::ButtonDisable);
  offers.OnClick(main, &main_menu_00::ButtonCashShopEvent);
  video.OnClick(main, &main_menu_00::ButtonAd);
  return main;
}

}  // namespace squeeze
