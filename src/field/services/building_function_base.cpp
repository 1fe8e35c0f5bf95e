/*
 * Shows and hides the screens of the single services on behalf of the dispatcher. A typical Enable
 * activates the root object first, then the service's own screen, and finally passes that screen
 * its option; the matching Disable restarts the island track and hides what was shown. The inn
 * differs: it asks a yes/no question instead of showing a root, and settles the night in the
 * answer. Buttons that end a service go through the dispatcher's ButtonDisable, so that the field
 * is put back as well.
 */
#include "field/services/building_function_base.h"

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/game_data_define.h"
#include "core/util/function_manager.h"
#include "engine/animation/motion.h"
#include "engine/scene/object.h"
#include "field/maps/menu_advertisement_map_00.h"
#include "field/services/building_function_manager.h"
#include "field/services/service_field.h"
#include "ocean/ship_upgrade_00.h"
#include "shell/audio/audio_manager.h"
#include "shell/cash_shop/cash_shop.h"
#include "shell/hud/main_00.h"
#include "shell/scene/game_field_manager.h"
#include "shell/shops/ingrediantshop_00.h"
#include "shell/shops/itemshop_00.h"

namespace squeeze {
namespace {

// An empty screen reference is skipped, so a service without its screen still shows and hides its
// root.
template <class T>
void ShowScreen(const Ref<T>& screen, bool show) {
  if (screen) screen->Self().SetActive(show);
}

void MenuSound() { AudioManager::This().PlaySound(GameSound::MenuSelect); }

BuildingFunctionManager* Manager() { return BuildingFunctionManager::_this.Get(); }

}  // namespace

void BuildingFunctionBase::ShowRoot(bool bShow) { Show(_goBuildingFunction, bShow); }

void BuildingFunctionBase::IslandMusic(bool bClick) {
  // The area index is used directly as the track number, so the first GameMusic values must follow
  // the order of the areas.
  if (!bClick) AudioManager::This().PlayMusic(static_cast<GameMusic>(service_field::AreaIndex()), 1);
}

// ---- Advertisement company

void BuildingFunctionAdCompany::Enable(int /*iOption*/) {
  ShowRoot(true);
  ShowScreen(_scr_menu_advertisement_map_00, true);
  if (_scr_menu_advertisement_map_00) _scr_menu_advertisement_map_00->Enable();
}

void BuildingFunctionAdCompany::Disable(bool bClick) {
  IslandMusic(bClick);
  service_field::RefreshQuestMarks();
  ShowRoot(false);
}

// ---- Cash shop

void BuildingFunctionCashShop::Enable(int iOption) {
  ShowRoot(true);
  ShowScreen(_scrCashShop, true);
  if (_scrCashShop) _scrCashShop->Enable(iOption);
}

void BuildingFunctionCashShop::Disable(bool bClick) {
  IslandMusic(bClick);
  ShowScreen(_scrCashShop, false);
  ShowRoot(false);
}

// ---- Ingredient shop

void BuildingFunctionFruitShop::Enable(int /*iOption*/) {
  ShowRoot(true);
  ShowScreen(_scringrediantshop_00, true);
  // The option handed on comes from the saved game, not from the button: 1 when GetIngrediant() is
  // 1, and 0 for other values or while there is no game data.
  const bool all = GameDataManager::_this && GameDataManager::_this->GetIngrediant() == 1;
  if (_scringrediantshop_00) _scringrediantshop_00->SetOption(all ? 1 : 0);
}

void BuildingFunctionFruitShop::Disable(bool bClick) {
  IslandMusic(bClick);
  ShowScreen(_scringrediantshop_00, false);
  ShowRoot(false);
}

// ---- Item shop

void BuildingFunctionItemShop::Enable(int iOption) {
  ShowRoot(true);
  ShowScreen(_scritemshop_00, true);
  if (_scritemshop_00) _scritemshop_00->SetOption(iOption);
}

void BuildingFunctionItemShop::Disable(bool bClick) {
  IslandMusic(bClick);
  ShowScreen(_scritemshop_00, false);
  ShowRoot(false);
}

// ---- Library

void BuildingFunctionLibrary::Enable(int /*iOption*/) {
  ShowRoot(true);
  Show(_goBuildingFunctionPopup, true);
}

void BuildingFunctionLibrary::Disable(bool bClick) {
  IslandMusic(bClick);
  ShowRoot(false);
}

// ---- Port

void BuildingFunctionPort::Enable(int /*iOption*/) {
  ShowRoot(true);
  if (_scr_ship_upgrade_00) _scr_ship_upgrade_00->Enable();
}

// No track is restarted here: the manager's Disable plays the island music itself after this call,
// unless _bSound is set.
void BuildingFunctionPort::Disable(bool /*bClick*/) { ShowRoot(false); }

void BuildingFunctionPort::ButtonClose() {
  // Closing through the manager makes it forget the open screen, call Disable above and return the
  // joystick; hiding the root alone would do none of that.
  if (Manager()) Manager()->ButtonDisable();
}

void BuildingFunctionPort::ButtonDeparture() {
  MenuSound();
  ButtonClose();
}

void BuildingFunctionPort::ButtonRepair() { MenuSound(); }
void BuildingFunctionPort::ButtonUpgrade() { MenuSound(); }

// ---- Inn

void BuildingFunctionInn::Enable(int /*iOption*/) {
  // The price is fixed when the question opens and kept for ButtonYesNo, so the amount asked is
  // the amount charged. Area 0 gives price 0 and the texts ending in 1; area 3 gives 100 and those
  // ending in 2.
  _iInnPrice = service_field::AreaIndex() == 0 ? 0 : BuildingFunctionManager::kInnPrice;
  const std::string which = _iInnPrice == 0 ? "1" : "2";
  service_field::PopupYesNo(
      service_field::Text("recovery_stamina_house_title_" + which),
      service_field::Format("recovery_stamina_house_text_" + which, FunctionManager::FormatN0(_iInnPrice)),
      {this, &BuildingFunctionInn::ButtonYesNo});
}

void BuildingFunctionInn::ButtonYesNo(int iResult) {
  BuildingFunctionManager* manager = Manager();
  if (iResult != 1) {
    MenuSound();
    if (manager) manager->ButtonDisable();
    return;
  }
  InventoryManager* bag = InventoryManager::_this.Get();
  // Gold is checked only after a yes, so a player who is short still sees the question first.
  if (!bag || !bag->IsGold(_iInnPrice)) {
    service_field::PopupOk(service_field::Text("recovery_stamina_house_title_2"),
                           service_field::Text("gold_shortage_text"),
                           {manager, &BuildingFunctionManager::ButtonDisable});
    return;
  }
  // UseGold takes a signed change, so a cost goes in as a negative number: -100 for a paid night.
  bag->UseGold(-_iInnPrice);
  AudioManager::This().PlaySound(GameSound::BreakTime);
  if (main_00::_this) main_00::_this->ButtonMap();
  // Closing switches the joystick back on, so it has to come before the DisableJoystick at the
  // end.
  if (manager) manager->ButtonDisable();
  if (UserInfoManager::_this) UserInfoManager::_this->NextDay();
  // Through the night the player stays put.
  if (GameFieldManager::_this) GameFieldManager::_this->DisableJoystick();
}

}  // namespace squeeze
