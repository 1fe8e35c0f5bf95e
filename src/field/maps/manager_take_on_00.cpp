/*
 * Runs the hiring of a manager for a stand: a frame that is switched on and off, the panel with
 * its two offers, and a help popup over it. The stand calls PopupManagerManager::Enable with two
 * callbacks, and the frame passes them on to the panel, which stores them. Choosing the head
 * office's manager or closing the panel first hides everything through Disable and then runs the
 * matching callback. The friend's offer waits for a code from the server, and until that arrives
 * its button does nothing but sound.
 */
#include "field/maps/manager_take_on_00.h"

#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "field/area/area_manager.h"
#include "server/analytics/apps_flyer_manger.h"
#include "server/services/torvane_manager.h"
#include "server/share/general_share_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// Both popups are built on this layer number, and the help's offset in z is reckoned from it.
constexpr int kManagerLayer = 45;
constexpr int kManagerCanvas = 12;

void MenuSelect() { AudioManager::This().PlaySound(GameSound::MenuSelect); }

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

// A layer with a veil and a card that pops in, hidden.
Object& PopupLayer(Object& parent, const std::string& name, Vec2 size, Ref<PopupTween>& tween,
                   Object*& card) {
  // Besides the layer it returns, the function fills two results for the caller: `tween`, which
  // shows and closes the popup, and `card`, to which the contents are added. The tween is told
  // which PopIn on the card to play.
  Object& layer = theme::Layer(parent, name, kManagerLayer).Self();
  theme::Veil(layer, "veil");
  card = &theme::Card(layer, "card", size).Self();
  PopupTween& popup = layer.Add<PopupTween>();
  popup._tsPopup = card->Find<theme::PopIn>();
  tween = popup;
  layer.SetActive(false);
  return layer;
}

}  // namespace

// ---- The help

void manager_help_00::Enable() {
  // The handler is set before Show, so that it is in place by the time the opening ends.
  if (!_tween) return;
  _tween->_actionEnableEnd = {this, &manager_help_00::EnableEnd};
  _tween->Show();
}

// The back action is registered at the end of the opening and not at its start, so while the help
// is still popping in, back does not yet lead to ButtonClose.
void manager_help_00::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &manager_help_00::ButtonClose});
}

// Switches the layer off directly, without the tween's Close. The panel uses this when it goes
// itself and takes the help along.
void manager_help_00::Disable() {
  if (_tween) _tween->Self().SetActive(false);
}

void manager_help_00::ButtonClose() {
  // A press that comes while the tween does not count as shown is dropped.
  if (_tween && _tween->IsShown()) _tween->Close();
}

// ---- The panel

void manager_take_on_00::Enable(Action<int> action, Action<> close) {
  // One flag decides three things: whether the code shows, whether the invite button shows and, at
  // the end, whether a code is requested at all.
  const bool codes = !TorvaneManager::_bHideManagerCode;
  Show(_goManagerCode, codes);
  Show(_goBtnRequestToFriend, codes);
  // The panel is reused from stand to stand. Without this, the last stand's code would stay on
  // show, and could be sent to a friend, until the new answer arrives.
  _strManagerCode.clear();
  _strUrl.clear();
  if (_labelManagerCode) _labelManagerCode->SetText("");
  _action = std::move(action);
  _close = std::move(close);
  if (_tween) _tween->_actionEnableEnd = {this, &manager_take_on_00::EnableEnd};
  if (_tween) _tween->Show();
  if (_labelCp) _labelCp->SetText(std::to_string(kComputerManagerCp));
  // The code belongs to one stand, so the request carries the index of the area's current one; the
  // answer comes back later through SetManagerCodeAndUrl.
  if (codes && TorvaneManager::_this && AreaManager::_this)
    TorvaneManager::_this->ManagerRequest(AreaManager::_this->_iAreaSellPointIndex,
                                          {this, &manager_take_on_00::SetManagerCodeAndUrl});
}

void manager_take_on_00::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &manager_take_on_00::ButtonClose});
}

// The label shows the code alone; the address is kept for the text of the invitation.
void manager_take_on_00::SetManagerCodeAndUrl(const std::string& strManagerCode, const std::string& strUrl) {
  _strManagerCode = strManagerCode;
  _strUrl = strUrl;
  if (_labelManagerCode) _labelManagerCode->SetText(strManagerCode);
}

void manager_take_on_00::ButtonManagerRequest() {
  MenuSelect();
  // Empty until the server has answered, and there is nothing to share before that.
  if (_strManagerCode.empty()) return;
  // The pattern comes from the game's text table at run time, so fmt::runtime is needed in place
  // of a checked literal. Its placeholders take the code first and the address second; one that
  // asks for a third argument makes fmt throw.
  GeneralShareManager::ShareText(
      Text("game_title"), fmt::format(fmt::runtime(Text("manager_invitation")), _strManagerCode, _strUrl));
  AppsFlyerManger::_this().af_invite();
}

void manager_take_on_00::ButtonAi() {
  MenuSelect();
  // The stand buys its manager and answers with its own popups; the panel goes either way.
  const Action<int> action = _action;
  // The panel is hidden before the callback runs, so it does not stand beside what the callback
  // opens. The call goes through a local copy: should it open the panel again, Enable replaces
  // _action while the copy still runs.
  Disable();
  action(1);
}

void manager_take_on_00::ButtonKakao() {
  MenuSelect();
  if (_scr_manager_help_00) _scr_manager_help_00->Enable();
}

void manager_take_on_00::ButtonClose() {
  MenuSelect();
  // The same order as in ButtonAi: copy, hide, then call, since the callback may lead back to
  // Enable, which overwrites _close.
  const Action<> close = _close;
  Disable();
  close();
}

// The common way out for both choices, so the back action is dropped in one place. The frame's own
// Disable only hides the frame and does not call back here, so the two cannot loop.
void manager_take_on_00::Disable() {
  if (BackManager::_this) BackManager::_this->DeleteAction();
  if (_scr_manager_help_00) _scr_manager_help_00->Disable();
  Show(_goPopup, false);
  if (PopupManagerManager::_this) PopupManagerManager::_this->Disable();
}

// ---- The frame

void PopupManagerManager::Enable(Action<int> action, Action<> close) {
  // The frame is the parent of both popups, so the panel would stay unseen if the frame were not
  // switched on as well.
  Show(_goPopupManager, true);
  if (_scr_manager_take_on_00) _scr_manager_take_on_00->Enable(std::move(action), std::move(close));
}

void PopupManagerManager::Disable() { Show(_goPopupManager, false); }

// The canvas and the manager component sit on the holder, which stays active; only the frame below
// it is switched. The buttons are wired at the end, when both panels exist.
PopupManagerManager& AddManagerHiring(Object& parent) {
  // Over the stand's menu and the HUD, and under the popups that the stand answers with.
  Object& holder = parent.AddChild("manager_hiring");
  holder.Add<ui::Canvas>().order = kManagerCanvas;
  Object& frame = holder.AddChild("frame");
  frame.SetActive(false);

  Ref<PopupTween> tween;
  Object* card = nullptr;
  Object& popup = PopupLayer(frame, "manager_take_on", {620, 860}, tween, card);
  theme::Heading(*card, "title", {0, 370}, Text("manager_employment"));
  ui::Sprite& close = theme::IconButton(*card, "close", {280, 400}, "ui/icon_close", 76);

  // The head office's manager.
  ui::Sprite& office = theme::Panel(*card, "computer", {560, 300}, {0, 150});
  ui::Sprite& officeIcon =
      office.Self().AddChild("icon", {-200, 50, 0}).Add<ui::Sprite>("map/icon_map_manager");
  officeIcon.SetSize({96, 96});
  officeIcon.SetDepth(2);
  theme::Heading(office, "name", {60, 90}, Text("computer_manager"), {380, 56}).SetDepth(2);
  theme::Body(office, "text", {60, 10}, {380, 110}, Text("manager_computer_text")).SetDepth(2);
  ui::Sprite& hire = theme::Button(office, "hire", {0, -90}, "", theme::Tone::Green, {320, 96});
  theme::CaptionOf(hire).SetText(Text("manager_hire_button"));
  theme::CaptionOf(hire).Self().SetLocalPosition({-60, 4, 0});
  theme::CaptionOf(hire).SetSize({170, 60});
  // The figure is a placeholder: Enable writes kComputerManagerCp over it, so a change of price
  // belongs in that constant.
  ui::Sprite& price = theme::Pill(hire, "price", {80, 2}, 110, "ui/gem", "200");
  price.SetDepth(2);
  theme::ValueOf(price).SetDepth(3);

  // A friend as manager.
  ui::Sprite& friendly = theme::Panel(*card, "friend", {560, 300}, {0, -200});
  ui::Sprite& friendIcon =
      friendly.Self().AddChild("icon", {-200, 50, 0}).Add<ui::Sprite>("map/icon_map_manager_friend");
  friendIcon.SetSize({96, 96});
  friendIcon.SetDepth(2);
  theme::Heading(friendly, "name", {60, 90}, Text("map_friend_manager"), {380, 56}).SetDepth(2);
  // Caption and code share this parent, so that hiding _goManagerCode removes both.
  Object& code = friendly.Self().AddChild("code", {60, 15, 0});
  theme::Note(code, "caption", {-90, 0}, {180, 40}, Text("manager_code_label")).SetDepth(2);
  ui::Label& codeText = theme::Heading(code, "value", {100, 0}, "", {200, 52});
  codeText.SetDepth(2);
  ui::Sprite& invite = theme::Button(friendly, "invite", {-40, -90}, Text("manager_invite_button"),
                                     theme::Tone::Orange, {320, 96});
  ui::Sprite& help =
      theme::IconButton(friendly, "help", {200, -90}, "map/icon_map_help", 80, theme::Tone::Green);

  manager_take_on_00& panel = popup.Add<manager_take_on_00>();
  panel._goPopup = popup;
  panel._tween = tween;
  panel._labelCp = theme::ValueOf(price);
  panel._labelManagerCode = codeText;
  panel._goManagerCode = code;
  panel._goBtnRequestToFriend = invite.Self();

  // The help, over the panel.
  Ref<PopupTween> helpTween;
  Object* helpCard = nullptr;
  Object& helpLayer = PopupLayer(frame, "manager_help", {600, 700}, helpTween, helpCard);
  // Both popups have the same layer number, so the help is set apart by z, at -45 - 1 = -46.
  helpLayer.SetLocalPosition({0, 0, -kManagerLayer - 1.f});
  theme::Heading(*helpCard, "title", {0, 290}, Text("manager_help_title"));
  theme::Body(*helpCard, "text", {0, 20}, {520, 440}, Text("manager_help_text"));
  ui::Sprite& helpClose = theme::Button(*helpCard, "ok", {0, -270}, Text("btn_ok"), theme::Tone::Green);
  manager_help_00& helpPanel = helpLayer.Add<manager_help_00>();
  helpPanel._tween = helpTween;
  panel._scr_manager_help_00 = helpPanel;

  PopupManagerManager& manager = holder.Add<PopupManagerManager>();
  manager._goPopupManager = frame;
  manager._scr_manager_take_on_00 = panel;

  close.OnClick(panel, &manager_take_on_00::ButtonClose);
  hire.OnClick(panel, &manager_take_on_00::ButtonAi);
  invite.OnClick(panel, &manager_take_on_00::ButtonManagerRequest);
  help.OnClick(panel, &manager_take_on_00::ButtonKakao);
  helpClose.OnClick(helpPanel, &manager_help_00::ButtonClose);
  return manager;
}

}  // namespace squeeze
