#include "story/stage/event_input_manager.h"

#include <utility>

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/base/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "server/analytics/apps_flyer_manger.h"
#include "server/app_data_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/popups/toast_manager.h"
#include "shell/theme/theme.h"
#include "story/script/game_event_manager.h"

namespace squeeze {
namespace {

bool Between(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

bool IsLatinOrDigit(char32_t c) {
  return Between(c, 'a', 'z') || Between(c, 'A', 'Z') || Between(c, '0', '9');
}

bool IsNameCharacter(char32_t c) {
  return IsLatinOrDigit(c) || Between(c, 0xAC00, 0xD7AF)  // Hangul syllables
         || Between(c, 0x1100, 0x11FF)                    // Hangul jamo
         || Between(c, 0x3130, 0x318F)                    // Hangul compatibility jamo
         || Between(c, 0x3040, 0x309F)                    // hiragana
         || Between(c, 0x30A0, 0x30FF)                    // katakana
         || Between(c, 0x31F0, 0x31FF)                    // katakana extensions
         || Between(c, 0x3300, 0x33FF)                    // CJK compatibility
         || Between(c, 0x3400, 0x4DBF)                    // Han, extension A
         || Between(c, 0x4E00, 0x9FFF);                   // Han
}

constexpr float kRuleShakeSeconds = 0.3f, kRuleShake = 6;

void MenuSelect() { AudioManager::This().PlaySound(GameSound::MenuSelect); }

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

void Show(Object* object, bool bShow) {
  if (object) object->SetActive(bShow);
}

}  // namespace

std::string EventInputManager::Filter(std::string_view text, CharacterSet set) {
  std::u32string kept;
  for (char32_t c : DecodeUtf8(ui::Text::StripCodes(text)))
    if (set == CharacterSet::Name ? IsNameCharacter(c) : IsLatinOrDigit(c)) kept += c;
  return EncodeUtf8(kept);
}

// The fields take any length: what they keep is cut to their limit after cleaning, so that a pasted code with
// blanks in it still gives its first letters and digits.
void EventInputManager::OnStart() { Disable(); }

void EventInputManager::Enable(int iKind, Action<> action, Action<std::string> actionString) {
  if (iKind < PlayerName || iKind > Coupon) return;
  _iInputIndex = iKind;
  _action = std::move(action);
  _actionString = std::move(actionString);
  switch (iKind) {
    case PlayerName:
    case FranchiseName: {
      const bool franchise = iKind == FranchiseName;
      if (_labelTitle) _labelTitle->SetText(Text(franchise ? "input_franchise_name" : "input_player_name"));
      // The franchise's field steps aside for the word that follows it.
      if (_Input) {
        Vec3 at = _Input->Self().LocalPosition();
        at.x = franchise ? kFranchiseLabelX : 0;
        _Input->Self().SetLocalPosition(at);
      }
      if (_labelTextEx) _labelTextEx->SetText(franchise ? Text("input_franchise_company") : "");
      if (_labelRule) _labelRule->SetText(fmt::format(fmt::runtime(Text("input_name_rule")), kNameLimit));
      Show(_goInput.Get(), true);
      UserInfoManager* profile = UserInfoManager::_this.Get();
      const std::string name = !profile    ? ""
                               : franchise ? profile->GetFranchiseName()
                                           : profile->GetUserName();
      if (_Input) _Input->SetValue(name);
      OnChange();
      // Asked by an event, the name is needed and the dialog cannot close: the back key hears why. Opened
      // from a screen, it is that screen's to close.
      _bAnswerBack = GameEventManager::Running();
      if (BackManager* back = BackManager::_this.Get(); back && _bAnswerBack)
        back->AddAction({this, &EventInputManager::AnswerBack});
      break;
    }
    case ManagerCode:
      CallAfter(0.01f, &EventInputManager::EnableEnd);
      if (GameDataManager* data = GameDataManager::_this.Get()) SetManagerCount(data->GetManagerCount());
      Show(_goInputManager.Get(), true);
      OnChangeManagerCode();
      break;
    case Coupon:
      CallAfter(0.01f, &EventInputManager::EnableEnd);
      Show(_goInputCoupon.Get(), true);
      OnChangeCouponCode();
      break;
  }
}

// Cleans the field's value, writes it back when it changed and takes it, cut to the limit, as the entry.
void EventInputManager::Refresh(ui::TextField* field, CharacterSet set, int iLimit) {
  if (!field) {
    _strText.clear();
    return;
  }
  const std::string clean = FirstCharacters(Filter(field->Value(), set), iLimit);
  _strText = clean;
  if (field->Value() == clean) return;
  // A blank, a mark or a thirteenth letter typed into a name goes, and the rule beneath says why.
  if (field == _Input.Get() && clean != ui::Text::StripCodes(field->Value())) RuleSpeaksUp();
  field->SetValue(clean);
}

void EventInputManager::RuleSpeaksUp() {
  if (!_labelRule) return;
  // One shake while it speaks: another from a shaken place would leave it off its line.
  if (!_bRuleSpeaks) FunctionManager::ShakeObject(_labelRule->Self(), kRuleShakeSeconds, kRuleShake);
  _bRuleSpeaks = true;
  theme::NoteSpeaksUp(*_labelRule, true);
  CancelCall(&EventInputManager::RuleQuiet);
  CallAfter(kRuleSpeaksSeconds, &EventInputManager::RuleQuiet);
}

void EventInputManager::RuleQuiet() {
  _bRuleSpeaks = false;
  if (_labelRule) theme::NoteSpeaksUp(*_labelRule, false);
}

void EventInputManager::OnChange() { Refresh(_Input.Get(), CharacterSet::Name, kNameLimit); }
// The keyboard's submit keeps what typing kept: every name may be written in any of the game's scripts.
void EventInputManager::OnSubmit() { OnChange(); }
void EventInputManager::OnChangeManagerCode() {
  Refresh(_inputManager.Get(), CharacterSet::Code, kManagerCodeLimit);
}
void EventInputManager::OnSubmitManagerCode() { OnChangeManagerCode(); }
void EventInputManager::OnChangeCouponCode() {
  Refresh(_inputCoupon.Get(), CharacterSet::Code, kCouponLimit);
}
void EventInputManager::OnSubmitCoupon() { OnChangeCouponCode(); }

void EventInputManager::SetManagerCount(int iCount) {
  if (_labelManagerCount)
    _labelManagerCount->SetText(
        fmt::format(fmt::runtime(Text("input_manager_count")), std::min(iCount, kShownManagerCount)));
}

void EventInputManager::ButtonOk() {
  MenuSelect();
  if (_strText.empty()) {
    if (ToastManager* toast = ToastManager::_this.Get()) toast->Toast(0, {Text("input_more_than_one")});
    return;
  }
  const int kind = _iInputIndex;
  std::string text = _strText;
  UserInfoManager* profile = UserInfoManager::_this.Get();
  switch (kind) {
    case PlayerName:
      text = FirstCharacters(text, kNameLimit);
      if (profile) profile->SetUserName(text);
      AppsFlyerManger::_this().af_complete_registration(
          AppDataManager::_this ? AppDataManager::_this->GetSavedAppData()._strConnectedPlatformType : "");
      break;
    case FranchiseName:
      text = FirstCharacters(text, kNameLimit);
      if (profile) profile->SetFranchiseName(text);
      break;
    case ManagerCode:
      text = FirstCharacters(text, kManagerCodeLimit);
      break;
    case Coupon:
      text = FirstCharacters(text, kCouponLimit);
      break;
  }
  Action<> action = std::move(_action);
  Action<std::string> actionString = std::move(_actionString);
  _action = {};
  _actionString = {};
  Disable();
  // The code dialogs pushed their close, and an event's name dialog its reminder; a name dialog opened from a
  // screen leaves the stack of the screen below alone.
  if (kind == ManagerCode || kind == Coupon || std::exchange(_bAnswerBack, false))
    if (BackManager* back = BackManager::_this.Get()) back->DeleteAction();
  if (action) action();
  if (actionString) actionString(text);
}

void EventInputManager::ButtonClose() {
  MenuSelect();
  if (BackManager* back = BackManager::_this.Get()) back->DeleteAction();
  _action = {};
  _actionString = {};
  Disable();
}

void EventInputManager::AnswerBack() {
  if (ToastManager* toast = ToastManager::_this.Get()) toast->Toast(0, {Text("input_name_needed")});
}

void EventInputManager::EnableEnd() {
  if (BackManager* back = BackManager::_this.Get()) back->AddAction({this, &EventInputManager::ButtonClose});
}

void EventInputManager::Disable() {
  if (_inputManager) _inputManager->SetValue("");
  if (_inputCoupon) _inputCoupon->SetValue("");
  Show(_goInput.Get(), false);
  Show(_goInputManager.Get(), false);
  Show(_goInputCoupon.Get(), false);
}

// ---- The dialogs

namespace {

// A dialog over a veil: the card, its title and its field.
struct Dialog {
  Object* root;
  ui::Sprite* card;
  ui::Label* title;
  ui::TextField* field;
};

Dialog MakeDialog(Object& parent, const std::string& name, int order, const std::string& title, float fieldX,
                  float fieldWidth) {
  Object& root = theme::Layer(parent, name, order).Self();
  theme::Veil(root, "veil");
  ui::Sprite& card = theme::Card(root, "card", {640, 430});
  ui::Label& heading = theme::Heading(card, "title", {0, 140}, title);
  heading.Style().shrinks = true;
  ui::TextField& field = theme::Field(card, "field", {fieldX, 20}, fieldWidth);
  root.Add<PopupTween>();
  root.SetActive(false);
  return {&root, &card, &heading, &field};
}

}  // namespace

EventInputManager& AddEventInputManager(Object& parent) {
  Object& object = parent.AddChild("EventInputManager");
  object.Add<ui::Canvas>().order = 30;
  EventInputManager& manager = object.Add<EventInputManager>();

  // The names: a script waits on them, so they offer only confirmation.
  Dialog name = MakeDialog(object, "input", 0, "", 0, 400);
  manager._goInput = *name.root;
  manager._labelTitle = *name.title;
  manager._labelText = name.field->label;
  manager._Input = *name.field;
  // The word after the franchise's field begins just after it.
  ui::Label& suffix =
      theme::Body(name.card->Self(), "suffix", {EventInputManager::kFranchiseLabelX + 276, 20}, {120, 60});
  suffix.Style().align = ui::Align::Left;
  suffix.Style().shrinks = true;
  manager._labelTextEx = suffix;
  manager._labelRule = theme::Note(name.card->Self(), "rule", {0, -52}, {560, 44});
  name.field->OnChange(manager, [&manager](const std::string&) { manager.OnChange(); });
  name.field->OnSubmit(manager, [&manager](const std::string&) { manager.OnSubmit(); });
  theme::Button(name.card->Self(), "ok", {0, -130}, Text("btn_ok"))
      .OnClick(manager, &EventInputManager::ButtonOk);

  Dialog code = MakeDialog(object, "input_manager", 1, Text("input_manager_title"), 0, 320);
  manager._goInputManager = *code.root;
  manager._inputManager = *code.field;
  manager._labelManagerCount = theme::Note(code.card->Self(), "count", {0, 80}, {500, 44});
  code.field->OnChange(manager, [&manager](const std::string&) { manager.OnChangeManagerCode(); });
  code.field->OnSubmit(manager, [&manager](const std::string&) { manager.OnSubmitManagerCode(); });
  theme::Button(code.card->Self(), "ok", {0, -130}, Text("btn_ok"))
      .OnClick(manager, &EventInputManager::ButtonOk);
  theme::IconButton(code.card->Self(), "close", {260, 175}, "ui/icon_close", 80)
      .OnClick(manager, &EventInputManager::ButtonClose);

  Dialog coupon = MakeDialog(object, "input_coupon", 2, Text("input_coupon_title"), 0, 440);
  manager._goInputCoupon = *coupon.root;
  manager._inputCoupon = *coupon.field;
  coupon.field->OnChange(manager, [&manager](const std::string&) { manager.OnChangeCouponCode(); });
  coupon.field->OnSubmit(manager, [&manager](const std::string&) { manager.OnSubmitCoupon(); });
  theme::Button(coupon.card->Self(), "ok", {0, -130}, Text("btn_ok"))
      .OnClick(manager, &EventInputManager::ButtonOk);
  theme::IconButton(coupon.card->Self(), "close", {260, 175}, "ui/icon_close", 80)
      .OnClick(manager, &EventInputManager::ButtonClose);
  return manager;
}

}  // namespace squeeze
