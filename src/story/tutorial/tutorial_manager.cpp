#include "story/tutorial/tutorial_manager.h"

#include <array>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/tables/game_data_define.h"
#include "core/tables/ship_data_manager.h"
#include "field/area/area_manager.h"
#include "field/objects/area_object_base.h"
#include "shell/audio/audio_manager.h"
#include "shell/scene/game_loader.h"
#include "shell/tutorial/tutorial_effect.h"
#include "stands/main_game_data_manager.h"
#include "stands/sell/sell_game_manager.h"
#include "story/endings/ending_manager.h"
#include "story/quests/quest_manager.h"
#include "story/script/game_event_manager.h"

namespace squeeze {
namespace {

constexpr int kShipLevelMax = 4;
constexpr int kTrialShoppingAgent = 107024001;
constexpr int kTrialFruitSorter = 107025001;
// The follow-up scripts of the three selling-game tutorials.
constexpr int kScriptAfterSorting = 2130, kScriptAfterPouring = 2140, kScriptAfterBasics = 2150;

GameDataManager* Data() { return GameDataManager::_this.Get(); }
AreaManager* Areas() { return AreaManager::_this.Get(); }

int LoadedIsland() {
  const GameDataManager* data = Data();
  return data ? data->GetAreaIndex() : -1;
}

// Area object n of the loaded island takes the option; nothing is saved.
void AreaOption(int iObject, int iMapOption) {
  const AreaManager* areas = Areas();
  if (!areas) return;
  const std::vector<Ref<AreaObejctBase>> objects = areas->GetAreaObejctBase();
  if (iObject < 0 || iObject >= static_cast<int>(objects.size()) || !objects[iObject]) return;
  objects[iObject]->SetMapOption(iMapOption);
}

// Element n of an island's saved map options.
void SavedOption(int iIsland, int iIndex, int iMapOption) {
  GameDataManager* data = Data();
  if (!data) return;
  std::vector<int>& options = data->GetMapData(iIsland)._listMapOption;
  if (static_cast<int>(options.size()) <= iIndex) options.resize(iIndex + 1, 0);
  options[iIndex] = iMapOption;
}

void SeaChart(int iIsland) {
  if (GameDataManager* data = Data()) data->SetOcean(iIsland);
}

void ProgressCheck() {
  if (QuestManager::_this) QuestManager::_this->ProgressCheck();
}

void ShowShip() {
  if (AreaManager* areas = Areas()) areas->EnableAreaObjectShip();
}

void TrialItem(int iItemID, int iDays) {
  if (InventoryManager::_this) InventoryManager::_this->InsertDay(iItemID, iDays);
}

MainGameDataManager::MainGameData* StandRecord() {
  return MainGameDataManager::_this ? &MainGameDataManager::_this->GetMainGameData() : nullptr;
}

void StandFlag(bool MainGameDataManager::MainGameData::*flag) {
  if (MainGameDataManager::MainGameData* record = StandRecord()) record->*flag = true;
}

void SpecialCustomer(int iSlot) {
  if (MainGameDataManager::MainGameData* record = StandRecord()) record->_bArrSpecialCustomer[iSlot] = true;
}

// The captain's battleship: one level up, to the top at most, with that level's HP.
void Battleship() {
  GameDataManager* data = Data();
  if (!data) return;
  UserInfoData profile = data->GetUserInfoData();
  profile._bShip = true;
  profile._iShipUpgrade = std::min(profile._iShipUpgrade + 1, kShipLevelMax);
  if (const ShipDataManager* ships = ShipDataManager::Find())
    if (const ShipInfo* ship = ships->FindPlayerShipData(profile._iShipUpgrade))
      profile._iShipHp = ship->_iHp;
  data->SetUserInfoData(profile);
  SavedOption(1, 0, 1);
  AreaOption(0, 1);
  ShowShip();
  ProgressCheck();
}

void SkyscraperHeadOffice() {
  SavedOption(8, 1, 1);
  SavedOption(8, 2, 1);
  AreaOption(1, 1);
  AreaOption(2, 1);
  if (AreaManager* areas = Areas()) {
    areas->ZavizodoBridgeOpen(1, -1);
    areas->ZavizodoBridgeOpen(2, -1);
  }
  ProgressCheck();
}

void SecretGarden() {
  SavedOption(8, 3, 1);
  AreaOption(3, 1);
  if (AreaManager* areas = Areas()) areas->ZavizodoBridgeOpen(3, -1);
  SavedOption(8, 0, 2);
  AreaOption(0, 2);
  if (AreaManager* areas = Areas()) areas->ZavizodoBridgeOpen(0, 2);
  ProgressCheck();
}

// One world setting: what it changes, and whether the script goes on as soon as it is done. The ones that
// change nothing are the story's own markers.
struct WorldSettingRow {
  void (*apply)() = nullptr;
  bool bContinue = true;
};

constexpr auto kWorldSettings = [] {
  std::array<WorldSettingRow, TutorialManager::kSettingMax + 1> rows{};
  rows[4] = {[] {
    TrialItem(kTrialShoppingAgent, GameDataDefine::_listLimitDayItem[1]);
    if (ItemShopInventoryManager::_this) ItemShopInventoryManager::_this->Insert(kTrialShoppingAgent, 1);
  }};
  rows[5] = {[] {
    if (AreaManager* areas = Areas()) areas->TutorialSetting(5);
  }};
  rows[7] = {Battleship};
  // The gate opens after the script has gone on, so that its sound is heard over the next line.
  rows[8] = {[] {
    if (AreaManager* areas = Areas()) areas->TutorialSetting(8);
  }};
  rows[11] = {[] { SeaChart(6); }};
  rows[12] = {[] {
    SavedOption(1, 1, 1);
    AreaOption(1, 1);
  }};
  rows[13] = {[] { SeaChart(8); }};
  rows[14] = {[] { SavedOption(0, 2, 1); }};
  rows[18] = {[] { SeaChart(5); }};
  rows[26] = {[] { StandFlag(&MainGameDataManager::MainGameData::_bWaffleFruit); }};
  rows[28] = {[] { SeaChart(2); }};
  rows[30] = {[] {
    if (GameDataManager* data = Data()) data->SetIngrediant(1);
  }};
  rows[33] = {[] { StandFlag(&MainGameDataManager::MainGameData::_bWaffleShapeChange); }};
  rows[34] = {[] { TrialItem(kTrialFruitSorter, GameDataDefine::_listLimitDayItem[0]); }};
  rows[42] = {[] { SeaChart(3); }};
  rows[43] = {[] { SeaChart(4); }};
  rows[44] = {[] {
    if (GameDataManager* data = Data()) data->GetUserInfoData()._bShip = true;
    ShowShip();
    SeaChart(1);
  }};
  rows[46] = {[] { SeaChart(7); }};
  rows[48] = {[] { StandFlag(&MainGameDataManager::MainGameData::_bBlender); }};
  rows[50] = {[] {
    if (LoadedIsland() == 4) AreaOption(0, 1);
  }};
  rows[51] = {[] {
    if (LoadedIsland() == 4) AreaOption(0, 0);
  }};
  rows[52] = {SkyscraperHeadOffice};
  rows[53] = {SecretGarden};
  rows[56] = {[] { SpecialCustomer(0); }};
  rows[57] = {[] { SpecialCustomer(1); }};
  rows[58] = {[] { SpecialCustomer(2); }};
  rows[59] = {[] { SpecialCustomer(4); }};
  rows[60] = {[] { SpecialCustomer(3); }};
  rows[61] = {[] { SpecialCustomer(5); }};
  return rows;
}();

// The settings that the stand's tutorial handler answers, and the ending's cut-in.
constexpr int kWaffleOnCourse = 31, kMixedJuiceTutorial = 47, kEndingCut = 54, kGateOpen = 8;
// The lessons' quests, and the lesson setting whose end lets its script go on over the stand.
constexpr int kQuestSorting = 15, kQuestPouring = 25, kBlueJuiceCustomer = 41;

void StartScript(int iScript) {
  if (GameEventManager::_this) GameEventManager::_this->LoadScriptIndex(iScript, -1);
}

}  // namespace

void TutorialManager::TutorialSetting(bool bWorldSetting, int iSettingIndex, Action<> actionDone) {
  _iSettingIndex = iSettingIndex;
  if (!bWorldSetting) {
    // A lesson at the juice stand, at no stand of the island.
    if (SellGameManager::_this) SellGameManager::_this->Enable(true, -1, GameLoader::kJuice);
    if (GameLoader::_this)
      GameLoader::_this->TutorialSetting(iSettingIndex, actionDone,
                                         {this, &TutorialManager::TutorialCallback});
    return;
  }
  if (iSettingIndex < 0 || iSettingIndex > kSettingMax) return;
  WorldSetting(iSettingIndex, actionDone);
}

void TutorialManager::WorldSetting(int iSettingIndex, const Action<>& actionDone) {
  if (iSettingIndex == kWaffleOnCourse || iSettingIndex == kMixedJuiceTutorial) {
    // The loaded stand's lesson goes on from here; without one the script goes on.
    if (GameLoader::_this && GameLoader::_this->_TutorialSetting)
      return GameLoader::_this->TutorialSettingWaffle(iSettingIndex, actionDone);
    if (actionDone) actionDone();
    return;
  }
  if (iSettingIndex == kEndingCut) {
    // The endings earned join the gallery's list; the first earned shows, and the script goes on at its end.
    if (QuestManager::_this && EndingManager::_this) {
      QuestManager::_this->RecordEndings();
      const std::vector<E_ENDING> earned = QuestManager::_this->GetEndingClearCheck();
      if (!earned.empty()) return EndingManager::_this->SetEndingCutin(earned.front(), true, actionDone);
    }
    if (actionDone) actionDone();
    return;
  }
  const WorldSettingRow& row = kWorldSettings[iSettingIndex];
  if (row.apply) row.apply();
  if (actionDone) actionDone();
  if (iSettingIndex == kGateOpen) AudioManager::This().PlaySound(GameSound::GateOpen);
}

void TutorialManager::TutorialCallback(bool bSuccess) {
  QuestManager* quests = QuestManager::_this.Get();
  switch (_iSettingIndex) {
    case 2:
      if (quests) quests->Insert(kQuestSorting, E_QUEST_STATE::_1_ACCOMPLISH);
      TutorialCallback2();
      CloseLessonStand();
      break;
    case 9:
      if (quests) quests->Insert(kQuestPouring, E_QUEST_STATE::_1_ACCOMPLISH);
      TutorialCallback9();
      CloseLessonStand();
      break;
    case 35:
      if (quests) quests->ProgressRsult(0, bSuccess);
      TutorialCallback35();
      // The village stand's customers were the lesson's.
      if (bSuccess && Areas()) Areas()->SetSellPointCustomerCount(0, 0);
      CloseLessonStand();
      _bTutorial = false;
      break;
    case kBlueJuiceCustomer:
      // The stand stays, and the script that waited on it goes on.
      if (GameEventManager::_this) GameEventManager::_this->Event();
      break;
    default:
      break;
  }
}

void TutorialManager::CloseLessonStand() {
  if (!GameLoader::_this) return;
  GameLoader::_this->_bTutorial = true;
  GameLoader::_this->Disable();
}

void TutorialManager::TutorialCallback2() { StartScript(kScriptAfterSorting); }
void TutorialManager::TutorialCallback9() { StartScript(kScriptAfterPouring); }
void TutorialManager::TutorialCallback35() { StartScript(kScriptAfterBasics); }

void TutorialManager::TutorialScreenEffect(int iEffectIndex, bool bOn, Action<> actionDone) {
  using BOX = TutorialEffect::BOXTYPE;
  const auto box = [bOn](BOX eBox) {
    TutorialEffect* overlay = TutorialEffect::_this.Get();
    if (!overlay) return;
    bOn ? overlay->SetTutoEffect(eBox, TutorialEffect::HANDTYPE::NONE) : overlay->Disable();
  };
  // Effect 13 focuses sell point 0, effect 12 sell point 1.
  const auto focus = [bOn, iEffectIndex] {
    if (AreaManager* areas = Areas()) areas->TutorialScreenEffect(iEffectIndex, bOn);
  };
  switch (iEffectIndex) {
    case 0:
      box(BOX::E_CP);
      break;
    case 7:
      box(BOX::E_POP);
      break;
    case 14:
      box(BOX::E_GOLD);
      break;
    case 16:
      box(BOX::E_HP);
      break;
    case 12:
    case 13:
      focus();
      break;
    default:
      break;
  }
  if (actionDone) actionDone();
}

}  // namespace squeeze
