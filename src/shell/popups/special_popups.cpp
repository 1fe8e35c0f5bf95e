/*
 * Fills, opens and answers the special popups. The gift, manager, item and profile popups share
 * one path: a public method sets the labels and stores the callbacks, the helper Open shows the
 * panel through its PopupTween, and the tween soon calls EnableEnd, which pushes the popup's own
 * handler as the back action. That handler takes the callbacks out of their fields, closes the
 * panel and only then runs one. The popularity star goes its own way through star_pop_00, with a
 * direct path when no level is gained. The Add functions at the end build the objects and fill the
 * references that the methods rely on.
 */
#include "shell/popups/special_popups.h"

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/item_info_manager.h"
#include "core/util/function_manager.h"
#include "core/util/utility.h"
#include "engine/ui/canvas.h"
#include "field/area/area_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/main_00.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/popups/star_pop_00.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

constexpr int kSpecialLayer = 55;
constexpr int kFirstIngredient = 117002000;
const Color kDarkText{0.29f, 0.25f, 0.18f, 1};
const Color kLightText{1, 1, 1, 1};

// A hidden panel with a veil and a card that pops in; its tween is returned through `tween`.
ui::Sprite& Panel(Object& parent, const char* name, Vec2 size, Ref<PopupTween>& tween) {
  Object& layer = theme::Layer(parent, name, kSpecialLayer).Self();
  theme::Veil(layer, "veil");
  ui::Sprite& card = theme::Card(layer, "card", size);
  PopupTween& pop = layer.Add<PopupTween>();
  pop._tsPopup = card.Self().Find<theme::PopIn>();
  tween = pop;
  // Show works by switching the object on, and a panel that is already on starts no opening, so it
  // has to begin hidden.
  layer.SetActive(false);
  return card;
}

void Open(const Ref<PopupTween>& tween, Action<> enableEnd) {
  if (!tween) return;
  // Must be set before Show, because showing the panel is what schedules the call to it.
  tween->_actionEnableEnd = std::move(enableEnd);
  tween->Show();
}

bool IsUp(const Ref<PopupTween>& tween) { return tween && tween->IsShown(); }

// Closes the panel, and only then runs what it kept: the action may open the panel again.
void Close(const Ref<PopupTween>& tween, Action<>& action, bool bRun = true) {
  // A second press finds the panel already hidden and stops here, so the action can't run twice
  // and no foreign back action is popped.
  if (!IsUp(tween)) return;
  // Emptied before the panel closes, so an action stored by a reopening isn't overwritten
  // afterwards. With `bRun` false the old one is simply dropped.
  Action<> kept = std::move(action);
  action = {};
  if (tween) tween->Close();
  if (bRun && kept) kept();
}

const ExcelDataManager& Texts() { return ExcelDataManager::Get(); }

}  // namespace

// ---- Gifts

std::string PopupGiftAccept::GiftPicture(int iItemType, int iItemNum) {
  switch (iItemType) {
    case 102:
    case 103:
      return "ui/coin";
    case 104:
    case 105:
      return "ui/gem";
    case kIngredientGift:
      // An ingredient gift carries an offset, not a full item number: 5 gives the icon of item
      // 117002005. An item gift below carries the whole number.
      return ItemIconName(kFirstIngredient + iItemNum);
    case kItemGift:
      return ItemIconName(iItemNum);
    default:
      return "";
  }
}

// Call this before Enable: Enable picks the picture from these two values, and ButtonOk later
// decides by the type whether the bag matters. Without it the values of the previous gift still
// hold.
void PopupGiftAccept::SetItemNum(int iItemNum, int iItemType) {
  _iItemNum = iItemNum;
  _iItemType = iItemType;
}

void PopupGiftAccept::Enable(const std::string& /*strTitle*/, const std::string& strText, Action<> action,
                             int iMailType) {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  // The card is light, so light text would vanish on it: it sits on a dark plate, and dark text on none.
  _labelText->SetTint(iMailType == 1 ? kDarkText : kLightText);
  Show(_goPlate, iMailType != 1);
  _labelText->SetText(strText);
  // GiftPicture gives an empty name for kinds it doesn't know, and the sprite then keeps its
  // present picture, at first the one set when the panel was built.
  if (const std::string picture = GiftPicture(_iItemType, _iItemNum); !picture.empty())
    _sprIconGift->SetPicture(picture);
  _action = std::move(action);
  Open(_tween, {this, &PopupGiftAccept::EnableEnd});
}

void PopupGiftAccept::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &PopupGiftAccept::ButtonOk});
}

void PopupGiftAccept::ButtonOk() {
  if (!IsUp(_tween)) return;
  // Despite its name, IsEmpty serves here as the test for room in the bag: a false answer leads to
  // the notice that the inventory is full. Other gift types skip the test, and so does a scene
  // without an inventory manager.
  if (_iItemType == kItemGift && InventoryManager::_this && !InventoryManager::_this->IsEmpty()) {
    // The action is dropped without running, so the caller isn't told that the gift was accepted.
    // Closing first also takes this popup's back action off the stack before the notice opens.
    Close(_tween, _action, false);
    if (PopupManager::_this)
      PopupManager::_this->PopupOk(Texts().GetGameText("inventory_full_title"),
                                   Texts().GetGameText("inventory_full"), {});
    return;
  }
  Close(_tween, _action);
}

// ---- Manager requests

void PopupManagerAccept::Enable(const std::string& /*strTitle*/, const std::string& strText,
                                Action<> action) {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  // Only the body changes here. The title keeps the text it was built with, and the name label
  // keeps whatever was last put in it.
  _labelText->SetText(strText);
  _action = std::move(action);
  Open(_tween, {this, &PopupManagerAccept::EnableEnd});
}

void PopupManagerAccept::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &PopupManagerAccept::ButtonOk});
}

// The button and the back key both end here. Close does the checking, so a press on a hidden panel
// does nothing.
void PopupManagerAccept::ButtonOk() { Close(_tween, _action); }

// ---- Item panels

void PopupItemManager::OnDestroyed() {
  if (_this == this) _this = {};
}

// The helper is called with its full qualification because this member has the same name and would
// hide it.
void PopupItemManager::Open(Action<> action) {
  _action = std::move(action);
  ::squeeze::Open(_tween, {this, &PopupItemManager::EnableEnd});
}

void PopupItemManager::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &PopupItemManager::ButtonClose});
}

void PopupItemManager::ItemGet(const ItemInfo& item, Action<> action) {
  // Both layouts lie on the same card, so the other one is switched off before this one is filled.
  Show(_goItemActivation, false);
  Show(_goItemGet, true);
  _sprGetItem->SetPicture(ItemIconName(item._iItemID));
  _labelGetItemName->SetText(Utility::ConvertTextMarkWantColor(item._strItemNameMark, false, 1));
  // The count is fixed at 1 and followed by the unit text from the table; no amount is taken from
  // the item.
  _labelGetItemCount->SetText(fmt::format("1{0}", Texts().GetGameText("quest_popup_count")));
  Open(std::move(action));
}

void PopupItemManager::ItemActivation(const ItemInfo& item, Action<> action) {
  Show(_goItemGet, false);
  Show(_goItemActivation, true);
  _sprActivationItem->SetPicture(ItemIconName(item._iItemID));
  _labelActivationItemName->SetText(Utility::ConvertTextMarkWantColor(item._strItemNameMark, false, 1));
  // The two prices are independent: type 1 in the first slot means coins, type 2 in the second
  // means gems.
  const bool gold = item._iPriceType == 1, cp = item._iPriceType2 == 2;
  // True when exactly one price applies. With `_iPriceType` 1, `_iPrice` 500 and `_iPriceType2` 0,
  // `gold` is true and `cp` false, so the single row shows the coin and 500. If `_iPriceType2`
  // were 2, both would be true and the double row would show both amounts.
  if (gold != cp) {
    Show(_goOnePrice, true);
    Show(_goTwoPrices, false);
    _sprActivationItemPrice->SetPicture(cp ? "ui/gem" : "ui/coin");
    _labelActivationItemPrice->SetText(FunctionManager::FormatN0(cp ? item._iPrice2 : item._iPrice));
  } else if (gold && cp) {
    Show(_goOnePrice, false);
    Show(_goTwoPrices, true);
    _labelActivationItemPriceTwo[0]->SetText(FunctionManager::FormatN0(item._iPrice));
    _labelActivationItemPriceTwo[1]->SetText(FunctionManager::FormatN0(item._iPrice2));
  }
  _labelActivationItemText->SetText(Utility::ConvertTextMarkWantColor(item._strItemDetail, false, 1));
  Open(std::move(action));
}

void PopupItemManager::ButtonClose() {
  // The layouts are hidden before Close, because Close runs the action, and that may open this
  // panel for the next item. Hiding them afterwards would blank the new one.
  Show(_goItemGet, false);
  Show(_goItemActivation, false);
  Close(_tween, _action);
}

// ---- Popularity

void PopupEtcManager::OnDestroyed() {
  if (_this == this) _this = {};
}

void PopupEtcManager::EnableStarPopup(int iIncreasedPop, Action<> actionStop, int iSellPointIndex,
                                      int iLeftCustomerCount) {
  const int island = GameDataManager::_this ? GameDataManager::_this->GetAreaIndex() : 0;
  UserInfoManager* profile = UserInfoManager::_this.Get();
  if (profile && _scr_star_pop_00 && profile->CheckPopuplarityLevelUp(island, iIncreasedPop)) {
    // A new level: the star flies to the HUD's star of that level, and applies the gain as it lands.
    Show(_goPopupStar, true);
    // Stored because the star takes time: the caller's action runs from DisableStarPopup, not
    // before this method returns.
    _actionStarStop = std::move(actionStop);
    const int level = profile->GetPopularityLevel(island);
    // Without a HUD, or without a star for this level, the flight's target falls back to the
    // origin.
    const Ref<ui::Sprite> star = main_00::_this ? main_00::_this->GetListStar(level) : Ref<ui::Sprite>{};
    _scr_star_pop_00->Enable(star ? star->Self().Position() : Vec3(0), level, island, iIncreasedPop,
                             {this, &PopupEtcManager::DisableStarPopup}, iSellPointIndex, iLeftCustomerCount);
    // The star was handed the gain and the stand's count, so falling through would apply both a
    // second time.
    return;
  }
  // No flight from here on: the count and the gain are applied at once, and `actionStop` runs
  // before the method returns. Callers must cope with both timings.
  if (iSellPointIndex != -1 && AreaManager::_this)
    AreaManager::_this->SetSellPointCustomerCount(iSellPointIndex, iLeftCustomerCount);
  if (UserInfoManager::_this && GameDataManager::_this)
    UserInfoManager::_this->UsePopularity(GameDataManager::_this->GetAreaIndex(), iIncreasedPop);
  if (actionStop) actionStop();
}

void PopupEtcManager::DisableStarPopup() {
  // Taken out of the field first, so a repeated call finds it empty and the action runs once.
  Action<> stop = std::move(_actionStarStop);
  _actionStarStop = {};
  if (stop) stop();
  Show(_goPopupStar, false);
}

// ---- The profile's questions

namespace {

// The settings menu opened the question: it gets its screen back whatever the answer.
void UncoverMenu() {
  if (!main_00::_this) return;
  main_00::_this->Black_Setting(false);
  main_00::_this->SetMenuSetting();
}

// The back key waits while the card opens, then closes it as no.
void LockBackKey() {
  // True means locked. Each opening that locks the key relies on its EnableEnd to reach
  // UnlockBackKey.
  if (BackManager::_this) BackManager::_this->SetTouch(true);
}

void UnlockBackKey(Action<> close) {
  if (!BackManager::_this) return;
  // Unlocking and pushing the handler belong together: a free key without the handler would act on
  // whatever lies below the question.
  BackManager::_this->SetTouch(false);
  BackManager::_this->AddAction(std::move(close));
}

}  // namespace

void GoogleData_Load_00::Enable(const std::string& strUserName, const std::string& strLevel,
                                const std::string& strFrnName, const std::string& strUserID,
                                Action<std::string> actionYes, Action<> actionNo) {
  _labelName->SetText(strUserName);
  // The level arrives as text and is only prefixed: "12" becomes "Lv 12".
  _labelLevel->SetText("Lv " + strLevel);
  _labelFrnName->SetText(strFrnName);
  _labelText_1->SetText(Texts().GetGameText("account_saved_game"));
  // Not shown on the card; it is kept to be handed to the yes callback, which tells the caller
  // whose save to load.
  _strUserId = strUserID;
  _actionYes = std::move(actionYes);
  _actionNo = std::move(actionNo);
  LockBackKey();
  Open(_tween, {this, &GoogleData_Load_00::EnableEnd});
}

void GoogleData_Load_00::EnableEnd() { UnlockBackKey({this, &GoogleData_Load_00::ButtonNo}); }

void GoogleData_Load_00::Answer(bool bYes) {
  if (!IsUp(_tween)) return;
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  // Both callbacks are taken out though only one will run, so the unused one doesn't linger in its
  // field. This also comes before any callback can call Enable again and store a new pair.
  Action<std::string> yes = std::exchange(_actionYes, {});
  Action<> no = std::exchange(_actionNo, {});
  Disable();
  UncoverMenu();
  if (bYes && yes) yes(_strUserId);
  if (!bYes && no) no();
}

void GoogleData_Load_00::ButtonYes() { Answer(true); }
void GoogleData_Load_00::ButtonNo() { Answer(false); }

// Called on its own, this closes the question without an answer: neither callback runs and the
// settings menu isn't given back. Answer adds both.
void GoogleData_Load_00::Disable() {
  if (IsUp(_tween)) _tween->Close();
}

void GooglePlay_connect_00::Enable(Action<> actionYes, Action<> actionNo) {
  _labelTitle->SetText(Texts().GetGameText("account_connect_title"));
  _actionYes = std::move(actionYes);
  _actionNo = std::move(actionNo);
  LockBackKey();
  Open(_tween, {this, &GooglePlay_connect_00::EnableEnd});
}

void GooglePlay_connect_00::EnableEnd() { UnlockBackKey({this, &GooglePlay_connect_00::ButtonNo}); }

void GooglePlay_connect_00::Answer(bool bYes) {
  // Yes, no and the back key all come through here, so the first answer wins and a later press
  // finds the panel hidden.
  if (!IsUp(_tween)) return;
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  Action<> yes = std::exchange(_actionYes, {});
  Action<> no = std::exchange(_actionNo, {});
  // The panel closes before the callback runs. In the other order, a popup opened by the callback
  // would have its newer back action popped in place of this one.
  Didsable();
  UncoverMenu();
  if (bYes && yes) yes();
  if (!bYes && no) no();
}

void GooglePlay_connect_00::ButtonYes() { Answer(true); }
void GooglePlay_connect_00::ButtonNo() { Answer(false); }

void GooglePlay_connect_00::Didsable() {
  if (IsUp(_tween)) _tween->Close();
}

void PopupEtcManager::PopupGoogleDataLoad(const std::string& strUserName, const std::string& strLevel,
                                          const std::string& strFrnName, const std::string& strUserId,
                                          Action<std::string> actionYes, Action<> actionNo) {
  // Without the window the call ends here and neither callback runs.
  if (_scrGoogleDataLoad00)
    _scrGoogleDataLoad00->Enable(strUserName, strLevel, strFrnName, strUserId, std::move(actionYes),
                                 std::move(actionNo));
}

void PopupEtcManager::PopupGooglePlayConnect(Action<> actionYes, Action<> actionNo) {
  if (_scrGoogleConnect00) _scrGoogleConnect00->Enable(std::move(actionYes), std::move(actionNo));
}

// ---- Building them

PopupGiftAccept& AddPopupGiftAccept(Object& parent) {
  // Only the layer that Panel makes below is hidden. The holder with the component stays on, and
  // opening switches just that layer.
  Object& holder = parent.AddChild("PopupGiftAccept");
  holder.Add<ui::Canvas>().order = kSpecialLayer;
  PopupGiftAccept& popup = holder.Add<PopupGiftAccept>();
  ui::Sprite& card = Panel(holder, "gift", {560, 520}, popup._tween);
  popup._labelTitle = theme::Heading(card, "title", {0, 200}, Texts().GetGameText("gift_accept_title"));
  popup._sprIconGift = card.Self().AddChild("picture", {0, 70, 0}).Add<ui::Sprite>("ui/icon_gift");
  popup._sprIconGift->SetSize(Vec2(120));
  ui::Sprite& plate = theme::Well(card, "plate", {480, 110}, {0, -70});
  // The plate has the same dark colour as the text for mail of type 1, which is why Enable must
  // hide it for that type.
  plate.SetTint(kDarkText);
  popup._goPlate = plate.Self();
  popup._labelText = theme::Body(card, "text", {0, -70}, {450, 96});
  // The text comes from the caller, so its length isn't known here; the label is set to shrink for
  // long ones.
  popup._labelText->Style().shrinks = true;
  theme::Button(card, "ok", {0, -195}, Texts().GetGameText("btn_ok"), theme::Tone::Green)
      .OnClick(popup, &PopupGiftAccept::ButtonOk);
  return popup;
}

PopupManagerAccept& AddPopupManagerAccept(Object& parent) {
  Object& holder = parent.AddChild("PopupManagerAccept");
  holder.Add<ui::Canvas>().order = kSpecialLayer;
  PopupManagerAccept& popup = holder.Add<PopupManagerAccept>();
  ui::Sprite& card = Panel(holder, "manager", {560, 440}, popup._tween);
  popup._labelTitle = theme::Heading(card, "title", {0, 160}, Texts().GetGameText("manager_accept_title"));
  // Built empty, as the name differs with each request.
  popup._labelManagerName = theme::Heading(card, "name", {0, 80}, "", {480, 56});
  popup._labelText = theme::Body(card, "text", {0, -20}, {480, 120});
  popup._labelText->Style().shrinks = true;
  theme::Button(card, "ok", {0, -155}, Texts().GetGameText("btn_ok"), theme::Tone::Green)
      .OnClick(popup, &PopupManagerAccept::ButtonOk);
  return popup;
}

PopupEtcManager& AddPopupEtcManager(Object& parent) {
  Object& holder = parent.AddChild("PopupEtcManager");
  PopupEtcManager& manager = holder.Add<PopupEtcManager>();
  manager._scr_star_pop_00 = AddStarPopup(holder);
  manager._goPopupStar = manager._scr_star_pop_00->Self();
  // The two profile questions: a card with the question's heading and the buttons yes and no.
  const auto yesNo = [](ui::Sprite& card, auto& popup, float y) {
    using Popup = std::remove_reference_t<decltype(popup)>;
    // The two popups are unrelated types that both have ButtonYes and ButtonNo, hence the generic
    // lambda. `decltype(popup)` is a reference, and a member can't be named through one, so
    // `Popup` strips it.
    theme::Button(card, "yes", {-130, y}, Texts().GetGameText("button_conform"), theme::Tone::Green)
        .OnClick(popup, &Popup::ButtonYes);
    theme::Button(card, "no", {130, y}, Texts().GetGameText("button_cancle"), theme::Tone::Grey)
        .OnClick(popup, &Popup::ButtonNo);
  };
  Object& load = holder.AddChild("GoogleData_Load_00");
  load.Add<ui::Canvas>().order = kSpecialLayer;
  GoogleData_Load_00& loadPopup = load.Add<GoogleData_Load_00>();
  ui::Sprite& loadCard = Panel(load, "popup", {560, 560}, loadPopup._tween);
  // This is the whole layer with its veil, not just the card: the tween sits on the layer.
  loadPopup._goPopup = loadPopup._tween->Self();
  theme::Heading(loadCard, "title", {0, 215}, Texts().GetGameText("account_load_title"));
  loadPopup._labelText_1 = theme::Body(loadCard, "text_1", {0, 140}, {480, 50});
  theme::Well(loadCard, "plate", {480, 210}, {0, 10});
  // The three lines stand 65 apart at 75, 10 and -55, centred on the plate at 10. Moving one means
  // moving the plate or the others.
  loadPopup._labelName = theme::Heading(loadCard, "name", {0, 75}, "", {440, 56});
  loadPopup._labelLevel = theme::Body(loadCard, "level", {0, 10}, {440, 50});
  loadPopup._labelFrnName = theme::Body(loadCard, "franchise", {0, -55}, {440, 50});
  loadPopup._labelFrnName->Style().shrinks = true;
  yesNo(loadCard, loadPopup, -195);
  manager._scrGoogleDataLoad00 = loadPopup;
  Object& connect = holder.AddChild("GooglePlay_connect_00");
  connect.Add<ui::Canvas>().order = kSpecialLayer;
  GooglePlay_connect_00& connectPopup = connect.Add<GooglePlay_connect_00>();
  ui::Sprite& connectCard = Panel(connect, "popup", {560, 420}, connectPopup._tween);
  connectPopup._goPopup = connectPopup._tween->Self();
  // Left without text here; Enable sets the title at each opening, while the body below is set
  // once.
  connectPopup._labelTitle = theme::Heading(connectCard, "title", {0, 145});
  theme::Body(connectCard, "text", {0, 20}, {480, 150}, Texts().GetGameText("account_connect_text"))
      .Style()
      .shrinks = true;
  yesNo(connectCard, connectPopup, -130);
  manager._scrGoogleConnect00 = connectPopup;
  return manager;
}

PopupItemManager& AddPopupItemManager(Object& parent) {
  Object& holder = parent.AddChild("PopupItemManager");
  holder.Add<ui::Canvas>().order = kSpecialLayer;
  PopupItemManager& items = holder.Add<PopupItemManager>();
  ui::Sprite& card = Panel(holder, "item", {560, 600}, items._tween);
  Object& body = card.Self();
  // The two layouts overlap on one card. ItemGet and ItemActivation each switch one on and the
  // other off before opening.
  Object& got = body.AddChild("get");
  items._goItemGet = got;
  items._sprGetItem = got.AddChild("picture", {0, 120, 0}).Add<ui::Sprite>();
  items._sprGetItem->SetSize(Vec2(140));
  items._labelGetItemName = theme::Heading(got, "name", {0, -20}, "", {480, 56});
  items._labelGetItemCount = theme::Body(got, "count", {0, -80}, {300, 50});
  Object& activation = body.AddChild("activation");
  items._goItemActivation = activation;
  items._sprActivationItem = activation.AddChild("picture", {0, 170, 0}).Add<ui::Sprite>();
  items._sprActivationItem->SetSize(Vec2(120));
  items._labelActivationItemName = theme::Heading(activation, "name", {0, 70}, "", {480, 56});
  items._labelActivationItemText = theme::Body(activation, "text", {0, -10}, {480, 100});
  items._labelActivationItemText->Style().shrinks = true;
  Object& one = activation.AddChild("price", {0, -100, 0});
  items._goOnePrice = one;
  items._sprActivationItemPrice = one.AddChild("icon", {-80, 0, 0}).Add<ui::Sprite>("ui/coin");
  items._sprActivationItemPrice->SetSize(Vec2(44));
  items._labelActivationItemPrice = theme::Heading(one, "amount", {30, 0}, "", {200, 50});
  Object& two = activation.AddChild("prices", {0, -100, 0});
  items._goTwoPrices = two;
  // Index 0 is the coin price and index 1 the gem price, the order in which ItemActivation fills
  // the labels.
  for (int i = 0; i < 2; ++i) {
    // For the first pair x is -120, which puts the icon at -190 and the amount at -100; for the
    // second it is 120, giving 50 and 140.
    const float x = i == 0 ? -120.0f : 120.0f;
    two.AddChild(fmt::format("icon{}", i), {x - 70, 0, 0})
        .Add<ui::Sprite>(i == 0 ? "ui/coin" : "ui/gem")
        .SetSize(Vec2(44));
    items._labelActivationItemPriceTwo[i] =
        theme::Heading(two, fmt::format("amount{}", i), {x + 20, 0}, "", {160, 50});
  }
  // Both price rows stand at the same height, so only one may show. ItemActivation swaps them as
  // the item's prices require.
  two.SetActive(false);
  // The same handler that EnableEnd pushes for the back key, so both ways out hide the layouts and
  // run the action.
  theme::Button(card, "close", {0, -230}, Texts().GetGameText("btn_ok"), theme::Tone::Green)
      .OnClick(items, &PopupItemManager::ButtonClose);
  return items;
}

}  // namespace squeeze
