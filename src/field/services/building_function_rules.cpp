// What each service does with the option of the button pressed: prices, limits, questions and their answers.
// Every flow ends by closing the service, but for a departure, which ends at sea.
#include "core/game_data_manager.h"
#include "core/rules/game_map_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/island_service_tables.h"
#include "core/tables/my_localization_manager.h"
#include "core/tables/ship_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "field/characters/character.h"
#include "field/services/building_function_base.h"
#include "field/services/building_function_manager.h"
#include "field/services/hospital_effects.h"
#include "field/services/service_field.h"
#include "field/services/service_tables.h"
#include "ocean/ocean_scene.h"
#include "ocean/ship_repair.h"
#include "server/ads/ad_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/main_00.h"
#include "shell/loading/loading_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_manager.h"
#include "story/effects/cut_in_manager.h"
#include "story/quests/quest_manager.h"

namespace squeeze {
namespace {

using service_field::Format;
using service_field::PopupOk;
using service_field::PopupYesNo;
using service_field::Text;

void MenuSound() { AudioManager::This().PlaySound(GameSound::MenuSelect); }

// Pops the row's close action, which the answer of the question that follows replaces.
void RemoveRowBackAction() {
  if (BackManager::_this) BackManager::_this->DeleteAction();
}

std::string IngredientName(const IngredientRefill& refill) {
  const MyLocalizationManager* names = Service<MyLocalizationManager>::Find();
  return names ? names->FindLocalizationData_IngredientName(FunctionManager::_gSystemLang, refill.strNameKey)
               : std::string();
}

// Points into the live game data rather than at a copy, so writes through it change the profile
// itself. A non-null result also means that GameDataManager exists.
UserInfoData* Profile() {
  return GameDataManager::_this ? &GameDataManager::_this->GetUserInfoData() : nullptr;
}

InventoryManager* Bag() { return InventoryManager::_this.Get(); }

// The heal row of the next heal; from the fiftieth on, the fiftieth's.
const HospitalHealInfo* NextHeal() {
  const HospitalInfoManager* hospital = Service<HospitalInfoManager>::Find();
  const UserInfoData* profile = Profile();
  if (!hospital || !profile) return nullptr;
  // Rows count from 1: after 0 heals the next is row 1, after 49 it is row 50, and after 50 the
  // minimum of 51 and 50 keeps it at row 50.
  return hospital->GetHospitalHealInfo(
      std::min(profile->_iHospitalUse + 1, BuildingFunctionManager::kHospitalUseMax));
}

const HospitalUpgradeInfo* NextUpgrade() {
  const HospitalInfoManager* hospital = Service<HospitalInfoManager>::Find();
  const UserInfoData* profile = Profile();
  // Unlike the heals there is no cap here, because Hospital refuses once the count reaches 25; the
  // last row asked for from there is 24 + 1 = 25.
  return hospital && profile ? hospital->GetHospitalUpgradeInfo(profile->_iHpUpgrade + 1) : nullptr;
}

const ShipInfo* PlayerShip(int iLevel) {
  const ShipDataManager* ships = Service<ShipDataManager>::Find();
  return ships ? ships->FindPlayerShipData(iLevel) : nullptr;
}

}  // namespace

// ---- Ingredient refills

void BuildingFunctionManager::BuyIngredient(int iService, int iOption) {
  const IngredientRefill* refill = FindIngredientRefill(iService);
  if (!refill) return;
  if (iOption == 1) return QuitButton();
  if (iOption != 0) return;
  RemoveRowBackAction();
  // The popup's answer brings only yes or no, so PopupBuyIngredientResult finds the refill again
  // through this number. EnableBuildingFunction, which otherwise stores it, is not used on this
  // path.
  _iBuildingFunctionIndex = iService;
  const std::string text = Format("buy_ingredient_text_1", IngredientName(*refill)) + "\n" +
                           Format("buy_ingredient_text_2", FunctionManager::FormatN0(refill->iPrice));
  PopupYesNo(Text("buy_ingredient_title"), text, {this, &BuildingFunctionManager::PopupBuyIngredientResult});
}

void BuildingFunctionManager::PopupBuyIngredientResult(int iResult) {
  if (iResult != 1) return DisableBuildingUI();
  const IngredientRefill* refill = FindIngredientRefill(_iBuildingFunctionIndex);
  InventoryManager* bag = Bag();
  if (!refill || !bag) return;
  const InventoryData* stock = bag->Select(refill->iItemID);
  // Only a stock below the maximum is sold a refill; otherwise the player gets a notice and pays
  // nothing.
  if (stock && stock->_iCount < bag->GetIngredientMaxCount())
    return IngredientMax(refill->iPrice, refill->iItemID, refill->iCutIn);
  const std::string name = IngredientName(*refill);
  PopupOk(Format("already_ingredient_title", name), Format("already_ingredient_text", name),
          {this, &BuildingFunctionManager::DisableBuildingUI});
}

void BuildingFunctionManager::IngredientMax(int iPrice, int iItemID, int iCutInType) {
  InventoryManager* bag = Bag();
  if (!bag) return;
  if (!bag->IsGold(iPrice))
    return PopupOk(Text("gold_shortage_title"), Text("gold_shortage_text"),
                   {this, &BuildingFunctionManager::DisableBuildingUI});
  // The price is flat: a stock missing a single piece costs as much to fill as an empty one.
  bag->UseGold(-iPrice);
  bag->SetIngredientMax(iItemID);
  // A quest that wants the pantry full is met at the stall, and the sale is saved at once, as the item
  // shop's is, so that a quit keeps what was paid for.
  if (QuestManager::_this) QuestManager::_this->ProgressCheck();
  // Comes after the gold, the stock and the quest check, so that one save carries all three.
  if (GameDataManager::_this) GameDataManager::_this->SaveDataToServer();
  StartStep(IE_CutIn(iCutInType));
}

Routine BuildingFunctionManager::IE_CutIn(int iCutInType) {
  if (CutInManager::_this) CutInManager::_this->Enable(iCutInType);
  // The picture stays for 2 seconds. Without a cut-in manager the wait and the closing below still
  // happen, so the service ends either way.
  co_await Seconds(kCutInSeconds);
  // Taking the picture away brings the HUD and the island's music back.
  if (CutInManager::_this) CutInManager::_this->Disable();
  service_field::ShowHud(true);
  DisableBuildingUI();
}

// ---- Hospital

void BuildingFunctionManager::Hospital(int iOption) {
  UserInfoData* profile = Profile();
  InventoryManager* bag = Bag();
  // Tested before the data checks, so that the row can be closed even when the profile or the
  // inventory is absent.
  if (iOption == 3) return QuitButton();
  if ((iOption != 1 && iOption != 2) || !profile || !bag || !UserInfoManager::_this) return;
  RemoveRowBackAction();
  const Action<> close{this, &BuildingFunctionManager::DisableBuildingUI};
  if (iOption == 1) {
    // Full health is turned away before any price is looked up. GameDataManager needs no test of
    // its own here, since a non-null profile came from it.
    if (GameDataManager::_this->GetHp() >= UserInfoManager::_this->GetHpMax())
      return PopupOk(Text("recovery_title"), Text("recovery_text_1"), close);
    const HospitalHealInfo* heal = NextHeal();
    if (!heal) return DisableBuildingUI();
    // This only checks that the player can pay. The CP is taken in HealingEffectFinish, after the
    // yes and the effect, so a no costs nothing.
    if (!bag->IsCp(heal->_iHospitalPrice))
      return PopupOk(Text("cp_shortage_title"), Text("cp_shortage_text"), close);
    return PopupYesNo(Text("recovery_title"),
                      Format("recovery_text_2", FunctionManager::FormatN0(heal->_iHospitalPrice)),
                      {this, &BuildingFunctionManager::PopupHospitalHeal});
  }
  // The limit is tested before the day flag, so a player with 25 upgrades gets this notice
  // whatever the flag says.
  if (profile->_iHpUpgrade >= kHpUpgradeMax)
    return PopupOk(Text("reinforce_title"), Text("reinforce_text_3"), close);
  // HpUpgradeFinish clears this flag, so after one upgrade the next is refused until the flag has
  // been set again.
  if (!profile->_bHpUpgradeDay) return PopupOk(Text("reinforce_title"), Text("reinforce_text_4"), close);
  const HospitalUpgradeInfo* upgrade = NextUpgrade();
  if (!upgrade) return DisableBuildingUI();
  if (!bag->IsCp(upgrade->_iHospitalPrice))
    return PopupOk(Text("cp_shortage_title"), Text("cp_shortage_text"), close);
  PopupYesNo(
      Text("reinforce_title"),
      fmt::format(fmt::runtime(Text("reinforce_text_2")), FunctionManager::FormatN0(upgrade->_iHospitalPrice),
                  upgrade->_iHospitalHPIncreaseValue),
      {this, &BuildingFunctionManager::PopupHospitalUpgrade});
}

void BuildingFunctionManager::PopupHospitalHeal(int iResult) {
  if (iResult != 1) return DisableBuildingUI();
  // The effect reports back through the given action when it is assigned; without one the finish
  // is called directly, so the heal does not depend on the picture.
  if (_scrHealingEffect)
    return _scrHealingEffect->Enable({this, &BuildingFunctionManager::HealingEffectFinish});
  HealingEffectFinish();
}

void BuildingFunctionManager::HealingEffectFinish() {
  // The row is looked up again rather than carried over from the question. The use count has not
  // changed since, so it is the same row and the same price.
  const HospitalHealInfo* heal = NextHeal();
  UserInfoData* profile = Profile();
  if (!heal || !profile || !Bag() || !UserInfoManager::_this) return DisableBuildingUI();
  // Paid in CP, whatever picture the row shows.
  Bag()->UseCp(-heal->_iHospitalPrice);
  // Raised only after paying, since NextHeal works from this count. With 2 heals behind the
  // player, row 3 is charged, the count becomes 3, and the next question quotes row 4.
  ++profile->_iHospitalUse;
  UserInfoManager::_this->SetHp(UserInfoManager::_this->GetHpMax());
  PopupOk(Text("recovery_title"), Text("recovery_text_3"),
          {this, &BuildingFunctionManager::DisableBuildingUI});
}

void BuildingFunctionManager::PopupHospitalUpgrade(int iResult) {
  if (iResult != 1) return DisableBuildingUI();
  if (_scrHpUpgradeEffect)
    return _scrHpUpgradeEffect->Enable({this, &BuildingFunctionManager::HpUpgradeFinish});
  HpUpgradeFinish();
}

void BuildingFunctionManager::HpUpgradeFinish() {
  UserInfoData* profile = Profile();
  // Must be read before _iHpUpgrade rises below, or the player would be charged for the row after
  // the one quoted.
  const HospitalUpgradeInfo* upgrade = NextUpgrade();
  if (!upgrade || !profile || !Bag() || !UserInfoManager::_this || !GameDataManager::_this)
    return DisableBuildingUI();
  profile->_bHpUpgradeDay = false;
  Bag()->UseCp(-upgrade->_iHospitalPrice);
  ++profile->_iHpUpgrade;
  // The bar measures the same HP against the new maximum.
  UserInfoManager::_this->SetHp(GameDataManager::_this->GetHp());
  PopupOk(Text("reinforce_title"), Text("reinforce_text_1"),
          {this, &BuildingFunctionManager::DisableBuildingUI});
}

// ---- The shops, the advertisement company, the cash shop and the general slots

void BuildingFunctionManager::ItemShop(int iOption) {
  if (iOption == 0) {
    // Set before QuitButton, which runs Disable at once; that is where the flag is read, the HUD
    // shown and the flag cleared.
    _bReserveGameUI = true;
    return QuitButton();
  }
  if (iOption != 1 && iOption != 2) return;
  MenuSound();
  service_field::ShowHud(true);
  // The option goes on unchanged, so the row's buttons 1 and 2 must keep matching the screen's buy
  // and sell modes.
  EnableBuildingFunction(service::kItemShop, iOption);
}

void BuildingFunctionManager::AdCompany(int iOption) {
  if (iOption != 0) return;
  MenuSound();
  service_field::ShowHud(true);
  EnableBuildingFunction(service::kAdCompany, 0);
}

void BuildingFunctionManager::CashShop(int iOption) {
  MenuSound();
  // No option is filtered out here, unlike in the neighbouring services; the number reaches the
  // shop's screen as its tab.
  EnableBuildingFunction(service::kCashShop, iOption);
}

void BuildingFunctionManager::GeneralSlot(int iService, int iOption) {
  if (iOption != 0) return;
  // Only the second slot brings the HUD up with its screen; the first leaves it as it is.
  if (iService == service::kSlot2) service_field::ShowHud(true);
  EnableBuildingFunction(iService, 0);
}

// ---- Inn

void BuildingFunctionManager::Inn(int iOption) {
  MenuSound();
  const QuestData* quest = GameDataManager::_this ? GameDataManager::_this->GetQuestData(kInnQuest) : nullptr;
  // Either condition is enough: on day 2 the inn is open whatever the quest's state, and on day 1
  // only with the quest complete. Without game data it stays shut.
  const bool open = (GameDataManager::_this && GameDataManager::_this->GetDay() > 1) ||
                    (quest && quest->_eQuestState == E_QUEST_STATE::_3_COMPLETE);
  // Before then the keeper only greets the player.
  if (!open) {
    // No screen was opened, so the joystick is returned here directly instead of by a later
    // Disable.
    if (GameFieldManager::_this) GameFieldManager::_this->EnableJoystick();
    return;
  }
  EnableBuildingFunction(service::kInn, iOption);
}

// ---- Port

namespace {

// The loading screen first, over the island, then the sea in the island's place.
Routine IE_LoadOcean() {
  const SceneLoad loading = Scenes::LoadAdditive(kLoadingScene);
  while (!loading.IsDone()) co_await NextStep();
  if (LoadingManager::_this) LoadingManager::_this->Loading(1);
  Scenes::Load(kOceanScene);
}

}  // namespace

void BuildingFunctionManager::Port(int iOption) {
  switch (iOption) {
    case 1:
      return PortDeparture();
    case 2:
      return PortRepair();
    case 3:
      return PortUpgrade();
    case 4:
      return QuitButton();
    default:
      return;
  }
}

void BuildingFunctionManager::PortDeparture() {
  const UserInfoData* profile = Profile();
  if (!profile) return;
  // A ship without HP cannot leave. This comes before the row's back action is removed, because no
  // question follows.
  if (profile->_iShipHp < 1)
    return PopupOk("", Text("player_ship_hp_zero"), {this, &BuildingFunctionManager::DisableBuildingUI});
  RemoveRowBackAction();
  // The bag only decides which question is asked. Both lead to the same answer, so a player
  // without an empty place is warned but may still sail; no inventory at all counts as no room.
  const bool room = Bag() && Bag()->IsEmpty();
  const std::string key = room ? "departure" : "inventory_shortage_warnning_before_trade";
  PopupYesNo(Text(key + "_title"), Text(key + "_text"), {this, &BuildingFunctionManager::PopupPort});
}

void BuildingFunctionManager::PopupPort(int iResult) {
  if (iResult != 1) {
    service_field::DisablePlayerUI();
    return DisableBuildingUI();
  }
  // Has to be set before DisableBuildingUI further down, whose Disable reads it to leave the music
  // alone and then resets it.
  _bSound = true;
  UserInfoData* profile = Profile();
  const bool helicopter = profile && profile->_bHelicopter;
  // Cleared before saving, so that the save already holds the new value; the old one is kept in a
  // local for the case that the server save fails.
  if (profile) profile->_bHelicopter = false;
  // The ship sails only once the save has been written: offline the notice stays up over the island, and
  // the row closes as a no would.
  if (GameDataManager::_this) {
    GameDataManager::_this->SaveData(false);
    if (!GameDataManager::_this->SaveDataToServer()) {
      // Undoes the two changes made above. _bSound must be false again before the closing, or the
      // player would stay on the island without its music restarting.
      if (profile) profile->_bHelicopter = helicopter;
      _bSound = false;
      service_field::DisablePlayerUI();
      return DisableBuildingUI();
    }
  }
  // Reached with the server save done, or with no game data to save. The map edits need the
  // island's area index, so they are set while the island is still loaded.
  SetGameMapDataManager();
  DisableBuildingUI();
  LoadOcean();
}

void BuildingFunctionManager::SetGameMapDataManager() {
  GameMapDataManager* edits = GameMapDataManager::_this.Get();
  if (!edits || !GameDataManager::_this) return;
  const int island = service_field::AreaIndex();
  edits->Set(island, 0);
  // Until the first voyage the home island's harbour keeper waits by the ship.
  if (island == 0 && !GameDataManager::_this->GetGameData()._bOceanFirst) edits->Set(0, 1);
}

void BuildingFunctionManager::LoadOcean() {
  if (AdManager::_this) AdManager::_this->DestroyBoxStart();
  // The flag belongs to this manager and starts false, so a manager created later can start a
  // voyage of its own.
  if (_bLoadingOcean) return;
  _bLoadingOcean = true;
  // Run by the game's keeper, which outlives the island that this manager goes with.
  Component& runner = GameDataManager::_this ? static_cast<Component&>(*GameDataManager::_this) : *this;
  runner.Run(IE_LoadOcean());
}

void BuildingFunctionManager::PortRepair() {
  RemoveRowBackAction();
  UserInfoData* profile = Profile();
  InventoryManager* bag = Bag();
  const ShipInfo* ship = profile ? PlayerShip(profile->_iShipUpgrade) : nullptr;
  if (!ship || !bag) return DisableBuildingUI();
  // A negative HP is brought up to 0 first, or it would raise the price. At -5 of 100 HP and 3
  // gold a point, the cost is 300, not 315.
  profile->_iShipHp = std::max(profile->_iShipHp, 0);
  // Each missing point is paid for: a ship at 40 of 100 HP, at 3 gold a point, costs 60 * 3 = 180.
  const int gold = (ship->_iHp - profile->_iShipHp) * ship->_iPriceRepair;
  const Action<> close{this, &BuildingFunctionManager::DisableBuildingUI};
  const Action<int> answer{this, &BuildingFunctionManager::PopupShipRepair};
  const std::string question = Format("repair_text_1", FunctionManager::FormatN0(gold));
  // A ship at zero needs CP on top of the gold, and both must be affordable before the question is
  // asked.
  if (profile->_iShipHp == 0) {
    if (bag->IsCp(ship->_iPriceRepairCp) && bag->IsGold(gold))
      return PopupYesNo(Text("repair_title"), question, answer);
    return PopupOk("", Text("ship_repair_cost_shortage_text"), close);
  }
  // Nothing to pay means nothing to mend, as with a ship at full HP, so a notice replaces the
  // question.
  if (gold < 1) return PopupOk(Text("repair_title"), Text("repair_text_3"), close);
  if (!bag->IsGold(gold)) return PopupOk(Text("gold_shortage_title"), Text("gold_shortage_text"), close);
  PopupYesNo(Text("repair_title"), question, answer);
}

void BuildingFunctionManager::PopupShipRepair(int iResult) {
  if (iResult != 1) return DisableBuildingUI();
  UserInfoData* profile = Profile();
  const ShipInfo* ship = profile ? PlayerShip(profile->_iShipUpgrade) : nullptr;
  if (!ship || !Bag()) return DisableBuildingUI();
  // The cost is worked out again from the profile, as no price was stored with the question. The
  // HP is still the old one here, so the gold matches the amount quoted.
  if (profile->_iShipHp <= 0) {
    // The minus binds to the HP first, which gives the same result: 100 HP at 3 gold is -100 * 3 =
    // -300. PortRepair has set the HP to 0, so the whole hull is charged.
    Bag()->UseGold(-ship->_iHp * ship->_iPriceRepair);
    Bag()->UseCp(-ship->_iPriceRepairCp);
  } else {
    // Charges the missing points only: at 40 of 100 HP and 3 gold, -(100 - 40) * 3 = -180.
    Bag()->UseGold(-(ship->_iHp - profile->_iShipHp) * ship->_iPriceRepair);
  }
  StartStep(IE_ShipRepair(profile->_iShipUpgrade));
}

Routine BuildingFunctionManager::IE_ShipRepair(int iShipLevel) {
  co_await Seconds(kRepairDelay);
  Ref<Object> effect;
  if (_goRepairEffect) {
    // The builder returns a reference to the object it made under this manager. The step keeps it
    // so that it can destroy it after the 3 seconds.
    effect = &_goRepairEffect(Self());
    if (GameManager::_this) effect->SetLocalPosition(GameManager::_this->GetUIRootLocalPos());
    if (const Ref<ShipRepair> repair = effect->Find<ShipRepair>()) repair->SetShipIconIndex(iShipLevel);
  }
  AudioManager::This().PlaySound(GameSound::CoinAppear);
  co_await Seconds(kRepairSeconds);
  if (effect) effect->Destroy();
  const ShipInfo* ship = PlayerShip(iShipLevel);
  // The HP is filled only now, after PopupShipRepair has worked out its charge from the old value.
  // Profile and ship are looked up afresh, because the step has waited in between.
  if (UserInfoData* profile = Profile(); profile && ship) profile->_iShipHp = ship->_iHp;
  PopupOk(Text("repair_title"), Text("repair_text_2"), {this, &BuildingFunctionManager::DisableBuildingUI});
}

void BuildingFunctionManager::PortUpgrade() {
  RemoveRowBackAction();
  service_field::DisablePlayerUI();
  const UserInfoData* profile = Profile();
  // Level 4 is the highest, so a ship at level 3 still gets the upgrade screen and one at level 4
  // a notice.
  if (profile && profile->_iShipUpgrade >= kShipLevelMax) {
    if (PopupManager::_this) PopupManager::_this->ReserveGameUI();
    PopupOk(Text("upgrade_level_max_title"), Text("upgrade_level_max_text"),
            {this, &BuildingFunctionManager::DisableBuildingUI});
  } else {
    // The port's Enable ignores the option, so the 3 here has no effect on the screen.
    EnableBuildingFunction(service::kPort, 3);
  }
  // Closes the keeper's row in both cases. The manager's own DisableBuildingUI would also run
  // Disable and shut the upgrade screen that was just opened.
  if (GameFieldManager::_this) GameFieldManager::_this->DisableBuildingUI();
}

}  // namespace squeeze
