#pragma once

#include <array>
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace squeeze {

class BuildingFunctionBase;
class Character;
class HP_healing_Hospital;
class Hp_Upgrade_Hospital;

// The one dispatcher of the islanders' services: the refills, the hospital, the item shop, the advertisement
// company, the inn, the port, the cash shop and the general slots. It runs a service by its number and the
// option of the button pressed, opens the service's screen, and puts the field back when the service ends:
// the joystick, the HUD, the island's music, the quest marks and the keeper's facing.
class BuildingFunctionManager : public Component {
 public:
  static inline Ref<BuildingFunctionManager> _this;

  // The HP-upgrade limit, and the heal row that every later heal keeps using.
  static constexpr int kHpUpgradeMax = 25;
  static constexpr int kHospitalUseMax = 50;
  static constexpr int kShipLevelMax = 4;
  // The inn opens from the second day on, or once this quest is complete.
  static constexpr int kInnQuest = 159;
  // What a night at the inn costs in gold, away from home; at home it is free.
  static constexpr int kInnPrice = 100;
  static constexpr float kCutInSeconds = 2;
  static constexpr float kRepairDelay = 0.2f;
  static constexpr float kRepairSeconds = 3;

  // The screen of each service, by number; a slot may be empty.
  std::array<Ref<BuildingFunctionBase>, 16> _listBuildingFunction;
  Ref<HP_healing_Hospital> _scrHealingEffect;
  Ref<Hp_Upgrade_Hospital> _scrHpUpgradeEffect;
  // Builds the ship-repair effect under the given object.
  std::function<Object&(Object&)> _goRepairEffect;

  // ---- Dispatch and closing
  // Runs service n with option k, for the character given or for none (the HUD, a skill item).
  void ButtonBuildingUI(int iBuildingFunctionIndex, int iOption, Ref<Character> character);
  void EnableBuildingFunction(int iBuildingFunctionIndex, int iOption);
  // Closes the service and puts the field back.
  void Disable();
  // Undoes the camera's service zoom and closes the keeper's row, then closes.
  void DisableBuildingUI();
  // The row's closing button and the back key on a row.
  void QuitButton();
  // A service screen's close button.
  void ButtonDisable();
  void ReserveGameUI() { _bReserveGameUI = true; }
  bool IsEnable() const { return _scrBuildingFunction || _bEnable; }
  void Enable() { _bEnable = true; }
  // After a row button: the row goes and the avatar meets what it stands by again.
  void DisableBuildingUIClose();
  void EnableBuildingUIClose() {}

  // ---- The answers of the popups
  void PopupBuyIngredientResult(int iResult);
  void PopupHospitalHeal(int iResult);
  void PopupHospitalUpgrade(int iResult);
  void PopupPort(int iResult);
  void PopupShipRepair(int iResult);
  void HealingEffectFinish();
  void HpUpgradeFinish();
  // Leaving for the sea: the saved map edits, then the ocean.
  void SetGameMapDataManager();
  void LoadOcean();

  int GetBuildingFunctionIndex() const { return _iBuildingFunctionIndex; }
  Ref<BuildingFunctionBase> GetOpenBuildingFunction() const { return _scrBuildingFunction; }
  Ref<Character> GetCharacter() const { return _character; }
  // Set when the player leaves for the sea, so that closing leaves the music alone.
  bool _bSound = false;
  // The sea is on its way in: a second yes loads nothing more.
  bool _bLoadingOcean = false;

 private:
  void OnCreated() override;
  void OnEnabled() override;

  void BuyIngredient(int iService, int iOption);
  void IngredientMax(int iPrice, int iItemID, int iCutInType);
  void Hospital(int iOption);
  void ItemShop(int iOption);
  void AdCompany(int iOption);
  void Inn(int iOption);
  void Port(int iOption);
  void PortDeparture();
  void PortRepair();
  void PortUpgrade();
  void CashShop(int iOption);
  void GeneralSlot(int iService, int iOption);
  Routine IE_CutIn(int iCutInType);
  Routine IE_ShipRepair(int iShipLevel);
  void StartStep(Routine routine);

  int _iBuildingFunctionIndex = 0;
  Ref<BuildingFunctionBase> _scrBuildingFunction;
  bool _bReserveGameUI = false;
  bool _bEnable = false;
  RoutineHandle _co;
  Ref<Character> _character;
};

}  // namespace squeeze
