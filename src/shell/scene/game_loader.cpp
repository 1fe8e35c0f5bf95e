/*
 * Moves play between the field and a stand game in both directions. Enable() checks that a game
 * may start, then builds an ordinary stand through IE_Enable() or, for a save's first waffle game,
 * runs a lesson coroutine. CreateStand() fills _goGame and _scrMainGame, which RemoveStand()
 * clears, and HideField() switches camera, effects and menus over. Disable() is the way back: it
 * books the result under _iGameIndex before resetting that index, and saves near its end. In a
 * lesson the coroutine waits on _bCallback until Callback() has stored the stand's handlers, to
 * which the Tutorial functions then forward their commands.
 */
#include "shell/scene/game_loader.h"

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "field/area/area_manager.h"
#include "field/control/camera_follow_manager.h"
#include "field/stand/area_sell_point.h"
#include "server/ads/ad_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "shell/hud/main_00.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/menus/main_menu_00.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/toast_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_manager.h"
#include "stands/customers/main_game_info_manager.h"
#include "stands/frame/main_game.h"
#include "stands/main_game_data_manager.h"
#include "stands/sell/sell_game_manager.h"
#include "stands/sell/sell_player_manager.h"
#include "story/effects/game_effect_manager.h"
#include "story/quests/quest_manager.h"
#include "story/tutorial/rth_manager.h"

namespace squeeze {
namespace {

constexpr float kCallbackPoll = 0.01f;

// Null while there is no data manager, so callers test the pointer before they read or change the
// save.
GameData* Saved() { return GameDataManager::_this ? &GameDataManager::_this->GetGameData() : nullptr; }

}  // namespace

GameLoader& AddGameLoader(Object& interface, std::vector<Template> stands) {
  GameLoader& loader = interface.AddChild("GameLoader").Add<GameLoader>();
  // The position in the list is the game index, so the juice template has to come first and the
  // waffle template second.
  loader._listGame = std::move(stands);
  return loader;
}

// ---- Stand games

void GameLoader::Enable(int iGameIndex, int iSellPointIndex) {
  if (main_00::_this && main_00::_this->IsGameUI()) return;
  // Both refusals come before the music stops and the indices change, so a refused tap leaves the
  // field as it was.
  if (UserInfoManager::_this && !UserInfoManager::_this->IsHp(0)) {
    if (ToastManager::_this) ToastManager::_this->Toast(0, {ExcelDataManager::GameText("stamina_zero")});
    return;
  }
  AudioManager::This().StopMusic();
  if (AdManager::_this) AdManager::_this->DestroyBoxStart();
  _iGameIndex = iGameIndex;
  _iSellPointIndex = iSellPointIndex;
  GameData* saved = Saved();
  // The mark is set before the script starts, so the next waffle game on this save takes the
  // ordinary road. The lesson's stand is built by a coroutine, because it has to wait for the
  // handlers to be registered.
  if (iGameIndex == kWaffle && saved && saved->_iWaffle == 0) {
    // The first waffle stand of a save is its lesson.
    saved->_iWaffle = 1;
    if (GameManager::_this) GameManager::_this->EventStartScriptIndex(kWaffleLessonScript, -1);
    Run(IE_TutorialSettingWaffle());
    return;
  }
  if (iGameIndex != kJuice && iGameIndex != kWaffle) return;
  IE_Enable();
}

void GameLoader::IE_Enable() {
  // A stand still present is destroyed first, since _goGame and _scrMainGame can hold just one.
  RemoveStand(true);
  if (GameFieldManager::_this) GameFieldManager::_this->Disable();
  if (SellGameManager::_this) SellGameManager::_this->Enable(false, _iSellPointIndex, _iGameIndex);
  MainGame* stand = CreateStand(_iGameIndex);
  if (!stand) return;
  stand->AreaSellPointIndex(_iSellPointIndex);
  stand->CustomerCount(SellPointCustomers(), kMaxCustomerCount);
  stand->Tutorial(false);
  // 0 stands for a point without a chain store, so a chain store's type moves up by one to stay
  // distinct: _iType 0 gives effect 1, and _iType 2 gives 3.
  int type = 0;
  if (AreaManager::_this) {
    const AreaSellPoint* point = AreaManager::_this->GetSellPoint(_iSellPointIndex);
    if (point && point->GetChainStore()) type = point->_iType + 1;
  }
  HideField(type, _iGameIndex);
}

// An ordinary stand passes its effect type and its game index as the variant; both lessons pass 0
// and -1.
void GameLoader::HideField(int iEffectType, int iEffectVariant) {
  if (CameraFollowManager::_this)
    CameraFollowManager::_this->SetTrade(true,
                                         SellPlayerManager::_this && SellPlayerManager::_this->IsRight());
  if (GameEffectManager::_this) GameEffectManager::_this->Enable(iEffectType, iEffectVariant);
  if (GameMenuManager::_this) GameMenuManager::_this->DisableGameUI();
  if (GameFieldManager::_this) GameFieldManager::_this->DisableJoystick();
  if (BackManager::_this) BackManager::_this->ResetAction();
}

void GameLoader::Disable() {
  // The result is copied into a local before RemoveStand() runs, so the bookings below don't
  // depend on the stand. Without an info manager a default result is booked.
  const MainGameInfoManager::ResultUIInfo result = MainGameInfoManager::_this
                                                       ? MainGameInfoManager::_this->GetResultInfo()
                                                       : MainGameInfoManager::ResultUIInfo{};
  if (GameDataManager::_this) GameDataManager::_this->UpdateCumulativeData(_iGameIndex, result);
  if (QuestManager::_this) {
    QuestManager::_this->QuestCheckAfterMainGame(
        _iGameIndex, {result._iCool, result._iBranchRoyalty, result._iSales, result._iCombo});
    QuestManager::_this->CoroutineProgressCheckAfterGame();
  }
  RemoveStand(true);
  if (SellGameManager::_this) SellGameManager::_this->Disable();
  // With a popup open, the return of the game UI is left to the popup manager. Otherwise it comes
  // back here, except after a lesson.
  if (PopupManager::_this && PopupManager::_this->IsEnable()) {
    PopupManager::_this->ReserveGameUI();
  } else if (!_bTutorial && GameMenuManager::_this) {
    GameMenuManager::_this->EnableGameUI();
  }
  if (CameraFollowManager::_this) CameraFollowManager::_this->SetTrade(false, false);
  if (GameEffectManager::_this) GameEffectManager::_this->Disable();
  Ref<CharacterPlayer> player =
      GameFieldManager::_this ? GameFieldManager::_this->GetPlayerCharacter() : nullptr;
  AudioManager& audio = AudioManager::This();
  if (UserInfoManager::_this && UserInfoManager::_this->IsLevelUp()) {
    // The level-up's own tune brings the island's music back.
    UserInfoManager::_this->UseLevelUp();
    if (player) player->StateAnimation(5, nullptr);
  } else if (!SellGameManager::_this || !SellGameManager::_this->_bEnable) {
    // Reached without a level-up and with the sell game off. After a lesson the music stops but
    // the area's tune isn't started; after an ordinary game it is.
    audio.StopMusic();
    if (!_bTutorial) {
      audio.StopSound();
      if (AreaManager::_this) audio.PlayMusic(GameMusic(AreaManager::_this->GetAreaIndex()));
    }
  }
  if (CashShopManager::_this) CashShopManager::_this->EnableEventButton();
  PopularityOffers();
  if (player) {
    if (CameraFollowManager::_this) CameraFollowManager::_this->SetTargetMain(&player->Self(), true);
    player->SetStateIdle();
  }
  if (AdManager::_this) AdManager::_this->EnableCreateBox();
  if (BackManager::_this) BackManager::_this->ResetAction();
  GameData* saved = Saved();
  // The low-HP hint appears once per save: _bHpFirst is set along with it, and the save below
  // stores the mark.
  if (saved && !saved->_bHpFirst && UserInfoManager::_this && !UserInfoManager::_this->IsHp(kLowHp)) {
    saved->_bHpFirst = true;
    if (RTHManager::_this) {
      RTHManager::_this->SetRTH(kLowHpHint, -1);
      RTHManager::_this->PlayRTH();
    }
  }
  // From here on no stand game is current. The cumulative data and the quest check above still
  // needed the index.
  _iGameIndex = -1;
  // Saving this late lets the bookings, new offers and the hint mark go into the save. A lesson's
  // end is not saved here, and its flag is cleared afterwards so that it covers a single ending.
  if (!_bTutorial && GameDataManager::_this) GameDataManager::_this->SaveDataToServer();
  _bTutorial = false;
}

// The juice offers exclude each other within one call. A popularity of 200 opens the rising star's
// offer, while 400 tries the juice star's alone, so a jump from 140 to 400 passes the rising star
// by. The waffle offer is tested separately.
void GameLoader::PopularityOffers() {
  CashShopManager* shop = CashShopManager::_this.Get();
  if (!shop || !MainGameDataManager::_this) return;
  const MainGameDataManager::MainGameData& stands = MainGameDataManager::_this->GetMainGameData();
  // Each opens once, and its item joins the item shop's stock.
  const auto open = [shop](int iProductNum, int iItemID) {
    // False tells the caller that the offer was opened earlier, which keeps AdButtonOpen() from
    // running again after each later game.
    if (shop->CashDataExistCheck(iProductNum)) return false;
    shop->CashDataInsert(iProductNum);
    if (ItemShopInventoryManager::_this) ItemShopInventoryManager::_this->Insert(iItemID, 1);
    return true;
  };
  if (stands._iJuicePopularity >= kJuiceStarOffer.iPopularity) {
    open(kJuiceStarOffer.iProduct, kJuiceStarOffer.iItem);
  } else if (stands._iJuicePopularity >= kRisingStarOffer.iPopularity &&
             open(kRisingStarOffer.iProduct, kRisingStarOffer.iItem)) {
    if (main_00::_this && main_00::_this->GetMainMenu()) main_00::_this->GetMainMenu()->AdButtonOpen();
  }
  if (stands._iWafflePopularity >= kWaffleStarOffer.iPopularity)
    open(kWaffleStarOffer.iProduct, kWaffleStarOffer.iItem);
}

void GameLoader::RemoveStand(bool bDestroyPrefab) {
  if (_goGame) {
    // DestroyPrefab() needs the stand's component, so it goes before the object itself is
    // destroyed.
    if (bDestroyPrefab && _scrMainGame) _scrMainGame->DestroyPrefab();
    _goGame->Destroy();
  }
  // Clearing both makes IsLoad() answer false from here on.
  _goGame = nullptr;
  _scrMainGame = nullptr;
}

// Throws on an index outside the list, an empty template or a missing MainGame instead of
// returning null, so the lessons use the result without a test.
MainGame* GameLoader::CreateStand(int iGameIndex) {
  if (iGameIndex < 0 || iGameIndex >= static_cast<int>(_listGame.size()) || !_listGame[iGameIndex])
    throw Fault("there is no stand template {}", iGameIndex);
  Object& stand =
      Self().Spawn(iGameIndex == kJuice ? "MainGameJuice" : "MainGameWaffle", _listGame[iGameIndex]);
  stand.SetActive(true);
  _goGame = &stand;
  _scrMainGame = stand.Find<MainGame>();
  if (!_scrMainGame) throw Fault("the stand template {} has no MainGame at its root", iGameIndex);
  return _scrMainGame.Get();
}

// A missing area manager or sell point counts as 0 customers.
int GameLoader::SellPointCustomers() const {
  const AreaSellPoint* point =
      AreaManager::_this ? AreaManager::_this->GetSellPoint(_iSellPointIndex) : nullptr;
  return point ? point->GetCustomerCount() : 0;
}

// ---- Lessons

void GameLoader::Callback(Action<int, bool> reactKey, Action<int, Action<>, Action<bool>> setting,
                          Action<int, Action<>> check, Action<int, bool> screenEffect) {
  _TutorialReactKey = std::move(reactKey);
  _TutorialSetting = std::move(setting);
  _TutorialCheck = std::move(check);
  _TutorialScreenEffect = std::move(screenEffect);
  // Set after the four handlers are stored; this is what ends WaitForCallback().
  _bCallback = true;
}

void GameLoader::TutorialSetting(int iCommand, Action<> actionStart, Action<bool> actionEnd) {
  Run(IE_TutorialSetting(iCommand, std::move(actionStart), std::move(actionEnd)));
}

// Looks at the flag every 0.01 seconds. The steps behind it in the lesson coroutines run after a
// registration and not before.
Routine GameLoader::WaitForCallback() {
  while (!_bCallback) co_await Seconds(kCallbackPoll);
}

Routine GameLoader::IE_TutorialSetting(int iCommand, Action<> actionStart, Action<bool> actionEnd) {
  AudioManager::This().StopMusic();
  RemoveStand(true);
  MainGame* stand = CreateStand(kJuice);
  stand->Tutorial(true);
  // A flag left from an earlier lesson would end the wait at once and send commands to the old
  // handlers. A registration counts only when it comes after this line.
  _bCallback = false;
  co_await WaitForCallback();
  // The juice lesson gets its setting here, before the field is hidden. The waffle coroutine sends
  // none; its setting arrives through TutorialSettingWaffle().
  _TutorialSetting(iCommand, actionStart, actionEnd);
  HideField(0, -1);
}

Routine GameLoader::IE_TutorialSettingWaffle() {
  AudioManager::This().StopMusic();
  // Unlike the other roads, this one destroys a previous stand without calling its
  // DestroyPrefab().
  RemoveStand(false);
  if (GameFieldManager::_this) GameFieldManager::_this->Disable();
  if (SellGameManager::_this) SellGameManager::_this->Enable(true, _iSellPointIndex, kWaffle);
  MainGame* stand = CreateStand(kWaffle);
  stand->AreaSellPointIndex(_iSellPointIndex);
  stand->CustomerCount(SellPointCustomers(), kMaxCustomerCount);
  stand->Tutorial(true);
  _bCallback = false;
  co_await WaitForCallback();
  HideField(0, -1);
}

void GameLoader::TutorialSettingWaffle(int iCommand, Action<> actionStart) {
  // The waffle setting has no end action, so the handler receives an empty one. The handler is
  // called untested, so Callback() must have run before.
  _TutorialSetting(iCommand, std::move(actionStart), nullptr);
}

void GameLoader::TutorialReactKey(int iCommand, bool bOnOff, Action<> action) {
  _TutorialReactKey(iCommand, bOnOff);
  // The action follows as soon as the handler returns, and it must not be empty. TutorialCheck()
  // differs: it passes the action on, and the handler decides when to run it.
  action();
}

void GameLoader::TutorialScreenEffect(int iCommand, bool bOnOff, Action<> action) {
  _TutorialScreenEffect(iCommand, bOnOff);
  action();
}

void GameLoader::TutorialCheck(int iCommand, Action<> action) { _TutorialCheck(iCommand, std::move(action)); }

}  // namespace squeeze
