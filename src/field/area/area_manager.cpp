/*
 * Keeps one island scene loaded on top of the game, ties it to the save and passes calls on to it.
 * Load records the new area and, after an optional fade, IE_Load awaits the scene; as that wakes,
 * its AreaObjectManager registers here and is mapped from the save, and the characters are placed
 * afterwards. The current area lives in GameDataManager, while _iLoadAreaIndex tracks the scene
 * requested last, so the two can differ. The later forwards go through _scrAreaObjectManager,
 * which is empty between islands.
 */
#include "field/area/area_manager.h"

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/game_data_define.h"
#include "engine/base/fault.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "field/area/area_object_manager.h"
#include "field/characters/character.h"
#include "field/characters/character_player.h"
#include "field/control/camera_follow_manager.h"
#include "field/objects/area_object_base.h"
#include "field/stand/area_sell_point.h"
#include "islands/island_grid.h"
#include "islands/island_table.h"
#include "shell/audio/audio_manager.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "story/quests/quest_notification.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_character_manager.h"
#include "story/stage/event_screen_effect_manager.h"

namespace squeeze {
namespace {

// The home island's harbour, where boats come in.
constexpr int kHarbourCell[] = {15, 32};

// The keepers whose presence the saved records decide after a script's island change: 5 and 62..66.
bool IsStandKeeper(int iIndex) { return iIndex == 5 || (iIndex >= 62 && iIndex <= 66); }

}  // namespace

// The static pointer is how an island's registry finds this manager when it wakes. The save hook
// is bound only if GameDataManager exists already, so that one must be created first.
void AreaManager::OnCreated() {
  _this = this;
  for (int area = 0; area < IslandTable::kAreaCount; ++area) _listArea.emplace_back(IslandTable::Scene(area));
  if (GameDataManager::_this) GameDataManager::_this->_actionSaveArea = {this, &AreaManager::SaveGameData};
}

void AreaManager::OnDestroyed() {
  // Scripts still waiting on a load that will never end are let go with it.
  _action = {};
}

int AreaManager::GetAreaIndex() const {
  return GameDataManager::_this ? GameDataManager::_this->GetAreaIndex() : 0;
}

void AreaManager::SetAreaIndex(int iAreaIndex) {
  if (GameDataManager::_this) GameDataManager::_this->SetAreaIndex(iAreaIndex);
}

std::string AreaManager::GetSceneName(int iAreaIndex) const {
  return std::string(IslandTable::Scene(iAreaIndex));
}

// Scenes and grid cells go by area number, map records and music by island number; this converts
// the current one.
int AreaManager::MappedIsland() const { return IslandTable::Island(GetAreaIndex()); }

// ---- Loading

void AreaManager::Load(bool bFade, int iAreaIndex, Action<> action, bool bScript) {
  // Compared with the scene requested last, not with the save's area: at start _iLoadAreaIndex is
  // -1, so a save that already names area 3 still loads it.
  if (iAreaIndex == _iLoadAreaIndex) {
    action();
    return;
  }
  // Tested before anything changes, so a refused area leaves the loaded island, the saved index
  // and the pending action as they were.
  if (IslandTable::Scene(iAreaIndex).empty() || iAreaIndex == IslandTable::kOcean)
    throw Fault("area {} is no island that loads here", iAreaIndex);
  if (_iLoadAreaIndex != -1) {
    // The old ship is left through here too: then its scene goes, not island 0's.
    const int leaving = GetAreaIndex() == IslandTable::kOldShip ? IslandTable::kOldShip : _iLoadAreaIndex;
    // Dropped now rather than when the old scene goes, so forwards cannot reach an island being
    // left; the unload is started here but not awaited.
    _scrAreaObjectManager = {};
    Run(IE_Unload(GetSceneName(leaving)));
  }
  // Both are set before the scene loads: the waking registry asks MappedIsland which record to
  // map, and the old area would give it the previous island's.
  _iLoadAreaIndex = iAreaIndex;
  SetAreaIndex(iAreaIndex);
  _action = std::move(action);
  if (UserInfoManager::_this) UserInfoManager::_this->SetPopularity(IslandTable::Island(iAreaIndex));
  _bFade = bFade;
  // Raised here as well as in IE_Load, so IsLoading is already true while the screen fades out.
  _bLoading = true;
  // A faded load swaps the island behind black.
  if (bFade && EventScreenEffectManager::_this)
    EventScreenEffectManager::_this->FadeOut(0, EventScreenEffectManager::Instant,
                                             {this, [this] { Load(); }});
  else if (bFade)
    Load();
  else
    Run(IE_Load(_action, bScript));
}

void AreaManager::Load() { Run(IE_Load(_action, false)); }

Routine AreaManager::IE_Load(Action<> action, bool bScript) {
  _bScript = bScript;
  _bLoading = true;
  // Read once before the wait, so scene and character map stay a pair even if the save's area
  // changes meanwhile; area 3 gives m3s.
  const int area = GetAreaIndex();
  co_await Scenes::LoadAdditive(GetSceneName(area));
  // The island's registry has registered itself while its scene came alive.
  EventCharacterManager* characters = EventCharacterManager::_this.Get();
  if (characters) {
    characters->LoadMapInfoCharacter(fmt::format("m{}s", area));
    // The cast is handed both finishing calls, Loaded listed ahead of the caller's action; the
    // block at the end makes them itself only when there is no cast.
    characters->SetMapInfoCharacter(false, {Action<>(this, &AreaManager::Loaded), action});
    if (_bScript) characters->MappingGameDataForScript();
  }
  if (bScript) CharacterEnableCheckLoadToScript();
  CharacterResetting();
  if (CashShopManager::_this) CashShopManager::_this->EnableEventButton();
  _bLoading = false;
  if (!characters) {
    Loaded();
    action();
  }
}

// Takes the name by value because the caller's string is a temporary, gone before the awaited
// unload ends.
Routine AreaManager::IE_Unload(std::string scene) { co_await Scenes::Unload(scene); }

// Without an effect manager the last step is called directly, so a faded load still gets its
// music. An unfaded one leaves the music alone.
void AreaManager::Loaded() {
  if (!_bFade) return;
  if (EventScreenEffectManager::_this)
    EventScreenEffectManager::_this->FadeIn(0, EventScreenEffectManager::Instant,
                                            {this, &AreaManager::FadeInFinishAfterPort});
  else
    FadeInFinishAfterPort();
}

// The music stays as it is while a game event runs. Otherwise the island number is cast straight
// to GameMusic: island 2 plays value 2, so the enum must keep that order.
void AreaManager::FadeInFinishAfterPort() {
  if (GameEventManager::Running()) return;
  AudioManager::This().PlayMusic(static_cast<GameMusic>(IslandTable::Island(GetAreaIndex())), 1);
}

// ---- Registry

void AreaManager::SetAreaObjectManager(AreaObjectManager* manager) {
  // Stored before the mapping, so code reached from it can already use the forwards. The new area
  // must be set by now, since MappedIsland reads it.
  _scrAreaObjectManager = manager;
  manager->MappingGameData(MappedIsland());
  manager->EnableAreaObjectShip();
}

// Load does not wait for the unload, so an old scene may withdraw after the next has registered;
// the comparison keeps that late call from clearing the new registry.
void AreaManager::ForgetAreaObjectManager(AreaObjectManager* manager) {
  if (_scrAreaObjectManager.Get() == manager) _scrAreaObjectManager = {};
}

void AreaManager::MappingGameData2() {
  if (_viewport && GameDataManager::_this)
    _viewport->SetLocalPosition(GameDataManager::_this->GetGameData()._vecAreaViewport);
  if (QuestNotificationManager::_this) QuestNotificationManager::_this->Enable(-1, false);
}

void AreaManager::SaveGameData() {
  GameDataManager* data = GameDataManager::_this.Get();
  if (!data) return;
  if (_viewport) data->GetGameData()._vecAreaViewport = _viewport->LocalPosition();
  if (!_scrAreaObjectManager) return;
  SaveCharacters(*data);
  _scrAreaObjectManager->SaveGameData(MappedIsland());
}

void AreaManager::SaveCharacters(GameDataManager& data) const {
  // Before the island's people are placed there is nobody to write, and the saved ones stay.
  EventCharacterManager* cast = EventCharacterManager::_this.Get();
  if (!cast || cast->GetCharacterList().empty()) return;
  const int island = MappedIsland();
  // The home island's placement puts the avatar back at the harbour for a load that is not a saved one.
  if (island == 0)
    if (MapInfoCharacter* avatar = cast->GetMapInfoCharacter(GameDataManager::kAvatar)) {
      avatar->_iPositionX = kHarbourCell[0];
      avatar->_iPositionY = kHarbourCell[1];
      avatar->_iDirection = 0;
    }
  std::vector<MapDataCharacter>& saved = data.GetMapData(island)._listCharacter;
  saved.clear();
  for (const auto& [index, character] : cast->GetCharacterList()) {
    if (!character) continue;
    const Object& self = character->Self();
    // The avatar counts as awake even when hidden at this moment. Others keep their state: a
    // hidden character 62 is stored as false, still with its position and angles.
    saved.push_back(
        {index, index == GameDataManager::kAvatar || self.IsActive(), self.Position(), self.Angles()});
  }
}

// Goes by the records, so a keeper without one stays as placed. A record of 64 marked false hides
// and disables that keeper; one of 67 is passed over.
void AreaManager::CharacterEnableCheckLoadToScript() {
  EventCharacterManager* characters = EventCharacterManager::_this.Get();
  if (!characters || !GameDataManager::_this) return;
  for (const MapDataCharacter& record : GameDataManager::_this->GetMapCharacter())
    if (IsStandKeeper(record._iIndex))
      if (Character* keeper = characters->GetCharacter(record._iIndex)) {
        keeper->Self().SetActive(record._bActiiveSelf);
        keeper->Enable(record._bActiiveSelf);
      }
}

// Does two separate jobs: fills an empty character list from the cast just placed, and rebuilds
// the option list when its length does not fit the island's objects.
void AreaManager::CharacterResetting() {
  if (!GameDataManager::_this) return;
  // The first visit's snapshot of every character the island placed, the avatar always awake.
  std::vector<MapDataCharacter>& saved = GameDataManager::_this->GetMapCharacter();
  if (saved.empty() && EventCharacterManager::_this) {
    // At home the avatar's placement goes back to the harbour for the next time it is placed.
    if (MapInfoCharacter* avatar =
            EventCharacterManager::_this->GetMapInfoCharacter(GameDataManager::kAvatar);
        avatar && MappedIsland() == 0) {
      avatar->_iPositionX = 15;
      avatar->_iPositionY = 32;
      avatar->_iDirection = 0;
    }
    for (const auto& [index, character] : EventCharacterManager::_this->GetCharacterList()) {
      if (!character) continue;
      MapDataCharacter& record = saved.emplace_back();
      record._iIndex = index;
      record._bActiiveSelf = index == GameDataManager::kAvatar || character->Self().IsActive();
      if (!character->Self().IsActive()) continue;
      record._vecPosition = character->Self().Position();
      record._vecAngle = character->Self().Angles();
      character->PositionY();
    }
  }
  AreaObjectManager* registry = _scrAreaObjectManager.Get();
  if (!registry || !GameDataManager::_this) return;
  std::vector<int>& options = GameDataManager::_this->GetMapData(MappedIsland())._listMapOption;
  // With 3 options saved for 4 objects the registry applied none, so the list is refilled from
  // what the objects report; an empty slot gives 0 to keep later indices in place.
  if (options.size() == registry->_listAreaObjectBase.size()) return;
  options.clear();
  for (const Ref<AreaObejctBase>& object : registry->_listAreaObjectBase)
    options.push_back(object ? object->GetMapOption() : 0);
}

// ---- Viewport

void AreaManager::ViewportInit() {
  if (_viewport) _viewport->SetLocalPosition(Vec3(0));
  if (CameraFollowManager::_this) CameraFollowManager::_this->SetInit();
}

void AreaManager::ViewportMove(int iPositionX, int iPositionY, Action<> action) {
  Run(IE_ViewportMove(iPositionX, iPositionY, std::move(action)));
}

void AreaManager::ViewportZero(int iOption, Action<> action) {
  Run(IE_ViewportZero(iOption, std::move(action)));
}

Routine AreaManager::IE_ViewportMove(int iPositionX, int iPositionY, Action<> action) {
  const Vec2 ground = Position(iPositionX, iPositionY);
  if (_viewport) _viewport->SetLocalPosition({ground.x, 0, ground.y});
  if (CameraFollowManager::_this && _viewport) CameraFollowManager::_this->SetTargetMain(_viewport, true);
  // The wait and the action follow even without a viewport, so a script depending on the action
  // goes on.
  co_await Seconds(0.5f);
  if (action) action();
}

Routine AreaManager::IE_ViewportZero(int iOption, Action<> action) {
  // Back onto the player, the camera follows the avatar again: else it would stay where the viewport was
  // left and watch the player walk out of the picture.
  if (iOption == 1 && _viewport)
    if (const Ref<Object> avatar = Scenes::Find(CharacterPlayer::kObjectName)) {
      _viewport->SetLocalPosition(avatar->LocalPosition());
      if (CameraFollowManager::_this) CameraFollowManager::_this->SetTargetMain(avatar, true);
    }
  co_await Seconds(0.5f);
  action();
}

// ---- Grid

Vec2 AreaManager::Position(int iAreaIndex, int iPositionX, int iPositionY) {
  return IslandGrid::Position(iAreaIndex, static_cast<float>(iPositionX), static_cast<float>(iPositionY));
}

float AreaManager::PositionX(float fPositionX) const {
  return IslandGrid::PositionX(GetAreaIndex(), fPositionX);
}

float AreaManager::PositionY(float fPositionY) const {
  return IslandGrid::PositionY(GetAreaIndex(), fPositionY);
}

// ---- Forwards

AreaSellPoint* AreaManager::GetSellPoint(int iSellPointIndex) const {
  return _scrAreaObjectManager ? _scrAreaObjectManager->GetSellPoint(iSellPointIndex) : nullptr;
}

// An index means a stand only within its island: island 1, stand 2 asked for while island 3 is
// loaded gives null, not island 3's stand 2.
AreaSellPoint* AreaManager::GetLiveSellPoint(int iIsland, int iSellPointIndex) const {
  return MappedIsland() == iIsland ? GetSellPoint(iSellPointIndex) : nullptr;
}

void AreaManager::UiSellPointCustomerCount(int iIsland) {
  if (!_scrAreaObjectManager || MappedIsland() != iIsland) return;
  for (const Ref<AreaSellPoint>& point : _scrAreaObjectManager->_listSellPoint)
    if (point) point->UiCustomerCount();
}

std::vector<Ref<AreaSellPoint>> AreaManager::GetSellPoint() const {
  return _scrAreaObjectManager ? _scrAreaObjectManager->_listSellPoint : std::vector<Ref<AreaSellPoint>>{};
}

std::vector<Ref<AreaObejctBase>> AreaManager::GetAreaObejctBase() const {
  return _scrAreaObjectManager ? _scrAreaObjectManager->_listAreaObjectBase
                               : std::vector<Ref<AreaObejctBase>>{};
}

// Turned round because the registry's method of the same name takes the active state: bHide true
// arrives as false.
void AreaManager::HideSellPoint(bool bHide) {
  if (_scrAreaObjectManager) _scrAreaObjectManager->HideSellPoint(!bHide);
}

void AreaManager::SetSellPointEnable(int iSellPointIndex, bool bEnable) {
  if (_scrAreaObjectManager) _scrAreaObjectManager->SetSellPointEnable(iSellPointIndex, bEnable);
}

bool AreaManager::IsSellPointEnable(int iSellPointIndex) const {
  return _scrAreaObjectManager && _scrAreaObjectManager->IsSellPointEnable(iSellPointIndex);
}

void AreaManager::SetSellPointCustomerCountMax(int iCustomerCountMax) {
  if (_scrAreaObjectManager) _scrAreaObjectManager->SetSellPointCustomerCountMax(iCustomerCountMax);
}

void AreaManager::MaxSellPointCustomerCount() {
  if (_scrAreaObjectManager) _scrAreaObjectManager->MaxSellPointCustomerCount();
}

void AreaManager::InitSellPointCustomerCount() {
  if (_scrAreaObjectManager) _scrAreaObjectManager->InitSellPointCustomerCount();
}

void AreaManager::SetSellPointCustomerCount(int iSellPointIndex, int iCustomerCount) {
  if (_scrAreaObjectManager)
    _scrAreaObjectManager->SetSellPointCustomerCount(iSellPointIndex, iCustomerCount);
}

int AreaManager::GetSellPointCustomerCount(int iSellPointIndex) const {
  return _scrAreaObjectManager ? _scrAreaObjectManager->GetSellPointCustomerCount(iSellPointIndex) : 0;
}

void AreaManager::TutorialSetting(int iSettingIndex) {
  if (_scrAreaObjectManager) _scrAreaObjectManager->TutorialSetting(iSettingIndex);
}

void AreaManager::TutorialScreenEffect(int iScreenEffectIndex, bool bOnOff) {
  if (_scrAreaObjectManager) _scrAreaObjectManager->TutorialScreenEffect(iScreenEffectIndex, bOnOff);
}

void AreaManager::ZavizodoBridgeOpen(int iBridgeIndex, int iMapOption) {
  if (_scrAreaObjectManager)
    _scrAreaObjectManager->SetMapOption(iBridgeIndex, iMapOption == -1 ? 1 : iMapOption);
}

void AreaManager::EnableAreaObjectShip() {
  if (_scrAreaObjectManager) _scrAreaObjectManager->EnableAreaObjectShip();
}

void AreaManager::DisableAreaObjectShip() {
  if (_scrAreaObjectManager) _scrAreaObjectManager->DisableAreaObjectShip();
}

// Must run while the save still names the pirates' island; once Load has set the next area the
// test fails and nothing is recorded.
void AreaManager::CharacterEnableSaveToScript() {
  if (GetAreaIndex() == GameDataDefine::kPirateIsland && GameDataManager::_this)
    (void)GameDataManager::_this->SaveData(false);
}

}  // namespace squeeze
