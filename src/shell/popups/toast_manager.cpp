/*
 * Shows feedback along two paths. Toast fills a numbered template, converts its colour tags and
 * hands the line to toast_pop_00, which shows or queues it and moves, fades and replaces it as it
 * animates. A reward or unlock call stores the caller's action, raises the backdrop and opens a
 * panel; StopAnimation lets the panel be closed, TouchBlack closes it, and DisableToastItem lowers
 * the backdrop and runs the stored action, chosen by _iToastItemType. AddToastManager links these
 * parts and must run first.
 */
#include "shell/popups/toast_manager.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "core/tables/item_info_manager.h"
#include "core/util/utility.h"
#include "engine/animation/ease.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/user_ui_effect_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_quest_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/scene/game_loader.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// The toast's layer lies above the backdrop at 65 and the reward panels at 66.
constexpr int kToastLayer = 70;
constexpr int kRewardLayer = 65;
constexpr Color kPlate = Color::Hex(0x3B2414).WithAlpha(0.82f);
// How long the reward panels take to appear before they may be closed.
constexpr float kRewardAppear = 0.6f;
// Where a toast settles: on the field under the top bar; at a stand higher, in the gap between the top bar
// and the stand's own row, clear of its guest counter and of its ready panel.
constexpr float kToastY = 330;
constexpr float kStandToastY = 442;
// Added on top of the two heights above as the toast comes in: it starts at 330 and rests at 360,
// or goes from 442 to 472 at a stand.
constexpr float kToastRise = 30;

// How many arguments each template takes.
int Arguments(int iType) {
  // Must agree with the order of _listText in OnCreated: type 2 is the template with {0}, {1} and
  // {2}, so it takes three. Types not listed take one, as type 0 does.
  switch (iType) {
    case 2:
      return 3;
    case 7:
    case 16:
      return 2;
    case 4:
    case 5:
    case 6:
    case 9:
    case 10:
    case 14:
      return 0;
    default:
      return 1;
  }
}

std::string Fill(const std::string& pattern, const std::vector<std::string>& args, int count) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  // Exactly `count` arguments go in: missing ones become empty strings and spare ones are dropped.
  // With a count of 2 and only "Lemon" given, {1} prints as nothing, where an absent argument
  // would make fmt throw.
  for (int i = 0; i < count; ++i)
    store.push_back(i < static_cast<int>(args.size()) ? args[i] : std::string());
  try {
    return fmt::vformat(pattern, store);
  } catch (const fmt::format_error&) {
    // A text with a malformed placeholder, or one numbered past its arguments, comes back unfilled
    // instead of letting the exception out.
    return pattern;
  }
}

ui::Sprite& Plate(Object& parent, std::string name, Vec2 size, Vec2 at) {
  ui::Sprite& plate = parent.AddChild(std::move(name), {at, 0}).Add<ui::Sprite>("ui/pill");
  plate.SetSize(size);
  plate.SetTint(kPlate);
  return plate;
}

std::string ItemPicture(int iItemID) { return ItemIconName(iItemID); }

// Its appear animation: the panel grows in, then tells its owner that it may be closed.
template <class Panel>
void Appear(Panel& panel) {
  // Serves both panel types, since each has a _tween and a StopAnimation. Touches are refused
  // until the delayed call arrives.
  panel._tween->Show();
  panel.CallAfter(kRewardAppear, [&panel] { panel.StopAnimation(); });
}

}  // namespace

// ---- The one-line toast

namespace {

// What a toast says before its first figure: two toasts with the same stem are one count going up ("Served:
// 2/5" after "Served: 1/5"), and the newer takes the older's place instead of queueing behind it.
bool SameCount(const std::string& strA, const std::string& strB) {
  // Colour codes go first, because the digits in a code such as [ffe400] would pass for the first
  // figure.
  const std::string a = ui::Text::StripCodes(strA);
  const std::string b = ui::Text::StripCodes(strB);
  const size_t figure = a.find_first_of("0123456789");
  // For "Served: 1/5" the first figure is at 8, so the first eight characters must match and the
  // other text must have its own first figure at 8 too. A text that starts with a figure has no
  // stem and never matches.
  return figure != 0 && figure != std::string::npos && a.compare(0, figure, b, 0, figure) == 0 &&
         b.find_first_of("0123456789") == figure;
}

}  // namespace

void toast_pop_00::Show(const std::string& strText) {
  // Repeating the current text restarts it at once and leaves the waiting toasts alone.
  if (!Self().IsActive() || strText == _strCurrent) return Start(strText);
  if (_listWaiting.empty() && SameCount(strText, _strCurrent)) {
    // The count changes in place and stays up to be read, without rising again.
    _strCurrent = strText;
    _labelText->SetText(_strCurrent);
    // Time goes back to the end of the rise at most. A toast at 2.0, already half faded, returns
    // to 0.25 and is fully visible with 1.95 seconds left; one still rising at 0.1 just goes on.
    _t = std::min(_t, kRiseSeconds);
    return;
  }
  // Only the newest waiting toast is compared, so the order of the others does not change.
  if (!_listWaiting.empty() && (_listWaiting.back() == strText || SameCount(_listWaiting.back(), strText))) {
    _listWaiting.back() = strText;
    return;
  }
  // At three waiting, the oldest of them gives way to the new one; the toast on show is not
  // counted.
  if (_listWaiting.size() == kMaxWaiting) _listWaiting.pop_front();
  _listWaiting.push_back(strText);
}

void toast_pop_00::Start(std::string strText) {
  _strCurrent = std::move(strText);
  // Switching off and on makes OnEnabled run even when the toast is already up, which sets the
  // time and alpha back to zero.
  Self().SetActive(false);
  Self().SetActive(true);
  _labelText->SetText(_strCurrent);
}

bool toast_pop_00::Held() {
  if (UserUiEffectManager::IsLevelUpShown()) return true;
  if (PopupManager::_this && PopupManager::_this->IsEnable()) return true;
  return PopupQuestManager::_this && PopupQuestManager::_this->IsOpen();
}

void toast_pop_00::OnEnabled() {
  _t = 0;
  // Starts unseen, so that a restart does not flash at the alpha the last toast had.
  Self().Get<ui::Panel>().SetAlpha(0);
}

void toast_pop_00::OnAnimate() {
  if (Held()) {
    // It starts over, unseen, once the card or the banner is gone.
    _t = 0;
    // Only the alpha is cleared: the object stays active, so this method keeps running and notices
    // when the way is free.
    Self().Get<ui::Panel>().SetAlpha(0);
    return;
  }
  _t += Time::kStep;
  // A waiting toast cuts this one short once it has been read: straight to the fade.
  const float fadeAt = kSeconds - 0.4f;
  // At 1.2 seconds the time jumps to 1.8, so a toast with another behind it lasts about 1.6
  // seconds instead of 2.2. The upper bound keeps a fade that has begun from being set back.
  if (!_listWaiting.empty() && _t >= kReadSeconds && _t < fadeAt) _t = fadeAt;
  // Up from a little below, a pause to be read, and away.
  const float in = Clamp01(_t / kRiseSeconds);
  // The fade fills the last 0.4 seconds: at 2.0 `out` is 0.5, and with the rise complete the alpha
  // is 0.5.
  const float out = Clamp01((_t - fadeAt) / 0.4f);
  const float settle = GameLoader::Loaded() ? kStandToastY : kToastY;
  Self().SetLocalPosition({0, settle + kToastRise * Eased(Ease::OutCubic, in), Self().LocalPosition().z});
  Self().Get<ui::Panel>().SetAlpha(in * (1 - out));
  if (_t < kSeconds) return;
  if (_listWaiting.empty()) {
    // Cleared so that Current() reports nothing, and a later count is not matched against a toast
    // that has gone.
    _strCurrent.clear();
    Self().SetActive(false);
    return;
  }
  // The text is taken out before pop_front destroys its place in the queue.
  std::string next = std::move(_listWaiting.front());
  _listWaiting.pop_front();
  Start(std::move(next));
}

// ---- The reward panel

void toast_item::Open(Action<> action) {
  // Refuses touches while the panel grows in. The back manager's _bTouch is set for the same span,
  // and StopAnimation ends both.
  _bTouchEnable = false;
  _actonDisable = std::move(action);
  AudioManager::This().PlaySound(GameSound::ItemBuy);
  if (BackManager::_this) BackManager::_this->_bTouch = true;
  Appear(*this);
}

void toast_item::Enable_GoldAndCp(int iType, int iAmount, Action<> action) {
  // Type 0 is gold; any other value is treated as CP. An amount of 50 with type 1 reads "50 CP".
  _sprItem->SetPicture(iType == 0 ? "item/item_gold" : "item/item_CP");
  // Gold in the player's language; CP reads the same in all.
  const std::string pattern =
      iType == 0 ? ExcelDataManager::Get().GetGameText("toast_reward_gold") : "{0} CP";
  // The pattern is known only at run time, so fmt::runtime is needed to pass it without the
  // compile-time format check.
  _labelItem->SetText(fmt::format(fmt::runtime(pattern), iAmount));
  Open(std::move(action));
}

void toast_item::Enable(const ItemInfo& item, int iItemCount, Action<> action) {
  _sprItem->SetPicture(ItemPicture(item._iItemID));
  std::string name = fmt::format("[ffe400]{0}[-]", Utility::ConvertTextMarkToast(item._strItemNameMark));
  // A single item shows its name alone; from two up, the number and the count word follow the
  // coloured name.
  if (iItemCount >= 2)
    name =
        fmt::format("{0} {1}{2}", name, iItemCount, ExcelDataManager::Get().GetGameText("quest_popup_count"));
  _labelItem->SetText(name);
  Open(std::move(action));
}

void toast_item::Enable_ItemNum(int iItemNum, const std::string& strItemName, int iItemCount,
                                Action<> action) {
  (void)strItemName;
  // For an id the table does not have, no panel opens and `action` is not run.
  const ItemInfo* item = ItemInfoManager::Get().ItemID(iItemNum);
  if (item) Enable(*item, iItemCount, std::move(action));
}

void toast_item::StopAnimation() {
  if (BackManager::_this) {
    BackManager::_this->_bTouch = false;
    // Registered only now, so the back key gains its way to close the panel at the same moment as
    // touch does.
    BackManager::_this->AddAction({this, &toast_item::TouchBlack});
  }
  _bTouchEnable = true;
}

void toast_item::TouchBlack() {
  // The backdrop, the card and the back key can all lead here. Clearing the flag lets the first
  // one through and stops a second from running the action again.
  if (!_bTouchEnable) return;
  _bTouchEnable = false;
  _tween->Close(false);
  // Runs a copy, because the action may open this panel again and so replace the member while it
  // is still being called.
  const Action<> action = _actonDisable;
  action();
}

// ---- The unlock panel

void toast_unlock::Enable(const ItemInfo& item, Action<> action) {
  _bTouchEnable = false;
  _action = std::move(action);
  AudioManager::This().PlaySound(GameSound::ItemDevelop);
  if (BackManager::_this) BackManager::_this->_bTouch = true;
  _sprItem->SetPicture(ItemPicture(item._iItemID));
  // The name comes from the table's row for this id, and from the item passed in if there is no
  // row; the description is taken from the item passed in.
  const ItemInfo* row = ItemInfoManager::Get().ItemID(item._iItemID);
  _labelItem->SetText(Utility::ConvertTextMarkToast(row ? row->_strItemNameMark : item._strItemNameMark));
  _labelItemText->SetText(Utility::ConvertTextMarkNone(item._strItemDetail));
  Appear(*this);
}

void toast_unlock::StopAnimation() {
  if (BackManager::_this) {
    BackManager::_this->_bTouch = false;
    BackManager::_this->AddAction({this, &toast_unlock::TouchBlack});
  }
  _bTouchEnable = true;
}

void toast_unlock::TouchBlack() {
  if (!_bTouchEnable) return;
  _bTouchEnable = false;
  _tween->Close(false);
  // Copied for the same reason as in toast_item: the action may lead to another unlock, which
  // assigns _action.
  const Action<> action = _action;
  action();
}

// ---- The manager

void ToastManager::OnCreated() {
  _this = this;
  const ExcelDataManager& texts = ExcelDataManager::Get();
  // A friend's name stands out in yellow.
  const auto named = [&](const char* key) {
    // Only the first {0} is wrapped: "{0} is away" becomes "<y>{0}</y> is away". The placeholder
    // stays for Format to fill, and a text without one is unchanged.
    std::string text = texts.GetGameText(key);
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, "<y>{0}</y>");
    return text;
  };
  // The position in this list is the toast type, so the eighteen entries must keep their order and
  // match both kToastTypes and the cases in Arguments.
  _listText = {"{0}",
               texts.GetGameText("toast_quest_acceptance"),
               "<y>{0} {1}/{2}</y>",
               texts.GetGameText("toast_quest_achievement"),
               texts.GetGameText("toast_item_inventory_shortage"),
               "<r>" + texts.GetGameText("toast_item_limit") + "</r>",
               "<r>" + texts.GetGameText("toast_waffle_display_full") + "</r>",
               texts.GetGameText("toast_purchase_success_name_count"),
               texts.GetGameText("toast_maximum_quantity_retention"),
               texts.GetGameText("toast_save_success"),
               "<r>" + texts.GetGameText("toast_landing_impossible") + "</r>",
               named("toast_manager_unavailable"),
               named("toast_manager_request_sent"),
               named("toast_invite_sent"),
               texts.GetGameText("toast_manager_request_cancelled"),
               texts.GetGameText("toast_purchase_success_name"),
               texts.GetGameText("toast_sales_success_name_count"),
               texts.GetGameText("toast_sales_success_name")};
}

void ToastManager::OnStart() {
  if (_goBlack) _goBlack->SetActive(false);
}

void ToastManager::OnDestroyed() {
  // Clears the shared reference only if it still points here, so a manager created since then
  // keeps its place.
  if (_this.Get() == this) _this = nullptr;
}

std::string ToastManager::CheckTextColor(const std::string& strText) {
  return Utility::ConvertTextColor(strText);
}

std::string ToastManager::Format(int iType, const std::vector<std::string>& strOption) const {
  if (iType < 0 || iType >= kToastTypes) return "";
  return Fill(_listText[iType], strOption, Arguments(iType));
}

void ToastManager::Toast(int iType, const std::vector<std::string>& strOption) {
  // The template is filled before its tags are converted, so colour tags inside an argument take
  // effect as well.
  const std::string text = Utility::ConvertTextMarkToast(CheckTextColor(Format(iType, strOption)));
  if (_scr_toast_pop_00) _scr_toast_pop_00->Show(text);
}

void ToastManager::ToastGoldAndCp(int iType, int iAmount, Action<> action) {
  // Remembers which stored action DisableToastItem must run: 1 for the gold, CP and item panel, 2
  // for the unlock panel.
  _iToastItemType = 1;
  if (_goBlack) _goBlack->SetActive(true);
  // The caller's action stays with the manager, while the panel gets DisableToastItem, so the
  // backdrop goes down before the caller hears of it.
  _actionDisableToastItem = std::move(action);
  if (_scr_toast_item)
    _scr_toast_item->Enable_GoldAndCp(iType, iAmount, {this, &ToastManager::DisableToastItem});
}

void ToastManager::ToastItem(const ItemInfo& item, int iItemCount, Action<> action) {
  _iToastItemType = 1;
  if (_goBlack) _goBlack->SetActive(true);
  _actionDisableToastItem = std::move(action);
  if (_scr_toast_item) _scr_toast_item->Enable(item, iItemCount, {this, &ToastManager::DisableToastItem});
}

void ToastManager::ToastItemUnlock(const ItemInfo& item, Action<> action) {
  _iToastItemType = 2;
  if (_goBlack) _goBlack->SetActive(true);
  _actionDisableToastUnlock = std::move(action);
  if (_scr_toast_unlock) _scr_toast_unlock->Enable(item, {this, &ToastManager::DisableToastItem});
}

void ToastManager::TouchBlack() {
  // The backdrop and both cards send their touches here. The item panel is asked first, and with
  // neither panel active the touch does nothing.
  if (_scr_toast_item && _scr_toast_item->Self().IsActiveInScene()) {
    _scr_toast_item->TouchBlack();
  } else if (_scr_toast_unlock && _scr_toast_unlock->Self().IsActiveInScene()) {
    _scr_toast_unlock->TouchBlack();
  }
}

void ToastManager::DisableToastItem() {
  // Lowered before the action runs: an action that opens another panel raises the backdrop again,
  // and hiding it afterwards would leave that panel without one.
  if (_goBlack) _goBlack->SetActive(false);
  // A copy again, since that next panel may overwrite the stored action during the call.
  const Action<> action = _iToastItemType == 1   ? _actionDisableToastItem
                          : _iToastItemType == 2 ? _actionDisableToastUnlock
                                                 : Action<>();
  action();
}

// ---- The scene's parts

ToastManager& AddToastManager(Object& parent) {
  const ExcelDataManager& texts = ExcelDataManager::Get();
  Object& object = parent.AddChild("ToastManager");
  // Over the scene's own screens.
  object.Add<ui::Canvas>().order = 35;
  ToastManager& manager = object.Add<ToastManager>();

  // The backdrop of the reward panels: a touch anywhere closes the one that is up.
  ui::Sprite& black = theme::Veil(theme::Layer(object, "black", kRewardLayer), "veil");
  black.OnClick(manager, &ToastManager::TouchBlack);
  // Keeps the veil's parent, so the whole layer is switched on and off with the veil in it.
  manager._goBlack = black.Self().Parent();

  ui::Panel& toastLayer = theme::Layer(object, "toast", kToastLayer);
  toastLayer.SetSize({640, 100});
  toast_pop_00& toast = toastLayer.Self().Add<toast_pop_00>();
  // The line only tells: a tap through it still walks the avatar.
  toastLayer.SetSeeThrough(true);
  Plate(toastLayer.Self(), "plate", {620, 84}, {}).SetSeeThrough(true);
  ui::Label& toastText = theme::Caption(toastLayer.Self(), "text", {0, 2}, {580, 64}, "", 30);
  toastText.Style().shrinks = true;
  // Draws the text over the plate; the panels below order their plates and names by depth in the
  // same way.
  toastText.SetDepth(1);
  toastText.SetSeeThrough(true);
  toast._labelText = &toastText;
  toastLayer.Self().SetActive(false);
  manager._scr_toast_pop_00 = &toast;

  ui::Panel& itemLayer = theme::Layer(object, "toast_item", kRewardLayer + 1);
  toast_item& item = itemLayer.Self().Add<toast_item>();
  ui::Sprite& itemCard = theme::Card(itemLayer.Self(), "card", {460, 420});
  // The card lies over the backdrop and would take the touch itself, so it forwards to the same
  // handler.
  itemCard.OnClick(manager, &ToastManager::TouchBlack);
  ui::Sprite& itemPicture = itemCard.Self().AddChild("picture", {0, 50, 0}).Add<ui::Sprite>("item/item_gold");
  itemPicture.SetSize({180, 180});
  itemPicture.SetDepth(1);
  item._sprItem = &itemPicture;
  Plate(itemCard.Self(), "plate", {400, 84}, {0, -120}).SetDepth(1);
  // A touch anywhere goes on, and the panel says so.
  theme::Note(itemCard.Self(), "tap", {0, -180}, {400, 40}, texts.GetGameText("toast_tap_to_close"))
      .SetDepth(1);
  ui::Label& itemName = theme::Caption(itemCard.Self(), "name", {0, -118}, {370, 64}, "", 34);
  itemName.Style().shrinks = true;
  itemName.SetDepth(2);
  item._labelItem = &itemName;
  PopupTween& itemTween = itemLayer.Self().Add<PopupTween>();
  itemTween._bUnlockAtEnd = false;
  item._tween = &itemTween;
  // Starts hidden, since ToastManager::TouchBlack picks the open panel by whether it is active in
  // the scene.
  itemLayer.Self().SetActive(false);
  manager._scr_toast_item = &item;

  ui::Panel& unlockLayer = theme::Layer(object, "toast_unlock", kRewardLayer + 1);
  toast_unlock& unlock = unlockLayer.Self().Add<toast_unlock>();
  ui::Sprite& unlockCard = theme::Card(unlockLayer.Self(), "card", {520, 640});
  unlockCard.OnClick(manager, &ToastManager::TouchBlack);
  ui::Label& unlockTitle = theme::Heading(unlockCard.Self(), "title", {0, 255},
                                          texts.GetGameText("toast_unlock_title"), {460, 56});
  unlockTitle.Style().shrinks = true;
  unlockTitle.SetDepth(1);
  ui::Sprite& unlockPicture =
      unlockCard.Self().AddChild("picture", {0, 110, 0}).Add<ui::Sprite>("item/item_gold");
  // The picture named above is only a placeholder until Enable sets the unlocked item's own.
  unlockPicture.SetSize({170, 170});
  unlockPicture.SetDepth(1);
  unlock._sprItem = &unlockPicture;
  Plate(unlockCard.Self(), "plate", {460, 80}, {0, -20}).SetDepth(1);
  ui::Label& unlockName = theme::Caption(unlockCard.Self(), "name", {0, -18}, {430, 60}, "", 32);
  unlockName.Style().shrinks = true;
  unlockName.SetDepth(2);
  unlock._labelItem = &unlockName;
  ui::Label& unlockText = theme::Body(unlockCard.Self(), "text", {0, -150}, {476, 150});
  unlockText.Style().shrinks = true;
  unlock._labelItemText = &unlockText;
  theme::Note(unlockCard.Self(), "tap", {0, -272}, {440, 40}, texts.GetGameText("toast_tap_to_close"))
      .SetDepth(1);
  PopupTween& unlockTween = unlockLayer.Self().Add<PopupTween>();
  unlockTween._bUnlockAtEnd = false;
  unlock._tween = &unlockTween;
  unlockLayer.Self().SetActive(false);
  manager._scr_toast_unlock = &unlock;
  return manager;
}

}  // namespace squeeze
