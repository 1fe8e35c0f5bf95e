/*
 * Runs the business side of a stand: its looks, its card, its menu, its purchases and the start of
 * its selling game. MappingGameData() must bind the stand to an island first, since Record() finds
 * nothing before that and most methods then do nothing. Each action looks up the record, changes
 * it, then brings the looks and the card in line with it. The menu's buttons enter through
 * ButtonUiMenu(), which asks its questions in popups, and their answers come back through
 * ButtonResult(), IngredientMaxCount() or PopupResult_InventoryEmptyCheck(). Meanwhile
 * OnLateUpdate() keeps the card and the open menu within the screen.
 */
#include "field/stand/area_sell_point.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/my_localization_manager.h"
#include "core/util/function_manager.h"
#include "engine/animation/particles.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/area/area_manager.h"
#include "field/characters/character_player.h"
#include "field/maps/manager_take_on_00.h"
#include "field/objects/pop_in_button.h"
#include "field/services/service_field.h"
#include "field/stand/store_point_info_00.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/user_ui_effect_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/special_popups.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_loader.h"
#include "story/quests/quest_manager.h"
#include "story/script/game_event_manager.h"

namespace squeeze {
namespace {

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

// A refusal or a question, as a pair of game texts.
void PopupOk(const std::string& key, Action<> action) {
  // One key names both texts: "cp_shortage" reads "cp_shortage_title" and "cp_shortage_text".
  // Without a popup manager nothing is shown and the action is not called, so the flow that waits
  // for it ends here.
  if (PopupManager::_this) PopupManager::_this->PopupOk(Text(key + "_title"), Text(key + "_text"), action);
}

void PopupYesNo(const std::string& key, Action<int> action) {
  if (PopupManager::_this) PopupManager::_this->PopupYesNo(Text(key + "_title"), Text(key + "_text"), action);
}

// What the menu's second button does for a stand in this state.
std::string ActionCaption(const MapSellPoint& record) {
  // The chain store test comes first, so a special store that has been bought is captioned by its
  // royalty: 1 offers to employ a manager, 5 offers to sell.
  if (record._bChainStore)
    return Text(record._iRoyalti > AreaSellPoint::kOwnRoyalti ? "sale_button" : "manager_employment");
  if (record._iZavizodoStore == 2) return Text("branch_argument_title");
  return Text("branch_construction_title");
}

}  // namespace

// The pointer leads into the island's vector, so use it within one call and never store it: growth
// of the list can move the records. The match is on _iSellPointIndex, not on _iSellPointNumber.
// Null means an unbound stand, no game data or no record with that index, and callers must expect
// it.
MapSellPoint* AreaSellPoint::Record() const {
  if (_iIsland < 0 || !GameDataManager::_this) return nullptr;
  // Looked up each time: the island's list may grow while the stand lives.
  for (MapSellPoint& point : GameDataManager::_this->GetMapData(_iIsland)._listSellPoint)
    if (point._iSellPointIndex == _iSellPointIndex) return &point;
  return nullptr;
}

bool AreaSellPoint::IsLabelAllowed() const {
  // Island 1's fourth stand keeps its label hidden until its area object lets it show.
  constexpr int kFourthStandOfIsland1 = 203002004;
  if (_iSellPointNumber != kFourthStandOfIsland1 || !GameDataManager::_this) return true;
  // The second option of island 1 is the switch. A list too short to hold it counts as off, so the
  // label stays hidden.
  const std::vector<int>& options = GameDataManager::_this->GetMapData(1)._listMapOption;
  return options.size() > 1 && options[1] == 1;
}

void AreaSellPoint::OnCreated() {
  // The homes are taken before the first slide. KeepOnScreen() starts from them every time, so a
  // position taken later would carry an old slide along.
  if (_goUiMenu) _vecMenuHome = _goUiMenu->LocalPosition();
  if (_goUi) _vecCardHome = _goUi->LocalPosition();
  Show(_goUi, IsLabelAllowed());
  Show(_goUiMenu, false);
  for (const Ref<Object>& button : _listUiMenu) Show(button, false);
  // A stand without a record still gets a card, an offer priced from the build values.
  if (_scr_store_point_info_00 && !Record()) _scr_store_point_info_00->Init(_iBranchCost, _iRoyalti);
}

void AreaSellPoint::OnEnabled() {
  Show(_goFocus, false);
  HidePurchaseEffects();
}

void AreaSellPoint::HidePurchaseEffects() {
  Show(_goChainStoreEffect, false);
  Show(_goChainStorePlayerEffect, false);
}

void AreaSellPoint::OnLateUpdate() {
  // The label rests while a scene of the story plays, where under the talk's shade it reads as a grey box
  // over the speaker, while the level-up's banner is up, and while the hospital or the port serves the
  // avatar, whose panel a stand near the harbour would lie across. It comes back after them. Its panel rests,
  // not the card itself, whose own rules show it for an open stand only. A card that the top bar would half
  // cover rests too, until the stand comes further down the screen.
  const bool quiet = !GameEventManager::Running() && !UserUiEffectManager::IsLevelUpShown() &&
                     !service_field::IsPlayerUIShown();
  // The order of the tests matters: only a card that is active in the scene is measured and slid.
  // Because the panel is switched below and not the card, the measuring goes on while the panel
  // rests, and it can come back once it is low enough.
  const bool belowBar = !_goUi || !_goUi->IsActiveInScene() || KeepOnScreen(*_goUi, _vecCardHome, true);
  if (const Ref<Object> panel = _goUi ? _goUi->FindChild("panel") : nullptr)
    panel->SetActive(quiet && belowBar);
  // The minimap makes way for the menu itself.
  if (IsUiMenu()) KeepOnScreen(*_goUiMenu, _vecMenuHome, false);
}

bool AreaSellPoint::KeepOnScreen(Object& overhead, const Vec3& home, bool bBesideColumns) {
  // The same margin as the interface keeps from the screen's sides.
  constexpr float kMargin = 12;
  // The HUD's columns at the top of the field, in screen pixels from the centre, y up: the minimap on the
  // left and the basket on the right, between the island's name bar and the middle of the screen.
  constexpr float kColumnsTop = 410, kColumnsBottom = 230, kLeftColumn = -170, kRightColumn = 248;
  // The bottom of the island's name bar under the top bar.
  constexpr float kTopBarBottom = 425;
  const Ref<Camera> camera = Camera::Main();
  const Ref<Object> panel = overhead.FindChild("panel");
  const ui::Canvas* canvas = overhead.Find<ui::Canvas>().Get();
  // With nothing to measure, the overhead stays where it is and counts as visible. The scale check
  // also guards the division below.
  if (!camera || !panel || !canvas || canvas->pixelsPerMetre <= 0) return true;
  // Back to the home first, so that each frame's slide is worked out afresh and slides do not add
  // up.
  overhead.SetLocalPosition(home);
  const Vec3 centre = overhead.Position();
  const Vec3 right = camera->Self().Rotation() * Vec3(1, 0, 0);
  const Vec3 up = camera->Self().Rotation() * Vec3(0, 1, 0);
  // Half the panel's size in metres: a panel 160 pixels wide at 100 pixels per metre gives 0.8 for
  // x.
  const Vec2 size = panel->Get<ui::Sprite>().Size() / 2.f / canvas->pixelsPerMetre;
  const float left = camera->ToScreen(centre - right * size.x).x;
  const float far = camera->ToScreen(centre + right * size.x).x;
  // Edges that coincide or come out swapped on the screen give no usable width, and the slide
  // below divides by it.
  if (far <= left) return true;
  const float top = camera->ToScreen(centre + up * size.y).y;
  const float bottom = camera->ToScreen(centre - up * size.y).y;
  // The columns matter only when the panel's height overlaps theirs. A panel from 240 up to 300
  // does, while one from 100 up to 200 may use the whole width of the screen.
  const bool besideColumns = bBesideColumns && bottom < kColumnsTop && top > kColumnsBottom;
  const float leftEdge = (besideColumns ? kLeftColumn : -kScreenWidth / 2.f) + kMargin;
  const float rightEdge = (besideColumns ? kRightColumn : kScreenWidth / 2.f) - kMargin;
  // Positive moves right, negative left. Between the columns the limits are -158 and 236, so a
  // panel from -200 to -40 gets a push of 42, and one from 100 to 250 gets -14.
  const float push = std::max(0.f, leftEdge - left) - std::max(0.f, far - rightEdge);
  // Turns pixels into metres by the panel's own width on the screen. A push of 42 on a panel 160
  // pixels and 1.6 metres wide moves it 0.42 metres along the camera's right.
  if (push != 0) overhead.SetPosition(centre + right * (push * 2 * size.x / (far - left)));
  // The panel's middle decides: one from 380 to 460 has its middle at 420, under the bar's 425,
  // and counts as visible.
  return (top + bottom) / 2 < kTopBarBottom;
}

void AreaSellPoint::MappingGameData(int iIsland, MapSellPoint& mapsellpoint) {
  // Must come first, because ShowLooks() and the calls after it find the record through the
  // island.
  _iIsland = iIsland;
  mapsellpoint._iSellPointNumber = _iSellPointNumber;
  ShowLooks();
  if (_scr_store_point_info_00)
    _scr_store_point_info_00->MappingGameData(mapsellpoint, _iBranchCost, _iRoyalti);
  UiCustomerCount();
  // The flag is the record's own, so binding a stand that is already open does not set its
  // customers anew. It can still open the menu when the avatar stands near.
  SetSellPointEnable(mapsellpoint._bEnableSell);
}

void AreaSellPoint::ShowLooks() {
  const MapSellPoint* record = Record();
  if (!record) return;
  // States 1 and 2 have the special look, which wins over the chain store's. ButtonResult() sets 3
  // on purchase, and from then on the stand looks like any chain store.
  const bool special = record->_iZavizodoStore == 1 || record->_iZavizodoStore == 2;
  const bool chain = !special && record->_bChainStore;
  Show(_goZavizodoStore, special);
  Show(_goChainStore, chain);
  Show(_goChainStorePlayer, chain && record->_iRoyalti == kManagedRoyalti);
  Show(_goLocation, !special && !chain);
  HidePurchaseEffects();
}

void AreaSellPoint::SetSellPointEnable(bool bEnableSell) {
  MapSellPoint* record = Record();
  if (!record) return;
  // Only a change from closed to open fills the counts and resets the card. A call on an open
  // stand leaves both alone, so waiting customers are not lost.
  if (bEnableSell && !record->_bEnableSell) {
    if (_scr_store_point_info_00) _scr_store_point_info_00->Enable();
    record->_iCustomerCountMax = kFirstCustomers;
    record->_iCustomerCount = kFirstCustomers;
    UiCustomerCount();
  }
  record->_bEnableSell = bEnableSell;
  // A running story scene keeps the menu shut, though the stand itself is opened.
  if (bEnableSell && !GameEventManager::Running()) EnableUiMenu();
}

bool AreaSellPoint::IsSellPointEnable() const {
  const MapSellPoint* record = Record();
  return record && record->_bEnableSell;
}

bool AreaSellPoint::IsZavizodoStore() const { return GetZavizodoStore() == 2; }

void AreaSellPoint::SetCustomerCountMax(int iCustomerCountMax) {
  if (MapSellPoint* record = Record()) record->_iCustomerCountMax = iCustomerCountMax;
}

void AreaSellPoint::MaxCustomerCount() {
  if (MapSellPoint* record = Record()) record->_iCustomerCount = record->_iCustomerCountMax;
  UiCustomerCount();
}

void AreaSellPoint::InitCustomerCount() {
  MapSellPoint* record = Record();
  if (!record || !UserInfoManager::_this) return;
  const int day = UserInfoManager::_this->GetPlayerStatDayCustomer();
  // With 3 waiting, 4 daily customers and a cap of 5, the sum of 7 is cut to 5.
  record->_iCustomerCount = std::min(record->_iCustomerCountMax, record->_iCustomerCount + day);
  UiCustomerCount();
}

void AreaSellPoint::SetSellPointCustomerCount(int iCustomerCount) {
  if (MapSellPoint* record = Record())
    record->_iCustomerCount = std::min(record->_iCustomerCountMax, iCustomerCount);
  UiCustomerCount();
}

void AreaSellPoint::UiCustomerCount() {
  if (_scr_store_point_info_00) _scr_store_point_info_00->Guest(GetCustomerCount(), GetCustomerCountMax());
}

int AreaSellPoint::GetCustomerCount() const {
  const MapSellPoint* record = Record();
  return record ? record->_iCustomerCount : 0;
}

int AreaSellPoint::GetCustomerCountMax() const {
  const MapSellPoint* record = Record();
  return record ? record->_iCustomerCountMax : 0;
}

bool AreaSellPoint::GetChainStore() const {
  const MapSellPoint* record = Record();
  return record && record->_bChainStore;
}

int AreaSellPoint::GetRoyalti() const {
  const MapSellPoint* record = Record();
  return record ? record->_iRoyalti : 0;
}

int AreaSellPoint::GetZavizodoStore() const {
  const MapSellPoint* record = Record();
  return record ? record->_iZavizodoStore : 0;
}

std::string AreaSellPoint::GetManagerName() const {
  const MapSellPoint* record = Record();
  return record ? record->_strManagerName : std::string();
}

void AreaSellPoint::EnableUiInfo(bool bEnable) { Show(_goUi, bEnable); }

void AreaSellPoint::Focus(bool bEnable) {
  // Stopping the old routine first keeps two of them from blinking the same ring against each
  // other. OnDestroyed() comes this way too, so the blinking ends with the stand.
  _co.Stop();
  _co = {};
  _bFocusLit = false;
  Show(_goFocus, false);
  if (bEnable) _co = Run(IE_Focus());
}

Routine AreaSellPoint::IE_Focus() {
  // Has no end of its own; it runs until Focus() stops its handle.
  for (;;) {
    co_await Seconds(0.5f);
    _bFocusLit = !_bFocusLit;
    Show(_goFocus, _bFocusLit);
  }
}

}  // namespace squeeze

namespace squeeze {

// ---- Menu

bool AreaSellPoint::IsAvatarNear() const {
  const Ref<Object> avatar = Scenes::Find(CharacterPlayer::kObjectName);
  // The distance counts height as well as ground, and a scene without an avatar counts as out of
  // reach.
  return avatar && glm::distance(avatar->Position(), Self().Position()) <= kMenuReach;
}

bool AreaSellPoint::IsUiMenu() const { return _goUiMenu && _goUiMenu->IsActive(); }

void AreaSellPoint::EnableUiMenu() {
  const MapSellPoint* record = Record();
  // Too far away, the call does nothing, and that holds for the popups' answers that return here
  // too: an avatar who has left gets no menu back.
  if (!record || !IsAvatarNear()) return;
  Show(_goUi, false);
  Show(_goUiMenu, true);
  // A managed stand and a special store on offer have no sell button of their own.
  int first = 0;
  // Stays empty for a plain stand when the localization service is absent, and the menu then opens
  // without a title.
  std::string title;
  if (record->_bChainStore) {
    const bool managed = record->_iRoyalti > kOwnRoyalti;
    title = Text(managed ? "sale_button" : "manager_employment");
    first = managed ? 1 : 0;
  } else if (record->_iZavizodoStore == 2) {
    title = Text("branch_argument_title");
    first = 1;
  } else if (MyLocalizationManager* names = Service<MyLocalizationManager>::Find()) {
    title = names->FindLocalizationData_GameFunc(FunctionManager::_gSystemLang, "2");
  }
  if (_textMenu) _textMenu->SetText(title);
  if (_textMenuAction) _textMenuAction->SetText(ActionCaption(*record));
  for (int k = 0; k < static_cast<int>(_listUiMenu.size()); ++k) {
    if (!_listUiMenu[k]) continue;
    // The place in the list decides. With first at 1, place 0, the sell button, is hidden, while
    // the action and close buttons are shown.
    if (k < first) {
      PopInButton::Hide(*_listUiMenu[k]);
    } else {
      PopInButton::Show(*_listUiMenu[k], Vec3(1), 0.1f * static_cast<float>(k));
    }
  }
}

void AreaSellPoint::DisableUiMenu() {
  for (const Ref<Object>& button : _listUiMenu)
    if (button) PopInButton::Hide(*button);
  Show(_goUi, IsLabelAllowed());
  Show(_goUiMenu, false);
  if (GameFieldManager::_this) GameFieldManager::_this->EnableJoystick();
}

// The stand's state decides what the action button does, in this order: special store on offer,
// managed chain store, own chain store, plain stand. EnableUiMenu() and ActionCaption() read the
// same fields, so a new state has to be added to all three for caption and effect to agree.
void AreaSellPoint::ButtonUiMenu(int iOption) {
  // A touch over the interface never reaches a button of the world.
  const MapSellPoint* record = Record();
  if (!record || PopInButton::IsPressRefused()) return;
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  switch (iOption) {
    case kClose:
      return DisableUiMenu();
    case kSell:
      DisableUiMenu();
      // Customers are checked before ingredients, since a shortage of customers ends the sale
      // while a shortage of ingredients is only a question the player may wave through.
      if (record->_iCustomerCount <= 0)
        return PopupOk("customer_shortage", {this, &AreaSellPoint::DisableUiMenu});
      if (!HasIngredients())
        return PopupYesNo("ingredient_shortage", {this, &AreaSellPoint::IngredientMaxCount});
      // Enough ingredients count as a yes to the question above, so both ways go through the same
      // inventory check.
      return IngredientMaxCount(1);
    case kAction:
      if (!record->_bChainStore && record->_iZavizodoStore == 2)
        return PopupYesNo("branch_argument", {this, &AreaSellPoint::ButtonResult});
      if (record->_bChainStore && record->_iRoyalti > kOwnRoyalti) {
        // A managed stand sells without the checks.
        DisableUiMenu();
        if (record->_iCustomerCount <= 0)
          return PopupOk("customer_shortage", {this, &AreaSellPoint::DisableUiMenu});
        return StartStandGame();
      }
      if (record->_bChainStore) {
        // Set before the popup opens, so the shared index already names this stand while the
        // manager is being chosen.
        if (AreaManager::_this) AreaManager::_this->_iAreaSellPointIndex = _iSellPointNumber;
        DisableUiMenu();
        if (PopupManagerManager::_this)
          PopupManagerManager::_this->Enable({this, &AreaSellPoint::ButtonResult},
                                             {this, &AreaSellPoint::ButtonClose});
        return;
      }
      return PopupYesNo("branch_construction", {this, &AreaSellPoint::ButtonResult});
    default:
      return;
  }
}

bool AreaSellPoint::HasIngredients() const {
  InventoryManager* bag = InventoryManager::_this.Get();
  // Without an inventory the answer is no, which leads to the shortage question and not straight
  // to the game.
  if (!bag) return false;
  auto has = [bag](int ingredient, int count) { return bag->CountItemID(ingredient) >= count; };
  // Item numbers run on from the first ingredient: offset 0 is the fruit for both kinds, 1 to 3
  // belong to juice and 4 to 6 to waffles. Juice needs 18, 18, 5 and 5, waffles 18, 5, 5 and 5.
  // Reordering the items would break this.
  const int first = InventoryManager::kFirstIngredient;
  if (!has(first, kFruitNeeded)) return false;
  if (_iType == 0)
    return has(first + 1, kIceNeeded) && has(first + 2, kOtherNeeded) && has(first + 3, kOtherNeeded);
  return has(first + 4, kOtherNeeded) && has(first + 5, kOtherNeeded) && has(first + 6, kOtherNeeded);
}

// Takes an answer, not a count: 1 goes on, and anything else brings the menu back. The game starts
// at once when IsEmpty() holds; otherwise, or without an inventory, one more question comes first.
void AreaSellPoint::IngredientMaxCount(int iResult) {
  if (iResult != 1) return EnableUiMenu();
  if (InventoryManager::_this && InventoryManager::_this->IsEmpty()) return StartStandGame();
  PopupYesNo("inventory_shortage_warnning_before_trade",
             {this, &AreaSellPoint::PopupResult_InventoryEmptyCheck});
}

void AreaSellPoint::PopupResult_InventoryEmptyCheck(int iResult) {
  if (iResult == 1) return StartStandGame();
  EnableUiMenu();
}

void AreaSellPoint::StartStandGame() {
  // Hands over the index that Record() searches by, not the stand's number.
  if (GameLoader::_this) GameLoader::_this->Enable(_iType, _iSellPointIndex);
}

// ---- Purchases

void AreaSellPoint::ShowChainStoreLooks() {
  Show(_goLocation, false);
  Show(_goChainStore, true);
  Show(_goChainStorePlayer, false);
  Show(_goZavizodoStore, false);
  Show(_goChainStoreEffect, true);
}

// One answer serves the branch, the special store and the manager. What is being bought is read
// from the record when the answer arrives, not when the question was asked.
void AreaSellPoint::ButtonResult(int iResult) {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  MapSellPoint* record = Record();
  if (iResult != 1 || !record || !InventoryManager::_this) return EnableUiMenu();
  InventoryManager& bag = *InventoryManager::_this;
  // Worked out before the record changes, because the popularity below still depends on it after
  // the state has become 3.
  const bool special = !record->_bChainStore && record->_iZavizodoStore == 2;
  // An own chain store pays 200 for its manager; a plain stand or a special store pays the stand's
  // branch cost.
  const int price = record->_bChainStore && !special ? kManagerCost : _iBranchCost;
  // The price is checked before anything changes, so a refusal leaves both the record and the
  // points as they were.
  if (!bag.IsCp(price)) {
    PopupOk("cp_shortage", {});
    if (QuestManager::_this) QuestManager::_this->ProgressCheck();
    return EnableUiMenu();
  }
  // The amount is negative because it is spent.
  bag.UseCp(-price);
  if (record->_bChainStore && !special) {
    // The head office runs the stand from now.
    record->_iRoyalti = kManagedRoyalti;
    Show(_goChainStorePlayer, true);
    Show(_goChainStorePlayerEffect, true);
    if (_scr_store_point_info_00) _scr_store_point_info_00->Manager();
    EnableUiMenu();
    if (GameDataManager::_this) GameDataManager::_this->SaveDataToServer();
    AudioManager::This().PlaySound(GameSound::CoinGet);
    return;
  }
  // Set ahead of SetSellPointEnable(), which therefore sees a stand already open: it keeps the
  // customer counts and does not call the card's Enable(), which would put the offer back over the
  // royalty that ChainStore() shows.
  record->_bEnableSell = true;
  record->_bChainStore = true;
  if (special) record->_iZavizodoStore = 3;
  ShowChainStoreLooks();
  if (_scr_store_point_info_00) _scr_store_point_info_00->ChainStore();
  SetSellPointEnable(true);
  EnableUiMenu();
  // A special store brings 30, a branch 15.
  const int gain = special ? kSpecialStorePopularity : kBranchPopularity;
  if (PopupEtcManager::_this) {
    // The save waits for the popup to close. Without the popup the popularity is added here and
    // the save follows at once.
    PopupEtcManager::_this->EnableStarPopup(gain, {this, &AreaSellPoint::StartPopupClose});
  } else {
    if (UserInfoManager::_this) UserInfoManager::_this->UsePopularity(_iIsland, gain);
    StartPopupClose();
  }
  AudioManager::This().PlaySound(GameSound::StampGet);
}

void AreaSellPoint::StartPopupClose() {
  // The save for a branch or a special store; hiring the head office's manager saves by itself in
  // ButtonResult().
  if (GameDataManager::_this) GameDataManager::_this->SaveDataToServer();
}

void AreaSellPoint::FriendManager(const std::string& strFriendName) {
  MapSellPoint* record = Record();
  if (!record) return;
  // Closing and reopening rebuilds the menu for the new state: with the royalty at 5 the sell
  // button goes and the action's caption becomes the sale. Nothing is charged here.
  DisableUiMenu();
  record->_iRoyalti = kManagedRoyalti;
  record->_strManagerName = strFriendName;
  Show(_goChainStorePlayer, true);
  Show(_goChainStorePlayerEffect, true);
  if (_scr_store_point_info_00) _scr_store_point_info_00->Manager(strFriendName);
  EnableUiMenu();
}

void AreaSellPoint::ManagerCancle() {
  MapSellPoint* record = Record();
  if (!record) return;
  DisableUiMenu();
  record->_iRoyalti = kOwnRoyalti;
  // The name goes with the manager, because the card shows a friend's name whenever a managed
  // stand has one.
  record->_strManagerName.clear();
  Show(_goChainStorePlayer, false);
  Show(_goChainStorePlayerEffect, false);
  if (_scr_store_point_info_00) _scr_store_point_info_00->ChainStore();
  EnableUiMenu();
}

namespace {

// Paper and sparks thrown up once over the counter, fluttering down.
const ParticleStyle kPurchaseBurst{
    .sprite = "effects/confetti",
    .burst = 40,
    .life = {1.2f, 1.8f},
    .area = {1.4f, 0.3f, 1.4f},
    .velocity = {0, 5, 0},
    .scatter = {2.4f, 1.5f, 2.4f},
    .gravity = {0, -5, 0},
    .drag = 1,
    .size = {0.18f, 0.3f},
    .spin = {-400, 400},
    .colors = {Color::Hex(0xFFD93B), Color::Hex(0xFF6F9C), Color::Hex(0x3D9BE0), Color::Hex(0x6BD66B)}};
// A smaller and shorter burst than the one above, meant for a single marker: 24 sparks that shrink
// and glow.
const ParticleStyle kManagerBurst{.sprite = "effects/spark",
                                  .burst = 24,
                                  .life = {0.7f, 1.1f},
                                  .area = {0.3f, 0.3f, 0.3f},
                                  .velocity = {0, 2.5f, 0},
                                  .scatter = {1.6f, 1.2f, 1.6f},
                                  .size = {0.25f, 0.4f},
                                  .endScale = 0.2f,
                                  .colors = {Color::Hex(0xFFF6B0), Color::Hex(0xFFE27A)},
                                  .glows = true};

Object& Burst(Object& parent, const std::string& name, Vec3 at, const ParticleStyle& style) {
  Object& burst = parent.AddChild(name, at);
  burst.Add<Particles>(style);
  burst.SetActive(false);
  return burst;
}

}  // namespace

// Call this after the marker is in place, since its burst hangs 2 metres above it: a marker at (1,
// 0, 2) puts the burst at (1, 2, 2). Without a marker the stand's own origin is used.
void AddPurchaseEffects(Object& stand, AreaSellPoint& point) {
  point._goChainStoreEffect = Burst(stand, "chain_effect", {0, 2.5f, 0}, kPurchaseBurst);
  const Vec3 marker = point._goChainStorePlayer ? point._goChainStorePlayer->LocalPosition() : Vec3(0);
  point._goChainStorePlayerEffect = Burst(stand, "managed_effect", marker + Vec3(0, 2, 0), kManagerBurst);
}

}  // namespace squeeze
