/*
 * Runs the ingredient shop screen: picking a tile, choosing a quantity by buttons or slider,
 * buying it, or filling every ingredient on sale up to the cap. SetOption copies the player's
 * inventory into the tiles; a tapped tile calls back into Check, which either selects it through
 * SetItem or refuses it as full. The quantity buttons and the slider then all work on the one
 * shared _iSelectCount, which ButtonBuy spends. The tiles hold copies, so each purchase must call
 * SetOption again before the new counts show. The last part builds the widgets and wires their
 * clicks to these methods.
 */
#include "shell/shops/ingrediantshop_00.h"

#include <algorithm>
#include <cmath>

#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "field/services/building_function_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/main_00.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/popups/toast_manager.h"
#include "shell/shops/shop_parts.h"
#include "shell/theme/theme.h"
#include "story/effects/cut_in_manager.h"
#include "story/quests/quest_notification.h"

namespace squeeze {
namespace {

constexpr Vec2 kCardSize{660, 1100};
constexpr Vec2 kTileSize{140, 176};
// With tiles 140 wide, a step of 152 leaves a gap of 12 between neighbours.
constexpr float kTileStep = 152;
constexpr float kFirstRow = 340;
constexpr float kSecondRow = 158;
// Used both to build the slider and to work out how far the count label travels, so the two stay
// in step.
constexpr float kSliderWidth = 380;
constexpr float kSliderY = -236;
constexpr float kCountY = -176;
// Toasts of the numbered templates.
constexpr int kToastText = 0;
constexpr int kToastBought = 7;
constexpr int kToastFull = 8;

InventoryManager* Bag() { return InventoryManager::_this.Get(); }

void IngredientCheck() {
  if (main_00::_this) main_00::_this->IngredientCheck();
}

void Toast(int iType, const std::vector<std::string>& options) {
  if (ToastManager::_this) ToastManager::_this->Toast(iType, options);
}

// Centres each row on the card: the four juice slots fall at x = -228, -76, 76 and 228, and slots
// 4 to 6 at -152, 0 and 152.
Vec2 TileAt(int i) {
  if (i < ingrediantshop_00::kJuiceSlots) return {kTileStep * (static_cast<float>(i) - 1.5f), kFirstRow};
  return {kTileStep * static_cast<float>(i - ingrediantshop_00::kJuiceSlots - 1), kSecondRow};
}

}  // namespace

// ---- A tile

void ingrediantshop_item_00::SetItem(std::optional<InventoryData> inventory,
                                     Action<InventoryData, Ref<ingrediantshop_item_00>> action) {
  // The tile keeps its own copy of the inventory entry, so its count stays as it was until the
  // next SetItem. An empty value covers the tile and makes ButtonCheck ignore taps.
  _inventory = std::move(inventory);
  _action = std::move(action);
  if (_inventory) {
    if (const ItemInfo* row = ItemInfoManager::Get().ItemID(_inventory->_iItemID)) _item = *row;
    Show(_goItem, true);
    if (_sprIcon) _sprIcon->SetPicture(ItemIconName(_inventory->_iItemID));
    // This is the table price, without the player's discount; the discount comes in only through
    // Rate, in the shop's own sums.
    if (_labelPrice) _labelPrice->SetText(shop::N0(_item._iPrice));
    if (_labelCount) _labelCount->SetText(std::to_string(_inventory->_iCount));
  } else {
    Show(_goItem, false);
  }
  Show(_goCheck, false);
  Show(_goHide, !_inventory);
  ParticleStop();
}

void ingrediantshop_item_00::ButtonCheck() {
  shop::MenuSelect();
  // A tile already ticked does nothing, so tapping the chosen ingredient again does not reset the
  // quantity.
  if ((_goCheck && _goCheck->IsActive()) || !_inventory) return;
  // The tick goes on before the callback, because Check takes it off again when the ingredient is
  // full. The other way round, a full tile would stay ticked.
  Show(_goCheck, true);
  _action(*_inventory, this);
}

// A tile with no inventory entry can't be ticked, whatever is asked.
void ingrediantshop_item_00::EnableCheck(bool bEnable) { Show(_goCheck, bEnable && _inventory); }

void ingrediantshop_item_00::ParticlePlay() {
  if (_particle) _particle->Play();
}

void ingrediantshop_item_00::ParticleStop() {
  if (_particle) _particle->Stop();
}

// ---- The recipes

void ingrediantshop_pop_00::Enable() {
  if (!_tween) return;
  // Set before Show, so the callback is in place when the opening ends. Only then does EnableEnd
  // hand ButtonRecipe to the back manager.
  _tween->_actionEnableEnd = {this, &ingrediantshop_pop_00::EnableEnd};
  _tween->Show();
}

void ingrediantshop_pop_00::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &ingrediantshop_pop_00::ButtonRecipe});
}

void ingrediantshop_pop_00::ButtonRecipe() {
  // Does nothing unless the popup is shown, so a repeated close from the button or the back
  // manager has no effect.
  if (_tween && _tween->IsShown()) _tween->Close();
}

// ---- The shop

void ingrediantshop_00::OnEnabled() {
  // Clears what an earlier visit may have left: sparkles, a waiting cut-in routine and the
  // selection. The tiles are not refilled here; that is the work of SetOption.
  for (const Ref<ingrediantshop_item_00>& slot : _listIngrediantItem)
    if (slot) slot->ParticleStop();
  if (_particle) _particle->Stop();
  _co.Stop();
  ClearSelection();
  _iIngredientMaxCount = Bag() ? Bag()->GetIngredientMaxCount() : -1;
  if (_tween) {
    _tween->_actionEnableEnd = {this, &ingrediantshop_00::EnableEnd};
    _tween->Show();
  }
}

void ingrediantshop_00::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &ingrediantshop_00::ButtonClose});
}

// Sets which slots are on sale, refills the tiles and rewrites the fill-all price, which depends
// on the same option.
void ingrediantshop_00::SetOption(int iOption) {
  _iOption = iOption;
  SetOption();
  if (_labelAllPrice) _labelAllPrice->SetText(std::to_string(SetButtonAllPrice()));
}

void ingrediantshop_00::SetOption() {
  for (int i = 0; i < static_cast<int>(_listIngrediantItem.size()); ++i) {
    const Ref<ingrediantshop_item_00>& slot = _listIngrediantItem[i];
    if (!slot) continue;
    std::optional<InventoryData> entry;
    if (Shown(i) && Bag()) {
      // Slot i stands for item kFirstIngredient + i, and the loops that price and fill everything
      // count the same way, so the order of the tile list must not change. A slot not on sale and
      // an ingredient with no inventory entry both end up covered.
      if (const InventoryData* owned = Bag()->ItemID(InventoryManager::kFirstIngredient + i)) entry = *owned;
    }
    if (entry) {
      slot->SetItem(entry, {this, &ingrediantshop_00::Check});
    } else {
      slot->SetItem(std::nullopt, {});
    }
    slot->EnableCheck(false);
    // Every refill also stops the sparkles, so a caller that wants one must start it after
    // SetOption.
    slot->ParticleStop();
  }
}

int ingrediantshop_00::Rate() const {
  return UserInfoManager::_this ? UserInfoManager::_this->GetPlayerStatIngredientDiscountRate() : 0;
}

int ingrediantshop_00::PriceOf(const ItemInfo& item, int iCount) const {
  return shop::IngredientPrice(item._iPrice, iCount, Rate());
}

// Adds up the cost of topping up each ingredient on sale and returns it without touching a label.
// With a cap of 50 and 12 owned, 38 are priced; one at the cap adds nothing. The result is 0 when
// there is no inventory manager or nothing to fill.
int ingrediantshop_00::SetButtonAllPrice() const {
  if (!Bag()) return 0;
  const int cap = Bag()->GetIngredientMaxCount();
  int total = 0;
  for (int i = 0; i < kSlots; ++i) {
    if (!Shown(i)) continue;
    const int id = InventoryManager::kFirstIngredient + i;
    const InventoryData* owned = Bag()->ItemID(id);
    const ItemInfo* item = ItemInfoManager::Get().ItemID(id);
    if (!owned || !item || owned->_iCount >= cap) continue;
    total += PriceOf(*item, cap - owned->_iCount);
  }
  return total;
}

void ingrediantshop_00::Check(InventoryData inventory,
                              Ref<ingrediantshop_item_00> scrIngrediantshop_item_00) {
  // Only one tile is ticked at a time, so the one chosen before loses its tick first.
  if (_scrIngrediantshop_item_00) _scrIngrediantshop_item_00->EnableCheck(false);
  _scrIngrediantshop_item_00 = scrIngrediantshop_item_00;
  // Without an inventory manager the cap is -1, which no count of 0 or more is below, so the tile
  // is treated as full and nothing is selected.
  const int cap = Bag() ? Bag()->GetIngredientMaxCount() : -1;
  if (inventory._iCount < cap) {
    SetItem(inventory, cap);
    Show(_goIngrediant, true);
    Show(_goEmpty, false);
  } else {
    if (scrIngrediantshop_item_00) scrIngrediantshop_item_00->EnableCheck(false);
    ClearSelection();
    const ItemInfo* item = ItemInfoManager::Get().ItemID(inventory._iItemID);
    Toast(kToastFull, {item ? shop::Name(*item) : ""});
  }
  // The count is now 1 for a new selection or 0 for none, and either puts the slider back at its
  // start.
  UpdateScrollBarTabClick();
}

// Makes the ingredient the current selection. The owned count, cap, unit price and affordable
// number are all taken at this moment, and the quantity buttons work from these stored values.
void ingrediantshop_00::SetItem(const InventoryData& inventory, int iMaxCount) {
  _inventory = inventory;
  if (const ItemInfo* row = ItemInfoManager::Get().ItemID(inventory._iItemID)) _item = *row;
  _iMaxCount = iMaxCount;
  _iCrtCount = inventory._iCount;
  _iSelectCount = 1;
  _iPrice = shop::IngredientUnitPrice(_item._iPrice, Rate());
  const int gold = Bag() ? Bag()->GetGold() : 0;
  // How many the gold covers at the discounted unit price, rounded down: 1000 gold at 30 each
  // gives 33. The test keeps a price of 0 from dividing by zero, and leaves the limit at 0.
  _iSelectMax = _iPrice > 0 ? gold / _iPrice : 0;
  UpdateScrollBar();
  if (_sprItemIcon) _sprItemIcon->SetPicture(ItemIconName(inventory._iItemID));
  if (_labelItemName) _labelItemName->SetText(shop::Name(_item));
  if (_labelMaxCount) _labelMaxCount->SetText(fmt::format("/{}", shop::N0(iMaxCount)));
  if (_labelCrtCount) _labelCrtCount->SetText(shop::N0(_iCrtCount));
  if (_labelSelectCount) _labelSelectCount->SetText(std::to_string(_iSelectCount));
  if (_labelPrice) _labelPrice->SetText(shop::N0(_iPrice));
  if (_sprPriceIcon) _sprPriceIcon->SetPicture(_item._iPriceType == 2 ? shop::kCpIcon : shop::kGoldIcon);
  // A new selection ends any drag in progress, so OnUpdate does not overwrite the starting count
  // of 1.
  _bUpdate = false;
}

// Prices the whole quantity through PriceOf, as ButtonBuy does, so the label shows the sum that
// will be charged.
void ingrediantshop_00::WriteCount() {
  if (_labelPrice) _labelPrice->SetText(shop::N0(PriceOf(_item, _iSelectCount)));
  if (_labelSelectCount) _labelSelectCount->SetText(std::to_string(_iSelectCount));
}

void ingrediantshop_00::ButtonLeft() {
  shop::MenuSelect();
  if (!IsSelected()) return;
  // Never goes below 1. From 0, which the other controls give when the gold covers none, it goes
  // up to 1.
  _iSelectCount = std::max(_iSelectCount - 1, 1);
  UpdateScrollBarTabClick();
  WriteCount();
}

void ingrediantshop_00::ButtonRight() {
  shop::MenuSelect();
  if (!IsSelected()) return;
  // The smallest of what the gold covers, the room left and one more than now. With 40 of 50 owned
  // and gold for 7, a count of 7 stays at min(7, 10, 8) = 7. If the gold covers none the result is
  // 0, which ButtonBuy answers with a popup.
  _iSelectCount = std::min(_iSelectMax, std::min(_iMaxCount - _iCrtCount, _iSelectCount + 1));
  UpdateScrollBarTabClick();
  WriteCount();
}

void ingrediantshop_00::ButtonRight2() {
  shop::MenuSelect();
  if (!IsSelected()) return;
  // Jumps straight to the limit that ButtonRight approaches one step at a time.
  _iSelectCount = std::min(_iSelectMax, _iMaxCount - _iCrtCount);
  UpdateScrollBarTabClick();
  WriteCount();
}

// While this flag is set, OnUpdate reads the slider on each update; it marks a drag by the player,
// as opposed to a value set by the code.
void ingrediantshop_00::ButtonScrollBarMoveStart() { _bUpdate = true; }

void ingrediantshop_00::ButtonScrollBarMoveEnd() {
  // The finger's last move may come in the step it lifts.
  if (_bUpdate) FollowSlider();
  _bUpdate = false;
}

void ingrediantshop_00::OnUpdate() {
  if (_bUpdate) FollowSlider();
}

// Turns the slider's position into a count from 1 to the room left. With room for 10, a value of
// 0.5 gives trunc(0.5 * 9) + 1 = 5, and a value of 1 gives 10.
void ingrediantshop_00::FollowSlider() {
  if (!IsSelected() || !_scrollBar) return;
  const float v = _scrollBar->Value();
  const int room = _iMaxCount - _iCrtCount;
  int n = 1;
  if (v >= 1) {
    n = room;
  } else if (v > 0) {
    n = static_cast<int>(std::trunc(v * static_cast<float>(room - 1))) + 1;
  }
  // The gold limit is applied after the position is read, and the slider itself is not moved back.
  // The thumb can therefore stand further right than the count it yields.
  if (_iSelectMax < n) n = _iSelectMax;
  _iSelectCount = n;
  UpdateScrollBar();
  WriteCount();
}

// The reverse of FollowSlider: moves the slider to match a count that a button or a new selection
// has set. With room for 10, a count of 5 gives (5 - 1) / 9, about 0.44, and 10 gives 1.
void ingrediantshop_00::UpdateScrollBarTabClick() {
  if (_scrollBar) {
    const int n = _iSelectCount;
    float value = 0;
    if (n <= 1) {
      value = 0;
    } else if (_iMaxCount <= n) {
      value = 1;
    } else {
      const int span = _iMaxCount - _iCrtCount - 1;
      // With room for only one the span is 0, so the division is skipped.
      value = span > 0 ? static_cast<float>(n - 1) / static_cast<float>(span) : 1;
    }
    // The slider's own change is not a drag: the count stays as it is.
    const bool held = _bUpdate;
    _bUpdate = false;
    _scrollBar->SetValue(value);
    // Puts back the earlier state, so a drag that was under way goes on.
    _bUpdate = held;
  }
  UpdateScrollBar();
}

void ingrediantshop_00::UpdateScrollBar() {
  if (!_labelSelectCount || !_scrollBar) return;
  // Slides the count label along with the slider's value: 0 gives x = -160, 0.5 gives 0 and 1
  // gives 160. Taking 60 off the width keeps the label short of both ends, and the sum relies on
  // the slider being centred at x = 0.
  const float x = (_scrollBar->Value() - 0.5f) * (kSliderWidth - 60);
  _labelSelectCount->Self().SetLocalPosition({x, kCountY, 0});
}

// Drops the selection and swaps the purchase panel for the hint. An empty _inventory is what
// IsSelected tests, so the quantity and buy buttons do nothing afterwards. The tile's tick is not
// touched; the callers that need it off do that themselves.
void ingrediantshop_00::ClearSelection() {
  _scrIngrediantshop_item_00 = {};
  _inventory.reset();
  _iSelectCount = 0;
  _bUpdate = false;
  Show(_goIngrediant, false);
  Show(_goEmpty, true);
  if (_labelPrice) _labelPrice->SetText("0");
}

void ingrediantshop_00::ButtonBuy() {
  shop::MenuSelect();
  if (CutInManager::IsCutIn() || !IsSelected() || !Bag()) return;
  // Copied because ClearSelection sets _iSelectCount to 0 before the toast below needs the number
  // bought.
  const int n = _iSelectCount;
  if (n <= 0) {
    if (PopupManager::_this) PopupManager::_this->PopupOk("", shop::Text("popup_one_more_buy_text"), {});
    return IngredientCheck();
  }
  const int cost = PriceOf(_item, n);
  // The gold is checked again for the full cost, since _iSelectMax dates from the moment of
  // selection and the count can be 1 even when that limit is 0.
  if (!Bag()->IsGold(cost)) {
    shop::PopupOk(shop::Text("gold_shortage_title"), shop::Text("gold_shortage_text"));
    return IngredientCheck();
  }
  // Gold spent is passed as a negative amount.
  Bag()->UseGold(-cost);
  Bag()->Insert(_item._iItemID, n);
  // The tile is held here because ClearSelection empties the field.
  const Ref<ingrediantshop_item_00> slot = _scrIngrediantshop_item_00;
  const int owned = _iCrtCount, cap = _iMaxCount;
  const ItemInfo item = _item;
  // Brings the tiles up to date after the insert. The sparkle has to start after this call, which
  // stops the sparkles on all tiles.
  SetOption();
  if (slot) {
    slot->EnableCheck(false);
    slot->ParticlePlay();
    if (_particle) _particle->Play();
  }
  ClearSelection();
  // Uses the count from before the purchase: 40 owned plus 7 bought is under a cap of 50 and gives
  // the bought toast, while 40 plus 10 reaches it and gives the full one.
  if (owned + n < cap) {
    Toast(kToastBought, {shop::Name(item), std::to_string(n)});
  } else {
    // Stops an earlier cut-in routine before its handle is replaced, so two do not run side by
    // side.
    _co.Stop();
    _co = Run(IE_CutIn(item._iItemID));
    Toast(kToastFull, {shop::Name(item)});
  }
  if (_labelAllPrice) _labelAllPrice->SetText(std::to_string(SetButtonAllPrice()));
  AudioManager::This().PlaySound(GameSound::CoinGet);
  IngredientCheck();
}

void ingrediantshop_00::ButtonAll() {
  shop::MenuSelect();
  // Worked out afresh instead of read from the label. A total of 0 means there is nothing to fill
  // and is answered by a toast, before any question of gold.
  const int total = SetButtonAllPrice();
  if (total <= 0) return Toast(kToastText, {shop::Text("ingredient_cage_full")});
  if (!Bag() || !Bag()->IsGold(total))
    return shop::PopupOk(shop::Text("gold_shortage_title"), shop::Text("gold_shortage_text"));
  if (PopupManager::_this)
    PopupManager::_this->PopupYesNo(shop::Text("ingredient_all_popup_title"),
                                    shop::Format("ingredient_all_popup_text", shop::N0(total)),
                                    {this, &ingrediantshop_00::ButtonAllResult});
}

void ingrediantshop_00::ButtonAllResult(int iResult) {
  // Only a result of 1 buys; any other answer leaves gold and inventory alone.
  if (iResult == 1) ButtonAllYes();
}

void ingrediantshop_00::ButtonAllYes() {
  shop::MenuSelect();
  // Gold and counts may have changed while the question was open, so the total and the gold are
  // both checked again before anything is spent.
  const int total = SetButtonAllPrice();
  if (!Bag() || total <= 0) return IngredientCheck();
  if (!Bag()->IsGold(total)) {
    shop::PopupOk(shop::Text("gold_shortage_title"), shop::Text("gold_shortage_text"));
    return IngredientCheck();
  }
  // The total was summed from the counts before the loop below raises them, so it must not be
  // worked out again between here and the inserts.
  Bag()->UseGold(-total);
  const int cap = Bag()->GetIngredientMaxCount();
  std::vector<bool> filled(kSlots, false);
  for (int i = 0; i < kSlots; ++i) {
    if (!Shown(i)) continue;
    const int id = InventoryManager::kFirstIngredient + i;
    const InventoryData* owned = Bag()->ItemID(id);
    if (!owned || owned->_iCount >= cap) continue;
    Bag()->Insert(id, cap - owned->_iCount);
    // Remembers which slots really gained something, so that only their tiles sparkle.
    filled[i] = true;
  }
  SetOption();
  // Runs after SetOption, which would stop the sparkles. The second bound keeps the index inside
  // filled, which has kSlots entries whatever the length of the tile list.
  for (int i = 0; i < static_cast<int>(_listIngrediantItem.size()) && i < kSlots; ++i) {
    if (!filled[i] || !_listIngrediantItem[i]) continue;
    _listIngrediantItem[i]->EnableCheck(false);
    _listIngrediantItem[i]->ParticlePlay();
  }
  if (_particle) _particle->Play();
  ClearSelection();
  Toast(kToastText, {shop::Text("ingredient_all_buy")});
  if (_labelAllPrice) _labelAllPrice->SetText(std::to_string(SetButtonAllPrice()));
  AudioManager::This().PlaySound(GameSound::CoinGet);
  IngredientCheck();
}

// Waits 0.01 seconds and then calls Disable on the cut-in manager, if there is one by then.
Routine ingrediantshop_00::IE_CutIn(int /*iItemID*/) {
  co_await Seconds(0.01f);
  if (CutInManager::_this) CutInManager::_this->Disable();
}

void ingrediantshop_00::ButtonRecipe() {
  shop::MenuSelect();
  if (_scrRecipe) _scrRecipe->Enable();
}

void ingrediantshop_00::ButtonClose() {
  // While a cut-in is running the shop stays open. This covers the back manager too, which
  // EnableEnd gives this same method.
  if (CutInManager::IsCutIn()) return shop::MenuSelect();
  if (_tween && _tween->IsShown()) {
    _tween->Close();
  } else {
    shop::MenuSelect();
  }
  // The screen is switched off whether or not the tween was shown, so the building function and
  // the quest notifications are dealt with on both paths.
  Self().SetActive(false);
  if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->Disable();
  if (QuestNotificationManager::_this) {
    QuestNotificationManager::_this->Disable();
    QuestNotificationManager::_this->Enable(-1, false);
  }
}

// ---- Building the screen

namespace {

// Builds one tile and returns its component for the shop's list. The zeros and the icon are only
// starting values; SetOption fills in the real ones.
ingrediantshop_item_00& BuildTile(Object& card, int i) {
  const Vec2 at = TileAt(i);
  ui::Sprite& face = theme::Panel(card, fmt::format("slot{}", i), kTileSize, at);
  face.SetTouchable(true);
  Object& tile = face.Self();
  ingrediantshop_item_00& slot = tile.Add<ingrediantshop_item_00>();
  // The whole face takes the tap, and ButtonCheck itself decides whether the tile can be chosen.
  face.OnClick(slot, &ingrediantshop_item_00::ButtonCheck);
  Object& item = tile.AddChild("item");
  slot._goItem = item;
  slot._sprIcon =
      item.AddChild("icon", {0, 22, 0}).Add<ui::Sprite>(ItemIconName(InventoryManager::kFirstIngredient + i));
  slot._sprIcon->SetSize(Vec2(92));
  slot._sprIcon->SetDepth(2);
  ui::Label& count = theme::Caption(item, "count", {40, -18}, {64, 36}, "0", 26);
  count.SetDepth(3);
  slot._labelCount = count;
  ui::Sprite& coin = item.AddChild("coin", {-40, -60, 0}).Add<ui::Sprite>(shop::kGoldIcon);
  coin.SetSize(Vec2(34));
  coin.SetDepth(2);
  ui::Label& price = theme::Body(item, "price", {16, -60}, {84, 36}, "0");
  price.SetDepth(2);
  slot._labelPrice = price;
  Object& check = tile.AddChild("check", {50, 66, 0});
  check.Add<ui::Sprite>("ui/icon_check").SetSize(Vec2(44));
  check.Get<ui::Sprite>().SetDepth(4);
  check.SetActive(false);
  slot._goCheck = check;
  ui::Sprite& cover = theme::Well(tile, "cover", kTileSize - Vec2(10));
  // Depths rise from the picture at 2 through the count at 3 and the tick at 4, so the cover at 5
  // hides them all and only the lock at 6 shows above it.
  cover.SetDepth(5);
  Object& lock = cover.Self().AddChild("lock");
  lock.Add<ui::Sprite>("item/icon_lock").SetSize(Vec2(56));
  lock.Get<ui::Sprite>().SetDepth(6);
  slot._goHide = cover.Self();
  slot._particle = AddShopSparkle(tile, "sparkle", {0, 22}, 80);
  return slot;
}

}  // namespace

ingrediantshop_00& AddIngredientShop(Object& parent) {
  Object& root = shop::AddRoot(parent, "shop");
  const shop::CardLayer window = shop::AddCardLayer(root, "window", 0, kCardSize);
  Object& card = window.card;
  ingrediantshop_00& screen = root.Add<ingrediantshop_00>();
  screen._tween = window.tween;

  theme::Heading(card, "title", {0, 490}, shop::Text("ingredient_shop_title"), {440, 64});
  theme::IconButton(card, "close", {290, 500}, "ui/icon_close", 76)
      .OnClick(screen, &ingrediantshop_00::ButtonClose);
  theme::IconButton(card, "recipe", {-290, 500}, "ui/icon_book", 76)
      .OnClick(screen, &ingrediantshop_00::ButtonRecipe);
  for (int i = 0; i < ingrediantshop_00::kSlots; ++i)
    screen._listIngrediantItem.push_back(BuildTile(card, i));

  // The chosen ingredient: what it is, how many, and what they cost.
  theme::Well(card, "counter", {600, 420}, {0, -170});
  // Shares its place on the card with the hint made further down; Check and ClearSelection show
  // one and hide the other.
  Object& panel = card.AddChild("purchase");
  screen._goIngrediant = panel;
  screen._sprItemIcon = panel.AddChild("icon", {-230, -30, 0}).Add<ui::Sprite>();
  screen._sprItemIcon->SetSize(Vec2(88));
  screen._sprItemIcon->SetDepth(2);
  ui::Label& name = theme::Heading(panel, "name", {-30, -10}, "", {280, 52});
  name.SetDepth(2);
  screen._labelItemName = name;
  ui::Label& owned = theme::Body(panel, "owned", {-60, -60}, {120, 40});
  owned.Style().align = ui::Align::Right;
  owned.SetDepth(2);
  screen._labelCrtCount = owned;
  ui::Label& cap = theme::Body(panel, "cap", {60, -60}, {120, 40});
  cap.Style().align = ui::Align::Left;
  cap.SetDepth(2);
  screen._labelMaxCount = cap;
  ui::Label& chosen = theme::Heading(panel, "select", {0, kCountY}, "1", {120, 50});
  chosen.SetDepth(3);
  screen._labelSelectCount = chosen;
  theme::Button(panel, "minus", {-250, kSliderY}, "-", theme::Tone::Orange, {80, 80})
      .OnClick(screen, &ingrediantshop_00::ButtonLeft);
  ui::Slider& slider = theme::Slider(panel, "slider", {0, kSliderY}, kSliderWidth);
  // Press and release only switch the drag flag on and off; the count itself is followed from
  // OnUpdate and once more on release.
  slider.OnThumbPress(screen, &ingrediantshop_00::ButtonScrollBarMoveStart);
  slider.OnThumbRelease(screen, &ingrediantshop_00::ButtonScrollBarMoveEnd);
  screen._scrollBar = slider;
  theme::Button(panel, "plus", {250, kSliderY}, "+", theme::Tone::Orange, {80, 80})
      .OnClick(screen, &ingrediantshop_00::ButtonRight);
  ui::Sprite& price = theme::Pill(panel, "price", {-170, -330}, 200, shop::kGoldIcon, "0");
  price.SetDepth(2);
  theme::ValueOf(price).SetDepth(3);
  screen._labelPrice = theme::ValueOf(price);
  // Needs the pill to have a child named "icon" with a sprite on it, as the result is used without
  // a test. SetItem changes this picture to match the item's price type.
  screen._sprPriceIcon = price.Self().FindChild("icon")->Get<ui::Sprite>();
  theme::Button(panel, "max", {30, -330}, shop::Text("shop_count_max"), theme::Tone::Orange, {150, 84})
      .OnClick(screen, &ingrediantshop_00::ButtonRight2);
  theme::Button(panel, "buy", {200, -330}, shop::Text("item_buy_button"), theme::Tone::Green, {170, 84})
      .OnClick(screen, &ingrediantshop_00::ButtonBuy);
  ui::Label& hint = theme::Body(card, "empty", {0, -170}, {590, 140}, shop::Text("ingredient_shop_choose"));
  hint.SetDepth(2);
  screen._goEmpty = hint.Self();
  screen._particle = AddShopSparkle(card, "sparkle", {0, -170}, 160);

  // Every pantry filled at once.
  ui::Sprite& all = theme::Pill(card, "all_price", {-150, -460}, 230, shop::kGoldIcon, "0");
  screen._labelAllPrice = theme::ValueOf(all);
  theme::Button(card, "all", {150, -460}, shop::Text("ingredient_all_button"), theme::Tone::Green, {260, 96})
      .OnClick(screen, &ingrediantshop_00::ButtonAll);

  // The recipes, over the shop.
  const shop::CardLayer recipes = shop::AddCardLayer(root, "recipe", 1, {600, 640}, {0, 40});
  theme::Heading(recipes.card, "title", {0, 250}, shop::Text("ingredient_recipe_title"));
  theme::Body(recipes.card, "text", {0, 20}, {520, 360}, shop::Text("ingredient_recipe_text"));
  ingrediantshop_pop_00& recipe = recipes.layer.Add<ingrediantshop_pop_00>();
  recipe._tween = recipes.tween;
  theme::Button(recipes.card, "ok", {0, -240}, shop::Text("btn_ok"), theme::Tone::Green)
      .OnClick(recipe, &ingrediantshop_pop_00::ButtonRecipe);
  screen._scrRecipe = recipe;
  return screen;
}

}  // namespace squeeze
