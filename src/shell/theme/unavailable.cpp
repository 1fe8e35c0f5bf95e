#include "shell/theme/unavailable.h"

#include "core/tables/excel_data_manager.h"
#include "engine/scene/object.h"
#include "shell/popups/toast_manager.h"

namespace squeeze::theme {
namespace {

// The icon of a grey button fades with it.
constexpr float kIconAlpha = 0.45f;

// On a button that has been unavailable once: why it is now, if it is, and the picture to come back to.
class UnavailableMark : public Component {
 public:
  bool unavailable = false;
  std::string reason;
  std::string picture;
};

void SetIconAlpha(ui::Sprite& button, float alpha) {
  if (Ref<Object> icon = button.Self().FindChild("icon"))
    if (Ref<ui::Sprite> sprite = icon->Find<ui::Sprite>()) sprite->SetAlpha(alpha);
}

Ref<UnavailableMark> MarkOf(const ui::Sprite& button) { return button.Self().Find<UnavailableMark>(); }

}  // namespace

void Unavailable(ui::Sprite& button, std::string reason) {
  Ref<UnavailableMark> mark = MarkOf(button);
  if (!mark) mark = &button.Self().Add<UnavailableMark>();
  if (!mark->unavailable) {
    mark->unavailable = true;
    mark->picture = button.Picture();
    SetTone(button, Tone::Grey);
    SetIconAlpha(button, kIconAlpha);
  }
  mark->reason = std::move(reason);
}

void Available(ui::Sprite& button) {
  const Ref<UnavailableMark> mark = MarkOf(button);
  if (!mark || !mark->unavailable) return;
  mark->unavailable = false;
  // The caption's colours follow the picture's tone.
  SetTone(button, mark->picture == "ui/button_green" ? Tone::Green : Tone::Orange);
  button.SetPicture(mark->picture);
  SetIconAlpha(button, 1);
}

bool IsAvailable(const ui::Sprite& button) {
  const Ref<UnavailableMark> mark = MarkOf(button);
  return !mark || !mark->unavailable;
}

bool Refused(const ui::Sprite& button) {
  const Ref<UnavailableMark> mark = MarkOf(button);
  if (!mark || !mark->unavailable) return false;
  if (ToastManager::_this) ToastManager::_this->Toast(0, {ExcelDataManager::GameText(mark->reason)});
  return true;
}

}  // namespace squeeze::theme
