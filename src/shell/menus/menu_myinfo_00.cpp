/*
 * Shows the player's figure, level, bars, trade stats and lifetime counts, and is the way to
 * renaming, the stamp book and the gallery. Enable shows the popup and reads the values afresh
 * through Fill; the back key is bound once the opening tween ends. The back actions form a stack
 * shared with other screens, so whatever lies on top, the name input or the stamp book, has to
 * close before the screen does. `_bNaming` records that the name input's back action is still on
 * that stack, so that it is taken off once. The figure is hidden while a name is typed.
 */
#include "shell/menus/menu_myinfo_00.h"

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/render/model_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "shell/audio/audio_manager.h"
#include "shell/menus/menu_stamp_00.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/scene/game_loader.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/theme.h"
#include "story/endings/ending_manager.h"
#include "story/stage/event_input_manager.h"

namespace squeeze {
namespace {

// Over the HUD, its main menu and the field's menus, under the popups.
constexpr int kInfoCanvas = 11;
constexpr Vec2 kCardSize{660, 1090};
// The figure's pixels a metre, and how far below the frame's middle its feet stand.
constexpr float kFigureScale = 100;
constexpr float kFigureFeet = 132;
// The stamp book's and the gallery's buttons, side by side, are this far from the middle.
constexpr float kButtonApart = 140;

void MenuSelect() { AudioManager::This().PlaySound(GameSound::MenuSelect); }

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

void Write(const Ref<ui::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Turns a width back into a share of the full bar, 15 + 267 = 282. An empty bar still shows its
// stub, 15 / 282 or about 5 percent, and a half-full one gives 148 / 282, about 52 percent.
void SetBar(const Ref<ui::Sprite>& fill, int iWidth) {
  if (fill)
    fill->SetFillAmount(static_cast<float>(iWidth) /
                        static_cast<float>(menu_myinfo_00::kBarStub + menu_myinfo_00::kBarSpan));
}

}  // namespace

int menu_myinfo_00::HpBarWidth(int iHp, int iHpMax) {
  // Keeps the division below from a zero maximum; such a bar shows just its stub.
  if (iHpMax <= 0) return kBarStub;
  // 50 of 80 HP: 50 * 267 = 13350, divided by 80 is 166.875, cut to 166, plus 15 gives 181. The
  // share is not clamped here, so HP above the maximum gives more than the full 282.
  return static_cast<int>(static_cast<float>(iHp * kBarSpan) / static_cast<float>(iHpMax)) + kBarStub;
}

// `fXp` is a share, with 1 for a full bar: 0.5 gives 133.5, cut to 133, plus 15 makes 148.
int menu_myinfo_00::XpBarWidth(float fXp) { return static_cast<int>(fXp * kBarSpan) + kBarStub; }

void menu_myinfo_00::OnDestroyed() {
  // Clears the shared pointer only if it still means this screen; a newer one may have taken it in
  // OnCreated.
  if (_this == this) _this = {};
}

bool menu_myinfo_00::IsOpen() const { return _goPopup && _goPopup->IsActiveInScene(); }

void menu_myinfo_00::Enable(Action<> actionDisable) {
  // Replaces an action left from an earlier Enable without running it.
  _actionDisable = std::move(actionDisable);
  _bNaming = false;
  if (_tween) {
    // Set before Show, so that the end of the tween finds it and binds the back key.
    _tween->_actionEnableEnd = {this, &menu_myinfo_00::EnableEnd};
    _tween->Show();
  } else {
    Show(_goPopup, true);
  }
  // Brings the figure back in case the name input or the gallery left it hidden.
  EnablePlayerModel(true);
  Fill();
}

void menu_myinfo_00::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &menu_myinfo_00::ButtonClose});
}

void menu_myinfo_00::Fill() {
  GameDataManager* data = GameDataManager::_this.Get();
  UserInfoManager* profile = UserInfoManager::_this.Get();
  // With either source missing, the labels and bars keep what they had.
  if (!data || !profile) return;
  Write(_labelLevel, fmt::format("{}", profile->GetLevel()));
  Write(_labelUserName, fmt::format("{}", profile->GetUserName()));
  const int hp = data->GetHp();
  const int hpMax = profile->GetHpMax();
  Write(_labelHp, fmt::format("{}/{}", hp, hpMax));
  SetBar(_sprHp, HpBarWidth(hp, hpMax));
  const int xp = data->GetXp();
  // The label shows the experience in points, while the bar below takes the share that GetXp works
  // out from the same number.
  Write(_labelXp, fmt::format("{}/{}", xp, UserInfoManager::GetXpNext(xp)));
  SetBar(_sprXp, XpBarWidth(UserInfoManager::GetXp(xp)));

  Write(_labelPriceJuice, FunctionManager::FormatN0(profile->GetPlayerStatJuicePrice()));
  Write(_labelPriceWaffle, FunctionManager::FormatN0(profile->GetPlayerStatWafflePrice()));
  Write(_labelIngrediantDiscount, fmt::format("{}%", profile->GetPlayerStatIngredientDiscountRate()));
  Write(_labelItemDiscount, fmt::format("{}%", profile->GetPlayerStatItemDiscountRate()));
  Write(_labelCustomerCount,
        fmt::format("{}{}", FunctionManager::FormatN0(profile->GetPlayerStatDayCustomer()), Text("person")));
  Write(_labelPopularityBonus, fmt::format("{}%", profile->GetPlayerStatPopularityBonusRate()));

  const EndingData& ending = data->GetEndingData();
  Write(_labelClearQuest, fmt::format("{}", ending._iCompleteQuestCount));
  Write(_labelRemovedPirateShipCount, fmt::format("{}", ending._iRemovedPirateShipCount));
  Write(_labelOpenBox, fmt::format("{}", ending._iOpenedBoxCount));
  // The gallery lives in the island scene: at sea there is none to open, and a stand game covers it.
  const bool gallery = EndingManager::_this && !GameLoader::Loaded();
  Show(_goGalleryButton, gallery);
  // The stamp book's button stands alone in the middle, or beside the gallery's.
  if (_goGalleryButton && _goGalleryButton->Parent())
    if (const Ref<Object> stamps = _goGalleryButton->Parent()->FindChild("stamps"))
      stamps->SetLocalPosition({gallery ? -kButtonApart : 0.f, stamps->LocalPosition().y, 0});
}

void menu_myinfo_00::ButtonClose() {
  if (!IsOpen()) return;
  // DeleteAction names no action, so the order matters: the name input's action lies above the
  // screen's and must go first. The book is closed here too, because it hangs outside the popup
  // and would stay up when that is hidden.
  if (_bNaming) NameCancel();
  if (_scr_menu_stamp_00 && _scr_menu_stamp_00->IsOpen()) _scr_menu_stamp_00->ButtonClose();
  if (_tween) {
    _tween->Close();
  } else {
    MenuSelect();
    if (BackManager::_this) BackManager::_this->DeleteAction();
  }
  Disable();
}

void menu_myinfo_00::Disable() {
  // Taken out of the member before it runs, so it runs once even if it leads back into Disable.
  // The popup is still showing while it runs.
  Action<> close = std::move(_actionDisable);
  _actionDisable = {};
  if (close) close();
  Show(_goPopup, false);
}

void menu_myinfo_00::ButtonName() {
  MenuSelect();
  // A second press while the input is up would put a second cancel action on the stack.
  if (_bNaming || !EventInputManager::_this) return;
  EnablePlayerModel(false);
  // From here one of two ways out clears the flag and takes the back action off: MyInfoName when
  // the name is accepted, NameCancel when the player backs out or the screen closes.
  _bNaming = true;
  EventInputManager::_this->Enable(EventInputManager::PlayerName, {this, &menu_myinfo_00::MyInfoName});
  // The name input takes no back action of its own: the key cancels it here, before it reaches the screen.
  if (BackManager::_this) BackManager::_this->AddAction({this, &menu_myinfo_00::NameCancel});
}

void menu_myinfo_00::MyInfoName() {
  // The flag is read before it is cleared: a call that comes after NameCancel finds it false and
  // takes no action of another screen off the stack.
  if (_bNaming && BackManager::_this) BackManager::_this->DeleteAction();
  _bNaming = false;
  EnablePlayerModel(true);
  if (UserInfoManager::_this) Write(_labelUserName, fmt::format("{}", UserInfoManager::_this->GetUserName()));
}

void menu_myinfo_00::NameCancel() {
  if (!_bNaming) return;
  // Cleared before the input is disabled, so that if this calls MyInfoName, the back action is not
  // taken off twice.
  _bNaming = false;
  if (BackManager::_this) BackManager::_this->DeleteAction();
  if (EventInputManager::_this) EventInputManager::_this->Disable();
  EnablePlayerModel(true);
}

void menu_myinfo_00::ButtonGallery() {
  MenuSelect();
  // The same condition that shows the button in Fill, asked again because it may have changed
  // while the screen was open.
  if (!EndingManager::_this || GameLoader::Loaded()) return;
  // Handed over before the gallery opens, so that it can hide this figure and bring it back
  // through EnablePlayerModel.
  EndingManager::_this->SetActionPlayerModelDisable({this, &menu_myinfo_00::EnablePlayerModel});
  EndingManager::_this->ButtonGallery();
}

void menu_myinfo_00::ButtonStamp() {
  MenuSelect();
  if (!_scr_menu_stamp_00 || _scr_menu_stamp_00->IsOpen()) return;
  // Earned stamps are recorded before the book opens, so it opens on an up-to-date record.
  if (GameDataManager::_this) RecordEarnedStamps(*GameDataManager::_this, StampTable());
  _scr_menu_stamp_00->Enable();
}

void menu_myinfo_00::EnablePlayerModel(bool bEnable) { Show(_goPlayer, bEnable); }

// ---- The layout

namespace {

// A caption on the left of a line and its value on the right.
Ref<ui::Label> StatLine(Object& parent, const std::string& name, float y, const std::string& caption) {
  Object& line = parent.AddChild(name, {0, y, 0});
  // The caption spans -275 to 105 and the value 105 to 275, so they meet without overlapping; long
  // texts shrink to stay within their halves.
  theme::Body(line, "caption", {-85, 0}, {380, 44}, caption).Style().shrinks = true;
  ui::Label& value = theme::Heading(line, "value", {190, 0}, "", {170, 44});
  value.Style().shrinks = true;
  return value;
}

}  // namespace

menu_myinfo_00& AddPlayerInfo(Object& parent) {
  Object& holder = parent.AddChild("menu_myinfo");
  holder.Add<ui::Canvas>().order = kInfoCanvas;
  // The component sits on the holder and the popup is this layer below it, so hiding the screen
  // leaves the component active and `_this` set.
  Object& layer = theme::Layer(holder, "info").Self();
  theme::Veil(layer, "veil");
  ui::Sprite& card = theme::Card(layer, "card", kCardSize);
  PopupTween& tween = layer.Add<PopupTween>();
  // The tween moves the card's own pop-in, so the card has to be built before this lookup.
  tween._tsPopup = card.Self().Find<theme::PopIn>();
  layer.SetActive(false);

  menu_myinfo_00Parts parts;
  parts._goPopup = layer;
  parts._tween = tween;
  Object& body = card.Self();
  theme::Heading(body, "title", {0, 470}, Text("menu_player"), {440, 64});
  ui::Sprite& close = theme::IconButton(body, "close", {286, 486}, "ui/icon_close", 76);

  // The player, with the level, the name and the bars beside them.
  ui::Sprite& frame = theme::Well(body, "portrait", {220, 300}, {-190, 270});
  // The avatar's own figure, turned to the player, standing in the frame.
  Object& figure = frame.Self().AddChild("player", {0, -kFigureFeet, -kFigureScale});
  ModelView::AddTo(figure, "cast/55");
  figure.SetLocalScale(kFigureScale);
  figure.SetLocalAngles({0, 180, 0});
  // Where the figure stands, for a finger or a test to find.
  figure.Add<ui::Widget>().SetSize(Vec2(kFigureFeet * 2) / kFigureScale);
  parts._goPlayer = figure;
  ui::Label& name = theme::Heading(body, "name", {90, 405}, "", {340, 56});
  name.Style().shrinks = true;
  parts._labelUserName = name;
  // The "0" stands until Fill writes the level.
  ui::Sprite& level = theme::Pill(body, "level", {10, 330}, 150, "ui/star", "0");
  parts._labelLevel = theme::ValueOf(level);
  ui::Sprite& rename =
      theme::Button(body, "rename", {180, 330}, Text("myinfo_rename"), theme::Tone::Green, {190, 80});
  theme::CaptionOf(rename).Style().shrinks = true;
  theme::Note(body, "hp_caption", {90, 262}, {340, 36}, Text("myinfo_hp"));
  ui::Sprite& hp = theme::Bar(body, "hp", {90, 224}, {340, 40}, theme::BarKind::Health);
  parts._sprHp = theme::FillOf(hp);
  parts._labelHp = theme::ValueOf(hp);
  theme::Note(body, "xp_caption", {90, 172}, {340, 36}, Text("myinfo_xp"));
  ui::Sprite& xp = theme::Bar(body, "xp", {90, 134}, {340, 40}, theme::BarKind::Progress);
  parts._sprXp = theme::FillOf(xp);
  parts._labelXp = theme::ValueOf(xp);

  // The trade stats.
  ui::Sprite& stats = theme::Well(body, "stats", {600, 340}, {0, -98});
  Object& statsBody = stats.Self();
  parts._labelPriceJuice = StatLine(statsBody, "juice", 125, Text("myinfo_price_juice"));
  parts._labelPriceWaffle = StatLine(statsBody, "waffle", 75, Text("myinfo_price_waffle"));
  parts._labelIngrediantDiscount = StatLine(statsBody, "ingredient", 25, Text("myinfo_ingredient_discount"));
  parts._labelItemDiscount = StatLine(statsBody, "item", -25, Text("myinfo_item_discount"));
  parts._labelCustomerCount = StatLine(statsBody, "customers", -75, Text("myinfo_day_customer"));
  parts._labelPopularityBonus = StatLine(statsBody, "popularity", -125, Text("myinfo_popularity_bonus"));

  // What the player has done so far.
  ui::Sprite& counts = theme::Well(body, "counts", {600, 170}, {0, -362});
  Object& countsBody = counts.Self();
  parts._labelClearQuest = StatLine(countsBody, "quests", 50, Text("myinfo_clear_quest"));
  parts._labelOpenBox = StatLine(countsBody, "boxes", 0, Text("myinfo_open_box"));
  parts._labelRemovedPirateShipCount = StatLine(countsBody, "pirates", -50, Text("myinfo_removed_pirate"));

  // Fill finds this button by the name "stamps" next to the gallery's and sets its x: -140 beside
  // the gallery at 140, which leaves 20 between two buttons 260 wide, or 0 when it stands alone.
  // Under another name, or another parent, it would stay in the middle beneath the gallery's.
  ui::Sprite& stamps =
      theme::Button(body, "stamps", {0, -494}, Text("myinfo_stamp"), theme::Tone::Orange, {260, 88});
  theme::CaptionOf(stamps).Style().shrinks = true;
  ui::Sprite& gallery = theme::Button(body, "gallery", {kButtonApart, -494}, Text("myinfo_gallery"),
                                      theme::Tone::Green, {260, 88});
  theme::CaptionOf(gallery).Style().shrinks = true;
  parts._goGalleryButton = gallery.Self();

  // Added to the holder after the layer, not inside it, so the book lies over the screen and is
  // shown and hidden on its own.
  parts._scr_menu_stamp_00 = AddStampBook(holder);
  // The component takes over the finished parts, and creating it sets `_this`; the clicks can be
  // bound only now that it exists.
  menu_myinfo_00& info = holder.Add<menu_myinfo_00>(std::move(parts));
  close.OnClick(info, &menu_myinfo_00::ButtonClose);
  rename.OnClick(info, &menu_myinfo_00::ButtonName);
  stamps.OnClick(info, &menu_myinfo_00::ButtonStamp);
  gallery.OnClick(info, &menu_myinfo_00::ButtonGallery);
  return info;
}

}  // namespace squeeze
