/*
 * Plays an ending as a chain of curtain, picture, script and way out, and runs the gallery that
 * replays it. SetEndingCutin restarts the curtain and the picture; events in the picture's clip
 * start the script, and EndScript_Invoke takes over when that script is done. From there the two
 * uses part: a replay waits for one touch and closes, while a story ending goes through two panels
 * to FreeModeStart, which restores the game and saves. Steps in between hold the back key with
 * BackManager::GuardKey, so each path has to release it again before it expects input.
 */
#include "story/endings/ending_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/save/game_data.h"
#include "core/tables/excel_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/services/service_field.h"
#include "server/server_game_data_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/toast_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/theme/theme.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_screen_effect_manager.h"

namespace squeeze {
namespace {

// The curtain and the picture lie over the island and its menus, under the talk window, so that the
// ending's script speaks over its picture; the gallery over the player's information.
constexpr int kCurtainCanvas = 25;
// One above the curtain, so the picture is drawn over the closed cloth. The gallery, at 14, lies
// below both, and a replay started from it covers it.
constexpr int kPictureCanvas = 26;
constexpr int kGalleryCanvas = 14;
// After the ending's script, the picture waits this long before it listens for the closing touch; a panel
// waits this long after it shows.
constexpr float kScriptEndPause = 0.15f;
constexpr float kPanelPause = 1.0f;
constexpr float kGalleryOpen = 0.01f;
constexpr int kToastPlain = 0;

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

// Keeps every use within the five endings: a value of 7 gives 4 and a negative one gives 0, so it
// can index the picture table and number the texts.
int Index(E_ENDING eEnding) { return std::clamp(static_cast<int>(eEnding), 0, 4); }

}  // namespace

// ---- The curtain

void EndingCurtain::OnEnabled() {
  // Runs each time the curtain is switched on, which is how SetEndingCutin starts it: there is no
  // separate call to play it.
  AudioManager& audio = AudioManager::This();
  audio.StopMusic();
  audio.PlaySound(GameSound::Curtain);
  // Both halves play the same clip, but only the left one has events attached, so each step of the
  // curtain happens once.
  for (const Ref<Animator>& half : _animCurtain)
    if (half) half->Play("close");
}

void EndingCurtain::StartEndingTexture() {
  // Held from here until StartEndingScript lets the back key go again.
  BackManager::GuardKey(true);
  if (_actionTexture) _actionTexture();
}

void EndingCurtain::StartEndingScript() {
  // The ending's own music, at once and at full volume, whatever fade the stopped track left behind.
  AudioManager& audio = AudioManager::This();
  audio.SetVolumeUpCoercion(true);
  audio.PlaySoundCoercion(GameMusic::BGM_Ending);
  BackManager::GuardKey(false);
  if (_actionScript) _actionScript();
}

// ---- The picture

std::string EndingTexture::EndingNumber(E_ENDING eEnding) {
  // The number shown counts from 1, so the first value of the enum reads Ending.1; the title keys
  // count the same way.
  return fmt::format("Ending.{}", Index(eEnding) + 1);
}

std::string EndingTexture::EndingTitleKey(E_ENDING eEnding) {
  return fmt::format("ending_title_{}", Index(eEnding) + 1);
}

void EndingTexture::OnEnabled() {
  Show(_goScreenTouch, false);
  // The panels have to start hidden because EnableEndingInformation reads its place in the
  // sequence from which of them is showing.
  for (const Ref<Object>& panel : _goEndingInformation) Show(panel, false);
}

void EndingTexture::SetEnding(E_ENDING eEnding, const std::string& texture, Action<> actionScreenTouch,
                              Action<> actionScriptEnable, bool bGameScript) {
  // Each showing starts from the picture's entry: a second ending never picks up where the first closed.
  Self().SetActive(false);
  Self().SetActive(true);
  if (_animEndingTexture) {
    // The clip's iState is the stage of the ending: 0 while it enters and the script runs, 1 once
    // a story's script is over, 2 after the last panel.
    _animEndingTexture->SetInt("iState", 0);
    _animEndingTexture->Play("enter");
  }
  Show(_goScreenTouch, false);
  if (_uiTextureEnding) _uiTextureEnding->SetPicture(texture);
  _actionScreenTouch = std::move(actionScreenTouch);
  _actionScriptEnable = std::move(actionScriptEnable);
  _bGameScript = bGameScript;
  _bEnableTouch = false;
  // Drops a pending EnableTouch from an earlier showing, which would otherwise open this one to
  // touches too soon.
  CancelCalls();
  if (_labelEndingNum) _labelEndingNum->SetText(EndingNumber(eEnding));
  if (_labelEndingName) _labelEndingName->SetText(Text(EndingTitleKey(eEnding)));
  // The black also stays off in a replay, where the curtain is meant to be seen around the
  // picture.
  Show(_goBlack, bGameScript);
  FillRun();
}

void EndingTexture::FillRun() {
  if (!_labelEndingRun || !GameDataManager::_this) return;
  GameDataManager& data = *GameDataManager::_this;
  const EndingData& ending = data.GetEndingData();
  // The recorded day of clearing wins when there is one: with 41 recorded the panel says 41
  // whatever today is, and with 0 it shows the current day.
  const int day = ending._iClearDay > 0 ? ending._iClearDay : data.GetDay();
  _labelEndingRun->SetText(fmt::format("{} {}\n{} {}\n{} {}\n{} {}\n{} {}", Text("ending_run_day"), day,
                                       Text("myinfo_clear_quest"), ending._iCompleteQuestCount,
                                       Text("ending_run_stars"), ending._iSumPopularityCount,
                                       Text("myinfo_open_box"), ending._iOpenedBoxCount,
                                       Text("myinfo_removed_pirate"), ending._iRemovedPirateShipCount));
}

void EndingTexture::ScriptEnable() {
  if (EventScreenEffectManager::_this) EventScreenEffectManager::_this->FadeInit();
  BackManager::GuardKey(false);
  // While the script runs, a press of the back key ends in ScreenTouch, which does nothing yet:
  // the touch layer is hidden and _bEnableTouch is still false.
  if (BackManager::_this) BackManager::_this->AddAction({this, &EndingTexture::ScreenTouch});
  if (_actionScriptEnable) _actionScriptEnable();
}

void EndingTexture::EnableTouch() {
  // Reached from the clip's touch event and again a pause after each panel; every call allows one
  // more touch.
  _bEnableTouch = true;
  BackManager::GuardKey(false);
  if (BackManager::_this) BackManager::_this->AddAction({this, &EndingTexture::ScreenTouch});
}

void EndingTexture::EnableScreenTouch() {
  // Here story and replay part. A story only moves the clip on to stage 1 and leaves the back key
  // held until EnableTouch; a replay opens the layer that closes the picture.
  if (_bGameScript) {
    if (_animEndingTexture) _animEndingTexture->SetInt("iState", 1);
    return;
  }
  BackManager::GuardKey(false);
  Show(_goBlack, false);
  Show(_goScreenTouch, true);
}

void EndingTexture::ScreenTouch() {
  // The layer's own visibility is the sign that a replay may close; in a story ending it is never
  // shown, so this branch is passed over.
  if (_goScreenTouch && _goScreenTouch->IsActiveInScene()) {
    // Takes off the back action that ScriptEnable put on, so that the back key returns to the
    // screen below.
    if (BackManager::_this) BackManager::_this->DeleteAction();
    Self().SetActive(false);
    Show(_goScreenTouch, false);
    // For a replay this leads to EndingTextureTouch, which drops the curtain as well; the island's
    // music follows once both are down.
    if (_actionScreenTouch) _actionScreenTouch();
    service_field::PlayIslandMusic();
    return;
  }
  // A story's touch counts only at stage 1 and only when EnableTouch has allowed it. Clearing the
  // flag at once makes a quick second touch fall flat, so no panel can be skipped during its
  // pause.
  if (_bEnableTouch && _animEndingTexture && _animEndingTexture->GetInt("iState") == 1) {
    BackManager::GuardKey(true);
    _bEnableTouch = false;
    EnableEndingInformation();
  }
}

void EndingTexture::EnableEndingInformation() {
  const auto shown = [&](int i) {
    return _goEndingInformation[i] && _goEndingInformation[i]->IsActiveInScene();
  };
  // The first touch finds no panel and shows panel 0, the second swaps it for panel 1, and the
  // third moves the clip to stage 2. Each panel waits one second before the next touch is allowed.
  if (!shown(0) && !shown(1)) {
    Show(_goEndingInformation[0], true);
    CallAfter(kPanelPause, &EndingTexture::EnableTouch);
  } else if (shown(0) && !shown(1)) {
    Show(_goEndingInformation[0], false);
    Show(_goEndingInformation[1], true);
    CallAfter(kPanelPause, &EndingTexture::EnableTouch);
  } else if (shown(1) && !shown(0)) {
    // No EnableTouch follows here: the rest is up to the clip, whose free event calls
    // FreeModeStart.
    if (_animEndingTexture) _animEndingTexture->SetInt("iState", 2);
  }
}

void EndingTexture::FreeModeStart() {
  // EnableTouch adds a back action at every stage of a story ending and nothing on that path takes
  // them off singly, so they are all dropped here.
  if (BackManager::_this) BackManager::_this->ResetAction();
  Self().SetActive(false);
  Show(_goScreenTouch, false);
  // Runs the action given to SetEndingCutin, so whatever that changes in the game's data comes
  // before the save below.
  if (EndingManager::_this) EndingManager::_this->DisableEnding();
  if (GameFieldManager::_this) GameFieldManager::_this->EnableJoystick();
  if (GameMenuManager::_this) {
    GameMenuManager::_this->Enable();
    GameMenuManager::_this->EnableGameUI();
  }
  // The one save of a story ending, now that the picture is down and saving is allowed again.
  if (GameDataManager::_this) GameDataManager::_this->SaveDataToServer();
  if (GameEventManager::_this) GameEventManager::_this->_bEnding = false;
  service_field::PlayIslandMusic();
}

// ---- The gallery

void Gallery_scroll::SetScroll(bool bUnlock) {
  _bUnlock = bUnlock;
  // Exactly one of the two banners shows: the first for an ending reached, the second for one
  // still locked.
  Show(_goBanner[0], bUnlock);
  Show(_goBanner[1], !bUnlock);
}

void Gallery_scroll::ButtonScroll() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  // The rows lie under a replay's picture, so a press while one is up must not start a second.
  if (!EndingManager::_this || EndingManager::_this->IsEndingTexture()) return;
  // Without the story flag and with no action to run afterwards: this is the replay path, which
  // ends by a touch and saves nothing.
  if (_bUnlock) return EndingManager::_this->SetEndingCutin(_eEnding, false, {});
  if (ToastManager::_this) ToastManager::_this->Toast(kToastPlain, {Text("ending_scoll_touch_fail")});
}

void Gallery_pop_00::OnEnabled() {
  // The filling waits a moment after opening, with the back key held, and EnableEnd releases the
  // key once ButtonClose is registered for it.
  CallAfter(kGalleryOpen, &Gallery_pop_00::EnableEnd);
  BackManager::GuardKey(true);
}

void Gallery_pop_00::EnableEnd() {
  Renewal();
  if (_actionEnablePlayerModel) _actionEnablePlayerModel(false);
  if (BackManager::_this) BackManager::_this->AddAction({this, &Gallery_pop_00::ButtonClose});
  BackManager::GuardKey(false);
}

void Gallery_pop_00::Renewal() {
  // Without game data the list is null and every row is shown as locked.
  const std::vector<E_ENDING>* reached =
      GameDataManager::_this ? &GameDataManager::_this->GetEndingData()._listClearEnding : nullptr;
  for (const Ref<Gallery_scroll>& row : _listGalleryScroll) {
    if (!row) continue;
    row->SetScroll(reached && std::ranges::find(*reached, row->GetE_Ending()) != reached->end());
  }
}

void Gallery_pop_00::ButtonClose() {
  // A picture up from the gallery closes by its own touch first.
  if (EndingManager::_this && EndingManager::_this->IsEndingTexture()) return;
  // A press on a gallery already closed stops here; going on would take some other screen's action
  // off the back stack.
  if (!IsOpen()) return;
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (BackManager::_this) BackManager::_this->DeleteAction();
  if (_actionEnablePlayerModel) _actionEnablePlayerModel(true);
  Self().SetActive(false);
}

// ---- The manager

void EndingManager::SetEndingCutin(E_ENDING eEnding, bool bScript, Action<> action) {
  if (_scrCurtain) {
    // Switched off and on again so that OnEnabled runs even if the curtain was still up from an
    // earlier ending.
    _scrCurtain->Self().SetActive(false);
    _scrCurtain->Self().SetActive(true);
  }
  if (_scrEndingTexture)
    _scrEndingTexture->SetEnding(eEnding, _texture[static_cast<size_t>(Index(eEnding))],
                                 {this, &EndingManager::EndingTextureTouch},
                                 {this, &EndingManager::StartCutinScript}, bScript);
  // Holds the back key during the entry; StartEndingScript or ScriptEnable lets it go when the
  // clips get there.
  BackManager::GuardKey(true);
  // Only DisableEnding, the way out of a story ending, runs this action; EndingTextureTouch leaves
  // it alone.
  _actionEvent = std::move(action);
  _bGameScript = bScript;
  // Scripts are ten apart and scenes one apart: the third ending, index 2, uses kScriptFirst + 20
  // and kSceneFirst + 2. StartCutinScript reads both later, when the picture is ready.
  _iScriptIndex = kScriptFirst + 10 * Index(eEnding);
  _iSceneIndex = kSceneFirst + Index(eEnding);
}

void EndingManager::StartCutinScript() {
  if (GameEventManager::_this) GameEventManager::_this->LoadScriptIndex(_iScriptIndex, _iSceneIndex);
}

void EndingManager::EndScript_Invoke() {
  // The back key is held through the pause. EnableScreenTouch lets it go for a replay, EnableTouch
  // for a story ending.
  BackManager::GuardKey(true);
  CallAfter(kScriptEndPause, &EndingManager::EndScript);
}

void EndingManager::EndScript() {
  if (_scrEndingTexture) _scrEndingTexture->EnableScreenTouch();
}

void EndingManager::EndingTextureTouch() {
  // In a story ending a touch must not take the picture down, as the panels and FreeModeStart
  // still have to follow.
  if (_bGameScript) return;
  DisableEndingTexture();
  DisableCurtain();
}

void EndingManager::DisableEnding() {
  DisableEndingTexture();
  DisableCurtain();
  // The field is emptied before the action is called, so an action that starts another ending can
  // store its own without losing it.
  if (_actionEvent) std::exchange(_actionEvent, {})();
}

void EndingManager::DisableEndingTexture() {
  if (_scrEndingTexture) _scrEndingTexture->Self().SetActive(false);
}

void EndingManager::DisableCurtain() {
  if (_scrCurtain) _scrCurtain->Self().SetActive(false);
}

bool EndingManager::IsEndingTexture() const {
  // Asks whether it is active in the scene and not just switched on, so a picture under a hidden
  // parent does not count.
  return _scrEndingTexture && _scrEndingTexture->Self().IsActiveInScene();
}

bool EndingManager::IsGalleryOn() const { return _scrGallery_pop_00 && _scrGallery_pop_00->IsOpen(); }

void EndingManager::ButtonGallery() {
  if (_scrGallery_pop_00) _scrGallery_pop_00->Self().SetActive(true);
}

void EndingManager::SetActionPlayerModelDisable(Action<bool> action) {
  if (_scrGallery_pop_00) _scrGallery_pop_00->SetAction(std::move(action));
}

// ---- The layout

namespace {

constexpr Vec2 kScreen{720, 1280};
constexpr Vec2 kPictureSize{640, 640};
// A touch layer that cannot be seen; a widget with nothing of it shown takes no touch at all.
constexpr Color kClear{0, 0, 0, 0.01f};

ui::Sprite& Plain(Object& parent, const std::string& name, Vec2 size, Color tint, Vec2 at = {}) {
  Object& object = parent.AddChild(name, {at.x, at.y, 0});
  ui::Sprite& sprite = object.Add<ui::Sprite>("ui/white");
  sprite.SetSize(size);
  sprite.SetSliced(false);
  sprite.SetTint(tint);
  return sprite;
}

void AddCurtain(Object& parent, EndingManager& manager) {
  Object& holder = parent.AddChild("EndingCurtain");
  holder.Add<ui::Canvas>().order = kCurtainCanvas;
  EndingCurtain& curtain = holder.Add<EndingCurtain>();
  for (int side = 0; side < 2; ++side) {
    // The halves are centred at -180 and 180 on a screen 720 wide. The cloth is 368 wide, so at
    // rest the left one reaches x = 4 and the right one x = -4: they overlap by 8 and leave no
    // gap.
    const float x = side == 0 ? -kScreen.x / 4 : kScreen.x / 4;
    Object& half = holder.AddChild(side == 0 ? "left" : "right", {x, 0, 0});
    // The right half is the left one mirrored, so that one clip closes both.
    if (side == 1) half.SetLocalScale(Vec3{-1, 1, 1});
    // The cloth hangs on a child, so the half keeps its own place and the mirroring while the
    // parts beneath it can be moved together.
    Object& drape = half.AddChild("drape");
    Plain(drape, "cloth", {kScreen.x / 2 + 8, kScreen.y + 8}, Color::Hex(0xB3202E)).SetTouchable(true);
    // The folds of the cloth, darker stripes from top to bottom, and its golden hem.
    for (int fold = 0; fold < 4; ++fold)
      Plain(drape, fmt::format("fold{}", fold), {14, kScreen.y + 8}, Color::Hex(0x7E1420),
            {-135.f + 90.f * static_cast<float>(fold), 0});
    Plain(drape, "hem", {kScreen.x / 2 + 8, 26}, Color::Hex(0xF2C14E), {0, -kScreen.y / 2 + 40});
    Animator& clip = half.Add<Animator>().AddClips("ending_curtain");
    curtain._animCurtain[static_cast<size_t>(side)] = clip;
  }
  // The loop above has filled both entries, so the left half is there to carry the events for the
  // whole curtain.
  Animator& lead = *curtain._animCurtain[0];
  lead.On("texture", {curtain, &EndingCurtain::StartEndingTexture});
  lead.On("script", {curtain, &EndingCurtain::StartEndingScript});
  // Hidden only once everything is wired; SetEndingCutin brings it up.
  holder.SetActive(false);
  manager._scrCurtain = curtain;
}

Object& InfoPanel(Object& parent, const std::string& name, const std::string& title) {
  ui::Sprite& card = theme::Panel(parent, name, {600, 460}, {0, -300});
  theme::Heading(card, "title", {0, 170}, title, {540, 60}).Style().shrinks = true;
  theme::Note(card, "touch", {0, -195}, {540, 40}, Text("ending_touch"));
  return card.Self();
}

void AddPicture(Object& parent, EndingManager& manager) {
  Object& holder = parent.AddChild("EndingTexture");
  holder.Add<ui::Canvas>().order = kPictureCanvas;
  EndingTexture& picture = holder.Add<EndingTexture>();
  // The black that hides the island behind a story ending; the curtain shows through for a replay.
  ui::Sprite& black = Plain(holder, "black", kScreen + 8.f, Color::Hex(0x000000));
  black.SetTouchable(true);
  // The black, the clear layer under the picture and the closing layer all report to ScreenTouch,
  // which decides from the stage whether the touch means anything.
  black.OnClick(picture, &EndingTexture::ScreenTouch);
  picture._goBlack = black.Self();
  // Every touch on the picture goes to it: nothing behind it moves while an ending is up.
  ui::Sprite& swallow = theme::Veil(holder, "swallow");
  swallow.SetTint(kClear);
  swallow.OnClick(picture, &EndingTexture::ScreenTouch);

  Object& frame = Plain(holder, "frame", kPictureSize + 24.f, Color::Hex(0xFFF4DE), {0, 120}).Self();
  Object& art = frame.AddChild("art");
  ui::Sprite& texture = art.Add<ui::Sprite>();
  texture.SetSize(kPictureSize);
  picture._uiTextureEnding = texture;

  ui::Sprite& ribbon = theme::Panel(holder, "title", {600, 170}, {0, -290});
  // Number and name start without text because one picture serves all five endings; SetEnding
  // fills them at each showing.
  picture._labelEndingNum = theme::Note(ribbon, "number", {0, 45}, {520, 40});
  ui::Label& name = theme::Heading(ribbon, "name", {0, -15}, "", {560, 70});
  name.Style().shrinks = true;
  picture._labelEndingName = name;
  theme::Caption(ribbon, "touch", {0, -130}, {560, 44}, Text("ending_touch"), 28);

  Object& run = InfoPanel(holder, "information0", Text("ending_info_title_0"));
  ui::Label& figures = theme::Body(run, "figures", {0, -5}, {520, 290});
  picture._labelEndingRun = figures;
  // The order matters: EnableEndingInformation shows entry 0, the run's figures, before entry 1.
  picture._goEndingInformation[0] = run;
  Object& onward = InfoPanel(holder, "information1", Text("ending_info_title_1"));
  theme::Body(onward, "text", {0, -5}, {520, 290}, Text("ending_info_text_1"));
  picture._goEndingInformation[1] = onward;

  // A replay closes by a touch anywhere once its script has ended.
  ui::Sprite& touch = theme::Veil(holder, "screen_touch");
  touch.SetTint(kClear);
  touch.OnClick(picture, &EndingTexture::ScreenTouch);
  theme::Caption(touch, "hint", {0, -560}, {600, 50}, Text("ending_touch"));
  picture._goScreenTouch = touch.Self();

  Animator& clip = holder.Add<Animator>().AddClips("ending_picture");
  // These three events carry the picture forward: script starts the talk, touch opens it to the
  // player, and free ends a story. A clip set that lost one of them would leave the ending stuck
  // at that stage.
  clip.On("script", {picture, &EndingTexture::ScriptEnable});
  clip.On("touch", {picture, &EndingTexture::EnableTouch});
  clip.On("free", {picture, &EndingTexture::FreeModeStart});
  picture._animEndingTexture = clip;
  holder.SetActive(false);
  manager._scrEndingTexture = picture;
}

void AddGallery(Object& parent, EndingManager& manager) {
  Object& holder = parent.AddChild("Gallery_pop_00");
  holder.Add<ui::Canvas>().order = kGalleryCanvas;
  Gallery_pop_00& gallery = holder.Add<Gallery_pop_00>();
  gallery._goPopup = holder;
  theme::Veil(holder, "veil");
  ui::Sprite& card = theme::Card(holder, "card", {660, 1090});
  Object& body = card.Self();
  theme::Heading(body, "title", {0, 470}, Text("myinfo_gallery"), {440, 64});
  ui::Sprite& close = theme::IconButton(body, "close", {286, 486}, "ui/icon_close", 76);
  close.OnClick(gallery, &Gallery_pop_00::ButtonClose);
  // Listed by the enum's value, since the loop's index is cast to E_ENDING. The order has to match
  // kPictures in AddEndingManager, or a row would show one ending and replay another.
  static constexpr const char* kNames[] = {"mayor", "franchise_king", "sherman", "explorer", "normal"};
  for (int i = 0; i < 5; ++i) {
    const auto ending = static_cast<E_ENDING>(i);
    // Rows run from y = 330 down to -390 in steps of 180; at 164 high, they leave 16 between them.
    const float y = 330.f - 180.f * static_cast<float>(i);
    ui::Sprite& row = theme::Well(body, fmt::format("row{}", i), {600, 164}, {0, y});
    Gallery_scroll& scroll = row.Self().Add<Gallery_scroll>();
    scroll._eEnding = ending;
    row.SetTouchable(true);
    row.OnClick(scroll, &Gallery_scroll::ButtonScroll);
    Object& open = row.Self().AddChild("unlocked");
    Object& thumb = open.AddChild("thumb", {-210, 0, 0});
    thumb.Add<ui::Sprite>(fmt::format("endings/{}", kNames[i])).SetSize({140, 140});
    theme::Note(open, "number", {70, 35}, {400, 40}, EndingTexture::EndingNumber(ending));
    theme::Heading(open, "name", {70, -20}, Text(EndingTexture::EndingTitleKey(ending)), {400, 60})
        .Style()
        .shrinks = true;
    // The locked banner gives the number alone, so the title and the picture stay unknown until
    // the ending is reached.
    Object& shut = row.Self().AddChild("locked");
    theme::Note(shut, "number", {70, 35}, {400, 40}, EndingTexture::EndingNumber(ending));
    theme::Heading(shut, "name", {70, -20}, "? ? ?", {400, 60});
    Object& lock = shut.AddChild("lock", {-210, 0, 0});
    lock.Add<ui::Sprite>("endings/locked").SetSize({120, 120});
    scroll._goBanner = {open, shut};
    // Each row starts locked; Renewal sets it from the save whenever the gallery opens.
    scroll.SetScroll(false);
    gallery._listGalleryScroll.push_back(scroll);
  }
  holder.SetActive(false);
  manager._scrGallery_pop_00 = gallery;
}

}  // namespace

EndingManager& AddEndingManager(Object& parent) {
  Object& holder = parent.AddChild("EndingManager");
  EndingManager& manager = holder.Add<EndingManager>();
  static constexpr const char* kPictures[] = {"endings/mayor", "endings/franchise_king", "endings/sherman",
                                              "endings/explorer", "endings/normal"};
  // SetEnding receives the entry at the clamped index, so position i here is the picture of the
  // ending with value i.
  for (size_t i = 0; i < manager._texture.size(); ++i) manager._texture[i] = kPictures[i];
  AddGallery(holder, manager);
  AddCurtain(holder, manager);
  AddPicture(holder, manager);
  return manager;
}

void EndingManager::AgainGameStart() {
  GameDataManager* data = GameDataManager::_this.Get();
  if (!data) return;
  // The mark is set before the save because it has to be written with it; the scene changes only
  // when that save has succeeded.
  data->GetGameData()._bResetData = true;
  if (!data->SaveDataToServer()) {
    // Refused or not written: the game goes on as it was, unmarked.
    data->GetGameData()._bResetData = false;
    return;
  }
  // With a server data manager the game goes back to the title scene, without one to the menu
  // scene.
  if (ServerGameDataManager::_this)
    GameDataManager::ReturnTitleScene();
  else
    GameDataManager::ReturnMenuScene();
}

}  // namespace squeeze
