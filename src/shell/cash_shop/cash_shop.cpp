/*
 * Fills a three-tab shop window with the products now on offer and carries out their purchases.
 * Opening rebuilds the slots from the catalog, filtered by the manager's purchase and time
 * records, and choosing a tab refreshes them. A slot's button asks first, then either pays with CP
 * on the spot or sends the purchase through the manager, whose answer comes back to the slot.
 * Slots do not remove themselves: they call back to the window, which marks the time record, drops
 * the slot and lays out its tab again. The builder at the end creates the widgets and has to
 * supply the slot maker before the window is opened.
 */
#include "shell/cash_shop/cash_shop.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/item_info_manager.h"
#include "core/util/function_manager.h"
#include "core/util/utility.h"
#include "engine/base/fault.h"
#include "engine/platform/browser.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "field/services/building_function_manager.h"
#include "server/services/torvane_define.h"
#include "shell/audio/audio_manager.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "shell/hud/main_00.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/popups/toast_manager.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/tabs.h"
#include "shell/theme/theme.h"
#include "story/quests/quest_manager.h"

namespace squeeze {
namespace {

constexpr int kShopLayer = 30;
constexpr Vec2 kCardSize{680, 1140};
constexpr Vec2 kListSize{620, 800};
constexpr float kSlotHeight = 252;
// A product whose button sells nothing.
constexpr int kNothingToBuy = 108;
// The banner's third line shows for this product alone.
constexpr int kThirdLineProduct = 109017;

std::string Text(const std::string& key) { return ExcelDataManager::GameText(key); }

CashShopManager* Manager() { return CashShopManager::_this.Get(); }

std::string Now() { return FunctionManager::GetCurruntDateTime().Text(); }

// Expects an end time in the same text form that Now gives.
bool Passed(const std::string& strEndTime) { return FunctionManager::GetTimeCompare(Now(), strEndTime); }

// Without a popup manager nothing is shown and `action` does not run either.
void PopupOk(const std::string& strTitle, const std::string& strText, Action<> action) {
  if (PopupManager::_this) PopupManager::_this->PopupOk(strTitle, strText, std::move(action));
}

}  // namespace

// ---- A slot

void CashShopSlot::SetStorePruduct(const CashShopProduct& storeProduct, Action<> actionDelete,
                                   Action<CashShopSlot*> actionDeletePurchase,
                                   Action<CashShopSlot*> actionDeleteTime) {
  _storeProduct = storeProduct;
  _actionDelete = std::move(actionDelete);
  _actionDeletePurchase = std::move(actionDeletePurchase);
  _actionDeleteTime = std::move(actionDeleteTime);
  const int number = storeProduct._iProductNo;
  const ShopProductBannerTextData* banner = CashShopManager::GetBannerTextData(number);
  // Checked before any label is written: a product without banner text ends in a fault rather than
  // a blank slot.
  if (!banner) throw Fault("the cash-shop product {} has no banner", number);
  // Banners are the shop's own text: shown as they stand, never read as marks.
  if (_labelTitle) _labelTitle->SetText(banner->_strProductTitle);
  if (_labelText1) _labelText1->SetText(banner->_strProductText_1);
  if (_labelText2) _labelText2->SetText(banner->_strProductText_2);
  const bool third = number == kThirdLineProduct;
  if (_labelText3) {
    _labelText3->SetText(third ? banner->_strProductText_3 : "");
    // Hidden as well as emptied, and set on each call, so the line follows whichever product the
    // slot holds.
    _labelText3->Self().SetActive(third);
  }
  if (_sprSlot) _sprSlot->SetPicture(storeProduct._strSlotImageName);
  Show(_goButton, true);
  // Nothing here takes money: what is sold for money is given.
  const std::string price = storeProduct._iPriceCount != -1
                                ? fmt::format("{}CP", FunctionManager::FormatN0(storeProduct._iPriceCount))
                                : Text("cashshop_price_free");
  // A count of 500 reads "500CP"; -1 marks a product without a CP price and takes the free text.
  if (_labelPrice) _labelPrice->SetText(price);
  Show(_goTime, OnEventTab() && Timed());
}

// Decides whether the slot shows. Outside the event tab it follows `bEnable`; on the event tab the
// purchase and time records decide and `bEnable` is not read.
void CashShopSlot::Enable(bool bEnable) {
  // Number 0 is a slot that has not been given its product yet.
  if (_storeProduct._iProductNo == 0) return;
  if (!OnEventTab()) return Self().SetActive(bEnable);
  CashShopManager* manager = Manager();
  if (!manager || !manager->GetCashData()) return;
  // A regular product disappears once it is bought. One that is also timed keeps the state it has.
  if (_storeProduct._bRegularProduct) {
    if (!Timed()) Self().SetActive(!manager->IsPurchased(_storeProduct._iProductNo));
    return;
  }
  if (!Timed()) return;
  // A timed offer shows only while the manager holds a record for it, and its end time comes from
  // that record, not from the product.
  const LimitTime* held = manager->FindLimitTime(_storeProduct._iProductNo);
  _bUnlock = held != nullptr;
  _strEndTime = held ? held->_strEndTime : "";
  Self().SetActive(_bUnlock);
  // Run at once so that the time label is right from the start. An offer already over reports
  // itself here, which can remove this slot, so nothing may follow this call.
  CountDown();
}

void CashShopSlot::OnUpdate() { CountDown(); }

void CashShopSlot::CountDown() {
  if (!_bUnlock || !OnEventTab() || !Timed()) return;
  const std::string now = Now();
  const std::string remain = FunctionManager::GetRemainTime(now, _strEndTime, 0);
  if (_labelTime) _labelTime->SetText(remain);
  // Either sign ends the offer: the text has reached zero, or the end time has passed. The second
  // catches an end that fell between two updates.
  if (remain != "00:00:00" && !FunctionManager::GetTimeCompare(now, _strEndTime)) return;
  // Cleared before the call so that the end is reported once. The window removes this slot in
  // answer, so this stays the last step.
  _bUnlock = false;
  _actionDeleteTime(this);
}

void CashShopSlot::ButtonPurchase() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  // One purchase at a time: a second tap while the server decides changes nothing.
  if (_bPurchasing || !PopupManager::_this) return;
  const std::string title = Text("purchase_item_title");
  const ShopProductBannerTextData* banner = CashShopManager::GetBannerTextData(_storeProduct._iProductNo);
  // The product's title goes into the question; a missing banner leaves that place empty.
  const std::string question = fmt::format(fmt::runtime(Text("purchase_item_text")),
                                           banner ? banner->_strProductTitle : std::string());
  switch (_storeProduct._iRewardType) {
    case CashShopProduct::kItemReward:
      if (Timed()) {
        // The offer may run out while the window is open. Then the question gives way to a notice,
        // and the sweep of ended offers runs when that is confirmed.
        if (_bUnlock) {
          PopupManager::_this->PopupYesNo(title, question, {this, &CashShopSlot::PurchaseEventItem});
        } else {
          const std::string over = Text("timeover_event_item_title");
          PopupOk(over, over, _actionDelete);
        }
      }
      // The one popup: this question takes the place of the one above.
      if (_storeProduct._bRegularProduct)
        PopupManager::_this->PopupYesNo(title, question, {this, &CashShopSlot::PurchaseEventItem});
      return;
    case kNothingToBuy:
      return;
    // Other reward types are settled by the manager's Purchase and are not paid in CP.
    default:
      PopupManager::_this->PopupYesNo(title, question, {this, &CashShopSlot::PurchaseMoneyItem});
  }
}

void CashShopSlot::PurchaseEventItem(int iResult) {
  // Anything but 1 is a no. The callback still sweeps out offers that ended while the question
  // stood open.
  if (iResult != 1) return _actionDelete();
  CashShopManager* manager = Manager();
  GameDataManager* data = GameDataManager::_this.Get();
  if (!manager || !data) return;
  if (_storeProduct._bRegularProduct) {
    // Either one is enough to refuse: the item is in the inventory, or the purchase is on record
    // though the item is no longer held.
    if (data->GetInventoryData(_storeProduct._iRewardNum) || manager->IsPurchased(_storeProduct._iProductNo))
      return Message("already_own_title", "already_own_text");
    // The player has already agreed, so the answer 1 is passed on without a second question.
    return PurchaseMoneyItem(1);
  }
  BuyForCp();
}

// Pays with CP and hands over the item. The refusals come first, so a refused purchase changes
// neither CP nor inventory. The caller has checked that the manager and the game data exist.
void CashShopSlot::BuyForCp() {
  GameDataManager& data = *GameDataManager::_this;
  const int item = _storeProduct._iRewardNum;
  // A copy that is about to be replaced still takes up its place in this count.
  if (data.GetInventoryCount() >= data.InventoryMaxCount())
    return Message("inventory_full_title", "inventory_full");
  const InventoryData* held = data.GetInventoryData(item);
  // A held copy with no day limit, 0 or less, bars the purchase; one with days left on it may be
  // replaced.
  if (held && held->_iLimitUseDay <= 0) return Message("already_own_title", "already_own_text");
  const int price = _storeProduct._iPriceCount;
  // The exact amount is enough: a price of 300 with 300 CP goes through and leaves 0.
  if (price > data.GetCp()) return Message("cp_shortage_title", "cp_shortage_text");
  // A copy that runs out makes way for the new one.
  if (held && InventoryManager::_this) InventoryManager::_this->Delete(item, _storeProduct._iRewardCount);
  // Leaves a mark that ButtonClose reads, so the game is saved once on closing rather than after
  // each purchase.
  Manager()->Buy(true);
  data.SetCp(data.GetCp() - price);
  if (main_00::_this) main_00::_this->SetCp(data.GetCp());
  data.InventoryInsert(item, 1, 0);
  if (ItemShopInventoryManager::_this) ItemShopInventoryManager::_this->Delete(item, 1);
  // The item table is needed only for the name in the toast. Without a row the purchase stands and
  // no toast appears.
  const ItemInfoManager* items = ItemInfoManager::Find();
  const ItemInfo* row = items ? items->ItemID(item) : nullptr;
  if (ToastManager::_this && row)
    ToastManager::_this->Toast(0, {fmt::format("{} {}", Utility::ConvertTextMarkToast(row->_strItemNameMark),
                                               Text("item_buy_title"))});
  // Last, because the window may remove this slot here.
  _actionDeletePurchase(this);
}

void CashShopSlot::PurchaseMoneyItem(int iResult) {
  if (iResult != 1) return _actionDelete();
  CashShopManager* manager = Manager();
  if (!manager) return;
  // An answer that comes at once clears the mark again.
  _bPurchasing = true;
  // When Purchase returns false the mark is taken off here, or the button would stay dead;
  // otherwise PurchaseResult does it.
  if (!manager->Purchase(_storeProduct._iProductNo, {this, &CashShopSlot::PurchaseResult}))
    _bPurchasing = false;
}

void CashShopSlot::PurchaseResult(bool bSuccess) {
  // Cleared for success and failure alike, so that the button works again after a refusal.
  _bPurchasing = false;
  if (!bSuccess) return Message("cashshop_purchase_fail_title", "cashshop_purchase_fail_text");
  const bool ads = _storeProduct._iProductNo == CashShopManager::kAdsRemoveProduct;
  if (ToastManager::_this)
    ToastManager::_this->Toast(0, {Text(ads ? "cashshop_ads_removed" : "cashshop_sent")});
  _actionDelete();
}

// Takes text keys, not texts. Confirming the message runs the sweep of ended offers.
void CashShopSlot::Message(const std::string& strTitleKey, const std::string& strTextKey) {
  PopupOk(Text(strTitleKey), Text(strTextKey), _actionDelete);
}

// ---- The window

void CashShop::OnCreated() {
  _this = this;
  // The manager tells the window about finished purchases through this, so it has to exist before
  // the window does.
  if (CashShopManager::_this)
    CashShopManager::_this->SetAction_PurchaseCashItem({this, &CashShop::DeleteSlot_Purchase_CashItem});
}

// Tells whether a product gets a slot now. It is more than a question: a timed offer found to be
// over is marked in its record on the way.
bool CashShop::OnOffer(const CashShopProduct& product) {
  // Categories count from 1 and tabs from 0. This check also protects the tab arrays, which
  // CreateSlot indexes without a test of its own.
  if (product._iCategory < 1 || product._iCategory > kTabs) return false;
  CashShopManager* manager = Manager();
  const bool once = product._iOnePurchase == 1;
  const bool timed = product._iLimitTime >= 0;
  if (once && !timed) {
    if (manager && manager->IsPurchased(product._iProductNo)) return false;
    // Products form chains: one with a predecessor appears only once that has been bought, and -1
    // means there is none. Without a manager only products with no predecessor are offered.
    return product._iPreProductNo == -1 || (manager && manager->IsPurchased(product._iPreProductNo));
  }
  if (once && timed) {
    LimitTime* held = manager ? manager->FindLimitTime(product._iProductNo) : nullptr;
    // In time records the purchase mark means "no longer on offer" and is set for offers that ran
    // out as well as for those bought.
    if (!held || held->_bPurchase) return false;
    if (Passed(held->_strEndTime)) {
      held->_bPurchase = true;
      return false;
    }
    return true;
  }
  // What is left is on offer if it can be bought repeatedly and has no time limit. A repeatable
  // product with a time limit is not offered.
  return !once && !timed;
}

void CashShop::Enable(int iIndex) {
  // The quest that shows a newcomer where CP are sold is met by coming in: nothing need be bought.
  if (QuestManager* quests = QuestManager::_this.Get();
      quests && quests->Check(QuestManager::kCashShopVisit, static_cast<int>(E_QUEST_STATE::_4_PROCEEDING)))
    quests->Insert(QuestManager::kCashShopVisit, E_QUEST_STATE::_1_ACCOMPLISH);
  DeleteAllSlots();
  // Done before the loop below, since OnOffer reads the manager's purchase and time records.
  if (CashShopManager::_this) CashShopManager::_this->InitCashData();
  const CashShopCatalog* catalog = CashShopCatalog::Find();
  if (catalog) {
    for (int category = 1; category <= kTabs; ++category) {
      std::vector<const CashShopProduct*> tab;
      for (const CashShopProduct& product : catalog->GetCashShopProductList())
        if (product._iCategory == category) tab.push_back(&product);
      // Stable, so products with the same index keep their catalog order.
      std::ranges::stable_sort(tab, {}, &CashShopProduct::_iCategoryIndex);
      for (const CashShopProduct* product : tab)
        if (OnOffer(*product)) CreateSlot(*product, category - 1);
    }
  }
  // Each tab is laid out, not just the one being opened, so the hidden ones have their empty notes
  // right as well.
  for (int i = 0; i < kTabs; ++i) Relayout(i);
  _iTab = -1;
  // An index out of range opens the nearest tab: 7 gives the last one, 2, and -1 the first.
  ResetPopup(std::clamp(iIndex, 0, kTabs - 1));
  if (!_goPopup) return;
  // The back action is added once the opening has ended, not while the window is still coming in.
  _goPopup->_actionEnableEnd = {this, &CashShop::EnableEnd};
  _goPopup->Show();
}

void CashShop::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &CashShop::ButtonClose});
}

void CashShop::SelectTab(int iIndex) {
  // The tab already open is not rebuilt, keeps its scroll position and makes no sound.
  if (iIndex == _iTab) return;
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  ResetPopup(iIndex);
}

void CashShop::ResetPopup(int iIndex) {
  // Ended offers go first, so the slots refreshed below are those still running.
  DeleteSlot_Time();
  RelocationTabPanel();
  _iTab = iIndex;
  for (int i = 0; i < kTabs; ++i) Show(_goSlotCategory[i], i == iIndex);
  // A slot may go as it is shown, when its offer has just run out.
  const std::vector<Ref<CashShopSlot>> slots = _listCashShopSlot;
  for (const Ref<CashShopSlot>& slot : slots)
    if (slot) slot->Enable(true);
  // Follows the refresh, because the empty note counts active slots only.
  Relayout(iIndex);
  if (_tabs) _tabs->Choose(iIndex);
}

void CashShop::RelocationTabPanel() {
  for (const Ref<ui::ScrollView>& panel : _panelSlot)
    if (panel) panel->Reset();
}

void CashShop::CreateSlot(const CashShopProduct& store, int iCategory) {
  // Without a maker or a panel no slot is made and nothing is reported.
  if (!_makeSlot || !_panelSlot[iCategory]) return;
  CashShopSlot& slot = _makeSlot(_panelSlot[iCategory]->Content(), store._iProductNo);
  // The slot gets three ways back: a sweep of ended offers after an answer or message, its own
  // removal after a purchase, and its own removal when its time is up.
  slot.SetStorePruduct(store, {this, [this] { DeleteSlot_Time(); }}, {this, &CashShop::DeleteSlot_Purchase},
                       {this, [this](CashShopSlot* timed) { DeleteSlot_Time(timed); }});
  _listCashShopSlot.push_back(&slot);
}

void CashShop::DeleteSlot(CashShopSlot* slot) {
  if (!slot) return;
  // Out of the list before the object is destroyed, so that no later pass over the list meets it.
  std::erase_if(_listCashShopSlot, [slot](const Ref<CashShopSlot>& held) { return held.Get() == slot; });
  slot->Self().Destroy();
}

void CashShop::DeleteAllSlots() {
  for (const Ref<CashShopSlot>& slot : _listCashShopSlot)
    if (slot) slot->Self().Destroy();
  _listCashShopSlot.clear();
}

// Lays out one tab and settles its empty note. `iCategory` is the tab index, so tab 2 looks for
// products of category 3. An index outside the tabs is ignored.
void CashShop::Relayout(int iCategory) {
  if (iCategory < 0 || iCategory >= kTabs || !_panelSlot[iCategory]) return;
  const Ref<ui::Grid> grid = _panelSlot[iCategory]->Content().Find<ui::Grid>();
  if (grid) grid->Reposition();
  const bool any = std::ranges::any_of(_listCashShopSlot, [iCategory](const Ref<CashShopSlot>& slot) {
    return slot && slot->Self().IsActive() && slot->GetStoreProduct()._iCategory == iCategory + 1;
  });
  Show(_goEmpty[iCategory], !any);
}

void CashShop::DeleteSlot_Purchase(CashShopSlot* slot) {
  if (!slot) return;
  // A copy, because the category is needed after the slot is gone.
  const CashShopProduct product = slot->GetStoreProduct();
  // Offers without a time limit and regular products keep their slot here.
  if (product._iLimitTime < 0 || product._bRegularProduct) return;
  if (CashShopManager* manager = Manager()) {
    // Without this mark OnOffer would bring the offer back the next time the window opens.
    if (LimitTime* held = manager->FindLimitTime(product._iProductNo)) held->_bPurchase = true;
  }
  DeleteSlot(slot);
  Relayout(product._iCategory - 1);
  if (CashShopManager* manager = Manager()) manager->EnableEventButton();
}

// The same removal for an offer whose time is up, without the test on the kind of product:
// whatever reported its end goes.
void CashShop::DeleteSlot_Time(CashShopSlot* slot) {
  if (!slot) return;
  const CashShopProduct product = slot->GetStoreProduct();
  if (CashShopManager* manager = Manager()) {
    if (LimitTime* held = manager->FindLimitTime(product._iProductNo)) held->_bPurchase = true;
  }
  DeleteSlot(slot);
  Relayout(product._iCategory - 1);
  if (CashShopManager* manager = Manager()) manager->EnableEventButton();
}

// Sweeps out the offers whose time is over while they are on show. Records are marked, not erased,
// so the walk through the list stays valid.
void CashShop::DeleteSlot_Time() {
  CashShopManager* manager = Manager();
  CashData* cash = manager ? manager->GetCashData() : nullptr;
  if (!cash) return;
  for (auto held = cash->_listLimitTime.rbegin(); held != cash->_listLimitTime.rend(); ++held) {
    if (!Passed(held->_strEndTime)) continue;
    const auto shown = std::ranges::find_if(_listCashShopSlot, [&](const Ref<CashShopSlot>& slot) {
      return slot && slot->GetStoreProduct()._iProductNo == held->_iProductNum;
    });
    // An ended offer with no slot is passed over unmarked; OnOffer marks it when it next looks at
    // that product.
    if (shown == _listCashShopSlot.end()) continue;
    DeleteSlot(shown->Get());
    held->_bPurchase = true;
    Relayout(held->_iCategory - 1);
  }
  manager->EnableEventButton();
}

// Follows the purchase of a regular product. If another product names it as predecessor, that one
// gets its slot straight away; if not, the bought product's slot is removed and its tab refreshed.
void CashShop::DeleteSlot_Purchase_CashItem(int iProductNum) {
  const CashShopProduct* bought = CashShopManager::GetCashShopProduct(iProductNum);
  const CashShopCatalog* catalog = CashShopCatalog::Find();
  if (!bought || !bought->_bRegularProduct || !catalog) return;
  const List<CashShopProduct>& products = catalog->GetCashShopProductList();
  const auto next = std::ranges::find(products, iProductNum, &CashShopProduct::_iPreProductNo);
  if (next != products.end()) {
    CreateSlot(*next, next->_iCategory - 1);
    // The new slot is the last in the list. Enable settles whether it shows, and the layout after
    // it counts on that.
    if (Ref<CashShopSlot> made = _listCashShopSlot.back()) made->Enable(true);
    Relayout(next->_iCategory - 1);
    return;
  }
  const auto shown = std::ranges::find_if(_listCashShopSlot, [iProductNum](const Ref<CashShopSlot>& slot) {
    return slot && slot->GetStoreProduct()._iProductNo == iProductNum;
  });
  if (shown != _listCashShopSlot.end()) DeleteSlot(shown->Get());
  const int tab = bought->_iCategory - 1;
  _iTab = -1;
  ResetPopup(tab);
}

void CashShop::ButtonClose() {
  // Once: a second press as it goes changes nothing.
  if (!_goPopup || !_goPopup->IsShown()) return;
  _goPopup->Close();
  // The slots go with the window; the next opening builds them again from the records of that
  // time.
  DeleteAllSlots();
  if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->Disable();
  CashShopManager* manager = Manager();
  if (!manager) return;
  manager->EnableEventButton();
  if (!manager->Buy()) return;
  // Taken back before saving, so that closing again without a new purchase does not save again.
  manager->Buy(false);
  if (GameDataManager::_this) GameDataManager::_this->SaveDataToServer();
}

void CashShop::ButtonMoreInfo() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  // The parts are joined without a separator, so the server address has to bring its own. The
  // suffix picks the page in the player's language.
  Browser::Open(fmt::format("{}refund_policy{}.html", TorvaneDefine::Server(),
                            JsonSuffix(FunctionManager::_gSystemLang)));
}

// ---- The layout

namespace {

// Builds an empty slot; SetStorePruduct fills in the texts and the picture afterwards. The panel
// is 592 by 242: the list's 620 less 16 and 12, and the slot height of 252 less 10, which leaves a
// gap between neighbours.
CashShopSlot& BuildSlot(Object& list, int iProductNo) {
  const float width = kListSize.x - 16;
  ui::Sprite& panel =
      theme::Panel(list, fmt::format("product{}", iProductNo), {width - 12, kSlotHeight - 10});
  Object& object = panel.Self();
  CashShopSlot& slot = object.Add<CashShopSlot>();
  ui::Sprite& picture = object.AddChild("picture", {-200, 30, 0}).Add<ui::Sprite>("shop/gift");
  picture.SetSize(Vec2(128));
  picture.SetDepth(2);
  slot._sprSlot = picture;
  // The banner on the right, above the buy button.
  const float textX = 70;
  const Vec2 textSize{380, 34};
  slot._labelTitle = theme::Heading(object, "title", {textX, 90}, "", {380, 50});
  slot._labelTitle->SetDepth(2);
  slot._labelText1 = theme::Note(object, "text1", {textX, 50}, textSize);
  slot._labelText2 = theme::Note(object, "text2", {textX, 16}, textSize);
  slot._labelText3 = theme::Note(object, "text3", {textX, -18}, textSize);
  for (const Ref<ui::Label>& label : {slot._labelText1, slot._labelText2, slot._labelText3})
    label->SetDepth(2);
  ui::Sprite& time = theme::Pill(object, "time", {-200, -80}, 170, "", "");
  time.SetDepth(2);
  // Captions lie one depth above the pill or button that carries them, which in turn sits at the
  // depth of the other contents.
  theme::ValueOf(time).SetDepth(3);
  slot._goTime = time.Self();
  slot._labelTime = theme::ValueOf(time);
  ui::Sprite& buy = theme::Button(object, "buy", {150, -80}, "", theme::Tone::Green, {240, 76});
  buy.SetDepth(2);
  theme::CaptionOf(buy).SetDepth(3);
  slot._goButton = buy.Self();
  slot._labelPrice = theme::CaptionOf(buy);
  buy.OnClick(slot, &CashShopSlot::ButtonPurchase);
  // Deferred, since several slots are usually added in a row.
  if (const Ref<ui::Grid> grid = list.Find<ui::Grid>()) grid->RepositionLater();
  return slot;
}

}  // namespace

// Builds the window hidden and returns its component; it appears when Enable is called.
CashShop& AddCashShop(Object& screen) {
  Object& layer = theme::Layer(screen, "window", kShopLayer).Self();
  theme::Veil(layer, "veil");
  ui::Sprite& card = theme::Card(layer, "card", kCardSize);
  PopupTween& tween = layer.Add<PopupTween>();
  tween._tsPopup = card.Self().Find<theme::PopIn>();
  layer.SetActive(false);

  theme::Heading(card, "title", {0, 500}, Text("cashshop_title"), {440, 64});
  ui::Sprite& close = theme::IconButton(card, "close", {290, 520}, "ui/icon_close", 76);
  theme::Tabs& tabs =
      theme::TabStrip(card, "tabs", {0, 420},
                      {Text("cashshop_tab_cp"), Text("cashshop_tab_gold"), Text("cashshop_tab_event")}, 600);

  // Put on the screen rather than on the layer, which is switched off while the window is closed.
  CashShop& shop = screen.Add<CashShop>();
  shop._goPopup = tween;
  shop._tabs = tabs;
  static constexpr const char* kNames[CashShop::kTabs] = {"cp", "gold", "event"};
  for (int i = 0; i < CashShop::kTabs; ++i) {
    ui::ScrollView& list = theme::List(card, kNames[i], {0, -20}, kListSize, kSlotHeight);
    // The holder is what a tab change shows or hides. Taking the list's parent, where there is
    // one, lets the empty note sit beside the scrolling content, so the grid does not place it
    // like a slot.
    Object& holder = list.Self().Parent() ? *list.Self().Parent() : list.Self();
    shop._goSlotCategory[i] = holder;
    shop._panelSlot[i] = list;
    Object& empty = theme::Note(holder, "empty", {0, 0}, {520, 120}, Text("cashshop_empty")).Self();
    empty.SetActive(false);
    shop._goEmpty[i] = empty;
  }
  ui::Sprite& more =
      theme::Button(card, "more_info", {0, -500}, Text("cashshop_more_info"), theme::Tone::Orange, {400, 80});
  theme::Note(card, "free", {0, -444}, {600, 40}, Text("cashshop_no_money"));
  // Set before the window can be opened, as CreateSlot makes nothing without it.
  shop._makeSlot = BuildSlot;

  // The strip's order has to match the tab arrays: 0 is CP, 1 gold and 2 events, for categories 1
  // to 3.
  tabs.OnChoose(shop, [&shop](int index) {
    if (index == 0) shop.ButtonCp();
    if (index == 1) shop.ButtonGold();
    if (index == 2) shop.ButtonEvent();
  });
  close.OnClick(shop, &CashShop::ButtonClose);
  more.OnClick(shop, &CashShop::ButtonMoreInfo);
  return shop;
}

}  // namespace squeeze
