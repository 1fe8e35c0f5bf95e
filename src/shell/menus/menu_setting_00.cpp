/*
 * Runs the settings screen and the language screen that opens over it, and builds both from theme
 * parts. AddSettings lays them out hidden and ties taps to the two components; Enable later opens
 * the settings, picks the row of account buttons and ends in Setting, which carries the saved
 * record onto ticks, graphics buttons and labels. That record is the shared state: a switch's
 * setter changes it in memory and redraws its tick at once, while ButtonClose or an accepted
 * language change has it saved. Questions go through PopupManager, and their callbacks go on when
 * the answer is 1. Managers held in a _this reference are tested before use, since the same screen
 * serves on land, at sea and during the stand's game.
 */
#include "shell/menus/menu_setting_00.h"

#include <fmt/format.h>
#include <unistd.h>

#include "core/game_data_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/platform/settings.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/area/area_manager.h"
#include "ocean/ocean_manager.h"
#include "ocean/voyage_00.h"
#include "server/account/login_manager.h"
#include "server/app_data_manager.h"
#include "server/network_manager.h"
#include "server/services/torvane_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/main_00.h"
#include "shell/menus/main_menu_00.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/scene/game_loader.h"
#include "shell/scene/game_manager.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/theme.h"
#include "stands/customers/main_game_info_manager.h"
#include "story/endings/ending_manager.h"
#include "story/stage/event_input_manager.h"

namespace squeeze {
namespace {

// Over the HUD and the player's information, under the popups and the text input.
constexpr int kSettingCanvas = 13;
// The layout below is in coordinates around the card's centre, so this card reaches from -330 to
// 330 across and from -555 to 555 in height.
constexpr Vec2 kCardSize{660, 1110};
constexpr float kRowWidth = 600;
constexpr float kRowHeight = 76;
// Two buttons 270 wide at -150 and 150 cover -285 to -15 and 15 to 285, which leaves a gap of 30
// and stays inside the row width of 600.
constexpr float kRowButtonX = 150;

void MenuSelect() { AudioManager::This().PlaySound(GameSound::MenuSelect); }

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

// Gives the live record, not a copy, so what the setters write is what SaveData finds later. Null
// without an AppDataManager, which callers must test.
SavedAppData* Saved() { return AppDataManager::_this ? &AppDataManager::_this->GetSavedAppData() : nullptr; }

// Hides the tick's own object and leaves the row and its box in place; any value but 0 shows it.
void Tick(const Ref<ui::Sprite>& tick, int iCheck) {
  if (tick) tick->Self().SetActive(iCheck != 0);
}

// A notice with no title and no callback; without a PopupManager it is dropped.
void PopupText(const std::string& text) {
  if (PopupManager::_this) PopupManager::_this->PopupOk("", text, {});
}

// A button in its own tone, or greyed.
void Paint(const Ref<ui::Sprite>& button, bool bLit, theme::Tone tone) {
  if (button) theme::SetTone(*button, bLit ? tone : theme::Tone::Grey);
}

}  // namespace

// The names are literals rather than game texts, so a player can find their own language whatever
// language the game is in now.
std::string menu_setting_00::LanguageName(Language language) {
  switch (language) {
    case Language::Korean:
      return "한국어";
    case Language::Japanese:
      return "日本語";
    case Language::English:
      return "English";
    case Language::SimplifiedChinese:
      return "中文-简体";
    case Language::TraditionalChinese:
      return "中文-繁體";
  }
  // Reached by a value outside the cases above. The switch has no default, so a compiler that
  // warns about unhandled enumerators can point here when a language is added.
  return "English";
}

// The widening to 64 bits comes before the multiplication, because the byte count passes 32 bits
// on common devices: 524288 pages of 4096 bytes are 2147483648 bytes, which the division turns
// into 2048 megabytes. A test value above 0 replaces the measurement.
int64_t menu_setting_00::DeviceMegabytes() {
  if (_iDeviceMegabytesForTests > 0) return _iDeviceMegabytesForTests;
  return int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGE_SIZE) / (1024 * 1024);
}

void menu_setting_00::OnDestroyed() {
  // A newer instance may already have put itself in _this; clearing it without this test would
  // take that one away.
  if (_this == this) _this = {};
}

// Asks for activity in the scene, so a popup under a hidden parent counts as closed even if its
// own flag is on.
bool menu_setting_00::IsOpen() const { return _goPopup && _goPopup->IsActiveInScene(); }

// Free play needs the last quest's record to exist and be complete. While GameLoader reports a
// loaded game the answer is no, so the ordinary row of buttons is used there even after the story.
bool menu_setting_00::FreePlay() const {
  if (!GameDataManager::_this || GameLoader::Loaded()) return false;
  const QuestData* last = GameDataManager::_this->GetQuestData(kLastQuest);
  return last && last->_eQuestState == E_QUEST_STATE::_3_COMPLETE;
}

// Switches the coupon button of both rows, because which row is visible is decided separately in
// Enable.
void menu_setting_00::ShowCoupon(bool bShow) {
  Show(_goCoupon, bShow);
  Show(_goCouponFreePlay, bShow);
}

// Starts from a known state, with the cover off and both coupon buttons shown, because an earlier
// opening may have hidden them. It then narrows that by place and coupon period. PlaceWithdrawal
// has to follow the last change to the coupon's visibility, since it reads it.
void menu_setting_00::Enable() {
  if (_tween) {
    // Set before Show, so the callback is in place when the opening ends.
    _tween->_actionEnableEnd = {this, &menu_setting_00::EnableEnd};
    _tween->Show();
  } else {
    Show(_goPopup, true);
  }
  Show(_goBlackCover, false);
  ShowCoupon(true);
  const bool freePlay = FreePlay();
  Show(_goBtnDelectidFreeplay, freePlay);
  Show(_goBtnDelectid, !freePlay);
  const Ref<ui::Sprite>& coupon = freePlay ? _sprCouponFreePlay : _sprCoupon;
  if (OceanManager::_this) {
    // At sea the coupon waits for an island; its button stays, grey, to say so.
    Paint(coupon, false, theme::Tone::Orange);
  } else if (MainGameInfoManager::_this) {
    // During the stand's game there is no coupon at all, so the period is not looked up and the
    // withdrawal moves to the middle. Setting still refreshes the account link on this path.
    ShowCoupon(false);
    PlaceWithdrawal();
    return Setting();
  } else {
    Paint(coupon, true, theme::Tone::Orange);
  }
  // Without a TorvaneManager the period is not checked and the button keeps the visibility it has.
  // With one, the result is also stored in its static flag, and the button of the row in use
  // follows it.
  if (TorvaneManager::_this) {
    TorvaneManager::_bCoupon = CheckCouponTime();
    Show(freePlay ? _goCouponFreePlay : _goCoupon, TorvaneManager::_bCoupon);
  }
  PlaceWithdrawal();
  SetGooglePlayConnectUI();
  Setting();
}

// Alone on its row, the withdrawal stands in the middle.
void menu_setting_00::PlaceWithdrawal() {
  // Finds the button by the name AddSettings gives it, so the two must change together. Beside a
  // shown coupon it stands at 150, alone at 0. The free play row keeps its fixed places.
  if (const Ref<Object> quit = _goBtnDelectid ? _goBtnDelectid->FindChild("withdraw") : Ref<Object>())
    quit->SetLocalPosition({_goCoupon && _goCoupon->IsActive() ? kRowButtonX : 0.f, 0, 0});
}

void menu_setting_00::EnableEnd() {
  // The back action is added once the opening has ended, so going back during the animation does
  // not reach ButtonClose through it.
  if (BackManager::_this) BackManager::_this->AddAction({this, &menu_setting_00::ButtonClose});
}

// Several entries may carry the coupon type; one that has not ended is enough. An end that cannot
// be parsed is passed over rather than taken as open, and at the exact moment of the end the
// period is already over. Without app data there is no coupon.
bool menu_setting_00::CheckCouponTime() const {
  if (!AppDataManager::_this) return false;
  const DateTime now = FunctionManager::GetCurruntDateTime();
  for (const AppDataConfig& config : AppDataManager::_this->GetAppData()._listAppDataConfig) {
    if (config._strType != kCouponConfig) continue;
    // The end may be written with "-" or "/" between its date's parts; the game clock writes "-".
    std::string end = config._strEnd;
    // For example, "2030/01/31" becomes "2030-01-31" before parsing.
    std::replace(end.begin(), end.end(), '/', '-');
    const std::optional<DateTime> ends = DateTime::Parse(end);
    if (ends && now < *ends) return true;
  }
  return false;
}

void menu_setting_00::Setting() {
  // A sign-in ends, linked or not, by applying the options again: its cover goes with it.
  Show(_goBlackCover, false);
  // Without a record the method stops here, with the cover already off but the ticks, level and
  // labels left as they were.
  const SavedAppData* saved = Saved();
  if (!saved) return;
  SetEffectSound(saved->_iEffectSound);
  // The variant that leaves the music alone: SetBackgroundSound would force the track to play each
  // time the options are applied.
  InitBackgroundSoundCheck(saved->_iBackgroundSound);
  SetGameNotice(saved->_iPushGame);
  SetAdvertisingNotice(saved->_iPushMarketing);
  SetGraphicOption(saved->_iGraphicOption);
  SetGooglePlayConnectUI();
  SetAppInformation();
  SetLanguage();
}

// Ignored unless the screen is open, so a second tap cannot save and send again. The tween's path
// leaves the back action and the sound to it; without a tween both are handled here. The record is
// saved before the server is told of the notice switches.
void menu_setting_00::ButtonClose() {
  if (!IsOpen()) return;
  if (_tween) {
    _tween->Close();
  } else {
    if (BackManager::_this) BackManager::_this->DeleteAction();
    MenuSelect();
  }
  if (AppDataManager::_this) AppDataManager::_this->SaveData();
  if (TorvaneManager::_this) TorvaneManager::_this->Send(TorvaneManager::SERVER_STATE::SET_ALARM);
  Disable();
}

void menu_setting_00::Disable() {
  Show(_goBlackCover, false);
  Show(_goPopup, false);
}

// ---- The switches. Only closing and the new game sound: the rest answer with what they show.

void menu_setting_00::ButtonEffectSound() {
  // The new value comes from the stored one and not from the tick on screen, so without a record a
  // tap does nothing. The three switches below work the same way.
  if (const SavedAppData* saved = Saved()) SetEffectSound(Flip(saved->_iEffectSound));
}
void menu_setting_00::ButtonBackgroundSound() {
  if (const SavedAppData* saved = Saved()) SetBackgroundSound(Flip(saved->_iBackgroundSound));
}
void menu_setting_00::ButtonGameNotice() {
  if (const SavedAppData* saved = Saved()) SetGameNotice(Flip(saved->_iPushGame));
}
void menu_setting_00::ButtonAdvertisingNotice() {
  if (const SavedAppData* saved = Saved()) SetAdvertisingNotice(Flip(saved->_iPushMarketing));
}

// Writes the record first and then the tick. Setting calls this with the value already stored, in
// which case the write changes nothing.
void menu_setting_00::SetEffectSound(int iCheck) {
  if (SavedAppData* saved = Saved()) saved->_iEffectSound = iCheck;
  Tick(_sprEFSoundCheck, iCheck);
}

// Updates the record and the tick without touching playback, for use when the screen merely shows
// what is stored.
void menu_setting_00::InitBackgroundSoundCheck(int iCheck) {
  if (SavedAppData* saved = Saved()) saved->_iBackgroundSound = iCheck;
  Tick(_sprBGSoundCheck, iCheck);
}

// Also makes the change heard. Off stops the music; on has to choose a track for the place: the
// ocean's at sea, none while a game is loaded, otherwise the current area's. The sea is tested
// first, so it wins over the others.
void menu_setting_00::SetBackgroundSound(int iCheck) {
  InitBackgroundSoundCheck(iCheck);
  AudioManager& audio = AudioManager::This();
  if (iCheck == 0) return audio.StopMusic();
  if (OceanManager::_this) return audio.PlaySoundCoercion(GameMusic::BGM_Ocean);
  if (GameLoader::Loaded()) return;
  // The area's index is cast straight to a track, so the GameMusic values have to stay in step
  // with the area indices.
  if (AreaManager::_this) audio.PlaySoundCoercion(static_cast<GameMusic>(AreaManager::_this->GetAreaIndex()));
}

void menu_setting_00::SetGameNotice(int iCheck) {
  if (SavedAppData* saved = Saved()) saved->_iPushGame = iCheck;
  Tick(_sprGameNoticeCheck, iCheck);
}

void menu_setting_00::SetAdvertisingNotice(int iCheck) {
  if (SavedAppData* saved = Saved()) saved->_iPushMarketing = iCheck;
  Tick(_sprAdNoticeCheck, iCheck);
}

// ---- Graphics

void menu_setting_00::ButtonGraphicOption(int iLevel) {
  const SavedAppData* saved = Saved();
  // Tapping the level already stored does nothing, which spares the engine a needless change of
  // level.
  if (saved && saved->_iGraphicOption != iLevel) SetGraphicOption(iLevel);
}

// Paints the buttons, stores the level and hands it to the engine. The memory check comes first,
// so a refused level leaves the buttons, the record and the engine as they were. Setting passes
// through here too, so a stored highest level meets the same check when the screen opens.
void menu_setting_00::SetGraphicOption(int iOption) {
  // The limit itself is refused: with 1499 megabytes the highest level is denied, with 1500 it is
  // allowed.
  if (iOption == Graphics::kHighest && DeviceMegabytes() <= kHighGraphicsMegabytes)
    return PopupText(Text("setting_graphics_limited"));
  for (int i = 0; i < static_cast<int>(_sprGraphicOption.size()); ++i)
    Paint(_sprGraphicOption[i], i == iOption, theme::Tone::Green);
  if (SavedAppData* saved = Saved()) saved->_iGraphicOption = iOption;
  // A stored value out of range goes no further than the buttons and the record; the engine keeps
  // its level.
  if (iOption < Graphics::kLowest || iOption > Graphics::kHighest) return;
  Graphics::SetLevel(iOption);
  // Post-processing belongs to the highest level alone, so stepping down from it also turns the
  // effect off.
  if (GameManager::_this) GameManager::_this->SetPostProcessing(iOption == Graphics::kHighest);
}

// ---- The account

void menu_setting_00::SetGooglePlayConnectUI() {
  const SavedAppData* saved = Saved();
  // Platform types "2" and "3" count as linked. ButtonGoogleConnect makes the same test, so a
  // change to the list has to be made in both places.
  const bool linked =
      saved && (saved->_strConnectedPlatformType == "2" || saved->_strConnectedPlatformType == "3");
  Show(_goGooglePlay[0], !linked);
  Show(_goGooglePlay[1], linked);
}

// The checks run from the connection to the account to the place, and the cover goes up after the
// last of them, so no early return leaves the screen covered. The old platform session is logged
// out before the new sign-in starts. Setting takes the cover off again.
void menu_setting_00::ButtonGoogleConnect() {
  if (!NetworkManager::InternetConnectCheck()) return;
  const SavedAppData* saved = Saved();
  if (saved && (saved->_strConnectedPlatformType == "2" || saved->_strConnectedPlatformType == "3")) return;
  if (OceanManager::_this) return PopupText(Text("menu_setting_google_connect_text_ocean"));
  if (!LoginManager::_this) return;
  Show(_goBlackCover, true);
  LoginManager::_this->PlatformLogout();
  LoginManager::_this->GoogleLoginAtMenuSetting();
}

void menu_setting_00::SetAppInformation() {
  if (!_labelTableText) return;
  const SavedAppData* saved = Saved();
  const AppData* app = AppDataManager::_this ? &AppDataManager::_this->GetAppData() : nullptr;
  // The pattern comes from the text table, so fmt cannot check it at compile time and needs
  // fmt::runtime. It is given three values: user id, installed version, new version. A translation
  // that asks for a fourth makes the formatting fail.
  _labelTableText->SetText(fmt::format(fmt::runtime(Text("setting_info_text")),
                                       saved ? saved->_strUserID : "", app ? app->_strAppVersion : "",
                                       app ? app->_strNewVersion : ""));
}

// The button stays tappable when grey, and at sea or in a loaded game it answers with the reason
// instead of the input. Otherwise the text input opens, with TorvaneManager::Coupon as its
// callback when that manager exists.
void menu_setting_00::ButtonCoupon() {
  if (OceanManager::_this) return PopupText(Text("menu_setting_coupon_text_ocean"));
  if (GameLoader::Loaded()) return PopupText(Text("menu_setting_coupon_text_main_game"));
  if (!EventInputManager::_this) return;
  if (!TorvaneManager::_this) return EventInputManager::_this->Enable(EventInputManager::Coupon, {});
  EventInputManager::_this->Enable(EventInputManager::Coupon, {},
                                   {&*TorvaneManager::_this, &TorvaneManager::Coupon});
}

void menu_setting_00::ButtonNewPlay() {
  if (!NetworkManager::InternetConnectCheck()) return;
  MenuSelect();
  if (PopupManager::_this)
    PopupManager::_this->PopupYesNo(Text("new_play_title"), Text("new_play_text"),
                                    {this, &menu_setting_00::NewPlayResult});
}

void menu_setting_00::NewPlayResult(int iResult) {
  // The connection is tested again, because it can drop while the question is on screen. Any
  // answer but 1 changes nothing.
  if (!NetworkManager::InternetConnectCheck() || iResult != 1) return;
  EndingManager::AgainGameStart();
}

// Withdrawal takes two questions in a row: this one leads to Reconfirm, which asks the second, and
// a yes there reaches GameQuitResult. The connection is tested at that last step, just before
// leaving.
void menu_setting_00::ButtonGameQuit() {
  if (PopupManager::_this)
    PopupManager::_this->PopupYesNo(Text("dropout_title_1"), Text("dropout_text_1"),
                                    {this, &menu_setting_00::Reconfirm});
}

void menu_setting_00::Reconfirm(int iResult) {
  if (iResult != 1 || !PopupManager::_this) return;
  PopupManager::_this->PopupYesNo(Text("dropout_title_2"), Text("dropout_text_2"),
                                  {this, &menu_setting_00::GameQuitResult});
}

void menu_setting_00::GameQuitResult(int iResult) {
  if (!NetworkManager::InternetConnectCheck() || iResult != 1) return;
  if (TorvaneManager::_this) TorvaneManager::_this->Leave();
}

// ---- The language

void menu_setting_00::ButtonLanguage() {
  // The main menu is preferred, and the voyage's own screen is used when there is none. With
  // neither, the tap does nothing.
  if (main_00::_this && main_00::_this->GetMainMenu())
    main_00::_this->GetMainMenu()->OpenMenu_Setting_Language();
  else if (voyage_00::_this)
    voyage_00::_this->OpenMenu_Setting_Language();
}

void menu_setting_00::SetLanguage() {
  // Shows the language now in force, not one that is waiting for an answer on the language screen.
  if (_labelLang) _labelLang->SetText(LanguageName(FunctionManager::_gSystemLang));
}

bool menu_setting_language_00::IsOpen() const { return _goPopup && _goPopup->IsActiveInScene(); }

void menu_setting_language_00::OnDestroyed() {
  if (_this == this) _this = {};
}

void menu_setting_language_00::Enable() {
  // Drops a choice left over from an earlier visit that was answered with no.
  _changeLang = FunctionManager::_gSystemLang;
  if (_tween) {
    _tween->_actionEnableEnd = {this, &menu_setting_language_00::EnableEnd};
    _tween->Show();
  } else {
    Show(_goPopup, true);
  }
}

void menu_setting_language_00::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &menu_setting_language_00::ButtonExit});
}

// The screen shows the five languages as they are; there is nothing to fill.
void menu_setting_language_00::SetData() {}

// Sounds for any tap, but asks nothing when the language is already in use. The choice is kept in
// _changeLang before the question appears, because the callback receives just the answer.
void menu_setting_language_00::Choose(Language language) {
  MenuSelect();
  if (language == FunctionManager::_gSystemLang) return;
  _changeLang = language;
  if (PopupManager::_this)
    PopupManager::_this->PopupYesNo(Text("setting_language_change_title"),
                                    Text("setting_language_change_text"),
                                    {this, &menu_setting_language_00::ActionLanguageChange});
}

// The choice must be stored before the return to the title. The running language, _gSystemLang, is
// not changed here, so the texts on screen stay as they are until then.
void menu_setting_language_00::ActionLanguageChange(int iNum) {
  if (iNum != 1) return;
  // The game itself is not saved on this road: only the device's choice and its record.
  Settings::SetString("SystemLanguage", std::string(CodeOf(_changeLang)));
  if (AppDataManager::_this) AppDataManager::_this->SaveData();
  GameDataManager::ReturnTitleScene();
}

void menu_setting_language_00::ButtonExit() {
  if (!IsOpen()) return;
  // With a tween the closing is left to it; the lines below do the sound, the back action and the
  // hiding for a screen without one.
  if (_tween) return _tween->Close();
  MenuSelect();
  if (BackManager::_this) BackManager::_this->DeleteAction();
  Show(_goPopup, false);
}

// ---- The layout

namespace {

// A card on its own layer over a veil, hidden, that pops in.
ui::Sprite& Screen(Object& parent, const std::string& name, int order, Vec2 size, Ref<Object>& popup,
                   Ref<PopupTween>& tween) {
  // The layer becomes the popup, so hiding it takes the veil and the card along. The tween sits on
  // the layer but is pointed at the card's PopIn.
  Object& layer = theme::Layer(parent, name, order).Self();
  theme::Veil(layer, "veil");
  ui::Sprite& card = theme::Card(layer, "card", size);
  PopupTween& pop = layer.Add<PopupTween>();
  pop._tsPopup = card.Self().Find<theme::PopIn>();
  popup = layer;
  tween = pop;
  // Done last, once the parts are in place; the screen waits hidden until its Enable.
  layer.SetActive(false);
  return card;
}

// A row that a tap toggles, with its caption on the left and a tick box on the right.
ui::Sprite& SwitchRow(Object& parent, const std::string& name, float y, const std::string& caption,
                      Ref<ui::Sprite>& tick) {
  // The whole row takes the tap, not just the box. In a row 600 wide the caption covers -280 to
  // 100 and the box 220 to 280, so they cannot overlap. The depths 2 and 3 keep the box over the
  // row and the tick over the box.
  ui::Sprite& row = theme::Row(parent, name, kRowWidth, kRowHeight);
  row.Self().SetLocalPosition({0, y, 0});
  row.SetTouchable(true);
  ui::Label& text = theme::Body(row, "caption", {-90, 0}, {380, 50}, caption);
  text.Style().shrinks = true;
  text.Style().align = ui::Align::Left;
  text.SetDepth(2);
  ui::Sprite& box = theme::Well(row, "box", {60, 60}, {250, 0});
  box.SetDepth(2);
  ui::Sprite& check = box.Self().AddChild("tick").Add<ui::Sprite>("ui/icon_check");
  check.SetSize({46, 46});
  check.SetDepth(3);
  tick = check;
  return row;
}

// The caption shrinks to fit, since translations differ in length and these buttons are narrow.
ui::Sprite& SmallButton(Object& parent, const std::string& name, Vec2 at, const std::string& caption,
                        theme::Tone tone, float width) {
  ui::Sprite& button = theme::Button(parent, name, at, caption, tone, {width, 84});
  theme::CaptionOf(button).Style().shrinks = true;
  return button;
}

}  // namespace

// Gathers the parts in a local struct first, because the component takes them in its constructor.
// The taps can be tied only after it exists, which is why the buttons are also kept in local
// references. Both components sit on the holder, which stays active while the popups below it are
// hidden.
menu_setting_00& AddSettings(Object& parent) {
  Object& holder = parent.AddChild("menu_setting");
  holder.Add<ui::Canvas>().order = kSettingCanvas;
  menu_setting_00Parts parts;
  ui::Sprite& card = Screen(holder, "setting", 0, kCardSize, parts._goPopup, parts._tween);
  Object& body = card.Self();
  theme::Heading(body, "title", {0, 520}, Text("menu_setting"), {440, 64});
  ui::Sprite& close = theme::IconButton(body, "close", {286, 536}, "ui/icon_close", 76);

  // The four rows stand 84 apart and are 76 high, so 8 is left between them.
  ui::Sprite& effect = SwitchRow(body, "effect", 430, Text("setting_effect_sound"), parts._sprEFSoundCheck);
  ui::Sprite& music = SwitchRow(body, "music", 346, Text("setting_music"), parts._sprBGSoundCheck);
  ui::Sprite& notice = SwitchRow(body, "notice", 262, Text("setting_game_notice"), parts._sprGameNoticeCheck);
  ui::Sprite& adNotice =
      SwitchRow(body, "ad_notice", 178, Text("setting_ad_notice"), parts._sprAdNoticeCheck);

  theme::Heading(body, "graphics", {0, 100}, Text("setting_graphics"), {560, 48}).Style().shrinks = true;
  static constexpr const char* kLevels[] = {"setting_graphics_low", "setting_graphics_middle",
                                            "setting_graphics_high"};
  // A second set of references for tying the taps: the ones in the parts are moved away with them.
  std::array<Ref<ui::Sprite>, 3> levels;
  for (int i = 0; i < 3; ++i) {
    // The buttons stand at -200, 0 and 200 and are 184 wide, with 16 between them. The index is
    // also the graphics level that SetGraphicOption compares.
    ui::Sprite& button = SmallButton(body, fmt::format("graphics{}", i), {-200 + 200.f * i, 30},
                                     Text(kLevels[i]), theme::Tone::Green, 184);
    levels[i] = button;
    parts._sprGraphicOption[i] = button;
    parts._labelGraphicOption[i] = theme::CaptionOf(button);
  }

  // The language, which opens its own screen.
  ui::Sprite& language = theme::Row(body, "language", kRowWidth, kRowHeight);
  language.Self().SetLocalPosition({0, -66, 0});
  language.SetTouchable(true);
  ui::Label& languageCaption =
      theme::Body(language, "caption", {-130, 0}, {300, 50}, Text("setting_language"));
  languageCaption.Style().shrinks = true;
  languageCaption.Style().align = ui::Align::Left;
  languageCaption.SetDepth(2);
  ui::Label& languageName = theme::Heading(language, "value", {150, 0}, "", {220, 50});
  languageName.Style().shrinks = true;
  languageName.SetDepth(2);
  parts._labelLang = languageName;
  ui::Sprite& next = language.Self().AddChild("next", {270, 0, 0}).Add<ui::Sprite>("ui/next");
  next.SetSize({30, 24});
  next.SetDepth(2);
  next.Self().SetLocalAngles({0, 0, 90});

  // The account: its link, its id and the versions.
  Object& account = body.AddChild("account", {0, -176, 0});
  ui::Sprite& link = SmallButton(account, "link", {0, 0}, Text("setting_link"), theme::Tone::Green, 400);
  // Slot 0 is the link button and slot 1 the linked mark, in the same place;
  // SetGooglePlayConnectUI shows one of the two.
  parts._goGooglePlay[0] = link.Self();
  Object& linked = account.AddChild("linked");
  ui::Sprite& linkedTick = linked.AddChild("tick", {-150, 0, 0}).Add<ui::Sprite>("ui/icon_check");
  linkedTick.SetSize({44, 44});
  theme::Body(linked, "caption", {30, 0}, {320, 50}, Text("setting_linked")).Style().shrinks = true;
  parts._goGooglePlay[1] = linked;
  ui::Label& info = theme::Note(body, "info", {0, -290}, {580, 92});
  info.Style().shrinks = true;
  parts._labelTableText = info;

  // The account buttons: before the story's end, and in free play with a new game between.
  Object& row = body.AddChild("buttons", {0, -424, 0});
  ui::Sprite& coupon =
      SmallButton(row, "coupon", {-kRowButtonX, 0}, Text("setting_coupon"), theme::Tone::Orange, 270);
  ui::Sprite& quit =
      SmallButton(row, "withdraw", {kRowButtonX, 0}, Text("setting_withdraw"), theme::Tone::Orange, 270);
  // This is the whole row and not one button: Enable swaps it with the free play row, which has
  // the same position.
  parts._goBtnDelectid = row;
  parts._goCoupon = coupon.Self();
  parts._sprCoupon = coupon;
  parts._labelCoupon = theme::CaptionOf(coupon);
  Object& freeRow = body.AddChild("buttons_free_play", {0, -424, 0});
  ui::Sprite& freeCoupon =
      SmallButton(freeRow, "coupon", {-205, 0}, Text("setting_coupon"), theme::Tone::Orange, 196);
  ui::Sprite& newPlay =
      SmallButton(freeRow, "new_play", {0, 0}, Text("new_play_title"), theme::Tone::Green, 196);
  ui::Sprite& freeQuit =
      SmallButton(freeRow, "withdraw", {205, 0}, Text("setting_withdraw"), theme::Tone::Orange, 196);
  parts._goBtnDelectidFreeplay = freeRow;
  parts._goCouponFreePlay = freeCoupon.Self();
  parts._sprCouponFreePlay = freeCoupon;
  parts._labelCouponFreePlay = theme::CaptionOf(freeCoupon);
  freeRow.SetActive(false);

  ui::Sprite& cover = theme::Veil(body, "cover");
  // Far above the depths used in the rows, so the cover lies over the controls during a sign-in.
  cover.SetDepth(30);
  cover.Self().SetActive(false);
  parts._goBlackCover = cover.Self();

  // The parts are emptied by the move, so nothing after this line may read them.
  menu_setting_00& setting = holder.Add<menu_setting_00>(std::move(parts));
  close.OnClick(setting, &menu_setting_00::ButtonClose);
  effect.OnClick(setting, &menu_setting_00::ButtonEffectSound);
  music.OnClick(setting, &menu_setting_00::ButtonBackgroundSound);
  notice.OnClick(setting, &menu_setting_00::ButtonGameNotice);
  adNotice.OnClick(setting, &menu_setting_00::ButtonAdvertisingNotice);
  levels[0]->OnClick(setting, &menu_setting_00::ButtonGraphicOption_1);
  levels[1]->OnClick(setting, &menu_setting_00::ButtonGraphicOption_2);
  levels[2]->OnClick(setting, &menu_setting_00::ButtonGraphicOption_3);
  language.OnClick(setting, &menu_setting_00::ButtonLanguage);
  link.OnClick(setting, &menu_setting_00::ButtonGoogleConnect);
  coupon.OnClick(setting, &menu_setting_00::ButtonCoupon);
  freeCoupon.OnClick(setting, &menu_setting_00::ButtonCoupon);
  newPlay.OnClick(setting, &menu_setting_00::ButtonNewPlay);
  quit.OnClick(setting, &menu_setting_00::ButtonGameQuit);
  freeQuit.OnClick(setting, &menu_setting_00::ButtonGameQuit);

  // The language screen, over the settings.
  Ref<Object> languagePopup;
  Ref<PopupTween> languageTween;
  // Order 1 places this layer over the settings, which have order 0 on the same canvas.
  ui::Sprite& languageCard = Screen(holder, "language", 1, {560, 860}, languagePopup, languageTween);
  Object& languageBody = languageCard.Self();
  theme::Heading(languageBody, "title", {0, 360}, Text("setting_language"), {400, 64});
  ui::Sprite& exit = theme::IconButton(languageBody, "close", {236, 376}, "ui/icon_close", 76);
  menu_setting_language_00& languages = holder.Add<menu_setting_language_00>();
  languages._goPopup = languagePopup;
  languages._tween = languageTween;
  struct Choice {
    const char* name;
    Language language;
    void (menu_setting_language_00::*button)();
  };
  // Ties a button's name, language and handler together, so a new language needs one entry here, a
  // handler and a name in LanguageName.
  static constexpr Choice kChoices[] = {
      {"ko", Language::Korean, &menu_setting_language_00::ButtonKo},
      {"ja", Language::Japanese, &menu_setting_language_00::ButtonJp},
      {"en", Language::English, &menu_setting_language_00::ButtonEn},
      {"zh-hans", Language::SimplifiedChinese, &menu_setting_language_00::ButtonChSimp},
      {"zh-hant", Language::TraditionalChinese, &menu_setting_language_00::ButtonChTrad},
  };
  for (size_t i = 0; i < std::size(kChoices); ++i) {
    const Choice& choice = kChoices[i];
    // The colour is chosen once, when the screen is built. Choose does not repaint it, because an
    // accepted change leaves for the title.
    const bool current = choice.language == FunctionManager::_gSystemLang;
    // Steps of 130 from 230 put the five buttons at 230, 100, -30, -160 and -290; at 100 high they
    // leave 30 between them.
    ui::Sprite& button = theme::Button(languageBody, choice.name, {0, 230 - 130.f * static_cast<float>(i)},
                                       menu_setting_00::LanguageName(choice.language),
                                       current ? theme::Tone::Green : theme::Tone::Orange, {400, 100});
    button.OnClick(languages, choice.button);
  }
  exit.OnClick(languages, &menu_setting_language_00::ButtonExit);
  return setting;
}

}  // namespace squeeze
