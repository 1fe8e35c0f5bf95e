/*
 * Builds a popup card from themed parts and switches those parts on and off. Build makes the
 * buttons for every kind of popup once, hides them with the panel, and returns a struct of
 * references. Its owner then calls SetTexts and ShowButtons at each opening, so the same objects
 * serve one popup after another.
 */
#include "core/tables/excel_data_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

constexpr Vec2 kCardSize{620, 500};
constexpr float kTextWidth = 584;
constexpr float kButtonRow = -170;
constexpr int kPopupLayer = 60;

// Hands the caption's label back through the last parameter, because a popup may change the words
// on its buttons at each opening.
Ref<Object> Button(Object& card, std::string name, Vec2 at, const std::string& text, theme::Tone tone,
                   Ref<ui::Label>& caption) {
  ui::Sprite& button = theme::Button(card, std::move(name), at, text, tone, {250, 100});
  caption = &theme::CaptionOf(button);
  caption->Style().shrinks = true;
  return &button.Self();
}

}  // namespace

PopupCard PopupCard::Build(Object& parent, std::string name) {
  const ExcelDataManager& texts = ExcelDataManager::Get();
  PopupCard card;
  ui::Panel& layer = theme::Layer(parent, std::move(name), kPopupLayer);
  Object& popup = layer.Self();
  card._goPopup = &popup;
  theme::Veil(popup, "veil");
  ui::Sprite& body = theme::Card(popup, "card", kCardSize);
  Object& frame = body.Self();
  card._goCard = &frame;

  ui::Label& title = theme::Heading(frame, "title", {0, 180}, "", {520, 64});
  title.Style().shrinks = true;
  card._goTitle = &title.Self();
  card._labelTitle = &title;
  // As wide as the card's rim allows: a short question in kana or Han then keeps its last characters on
  // its line instead of leaving them alone on the next.
  ui::Label& text = theme::Body(frame, "text", {0, 40}, {kTextWidth, 190});
  text.Style().shrinks = true;
  card._labelText = &text;
  ui::Label& text2 = theme::Note(frame, "text2", {0, -80}, {kTextWidth, 40});
  text2.Style().shrinks = true;
  card._labelText2 = &text2;

  // The centres of yes and no lie 280 apart and each button is 250 wide, which leaves a gap of 30
  // between them.
  card._goButtonYes = Button(frame, "yes", {-140, kButtonRow}, texts.GetGameText("button_conform"),
                             theme::Tone::Green, card._labelButtonYes);
  card._goButtonNo = Button(frame, "no", {140, kButtonRow}, texts.GetGameText("button_cancle"),
                            theme::Tone::Orange, card._labelButtonNo);
  card._goButtonOk = Button(frame, "ok", {0, kButtonRow}, texts.GetGameText("btn_ok"), theme::Tone::Green,
                            card._labelButtonOk);
  // Stands in the same place as the plain OK, so a caller should show only one of the two.
  card._goButtonOkAddedSprite = Button(frame, "ok_image", {0, kButtonRow}, texts.GetGameText("btn_ok"),
                                       theme::Tone::Green, card._labelButtonOKAddedSprite);
  // The coin is just the starting picture; PopupOkAddedImage sets its own.
  ui::Sprite& picture =
      card._goButtonOkAddedSprite->AddChild("picture", {-90, 4, 0}).Add<ui::Sprite>("ui/coin");
  picture.SetSize({52, 52});
  picture.SetDepth(2);
  card._sprButtonOk = &picture;
  // Half the card less 20 gives {290, 230}, near the top right corner. The cross follows a change
  // of kCardSize, while the title, texts and button row have fixed positions.
  card._goButtonClose =
      &theme::IconButton(frame, "close", {kCardSize.x / 2 - 20, kCardSize.y / 2 - 20}, "ui/icon_close", 76)
           .Self();

  PopupTween& tween = popup.Add<PopupTween>();
  // The tween sits on the whole panel but is given the PopIn of the card's frame, so the frame
  // must be built first.
  tween._tsPopup = frame.Find<theme::PopIn>();
  card._tween = &tween;
  card.ShowButtons(false, false, false, false);
  popup.SetActive(false);
  return card;
}

// Clears the second text each time, so a note must be written after this call and does not last
// into the next popup.
void PopupCard::SetTexts(const std::string& strTitle, const std::string& strText) const {
  _goTitle->SetActive(!strTitle.empty());
  _labelTitle->SetText(strTitle);
  _labelText->SetText(strText);
  _labelText2->SetText("");
}

// Sets all five buttons at every call, so none stays on from an earlier popup; yes and no come
// only as a pair.
void PopupCard::ShowButtons(bool bYesNo, bool bOk, bool bOkImage, bool bClose) const {
  _goButtonYes->SetActive(bYesNo);
  _goButtonNo->SetActive(bYesNo);
  _goButtonOk->SetActive(bOk);
  _goButtonOkAddedSprite->SetActive(bOkImage);
  _goButtonClose->SetActive(bClose);
}

}  // namespace squeeze
