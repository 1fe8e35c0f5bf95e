/*
 * Lets the player choose how many of one item to trade and shows what they come to. The buttons
 * change _iSelectCount and UpdateCount carries it to the slider; while the thumb is held,
 * FollowSlider works the other way and derives the count from the slider. Both ways end in
 * MoveCountLabel and SetPrice. ButtonBuy hides the panel and hands the entry and count to _action,
 * which BuyItem must have set before. EnableEnd puts the panel's action on the back stack and Hide
 * takes it off.
 */
#include "shell/shops/itemshop_pop_00.h"

#include <algorithm>
#include <cmath>

#include "core/rules/user_info_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/shops/shop_parts.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

constexpr Vec2 kCardSize{620, 760};
constexpr float kSliderWidth = 380;
constexpr float kSliderY = -30;
constexpr float kCountY = 40;

int Rate() { return UserInfoManager::_this ? UserInfoManager::_this->GetPlayerStatItemDiscountRate() : 0; }

}  // namespace

bool itemshop_pop_00::IsShown() const { return _tween && _tween->IsShown(); }

// Expects _iCount to be the number the player owns, which the shop's ButtonSelectItem sees to.
void itemshop_pop_00::SetItem(int iOption, const InventoryData& inventory) {
  const ItemInfo* row = ItemInfoManager::Get().ItemID(inventory._iItemID);
  if (!row) return;
  // Refused before the panel shows, so that Limit() starts at 1 or more when buying.
  if (iOption == kBuy && inventory._iCount >= row->_iOwnLimit) {
    if (PopupManager::_this) PopupManager::_this->PopupOk("", shop::Text("item_max_already_title"), {});
    return;
  }
  if (_tween) {
    _tween->_actionEnableEnd = {this, &itemshop_pop_00::EnableEnd};
    _tween->Show();
  }
  _iOption = iOption;
  _inventory = inventory;
  _item = *row;
  const bool sell = iOption == kSell;
  _iCrtCount = inventory._iCount;
  // Limit() takes the owned count off this only when buying. With 3 owned and an own limit of 10,
  // up to 7 can be bought or up to 3 sold.
  _iMaxCount = sell ? inventory._iCount : row->_iOwnLimit;
  _iSelectCount = 0;
  if (_labelText) _labelText->SetText(shop::Text(sell ? "item_sell_button" : "item_buy_button"));
  if (_labelDetailText) _labelDetailText->SetText(shop::Text(sell ? "sell_item_ask" : "buy_item_ask"));
  // Runs after the mode, the item and the counts are set, because Limit() and SetPrice read them.
  UpdateCount();
  // With an own limit below 2 there is nothing to choose: the question takes the place of the
  // count and slider.
  const bool single = row->_iOwnLimit < 2;
  Show(_goCount, !single);
  Show(_goScrollBar, !single);
  if (_labelDetailText) Show(_labelDetailText->Self(), single);
  // Set after UpdateCount has worked with 0, so the label and the price are written again below.
  if (single) _iSelectCount = 1;
  if (_sprItemIcon) _sprItemIcon->SetPicture(ItemIconName(row->_iItemID));
  if (_labelItemName) _labelItemName->SetText(shop::Name(*row));
  if (_labelMaxCount) _labelMaxCount->SetText(sell ? "" : fmt::format("/{}", shop::N0(_iMaxCount)));
  if (_labelCrtCount) _labelCrtCount->SetText(shop::N0(_iCrtCount));
  if (_labelSelectCount) _labelSelectCount->SetText(std::to_string(_iSelectCount));
  SetPrice();
  const shop::PriceKind kind = shop::KindOf(*row);
  // A sale uses the single gold pill even for an item that is bought with CP.
  if (sell || kind == shop::PriceKind::Gold || kind == shop::PriceKind::Cp) {
    Show(_goSprPriceIcon[0], true);
    Show(_goSprPriceIcon[1], false);
    const bool cp = !sell && kind == shop::PriceKind::Cp;
    if (_sprPriceIcon) _sprPriceIcon->SetPicture(cp ? shop::kCpIcon : shop::kGoldIcon);
  } else if (kind == shop::PriceKind::GoldAndCp) {
    Show(_goSprPriceIcon[0], false);
    Show(_goSprPriceIcon[1], true);
  }
  _bUpdate = false;
}

void itemshop_pop_00::EnableEnd() {
  if (!BackManager::_this) return;
  BackManager::_this->AddAction({this, &itemshop_pop_00::ButtonClose});
  // Notes that the action is on the stack, so LeaveBackStack has something to remove.
  _bBackAction = true;
}

void itemshop_pop_00::LeaveBackStack() {
  // Makes a repeated Hide harmless, such as the shop's after ButtonBuy has already hidden the
  // panel.
  if (!_bBackAction) return;
  _bBackAction = false;
  BackManager* back = BackManager::_this.Get();
  if (!back) return;
  const Action<> mine{this, &itemshop_pop_00::ButtonClose};
  // The top entry is taken off the usual way only if it is this panel's. With something else above
  // it, that would remove another window's action, so the panel's own is searched out and erased.
  if (!back->_listBack.empty() && back->_listBack.back() == mine) {
    back->DeleteAction();
  } else {
    std::erase(back->_listBack, mine);
  }
}

void itemshop_pop_00::Hide() {
  _bUpdate = false;
  LeaveBackStack();
  if (_tween) _tween->Self().SetActive(false);
}

void itemshop_pop_00::ButtonBuy() {
  shop::MenuSelect();
  // A second press finds the panel hidden and does not confirm twice.
  if (!IsShown()) return;
  const InventoryData entry = _inventory;
  const int count = _iSelectCount;
  Hide();
  _action(entry, count);
}

void itemshop_pop_00::ButtonClose() {
  shop::MenuSelect();
  Hide();
}

void itemshop_pop_00::ButtonLeft() {
  shop::MenuSelect();
  // Zero is allowed here; the shop answers a confirm of 0 with a request for at least one.
  _iSelectCount = std::max(_iSelectCount - 1, 0);
  UpdateCount();
}

void itemshop_pop_00::ButtonRight() {
  shop::MenuSelect();
  _iSelectCount = std::min(_iSelectCount + 1, Limit());
  UpdateCount();
}

void itemshop_pop_00::ButtonScrollBarMoveStart() {
  shop::MenuSelect();
  _bUpdate = true;
}

void itemshop_pop_00::ButtonScrollBarMoveEnd() {
  shop::MenuSelect();
  // One last reading, so that a movement since the latest update still counts.
  if (_bUpdate) FollowSlider();
  _bUpdate = false;
}

void itemshop_pop_00::OnUpdate() {
  if (_bUpdate) FollowSlider();
}

// Turns the slider's place into a count. With a limit of 7, a value of 0.5 gives 3.5, cut to 3
// when buying and raised to 4 when selling; 0.1 gives 0 or 1. Selling therefore offers at least
// one as soon as the thumb leaves the left end.
void itemshop_pop_00::FollowSlider() {
  if (!_scrollBar) return;
  const float v = _scrollBar->Value();
  const int limit = Limit();
  int n = 0;
  if (v >= 1) {
    n = limit;
  } else if (v > 0) {
    const int truncated = static_cast<int>(std::trunc(v * static_cast<float>(limit)));
    n = _iOption == kSell ? truncated + 1 : truncated;
  }
  _iSelectCount = n;
  MoveCountLabel();
  if (_labelSelectCount) _labelSelectCount->SetText(std::to_string(_iSelectCount));
  SetPrice();
}

void itemshop_pop_00::UpdateCount() {
  const int limit = Limit();
  const int n = _iSelectCount;
  // The ends are settled first, so a limit of 0 is not divided by. In between, 1 of 4 gives 0.25.
  const float value = n <= 0 ? 0 : n >= limit ? 1 : static_cast<float>(n) / static_cast<float>(limit);
  if (_scrollBar) {
    const bool held = _bUpdate;
    // The slider must not be followed while it is being set: when selling, the 0.25 written for 1
    // of 4 would be read back as 2.
    _bUpdate = false;
    _scrollBar->SetValue(value);
    _bUpdate = held;
  }
  MoveCountLabel();
  if (_labelSelectCount) _labelSelectCount->SetText(std::to_string(n));
  SetPrice();
}

void itemshop_pop_00::MoveCountLabel() {
  if (!_labelSelectCount || !_scrollBar) return;
  // Moves the number along with the thumb over 380 - 60 = 320 units: value 0 puts it at -160, 0.25
  // at -80 and 1 at 160.
  const float x = (_scrollBar->Value() - 0.5f) * (kSliderWidth - 60);
  _labelSelectCount->Self().SetLocalPosition({x, kCountY, 0});
}

// Shows the unit price times the count, for display only, as BuyItem works out the charge itself
// through ItemCharge. The product is widened to long long first, so a high count and price do not
// overflow an int.
void itemshop_pop_00::SetPrice() {
  const int n = _iSelectCount;
  const auto each = [](int price) { return shop::ItemUnitPrice(price, Rate()); };
  if (_iOption == kSell) {
    if (_labelPrice) _labelPrice->SetText(shop::N0(static_cast<long long>(n) * _item._iSellPrice));
    return;
  }
  switch (shop::KindOf(_item)) {
    case shop::PriceKind::Gold:
      if (_labelPrice) _labelPrice->SetText(shop::N0(static_cast<long long>(n) * each(_item._iPrice)));
      break;
    case shop::PriceKind::Cp:
      if (_labelPrice) _labelPrice->SetText(shop::N0(static_cast<long long>(n) * each(_item._iPrice2)));
      break;
    case shop::PriceKind::GoldAndCp:
      if (_labelPriceTwo[0])
        _labelPriceTwo[0]->SetText(shop::N0(static_cast<long long>(n) * each(_item._iPrice)));
      if (_labelPriceTwo[1])
        _labelPriceTwo[1]->SetText(shop::N0(static_cast<long long>(n) * each(_item._iPrice2)));
      break;
    case shop::PriceKind::None:
      break;
  }
}

itemshop_pop_00& AddItemQuantityPanel(Object& parent, int iLayer) {
  const shop::CardLayer window = shop::AddCardLayer(parent, "quantity", iLayer, kCardSize);
  Object& card = window.card;
  // The component sits on the layer, and its _action is empty until the shop calls BuyItem.
  itemshop_pop_00& panel = window.layer.Add<itemshop_pop_00>();
  panel._tween = window.tween;

  theme::IconButton(card, "close", {270, 340}, "ui/icon_close", 76)
      .OnClick(panel, &itemshop_pop_00::ButtonClose);
  panel._sprItemIcon = card.AddChild("icon", {-190, 230, 0}).Add<ui::Sprite>();
  panel._sprItemIcon->SetSize(Vec2(130));
  panel._sprItemIcon->SetDepth(2);
  ui::Label& name = theme::Heading(card, "name", {70, 262}, "", {330, 60});
  panel._labelItemName = name;
  ui::Label& owned = theme::Note(card, "owned", {30, 200}, {150, 40});
  owned.Style().align = ui::Align::Right;
  panel._labelCrtCount = owned;
  ui::Label& limit = theme::Note(card, "limit", {180, 200}, {150, 40});
  limit.Style().align = ui::Align::Left;
  panel._labelMaxCount = limit;

  Object& count = card.AddChild("count");
  panel._goCount = count;
  ui::Label& chosen = theme::Heading(count, "select", {0, kCountY}, "0", {120, 56});
  chosen.SetDepth(3);
  panel._labelSelectCount = chosen;
  theme::Button(count, "minus", {-250, kSliderY}, "-", theme::Tone::Orange, {80, 80})
      .OnClick(panel, &itemshop_pop_00::ButtonLeft);
  theme::Button(count, "plus", {250, kSliderY}, "+", theme::Tone::Orange, {80, 80})
      .OnClick(panel, &itemshop_pop_00::ButtonRight);
  // The slider hangs on the card and not under "count", which is why SetItem shows and hides the
  // two separately.
  ui::Slider& slider = theme::Slider(card, "slider", {0, kSliderY}, kSliderWidth);
  slider.OnThumbPress(panel, &itemshop_pop_00::ButtonScrollBarMoveStart);
  slider.OnThumbRelease(panel, &itemshop_pop_00::ButtonScrollBarMoveEnd);
  panel._scrollBar = slider;
  panel._goScrollBar = slider.Self();
  // Shares its place with the count and slider; SetItem shows either this or those.
  ui::Label& ask = theme::Body(card, "ask", {0, 10}, {520, 100});
  panel._labelDetailText = ask;

  ui::Sprite& single = theme::Pill(card, "price", {0, -150}, 240, shop::kGoldIcon, "0");
  panel._goSprPriceIcon[0] = single.Self();
  panel._labelPrice = theme::ValueOf(single);
  panel._sprPriceIcon = single.Self().FindChild("icon")->Get<ui::Sprite>();
  Object& two = card.AddChild("prices", {0, -150, 0});
  panel._goSprPriceIcon[1] = two;
  panel._labelPriceTwo[0] = theme::ValueOf(theme::Pill(two, "gold", {-140, 0}, 230, shop::kGoldIcon, "0"));
  panel._labelPriceTwo[1] = theme::ValueOf(theme::Pill(two, "cp", {140, 0}, 230, shop::kCpIcon, "0"));
  // Hidden until SetItem meets an item priced in both currencies.
  two.SetActive(false);

  ui::Sprite& confirm = theme::Button(card, "confirm", {0, -290}, "", theme::Tone::Green, {280, 100});
  confirm.OnClick(panel, &itemshop_pop_00::ButtonBuy);
  panel._labelText = theme::CaptionOf(confirm);
  return panel;
}

}  // namespace squeeze
