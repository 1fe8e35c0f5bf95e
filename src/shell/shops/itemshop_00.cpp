/*
 * Runs the item shop screen: it lists goods to buy from the shop's catalogue or to sell from the
 * player's bag, and carries out the trade. SetOption picks the mode and goes through the tabs to
 * SortItemMenu, which fills _listInventory and starts the routine that builds the rows. A row's
 * click leads to the quantity panel, whose confirm comes back to BuyItem. A sale ends there; a
 * purchase waits in the _iPopup fields until PopupGoldCheck and PopupBuyItem have their answers.
 * Both trades re-list and set _bBuyOrSell, on which ButtonClose saves.
 */
#include "shell/shops/itemshop_00.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/util/utility.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "field/characters/character.h"
#include "field/services/building_function_manager.h"
#include "field/services/service_tables.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/popups/toast_manager.h"
#include "shell/shops/itemshop_pop_00.h"
#include "shell/shops/shop_parts.h"
#include "shell/theme/tabs.h"
#include "shell/theme/theme.h"
#include "story/quests/quest_notification.h"
#include "story/stage/event_character_manager.h"

namespace squeeze {
namespace {

constexpr Vec2 kCardSize{660, 1120};
constexpr Vec2 kListSize{620, 790};
constexpr float kRowHeight = 168;
// The shopkeeper, or the one who stands in for them on islands without.
constexpr int kShopkeeper = 38;
constexpr int kOtherShopkeeper = 73;
// Toasts of the numbered templates.
constexpr int kToastNoRoom = 4;
constexpr int kToastBoughtCount = 7;
constexpr int kToastBought = 15;
constexpr int kToastSoldCount = 16;
constexpr int kToastSold = 17;

InventoryManager* Bag() { return InventoryManager::_this.Get(); }

// Read anew at each pricing, and zero while there is no user manager.
int Rate() { return UserInfoManager::_this ? UserInfoManager::_this->GetPlayerStatItemDiscountRate() : 0; }

void Toast(int iType, const std::vector<std::string>& options) {
  if (ToastManager::_this) ToastManager::_this->Toast(iType, options);
}

void PopupText(const std::string& key) {
  if (PopupManager::_this) PopupManager::_this->PopupOk("", shop::Text(key), {});
}

}  // namespace

// ---- A row

void itemshop_scroll::SetItem(const InventoryData& inventory, int iOption, Action<InventoryData> action) {
  _inventory = inventory;
  _action = std::move(action);
  // An unknown id leaves _item as it was, which on a freshly built row is the default one.
  if (const ItemInfo* row = ItemInfoManager::Get().ItemID(inventory._iItemID)) _item = *row;
  if (_sprItemIcon) _sprItemIcon->SetPicture(ItemIconName(inventory._iItemID));
  if (_labelItemName) _labelItemName->SetText(shop::Name(_item));
  if (_labelItemDetail) _labelItemDetail->SetText(Utility::ConvertTextMarkNone(_item._strItemDetail));
  // A sale pays gold and takes no discount, so the single pill is enough whatever currency the
  // item is bought with.
  if (iOption == itemshop_00::kSell) {
    Show(_goOne, true);
    Show(_goTwo, false);
    if (_labelPrice) _labelPrice->SetText(shop::N0(_item._iSellPrice));
    if (_sprPriceIcon) _sprPriceIcon->SetPicture(shop::kGoldIcon);
    return;
  }
  const int rate = Rate();
  switch (shop::KindOf(_item)) {
    case shop::PriceKind::GoldAndCp:
      Show(_goOne, false);
      Show(_goTwo, true);
      if (_labelPriceGold) _labelPriceGold->SetText(shop::N0(shop::ItemUnitPrice(_item._iPrice, rate)));
      if (_labelPriceCP) _labelPriceCP->SetText(shop::N0(shop::ItemUnitPrice(_item._iPrice2, rate)));
      break;
    case shop::PriceKind::Gold:
    case shop::PriceKind::Cp: {
      const bool cp = shop::KindOf(_item) == shop::PriceKind::Cp;
      Show(_goOne, true);
      Show(_goTwo, false);
      if (_labelPrice)
        _labelPrice->SetText(shop::N0(shop::ItemUnitPrice(cp ? _item._iPrice2 : _item._iPrice, rate)));
      if (_sprPriceIcon) _sprPriceIcon->SetPicture(cp ? shop::kCpIcon : shop::kGoldIcon);
      break;
    }
    // An item without a price shows no pill, and BuyItem turns it away.
    case shop::PriceKind::None:
      Show(_goOne, false);
      Show(_goTwo, false);
      break;
  }
}

// SetItem must have run before a click arrives, since the action it stored is called without a
// test.
void itemshop_scroll::Button() {
  shop::MenuSelect();
  _action(_inventory);
}

// ---- The shop

bool itemshop_00::PassesFilter(int iCategory, const ItemInfo& item) {
  // Any category other than 0, 1 and 2 means "the rest": the last tab asks for 4, and an item of
  // category 3 passes there as well as one of category 4.
  switch (iCategory) {
    case 0:
      return true;
    case 1:
    case 2:
      return item._iInventoryCategory == iCategory;
    default:
      return item._iInventoryCategory != 1 && item._iInventoryCategory != 2;
  }
}

// Only the state is reset here; the rows come with SetOption. The end action is set before Show,
// so that it is in place when the tween starts.
void itemshop_00::OnEnabled() {
  _iTabIndex = -1;
  _iUpperItemId = -1;
  _bBuyOrSell = false;
  _bPending = false;
  _listInventory.clear();
  if (_tween) {
    _tween->_actionEnableEnd = {this, &itemshop_00::EnableEnd};
    _tween->Show();
  }
}

void itemshop_00::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &itemshop_00::ButtonClose});
}

void itemshop_00::SetOption(int iOption) {
  _iOption = iOption;
  // No tab has index -1, so TabChosen cannot take the coming choice for a repeat. Without this, a
  // switch of mode on the first tab would destroy the rows and list nothing new.
  _iTabIndex = -1;
  if (_scritemshop_pop_00) {
    _scritemshop_pop_00->BuyItem({this, &itemshop_00::BuyItem});
    _scritemshop_pop_00->Hide();
  }
  const bool buy = iOption == kBuy;
  if (_labelTitleText) _labelTitleText->SetText(shop::Text(buy ? "item_buy_title" : "item_sell_title"));
  // The button names the mode it leads to, not the one on show.
  if (_labelButtonText) _labelButtonText->SetText(shop::Text(buy ? "item_sell_button" : "item_buy_button"));
  DestroyRows();
  // True silences TabChosen: this choice is made by the code and not by a tap. It has to be
  // lowered again afterwards, or later taps would make no sound.
  _bSound = true;
  ChooseTab(0);
  _bSound = false;
}

void itemshop_00::ChooseTab(int iTab) {
  // The strip shows the choice and tells TabChosen; a strip already on that tab tells nothing.
  if (_tabs && _tabs->Chosen() != iTab) return _tabs->Choose(iTab);
  // Needed when SetOption asks for tab 0 while the strip already stands on it.
  TabChosen(iTab);
}

void itemshop_00::TabChosen(int iTab) {
  if (!_bSound) shop::MenuSelect();
  // A tap on the tab already shown clicks but rebuilds nothing.
  if (iTab == _iTabIndex) return;
  _iTabIndex = iTab;
  SortItemMenu(CategoryOfTab(iTab), true);
}

// Lists one category in the current mode. With bClickTab false the scroll position is kept, as
// after a trade. The category is remembered so that BuyItem and PopupBuyItem can list the same tab
// again.
void itemshop_00::SortItemMenu(int iCategory, bool bClickTab) {
  _iCategory = iCategory;
  _listInventory.clear();
  const bool buy = _iOption == kBuy;
  // A copy, so that the sorting below leaves the catalogue and the bag in their own order.
  std::vector<InventoryData> source;
  if (buy) {
    if (ItemShopInventoryManager::_this) source = ItemShopInventoryManager::_this->Inventory();
  } else if (Bag()) {
    for (const InventoryData& entry : Bag()->Inventory(0))
      if (!entry._bUse) source.push_back(entry);
  }
  // Entries of equal order keep their sequence: orders 3, 1, 3 become 1, then the first 3, then
  // the second.
  std::stable_sort(source.begin(), source.end(), [](const InventoryData& a, const InventoryData& b) {
    return a._iShopOrder < b._iShopOrder;
  });
  for (const InventoryData& entry : source) {
    const ItemInfo* item = ItemInfoManager::Get().ItemID(entry._iItemID);
    if (!item || !PassesFilter(iCategory, *item)) continue;
    // Only when selling: an item must be marked as sellable and be worth more than nothing.
    if (!buy && (!item->_bIsSell || item->_iSellPrice <= 0)) continue;
    _listInventory.push_back(entry);
  }
  // Index 0 is the text for an empty buy list and 1 the one for an empty sell list, in the order
  // AddItemShop adds them. At most one of them shows.
  if (_goTextEmpty.size() == 2) {
    Show(_goTextEmpty[0], buy && _listInventory.empty());
    Show(_goTextEmpty[1], !buy && _listInventory.empty());
  }
  // A routine still waiting from an earlier call would also build rows from the new
  // _listInventory, and each item would appear twice.
  _step.Stop();
  _step = Run(IE_SortItemMenu(bClickTab));
}

Routine itemshop_00::IE_SortItemMenu(bool bClickTab) {
  DestroyRows();
  co_await Seconds(0.01f);
  if (!_panelScrollView) co_return;
  // Read before Reset, for the end of the routine to put back.
  const float scroll = _panelScrollView->Scroll();
  _panelScrollView->Reset();
  Object& content = _panelScrollView->Content();
  const float width = kListSize.x - 16;
  for (std::size_t i = 0; i < _listInventory.size(); ++i) {
    ui::Sprite& face = theme::Row(content, fmt::format("item{}", i), width, kRowHeight);
    Object& object = face.Self();
    itemshop_scroll& row = object.Add<itemshop_scroll>();
    // Positions count from the middle of the row. The width is 620 - 16 = 604, so left is -302,
    // the icon stands at -226 and the price pill at 302 - 88 = 214.
    const float left = -width / 2;
    row._sprItemIcon = object.AddChild("icon", {left + 76, 0, 0}).Add<ui::Sprite>();
    row._sprItemIcon->SetSize(Vec2(112));
    row._sprItemIcon->SetDepth(2);
    ui::Label& name = theme::Heading(object, "name", {left + 282, 42}, "", {280, 48});
    name.Style().align = ui::Align::Left;
    name.SetDepth(2);
    row._labelItemName = name;
    ui::Label& detail = theme::Note(object, "detail", {left + 282, -24}, {280, 84});
    detail.Style().align = ui::Align::Left;
    detail.SetDepth(2);
    row._labelItemDetail = detail;
    ui::Sprite& one = theme::Pill(object, "price", {width / 2 - 88, 0}, 160, shop::kGoldIcon, "0");
    one.SetDepth(2);
    theme::ValueOf(one).SetDepth(3);
    row._goOne = one.Self();
    row._labelPrice = theme::ValueOf(one);
    // Kept apart from the pill because SetItem changes this picture between gold and CP.
    row._sprPriceIcon = one.Self().FindChild("icon")->Get<ui::Sprite>();
    // One parent for both pills, so that _goTwo shows or hides the pair at once.
    Object& two = object.AddChild("prices", {width / 2 - 88, 0, 0});
    ui::Sprite& gold = theme::Pill(two, "gold", {0, 30}, 160, shop::kGoldIcon, "0");
    ui::Sprite& cp = theme::Pill(two, "cp", {0, -30}, 160, shop::kCpIcon, "0");
    for (ui::Sprite* pill : {&gold, &cp}) {
      pill->SetDepth(2);
      theme::ValueOf(*pill).SetDepth(3);
    }
    row._labelPriceGold = theme::ValueOf(gold);
    row._labelPriceCP = theme::ValueOf(cp);
    row._goTwo = two;
    face.OnClick(row, &itemshop_scroll::Button);
    // Comes after the references are filled, since SetItem writes through them and skips those
    // still empty.
    row.SetItem(_listInventory[i], _iOption, {this, &itemshop_00::ButtonSelectItem});
    _listInstantiate.push_back(object);
  }
  // A re-list after a sale or a purchase keeps its place; a tab goes back to the top.
  if (!bClickTab) {
    // The list may have gone during this wait, hence the second test of its reference.
    co_await NextStep();
    if (_panelScrollView) _panelScrollView->SetScroll(scroll);
  }
}

// Clearing the list as well lets SetOption, the routine and ButtonClose call this one after
// another without destroying a row twice.
void itemshop_00::DestroyRows() {
  for (const Ref<Object>& row : _listInstantiate)
    if (row) row->Destroy();
  _listInstantiate.clear();
}

void itemshop_00::ButtonTabBuy() {
  shop::MenuSelect();
  SwitchMode();
}

// Does the same as ButtonTabBuy, as SwitchMode turns to whichever mode is not on show. That is why
// AddItemShop can wire its one switch button here for both directions.
void itemshop_00::ButtonTabSell() {
  shop::MenuSelect();
  SwitchMode();
}

// Without the building services the screen flips itself through SetOption. Otherwise the other
// mode is requested as a building service, together with a character to stand for the shop, and
// nothing in this screen is changed here.
void itemshop_00::SwitchMode() {
  BuildingFunctionManager* services = BuildingFunctionManager::_this.Get();
  if (!services) return SetOption(_iOption == kBuy ? kSell : kBuy);
  Ref<Character> keeper;
  if (EventCharacterManager::_this) {
    keeper = EventCharacterManager::_this->GetCharacter(kShopkeeper);
    if (!keeper) keeper = EventCharacterManager::_this->GetCharacter(kOtherShopkeeper);
  }
  // The last choice, after characters 38 and 73, is the one the services already hold.
  if (!keeper) keeper = services->GetCharacter();
  services->ButtonBuildingUI(service::kItemShop, _iOption == kBuy ? kSell : kBuy, keeper);
}

void itemshop_00::ButtonSelectItem(InventoryData inventoryShop) {
  // The panel reads _iCount as the number owned, which a catalogue entry does not tell. So the
  // bag's entry takes its place, or a count of 0 if the player has none: with 12 in the bag the
  // panel gets 12, whatever the catalogue says.
  InventoryData entry = inventoryShop;
  if (const InventoryData* owned = Bag() ? Bag()->ItemID(inventoryShop._iItemID) : nullptr) {
    entry = *owned;
  } else {
    entry._iCount = 0;
  }
  // Stops a purchase from 999 owned upwards; at 998 the panel still opens, unless the item's own
  // limit, which the panel tests itself, is reached.
  if (_iOption == kBuy && entry._iCount >= kMostOwned) {
    if (PopupManager::_this)
      PopupManager::_this->PopupOk(shop::Text("item_max_already_title"), shop::Text("item_max_already"), {});
    return;
  }
  if (_scritemshop_pop_00) _scritemshop_pop_00->SetItem(_iOption, entry);
}

// Receives the panel's confirm, after the panel has hidden itself. A sale is settled at once; a
// purchase is only checked, priced and asked about here, and nothing is taken for it yet.
void itemshop_00::BuyItem(InventoryData inventory, int iSelectCount) {
  InventoryManager* bag = Bag();
  const ItemInfo* item = ItemInfoManager::Get().ItemID(inventory._iItemID);
  if (!bag || !item) return;
  const int n = iSelectCount;
  if (_iOption == kSell) {
    // Zero can arrive, because the panel's minus button goes down to it.
    if (n <= 0) return PopupText("popup_one_more_sell_text");
    // Nothing is paid for what is not there to take.
    if (!bag->Delete(item->_iItemID, n)) return;
    // A positive amount adds gold, where a purchase passes a negative one: 3 pieces at 40 add 120.
    bag->UseGold(n * item->_iSellPrice);
    if (n > 1) {
      Toast(kToastSoldCount, {shop::Name(*item), std::to_string(n)});
    } else {
      Toast(kToastSold, {shop::Name(*item)});
    }
    _bBuyOrSell = true;
    return SortItemMenu(_iCategory, false);
  }
  // A full bag still accepts two cases: an item of the bag type, and one the player already holds.
  // With 30 of 30 places taken, more of an owned item can be bought but a new one cannot.
  const bool room = bag->GetInventoryCount() < bag->GetInventoryMaxCount() ||
                    item->_iItemType == ItemInfoManager::kBagItemType || bag->IsItemID(item->_iItemID);
  if (!room) {
    if (PopupManager::_this)
      PopupManager::_this->PopupOk(shop::Text("inventory_shortage_title"),
                                   shop::Text("inventory_shortage_text"), {});
    return Toast(kToastNoRoom, {});
  }
  const shop::PriceKind kind = shop::KindOf(*item);
  if (kind == shop::PriceKind::None) return;
  if (n <= 0) return PopupText("popup_one_more_buy_text");
  const int rate = Rate();
  // An item priced in both is neither Cp nor Gold alone, so both flags come out true.
  const bool payGold = kind != shop::PriceKind::Cp, payCp = kind != shop::PriceKind::Gold;
  // A price of -1 marks a currency that plays no part. PopupBuyItem tests for 0 or more, so a
  // charge of 0 still counts as a real one.
  const int gold = payGold ? shop::ItemCharge(item->_iPrice, n, rate) : -1;
  const int cp = payCp ? shop::ItemCharge(item->_iPrice2, n, rate) : -1;
  const bool cpShort = payCp && !bag->IsCp(cp);
  const bool goldShort = payGold && !bag->IsGold(gold);
  if (cpShort || goldShort) {
    if (_scritemshop_pop_00) _scritemshop_pop_00->Hide();
    if (PopupManager::_this) {
      // If both currencies fall short, only the CP shortage is told.
      const std::string which = cpShort ? "cp_shortage" : "gold_shortage";
      PopupManager::_this->PopupOk(shop::Text(which + "_title"), shop::Text(which + "_text"), {});
    }
    return;
  }
  // The terms are fixed at the moment of asking. PopupBuyItem charges these prices and does not
  // read the discount again, so the player pays what the question said.
  _iPopupItem = *item;
  _iPopupPrice = gold;
  _iPopupPrice2 = cp;
  _iPopupSelectCount = n;
  _bPending = true;
  const std::string name = shop::Name(*item), count = std::to_string(n);
  std::string text;
  if (kind == shop::PriceKind::Cp) {
    text = shop::Format("item_buy_text_cp", name, count) + "\n" +
           shop::Format("item_buy_text_cp_1", shop::N0(cp));
  } else {
    text = shop::Format("item_buy_text_gold", name, count) + "\n" +
           shop::Format("item_buy_text_gold_1", shop::N0(gold));
    if (kind == shop::PriceKind::GoldAndCp) text += "\n" + shop::Format("item_buy_text_cp_1", shop::N0(cp));
  }
  if (PopupManager::_this)
    PopupManager::_this->PopupYesNo(shop::Text("item_buy_title"), text, {this, &itemshop_00::PopupGoldCheck});
}

void itemshop_00::PopupGoldCheck(int iResult) {
  // A purchase in CP alone leaves the gold untouched, so it skips the low-gold question and passes
  // on a yes or a no as it is.
  if (shop::KindOf(_iPopupItem) == shop::PriceKind::Cp) return PopupBuyItem(iResult);
  if (iResult != 1) {
    _bPending = false;
    return;
  }
  // The gold that would remain. With 1000 in hand, a price of 850 leaves 150 and asks once more,
  // while 800 leaves exactly 200 and goes straight to payment.
  const int left = (Bag() ? Bag()->GetGold() : 0) - _iPopupPrice;
  if (left < kLowGold) {
    if (PopupManager::_this)
      PopupManager::_this->PopupYesNo(shop::Text("gold_shortage_for_buy_ingredient_title"),
                                      shop::Text("gold_shortage_for_buy_ingredient_text_1") + "\n" +
                                          shop::Text("gold_shortage_for_buy_ingredient_text_2"),
                                      {this, &itemshop_00::PopupBuyItem});
    return;
  }
  PopupBuyItem(1);
}

void itemshop_00::PopupBuyItem(int iResult) {
  if (iResult != 1 || !_bPending) {
    _bPending = false;
    return;
  }
  // Lowered before anything is taken, so that a repeated answer finds no purchase to pay for.
  _bPending = false;
  InventoryManager* bag = Bag();
  if (!bag) return;
  const ItemInfo item = _iPopupItem;
  const int n = _iPopupSelectCount;
  // The money may have gone since the question: nothing is taken that is not there.
  if ((_iPopupPrice2 >= 0 && !bag->IsCp(_iPopupPrice2)) || (_iPopupPrice >= 0 && !bag->IsGold(_iPopupPrice)))
    return;
  // Both currencies have been tested by now, so a price in two is not half paid. The amounts are
  // negative because these calls add what they are given.
  if (_iPopupPrice2 >= 0) bag->UseCp(-_iPopupPrice2);
  if (_iPopupPrice >= 0) bag->UseGold(-_iPopupPrice);
  // Must come before the item toast, whose callback PopupItemActivation reads the _iUpperItemId
  // set here, and before the re-list, which shows the catalogue as it then stands.
  MoveCatalogue(item);
  if (ToastManager::_this) ToastManager::_this->ToastItem(item, n, {this, &itemshop_00::PopupItemActivation});
  if (n > 1) {
    Toast(kToastBoughtCount, {shop::Name(item), std::to_string(n)});
  } else {
    Toast(kToastBought, {shop::Name(item)});
  }
  if (CashShopManager::_this) CashShopManager::_this->Delete_CashShopList(item._iItemID);
  bag->Insert(item._iItemID, n);
  _bBuyOrSell = true;
  SortItemMenu(_iCategory, false);
}

// Changes what is for sale after a purchase, by inventory category. Categories other than 1, 2 and
// 4 stay as they are and can be bought again. One piece is taken off the catalogue however many
// were bought.
void itemshop_00::MoveCatalogue(const ItemInfo& item) {
  ItemShopInventoryManager* catalogue = ItemShopInventoryManager::_this.Get();
  if (!catalogue) return;
  const ItemInfoManager& table = ItemInfoManager::Get();
  switch (item._iInventoryCategory) {
    case 4:
      catalogue->Delete(item._iItemID, 1);
      break;
    case 2:
      if (item._iItemID == InventoryManager::kHelicopterLanding) {
        _iUpperItemId = InventoryManager::kHelicopterMap;
        catalogue->Insert(InventoryManager::kHelicopterMap, 1);
      }
      catalogue->Delete(item._iItemID, 1);
      break;
    case 1: {
      // A reference to the catalogue's own list, so the erasing below changes the shop itself.
      std::vector<InventoryData>& list = catalogue->Inventory();
      for (const ItemInfo& lower : table.ItemType(item._iItemType)) {
        // Buying tier 3 withdraws tiers 1 and 2 of the same type if they are still offered; equal
        // and higher tiers stay.
        if (lower._iItemTier >= item._iItemTier) continue;
        std::erase_if(list,
                      [&lower](const InventoryData& entry) { return entry._iItemID == lower._iItemID; });
      }
      catalogue->Delete(item._iItemID, 1);
      _iUpperItemId = table.UpperItemID(item._iItemID);
      // -1 means there is no higher tier. The second test keeps an item already on offer from
      // being entered twice.
      if (_iUpperItemId != -1 && !catalogue->ItemID(_iUpperItemId)) catalogue->Insert(_iUpperItemId, 1);
      break;
    }
    default:
      break;
  }
}

// Clears the id once it is used, so that an unlock is announced a single time. After a purchase
// that unlocked nothing it is -1 and no toast appears.
void itemshop_00::PopupItemActivation() {
  if (_iUpperItemId != -1) {
    if (const ItemInfo* next = ItemInfoManager::Get().ItemID(_iUpperItemId); next && ToastManager::_this)
      ToastManager::_this->ToastItemUnlock(*next, {});
  }
  _iUpperItemId = -1;
}

void itemshop_00::ButtonClose() {
  _iUpperItemId = -1;
  // The panel's action goes first, so that the shop's own is the one its closing pops.
  if (_scritemshop_pop_00) _scritemshop_pop_00->Hide();
  if (_tween && _tween->IsShown()) {
    _tween->Close();
  } else {
    shop::MenuSelect();
  }
  // The routine is stopped first; one still in its wait would otherwise build rows after the shop
  // has closed.
  _step.Stop();
  DestroyRows();
  if (QuestNotificationManager::_this) QuestNotificationManager::_this->Enable(-1, false);
  if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->Disable();
  if (_bBuyOrSell) {
    // Lowered before saving, so a second close does not save again. A visit without a trade saves
    // nothing.
    _bBuyOrSell = false;
    if (GameDataManager::_this) GameDataManager::_this->SaveDataToServer();
  }
}

// Builds the screen with an empty title and switch caption and no rows. SetOption has to follow,
// as it fills these and gives the quantity panel its action.
itemshop_00& AddItemShop(Object& parent) {
  Object& root = shop::AddRoot(parent, "shop");
  const shop::CardLayer window = shop::AddCardLayer(root, "window", 0, kCardSize);
  Object& card = window.card;
  itemshop_00& screen = root.Add<itemshop_00>();
  screen._tween = window.tween;

  screen._labelTitleText = theme::Heading(card, "title", {0, 500}, "", {440, 64});
  theme::IconButton(card, "close", {290, 510}, "ui/icon_close", 76)
      .OnClick(screen, &itemshop_00::ButtonClose);
  // The order matters: a tab's position is the index that CategoryOfTab turns into a category.
  theme::Tabs& tabs = theme::TabStrip(card, "tabs", {0, 420},
                                      {shop::Text("item_tab_all"), shop::Text("item_tab_tool"),
                                       shop::Text("item_tab_skill"), shop::Text("item_tab_etc")},
                                      600);
  tabs.OnChoose(screen, &itemshop_00::TabChosen);
  screen._tabs = tabs;
  screen._panelScrollView = theme::List(card, "items", {0, -20}, kListSize, kRowHeight);
  for (const char* key : {"itemshop_empty_buy", "itemshop_empty_sell"}) {
    ui::Label& empty = theme::Body(card, key, {0, -20}, {520, 160}, shop::Text(key));
    empty.SetDepth(3);
    empty.Self().SetActive(false);
    screen._goTextEmpty.push_back(empty.Self());
  }
  ui::Sprite& other = theme::Button(card, "switch", {0, -480}, "", theme::Tone::Orange, {300, 96});
  other.OnClick(screen, &itemshop_00::ButtonTabSell);
  screen._labelButtonText = theme::CaptionOf(other);
  // Layer 1, where the shop's own window has 0.
  screen._scritemshop_pop_00 = AddItemQuantityPanel(root, 1);
  return screen;
}

}  // namespace squeeze
