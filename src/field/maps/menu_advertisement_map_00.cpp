/*
 * Runs the map on which the player pays CP to fill the island's stands with customers. Enable
 * reads the stands and their records, sets the price, places the icons and selects the first
 * stand. ButtonAction checks the CP and the need, charges, fills the records and the stands and
 * plays a flourish on each icon concerned. While that runs, _bEffect makes the map ignore its
 * buttons, until EffectEnd clears it and reports. A record and a stand belong together by having
 * the same index in their two lists.
 */
#include "field/maps/menu_advertisement_map_00.h"

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/area/area_manager.h"
#include "field/services/building_function_manager.h"
#include "field/stand/area_sell_point.h"
#include "islands/island_table.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

}  // namespace

// ---- The flourish

void AdvertisementSellpointEffect::Enable() {
  // Starts from a clean state, so a flourish begun again shows its parts and restarts its tweens
  // from the beginning.
  Disable();
  Show(_goShineMask, true);
  Show(_goRefillCustomer, true);
  for (Tween* tween : Tweens())
    if (tween) tween->Restart();
  CallAfter(kSeconds, &AdvertisementSellpointEffect::Disable);
}

// Stops the tweens as well as hiding the sprites, so that nothing goes on moving out of sight. It
// also serves to set the first state when the map is built.
void AdvertisementSellpointEffect::Disable() {
  for (Tween* tween : Tweens())
    if (tween) tween->SetEnabled(false);
  Show(_goShineMask, false);
  Show(_goRefillCustomer, false);
}

// The three tweens differ in type and are handled through their common base. An unset one comes
// out as null, which is why both loops test each pointer.
std::array<Tween*, 3> AdvertisementSellpointEffect::Tweens() const {
  return {_tpRefill_customer.Get(), _taRefill_customer.Get(), _tpWhite.Get()};
}

// ---- The map

void menu_advertisement_map_00::Enable() {
  // Clears what a flourish may have left on the icons when the map was last up.
  for (const Ref<AdvertisementSellpointEffect>& effect : _scrEffect)
    if (effect) effect->Disable();
  // This must be cleared before ButtonSellpoint(0) below, which ignores the press while it is set
  // and would leave no stand selected.
  _bEffect = false;
  if (_tween) _tween->_actionEnableEnd = {this, &menu_advertisement_map_00::EnableEnd};
  Open();
  const int area = GameDataManager::_this ? GameDataManager::_this->GetAreaIndex() : 0;
  _iAreaIndex = IslandTable::Island(area);
  ShowIsland(true);
  _listAreaSellPoint =
      AreaManager::_this ? AreaManager::_this->GetSellPoint() : std::vector<Ref<AreaSellPoint>>{};
  CalculateCP();
  const std::vector<MapSellPoint>* records = Records();
  for (int s = 0; s < kSellPoints; ++s) {
    // An icon needs both a stand to give its place and a record to give its picture. With 5 stands
    // and 4 records, the icon at index 4 is hidden.
    const bool live = s < static_cast<int>(_listAreaSellPoint.size()) && _listAreaSellPoint[s] && records &&
                      s < static_cast<int>(records->size());
    if (!live) {
      HideIcon(s);
      continue;
    }
    const Vec3 at = _listAreaSellPoint[s]->Self().Position();
    // The map is seen from above, so the stand's x and z become the icon's two coordinates and the
    // height is left out.
    ShowIcon(s, {at.x, at.z}, SellPointPicture((*records)[s], false, "00"));
  }
  // An island without stands has no stand to tell of: the panel would still hold the last island's, so the
  // note of the island map shows instead.
  const bool stands = _iAreaIndex != kNoStandIsland;
  Show(_goInfo, stands);
  Show(_goUnlockAll, !stands);
  Show(_goMark, stands);
  // Goes the way of a real press, so the mark and the details are set together; the click sound
  // plays too.
  if (stands) ButtonSellpoint(0);
  // Only the CP offer is made here.
  for (const Ref<Object>& button : _goAdButton) Show(button, false);
}

void menu_advertisement_map_00::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &menu_advertisement_map_00::ButtonClose});
}

// The price is the number of open stands times the customer limit, and at most kMostCp. Four open
// stands with a limit of 30 come to 120, or to kMostCp if that is lower. The limit is read from
// the first record and stands for the whole island. Full stands count as well, and without records
// the price is 0.
void menu_advertisement_map_00::CalculateCP() {
  const std::vector<MapSellPoint>* records = Records();
  int open = 0;
  int cap = 0;
  if (records) {
    for (const MapSellPoint& record : *records) open += record._bEnableSell ? 1 : 0;
    if (!records->empty()) cap = records->front()._iCustomerCountMax;
  }
  _iCP = std::min(open * cap, kMostCp);
  if (_labelPrice) _labelPrice->SetText(std::to_string(_iCP));
}

void menu_advertisement_map_00::SetIcon(int iSelectIndex) {
  _iSelectSellPointIndex = iSelectIndex;
  const std::vector<MapSellPoint>* records = Records();
  const bool known = records && iSelectIndex >= 0 && iSelectIndex < static_cast<int>(records->size()) &&
                     iSelectIndex < static_cast<int>(_listAreaSellPoint.size()) &&
                     _listAreaSellPoint[iSelectIndex];
  // Points into the records' vector, so it holds only as long as that vector is not resized; each
  // selection sets it anew.
  _SelectMapSellPoint = known ? &(*records)[iSelectIndex] : nullptr;
  _SelectAreaSellPoint = known ? _listAreaSellPoint[iSelectIndex] : Ref<AreaSellPoint>();
  // With no record or stand at this index both selections are empty, and the details on screen are
  // left as they were.
  if (!known) return;
  const MapSellPoint& record = *_SelectMapSellPoint;
  if (_sprSelectSellpoint) _sprSelectSellpoint->SetPicture(SellPointPicture(record, false, "00"));
  if (_sprSelectSellpointType) _sprSelectSellpointType->SetPicture(TypePicture(_SelectAreaSellPoint->_iType));
  Show(_goNonBusinessArea, !record._bEnableSell);
  // A closed stand has no customers, branch or manager to show, so the rest is hidden and skipped.
  if (!record._bEnableSell) return HideBusiness();
  ShowCustomers(record, true);
  Show(_goChainStore, !record._bChainStore);
  if (!record._bChainStore && _labelChainStore)
    _labelChainStore->SetText(std::to_string(_SelectAreaSellPoint->_iBranchCost));
  // Without a royalty no manager is shown: both manager marks and the royalty go, and ShowManagers
  // is not reached.
  if (record._iRoyalti <= 0) {
    Show(_goManager, false);
    Show(_goManagerF, false);
    Show(_goRoyalti, false);
    return;
  }
  ShowManagers(record, record._iRoyalti);
}

void menu_advertisement_map_00::ButtonSellpoint(int iPosition) {
  ButtonSound();
  if (_bEffect) return;
  MoveMark(iPosition);
  SetIcon(iPosition);
}

// True as soon as one open stand is below its limit, such as 10 of 30. Closed stands do not count,
// however empty they are.
bool menu_advertisement_map_00::CheckEnabledSellPointCount() const {
  const std::vector<MapSellPoint>* records = Records();
  if (!records) return false;
  return std::ranges::any_of(*records, [](const MapSellPoint& record) {
    return record._bEnableSell && record._iCustomerCount != record._iCustomerCountMax;
  });
}

void menu_advertisement_map_00::PopupOk(const std::string& strTextKey) const {
  if (PopupManager::_this) PopupManager::_this->PopupOk(Text("advertising_title"), Text(strTextKey), {});
}

void menu_advertisement_map_00::ButtonAction() {
  ButtonSound();
  if (_bEffect) return;
  InventoryManager* bag = InventoryManager::_this.Get();
  if (!bag || !bag->IsCp(_iCP)) return PopupOk("cp_shortage_text");
  // Asked before the charge, so the player does not pay when there is nobody to bring in.
  if (!CheckEnabledSellPointCount()) return PopupOk("advertising_text_3");
  bag->UseCp(-_iCP);
  // Records cannot be null here, because CheckEnabledSellPointCount has just returned true, which
  // it does only with records at hand. The reference matters: the loop changes the records
  // themselves.
  std::vector<MapSellPoint>& records = *Records();
  for (int s = 0; s < static_cast<int>(records.size()); ++s) {
    MapSellPoint& record = records[s];
    if (!record._bEnableSell || record._iCustomerCount == record._iCustomerCountMax) continue;
    _bEffect = true;
    // There are kSellPoints icons but there may be more records; those beyond still get filled,
    // just without a flourish.
    if (s < kSellPoints && _scrEffect[s]) _scrEffect[s]->Enable();
    record._iCustomerCount = record._iCustomerCountMax;
    // Refreshes the open details after the count has changed. ButtonSellpoint would not do here,
    // since _bEffect is already set and it would return early.
    if (s == _iSelectSellPointIndex) SetIcon(s);
  }
  // The records and the stands in the field are separate objects, so the stands have to be filled
  // as well.
  for (const Ref<AreaSellPoint>& stand : _listAreaSellPoint)
    if (stand) stand->MaxCustomerCount();
  AudioManager::This().PlaySound(GameSound::CustomerFill);
  if (_bEffect) {
    CallAfter(kEffectSeconds, &menu_advertisement_map_00::EffectEnd);
  } else {
    EffectEnd();
  }
}

// The buttons are released before the message appears, so the map answers again from then on.
void menu_advertisement_map_00::EffectEnd() {
  _bEffect = false;
  PopupOk("advertising_text_1");
}

void menu_advertisement_map_00::ButtonClose() {
  ButtonSound();
  // Keeps the map up until the flourish is over, so EffectEnd's message does not come after the
  // map has closed.
  if (_bEffect) return;
  if (BackManager::_this) BackManager::_this->DeleteAction();
  if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->Disable();
  Show(_goPopup, false);
}

menu_advertisement_map_00& AddAdvertisementMap(Object& parent) {
  Object* holder = nullptr;
  Object* card = nullptr;
  // Returns the parts shared by such maps and fills `holder` and `card`; the parts are then moved
  // into the component, so from there on they are reached through `map`.
  SellPointMapParts parts = BuildSellPointMap(parent, "advertisement_map", holder, card);
  ui::Sprite& close = theme::IconButton(*card, "close", {300, 510}, "ui/icon_close", 76);
  ui::Sprite& advertise = theme::Button(*card, "advertise", {0, -462}, Text("advertising_button"),
                                        theme::Tone::Green, {440, 100});
  theme::CaptionOf(advertise).Self().SetLocalPosition({-84, 4, 0});
  theme::CaptionOf(advertise).SetSize({210, 64});
  ui::Sprite& price = theme::Pill(advertise, "price", {124, 2}, 120, "ui/gem", "0");
  price.SetDepth(2);
  theme::ValueOf(price).SetDepth(3);

  menu_advertisement_map_00& map = holder->Add<menu_advertisement_map_00>(std::move(parts));
  map._labelPrice = theme::ValueOf(price);
  // The video offers of the template, which this screen never shows.
  for (int i = 0; i < 2; ++i) {
    Object& button = card->AddChild(fmt::format("ad{}", i));
    button.SetActive(false);
    map._goAdButton[i] = button;
  }
  for (int i = 0; i < SellPointMap::kSellPoints; ++i) {
    Object& icon = map._listSellpoint[i]->Self();
    AdvertisementSellpointEffect& effect = icon.Add<AdvertisementSellpointEffect>();
    ui::Sprite& shine = icon.AddChild("shine").Add<ui::Sprite>("map/icon_map_shine");
    shine.SetSize({48, 64});
    shine.SetDepth(6);
    ui::Sprite& customer = icon.AddChild("customer").Add<ui::Sprite>("map/icon_map_customer");
    customer.SetSize({44, 44});
    customer.SetDepth(7);
    effect._goShineMask = shine.Self();
    effect._goRefillCustomer = customer.Self();
    constexpr float kSeconds = AdvertisementSellpointEffect::kSeconds;
    // The customer rises 70 units and fades from full to nothing over the same time, so it has
    // vanished when Disable hides it.
    effect._tpRefill_customer =
        customer.Self().Add<PositionTween>(Vec3(0), Vec3(0, 70, 0), kSeconds, Ease::OutCubic);
    effect._taRefill_customer = customer.Self().Add<AlphaTween>(1.f, 0.f, kSeconds, Ease::InCubic);
    // Sweeps across the icon from -30 to 30 in 0.6 of the flourish's time, so it is done before
    // the customer has faded.
    effect._tpWhite =
        shine.Self().Add<PositionTween>(Vec3(-30, 0, 0), Vec3(30, 0, 0), kSeconds * 0.6f, Ease::InOutCubic);
    // Comes after the tweens are stored, because Disable can stop only those it finds in the
    // members.
    effect.Disable();
    map._scrEffect[i] = effect;
    // The index is captured by value, since the loop's variable is gone by the time of a click.
    map._listSellpoint[i]->OnClick(map, [&map, i] { map.ButtonSellpoint(i); });
  }
  close.OnClick(map, &menu_advertisement_map_00::ButtonClose);
  advertise.OnClick(map, &menu_advertisement_map_00::ButtonAction);
  return map;
}

}  // namespace squeeze
