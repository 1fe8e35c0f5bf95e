/*
 * Carries the island scene from its start to a saved arrival. OnStart() leads to EventStart(),
 * which patches the save and picks a road by wreck flag and area index. Most roads go through
 * LoadIsland(), whose finishing action maps the saved state and then leads to EventStart2(), the
 * entry step; a first visit to island 0 or 1 starts a script instead, which loads the island
 * itself. The entry step settles quests, products, mail and either the wreck or the ocean reward.
 * _bScript links the two halves: a road that begins with a script sets it, and the entry step then
 * skips the reward and its save.
 */
#include "shell/scene/game_manager.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/rules/game_save_data_patch_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "field/area/area_manager.h"
#include "field/characters/character_player.h"
#include "field/control/camera_follow_manager.h"
#include "islands/island_table.h"
#include "ocean/map_skill_manager.h"
#include "server/network_manager.h"
#include "server/services/application_state_manager.h"
#include "server/services/torvane_manager.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "shell/hud/main_00.h"
#include "shell/mail/notify_manager.h"
#include "shell/popups/toast_manager.h"
#include "shell/scene/game_field_manager.h"
#include "story/effects/cut_in_manager.h"
#include "story/quests/quest_manager.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_character_manager.h"
#include "story/tutorial/tutorial_manager.h"

namespace squeeze {
namespace {

// Dereferenced without a test, unlike most managers here, so the data manager must exist before
// this scene starts.
GameDataManager& Data() { return *GameDataManager::_this; }

// Adds a product once, so it can be called at every arrival without filling the list with
// duplicates. Without cash data it does nothing.
void AddProduct(int iProduct) {
  CashData* cash = CashShopManager::_this ? CashShopManager::_this->GetCashData() : nullptr;
  if (!cash) return;
  std::vector<int>& owned = cash->_listPurchaseCashItem;
  if (std::find(owned.begin(), owned.end(), iProduct) == owned.end()) owned.push_back(iProduct);
}

}  // namespace

void GameManager::OnCreated() { _this = this; }

void GameManager::OnStart() {
  // The save has to be read before EventStart(), which patches it and chooses the island from it.
  if (_bReadSave) Data().LoadData();
  EventStart();
}

void GameManager::EnableCamera(bool bEnable) {
  if (_camera) _camera->SetActive(bEnable);
}

void GameManager::SetPostProcessing(bool bEnable) {
  if (_goPostFX) _goPostFX->SetActive(bEnable);
}

Vec3 GameManager::GetUIRootLocalPos() const { return _transUIRoot ? _transUIRoot->LocalPosition() : Vec3(); }

void GameManager::AppQuit(int iResult) {
  if (iResult != 1) return;
  LogInfo("Bye Bye~");
  if (ApplicationStateManager::_this) ApplicationStateManager::ApplicationQuit();
}

// ---- Events

void GameManager::EventStartScriptIndex(int iScriptIndex, int iSceneIndex) {
  if (GameFieldManager::_this) GameFieldManager::_this->Disable();
  if (GameEventManager::_this) GameEventManager::_this->LoadScriptIndex(iScriptIndex, iSceneIndex);
}

void GameManager::EventStartFileIndex(int iFileIndex) {
  if (!GameEventManager::_this) return;
  // The file index is translated to a script index, and -1 starts that script at its top.
  EventStartScriptIndex(GameEventManager::_this->FileIndex(iFileIndex), -1);
}

void GameManager::EventEnd(int iSceneIndex, bool bBusy) {
  // A listed scene leaves both camera and joystick alone. Otherwise the two tests are independent:
  // scene -1 with bBusy false zooms out and frees the joystick, scene -1 with bBusy true just
  // zooms out, and an unlisted scene 10 with bBusy true changes nothing.
  if (std::ranges::find(_listDisableJoystickSceneIndex, iSceneIndex) != _listDisableJoystickSceneIndex.end())
    return;
  if (iSceneIndex == -1 && CameraFollowManager::_this) CameraFollowManager::_this->EventZoomOut();
  if (!bBusy && GameFieldManager::_this) GameFieldManager::_this->EnableJoystick();
}

// ---- Start-up

void GameManager::EventStart() {
  if (NetworkManager::_this) {
    const Vec3 at = GetUIRootLocalPos();
    NetworkManager::_this->SetProgressBarPosition(at.x, at.y, at.z);
  }
  // Patched before anything below reads the wreck flag or the area index from the save.
  GameSaveDataPatchManager::Patch0_2(Data().GetGameData());
  if (TorvaneManager::_this) {
    TorvaneManager::_this->Send(TorvaneManager::SERVER_STATE::NEW_MAIL);
    if (TorvaneManager::_bAdsRemove) AddProduct(kAdsRemovedProduct);
  }
  // A wrecked ship always lands on island 0, and an index outside the islands leads there too, as does one
  // of an island this build has no scene for (a save from a server that has seen more of the world).
  if (Data().GetGameData()._bDestroyShip) return EventStartArea0();
  // The scene test comes before the routing, so a known index without a scene also goes to island
  // 0. Area 5 takes the common road, areas 1 and 8 have their own, and area 0 falls through to the
  // last line.
  const int area = Data().GetAreaIndex();
  if (!Scenes::IsRegistered(std::string(IslandTable::Scene(area)))) return EventStartArea0();
  if (area == 1) return EventStartArea1();
  if (area >= 2 && area <= 7) return EventStartArea(area);
  if (area == 8) return EventStartArea8();
  EventStartArea0();
}

void GameManager::LoadIsland(int iAreaIndex) {
  // The load reports back through MappingGameData(), so whatever needs the island in place belongs
  // there and not after this call.
  AreaManager::_this->Load(true, iAreaIndex, {this, &GameManager::MappingGameData}, false);
}

void GameManager::EventStartArea0() {
  MapData& map = Data().GetMapData(0);
  if (!map._bIsFirst) {
    // A game left during the lessons takes them up again as it began them: no save until the first trade.
    if (LessonsUnderWay() && TutorialManager::_this) TutorialManager::_this->_bTutorial = true;
    return LoadIsland(0);
  }
  // The opening asks the names and loads the island itself.
  map._bIsFirst = false;
  if (TutorialManager::_this) TutorialManager::_this->_bTutorial = true;
  EventStartFileIndex(kOpeningFileIndex);
}

bool GameManager::LessonsUnderWay() {
  // A quest absent from the save counts as having reached none of the states. With no sorting
  // quest the lessons are therefore not under way; with sorting done and no trade quest they are.
  const auto reached = [](int iQuest, std::initializer_list<E_QUEST_STATE> states) {
    const QuestData* quest = Data().GetQuestData(iQuest);
    return quest && std::ranges::find(states, quest->_eQuestState) != states.end();
  };
  using enum E_QUEST_STATE;
  // A sorting lesson left offered counts: Coco offers it again at the stand.
  return reached(kSortingQuest, {_5_ACTIVATION, _4_PROCEEDING, _1_ACCOMPLISH, _3_COMPLETE}) &&
         !reached(kBasicsOfTradeQuest, {_1_ACCOMPLISH, _3_COMPLETE});
}

void GameManager::EventStartArea1() {
  MapData& map = Data().GetMapData(1);
  if (!map._bIsFirst) return LoadIsland(1);
  // Makes the entry step leave out the ocean reward and the save that follows it.
  _bScript = true;
  // The greeting loads the island itself. A helicopter flight here lands on foot: the greeting's road
  // never restores one.
  Data().GetUserInfoData()._bHelicopter = false;
  EventStartScriptIndex(kIsland1Opening, -1);
  map._bIsFirst = false;
}

void GameManager::EventStartArea(int iAreaIndex) {
  // Marks the visit for areas 2 to 8. The ending road on island 8 bypasses this function and so
  // leaves the mark untouched.
  Data().GetMapData(iAreaIndex)._bIsFirst = false;
  if (iAreaIndex == 8) DeactivateSavedCharacter(8, kDeactivatedOnIsland8);
  LoadIsland(iAreaIndex);
}

void GameManager::EventStartArea8() {
  // Without a quest manager, or when the check fails, island 8 is an ordinary landing.
  if (!QuestManager::_this || !QuestManager::_this->Check(kEndingRoadQuest, 4)) return EventStartArea(8);
  // The ending road: the finale lands on foot, and the island's first visit stays as it was.
  _bScript = true;
  Data().GetUserInfoData()._bHelicopter = false;
  // This road doesn't pass through EventStartArea(), so the character is switched off here as
  // well.
  DeactivateSavedCharacter(8, kDeactivatedOnIsland8);
  AreaManager::_this->Load(true, 8, {this, &GameManager::MappingGameData_1220}, false);
}

// The same mapping as for an ordinary landing, with the finale passed along as the finishing
// action.
void GameManager::MappingGameData_1220() { IE_MappingGameData({this, &GameManager::EventStartArea_Ending}); }

void GameManager::EventStartArea_Ending() {
  EventStartScriptIndex(kEndingScript, -1);
  if (GameFieldManager::_this)
    if (const Ref<CharacterPlayer> player = GameFieldManager::_this->GetPlayerCharacter())
      player->TriggerOut();
}

void GameManager::DeactivateSavedCharacter(int iIsland, int iIndex) {
  // Goes through the whole list, so every record with this index is switched off. Both callers do
  // it before they ask for the island to be loaded.
  for (MapDataCharacter& record : Data().GetMapData(iIsland)._listCharacter)
    if (record._iIndex == iIndex) record._bActiiveSelf = false;
}

void GameManager::MappingGameData() { IE_MappingGameData({}); }

void GameManager::IE_MappingGameData(Action<> actionFinish) {
  // Counts as the end of an event at scene -1, so the camera zooms out and the joystick returns
  // before the saved state is mapped.
  EventEnd(-1, false);
  // The area is mapped first, then the characters. The entry step is handed to the character
  // manager as its finishing action, or is called directly when there is no such manager.
  AreaManager::_this->MappingGameData2();
  if (EventCharacterManager::_this)
    EventCharacterManager::_this->MappingGameData({this, &GameManager::EventStart2});
  else
    EventStart2();
  const int island = Data().CurrentIsland();
  if (UserInfoManager::_this) {
    // Popularity is kept per island, so the HUD takes the level and points of the island just
    // loaded.
    const MapData& map = Data().GetMapData(island);
    UserInfoManager::_this->SetPopularity(island, map._iPopularityLevel, map._iPopularityXp);
  }
  if (CameraFollowManager::_this && GameFieldManager::_this && GameFieldManager::_this->GetPlayerCharacter())
    CameraFollowManager::_this->SetTargetMain(&GameFieldManager::_this->GetPlayerCharacter()->Self(), false);
  // Empty for an ordinary landing; the ending road starts its finale here.
  if (actionFinish) actionFinish();
}

// ---- Arrival

void GameManager::EventStart2() {
  // Offers still waiting count their days from today.
  if (QuestManager::_this) QuestManager::_this->CreateDayExtention();
  // Moves the quest on from proceeding alone, so a quest already accomplished or completed is not
  // set back by a later landing.
  const QuestData* pirateKing = Data().GetQuestData(kPirateKingQuest);
  if (QuestManager::_this && pirateKing && pirateKing->_eQuestState == E_QUEST_STATE::_4_PROCEEDING &&
      Data().IsPirate(kPiratesBeaten))
    QuestManager::_this->Insert(kPirateKingQuest, E_QUEST_STATE::_1_ACCOMPLISH);
  // The purchase list is brought in line with the items held: an owned helicopter or map puts its
  // product there if it is missing.
  if (Data().FindItemInventory(kHelicopterItem)) AddProduct(kHelicopterProduct);
  if (Data().FindItemInventory(kHelicopterMapItem)) AddProduct(kHelicopterMapProduct);
  if (TorvaneManager::_this) TorvaneManager::_this->Send(TorvaneManager::SERVER_STATE::MAIL_CHECK);
  const QuestData* notices = Data().GetQuestData(NotifyManager::kNoticeQuest);
  if (NotifyManager::_this && notices && notices->_eQuestState == E_QUEST_STATE::_3_COMPLETE)
    NotifyManager::_this->SendNotify();
  // The wreck has its own steps and its own save, so the reward and the helicopter below are
  // skipped.
  if (Data().GetGameData()._bDestroyShip) return ShipwreckConsequences();

  if (!_bScript) {
    // Both branches end in the same finishing action. With a reward of 1 or more it is passed to
    // the toast; with 0 it runs at once.
    const int reward = Data().GetAcquireRewardAtOcean();
    if (reward >= 1 && ToastManager::_this)
      ToastManager::_this->ToastGoldAndCp(Data().GetAcquireRewardAtOceanType(), reward,
                                          {this, &GameManager::ToastGoldAndCpFinishActionAfterEnterIsland});
    else
      ToastGoldAndCpFinishActionAfterEnterIsland();
  } else if (TorvaneManager::_this) {
    // The script road fetches the branches too, but without the save as a follow-up action.
    TorvaneManager::_this->Send(TorvaneManager::SERVER_STATE::MANAGER_GET_BRANCH);
  }
  // Back into the helicopter when the player travelled by it.
  if (Data().GetUserInfoData()._bHelicopter && MapSkillManager::_this && main_00::_this)
    if (const InventoryData* helicopter =
            InventoryManager::_this ? InventoryManager::_this->Select(MapSkillManager::kHelicopter) : nullptr)
      MapSkillManager::_this->UseSkill(*helicopter, 0, {main_00::_this.Get(), &main_00::SetSkill}, 1);
  // Cleared after its test above, so the next arrival is treated as an ordinary one unless its
  // road sets it again.
  _bScript = false;
}

void GameManager::ShipwreckConsequences() {
  GameData& game = Data().GetGameData();
  game._UserInfoData._bHpUpgradeDay = true;
  // If this stayed set, each later start would lead to island 0 and charge the wreck again.
  game._bDestroyShip = false;
  // The HUD was built for the island left behind, whose name and day it still shows.
  if (UserInfoManager::_this) {
    UserInfoManager::_this->SetHp(UserInfoManager::_this->GetHpMax());
    // Moves one day on. The item limits, customers and quest days below are handled after this
    // step. Without the HUD manager the day is advanced directly in the data, and HP is not
    // refilled.
    UserInfoManager::_this->SetDay(Data().GetDay() + 1);
    UserInfoManager::_this->ShowIslandName();
  } else {
    Data().SetDay(Data().GetDay() + 1);
  }
  if (InventoryManager::_this) InventoryManager::_this->CheckLimitDay();
  // Every other island's stands regain a day's customers in the tree; the loaded one's through its stands.
  const int loaded = Data().CurrentIsland();
  // The number of customers a stand regains per day. With 2, a stand at 1 of 5 rises to 3 and one
  // at 4 of 5 stops at 5. Without the manager it is 0, which adds none.
  const int day = UserInfoManager::_this ? UserInfoManager::_this->GetPlayerStatDayCustomer() : 0;
  for (int island = 0; island < GameDataManager::kIslandCount; ++island)
    if (island != loaded)
      for (MapSellPoint& point : Data().GetMapData(island)._listSellPoint)
        point._iCustomerCount = std::min(point._iCustomerCountMax, point._iCustomerCount + day);
  AreaManager::_this->InitSellPointCustomerCount();
  // The limit is read after this push. A remaining value of 0 is still in time; overdue begins
  // below 0.
  if (QuestManager::_this) QuestManager::_this->PushLimitQuestDay();
  // Overdue: the time-over picture, whose way out goes on with the wreck's script.
  if (QuestManager::_this && QuestManager::_this->GetLimitQuestDay() < 0 && CutInManager::_this) {
    if (TorvaneManager::_this) TorvaneManager::_this->Send(TorvaneManager::SERVER_STATE::MANAGER_GET_BRANCH);
    // Set before the picture is shown, so that its way out knows to continue with the wreck. This
    // branch returns without the save and the script start below.
    CutInManager::_this->SetDestroyShip(true);
    Run(IE_CutIn(CutInManager::kTimeOver));
    return;
  }
  // Asked for after the day, customers and quest limits have changed, and before the wreck's
  // script starts.
  SaveAfterEntry();
  if (GameEventManager::_this)
    GameEventManager::_this->LoadScriptIndex(CutInTimeOver::kDestroyShipScript, -1);
}

// Doesn't wait itself: the 300 seconds go to the cut-in manager and the routine ends at once.
Routine GameManager::IE_CutIn(int iCutIn) {
  if (CutInManager::_this) CutInManager::_this->EnableFor(iCutIn, kCutInWait);
  co_return;
}

void GameManager::ToastGoldAndCpFinishActionAfterEnterIsland() {
  // The reward is zeroed before the save, since a save that still held it would show the same
  // toast again at the next arrival.
  Data().SetAcquireRewardAtOcean(0, 0);
  SaveAfterEntry();
}

// With a TorvaneManager the save is handed over as an action for later, so callers can't count on
// it being done when this returns.
void GameManager::SaveAfterEntry() {
  // The branches come fresh from the server first, and the save point runs once their reply is in.
  if (TorvaneManager::_this)
    TorvaneManager::_this->Send(TorvaneManager::SERVER_STATE::MANAGER_GET_BRANCH,
                                {GameDataManager::_this, &GameDataManager::SaveDataToServerAction});
  else
    Data().SaveDataToServer();
}

}  // namespace squeeze
