#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

namespace ui {
class Label;
class TextField;
}  // namespace ui

// The text-entry dialogs: the player's name, the franchise's name, a friend's manager code and a coupon.
// What is typed is cleaned as it is typed; the names are stored here, the codes handed to the caller.
class EventInputManager : public Component {
 public:
  static inline Ref<EventInputManager> _this;

  enum Kind { PlayerName = 0, FranchiseName = 1, ManagerCode = 2, Coupon = 3 };
  static constexpr int kNameLimit = 12;
  static constexpr int kManagerCodeLimit = 6;
  static constexpr int kCouponLimit = 12;
  static constexpr int kShownManagerCount = 50;
  // The franchise's field steps left so that it and the word after it stand centred together.
  static constexpr float kFranchiseLabelX = -68;
  static constexpr float kRuleSpeaksSeconds = 2.5f;

  // The characters a field keeps: letters, digits, Hangul, kana and Han for names; letters and digits for
  // codes. The label's own colour codes go first.
  enum class CharacterSet { Name, Code };
  static std::string Filter(std::string_view text, CharacterSet set);

  void Enable(int iKind, Action<> action, Action<std::string> actionString = {});
  void ButtonOk();
  void ButtonClose();
  // The back key over a name dialog: a name is needed, and the dialog says so instead of closing.
  void AnswerBack();
  void OnChange();
  void OnSubmit();
  void OnChangeManagerCode();
  void OnSubmitManagerCode();
  void OnChangeCouponCode();
  void OnSubmitCoupon();
  void SetManagerCount(int iCount);
  void EnableEnd();
  void Disable();

  int GetInputIndex() const { return _iInputIndex; }
  const std::string& GetText() const { return _strText; }
  // The rule under the name field is speaking up just now.
  bool RuleSpeaks() const { return _bRuleSpeaks; }

  Ref<Object> _goInput;
  Ref<ui::Label> _labelTitle;
  Ref<ui::Label> _labelText;
  Ref<ui::Label> _labelTextEx;
  // The names' rule under their field, so that a blank or a mark that the field drops is no surprise.
  Ref<ui::Label> _labelRule;
  Ref<ui::TextField> _Input;
  Ref<Object> _goInputManager;
  Ref<ui::TextField> _inputManager;
  Ref<ui::Label> _labelManagerCount;
  Ref<Object> _goInputCoupon;
  Ref<ui::TextField> _inputCoupon;

 private:
  void OnCreated() override { _this = this; }
  void OnStart() override;
  void Refresh(ui::TextField* field, CharacterSet set, int iLimit);
  // The rule under the name field speaks up when typing has just lost a character to it, and goes quiet
  // a little later.
  void RuleSpeaksUp();
  void RuleQuiet();

  int _iInputIndex = -1;
  // The open name dialog pushed its reminder to the back key.
  bool _bAnswerBack = false;
  Action<> _action;
  Action<std::string> _actionString;
  std::string _strText;
  bool _bRuleSpeaks = false;
};

// Builds the three dialogs under `parent`, hidden.
EventInputManager& AddEventInputManager(Object& parent);

}  // namespace squeeze
