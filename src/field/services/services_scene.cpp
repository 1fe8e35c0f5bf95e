/*
 * Builds the service screens and the buttons over heads that lead to them.
 * AddBuildingFunctionManager makes one hidden screen for each service that needs its own and files
 * it in the manager under the service number, then adds the hospital effects and the repair
 * effect's builder. AddServiceButtons and AddNameTag build the floating buttons and enter them in
 * their owner's list; a tap calls the owner's ButtonBillboardUI with the button's option.
 */
#include "field/services/services_scene.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "field/characters/character_npc.h"
#include "field/characters/character_parrot.h"
#include "field/maps/menu_advertisement_map_00.h"
#include "field/services/building_function_base.h"
#include "field/services/building_function_manager.h"
#include "field/services/character_building_ui.h"
#include "field/services/hospital_effects.h"
#include "field/services/service_tables.h"
#include "ocean/ship_repair.h"
#include "ocean/ship_upgrade_00.h"
#include "shell/cash_shop/cash_shop.h"
#include "shell/shops/ingrediantshop_00.h"
#include "shell/shops/itemshop_00.h"
#include "shell/theme/sprite_manager.h"
#include "shell/theme/theme.h"
#include "story/library/library_list_00.h"

namespace squeeze {
namespace {

// The buttons stack upward from just over the head, the name tag lowest; in canvas pixels.
constexpr Vec2 kButtonSize{300, 76};
// Buttons are 76 high, so a step of 84 leaves a gap of 8 between them.
constexpr float kButtonStep = 84;
constexpr float kFirstButtonHeight = 50;
// The CP shop lies over the cut-ins, which lie over the HUD: the time-over picture's choice opens it there.
constexpr int kCashShopCanvas = 2;
constexpr Vec2 kLabelSize{260, 52};
// Fits beside the shifted label: that one is 160 wide around -55 and ends at 25, while the price's
// icon, 40 wide around 47, begins at 27.
constexpr Vec2 kPriceAt{85, 0};
constexpr Vec2 kSecondPriceAt{85, -54};

// A price: its currency picture and its figure.
Object& BuildPrice(Object& button, const std::string& name, Vec2 at, const std::string& picture,
                   Ref<ui::Sprite>* icon, Ref<ui::Label>& figure) {
  Object& price = button.AddChild(name, {at.x, at.y, 0});
  ui::Sprite& coin = price.AddChild("icon", {-38, 0, 0}).Add<ui::Sprite>(picture);
  coin.SetSize(Vec2(40));
  coin.SetDepth(2);
  // Only the first price changes its picture, through SetTextPrice, so the CP price passes null
  // here and keeps the one it was built with.
  if (icon) *icon = coin;
  figure = theme::Caption(price, "figure", {18, 0}, {74, 44}, "", 28);
  figure->SetDepth(2);
  price.SetActive(false);
  return price;
}

// A button over an islander or the parrot; a tap on it goes to its owner.
template <class Owner>
void BuildButton(Object& row, Owner& npc, int iPlace, int iOption, bool bSecondPrice) {
  // Places count upward from the name tag: 0 is at 50, 1 at 134, 2 at 218 and 3 at 302.
  const float height = kFirstButtonHeight + kButtonStep * static_cast<float>(iPlace);
  ui::Sprite& face =
      theme::Button(row, fmt::format("button{}", iPlace), {0, height}, "", theme::Tone::Orange, kButtonSize);
  Object& button = face.Self();
  CharacterBuildingUI& ui = button.Add<CharacterBuildingUI>();
  ui._textText = theme::Caption(button, "text", {0, 0}, kLabelSize, "", 30);
  ui._textText->SetDepth(2);
  // Gold is only the starting picture; SetTextPrice puts in the one that belongs to the price.
  ui._goPrice = BuildPrice(button, "price", kPriceAt, SpriteManager::GetSprite(SpriteManager::kGold),
                           &ui._sprPriceType, ui._textPrice);
  if (bSecondPrice)
    ui._goPrice_2 = BuildPrice(button, "price2", kSecondPriceAt, SpriteManager::GetSprite(SpriteManager::kCp),
                               nullptr, ui._textPrice_2);
  // The option is copied into the handler, while the owner is held by reference.
  face.OnClick(npc, [&npc, iOption] { npc.ButtonBillboardUI(iOption); });
  button.SetActive(false);
  // The order of building is the order of this list, and the owner relies on it: an index is a
  // place in the row, and the last entry is the name tag.
  npc._listBuildingUI.push_back(button);
}

template <class Kind>
Kind& AddKind(BuildingFunctionManager& manager, Object& screens, int iService, const std::string& name) {
  // The component sits on the very object it is given as its screen, which starts hidden. The
  // service number is the slot in the manager's list, so a second kind with the same number would
  // replace the first.
  Object& root = screens.AddChild(name);
  Kind& kind = root.Add<Kind>();
  kind._goBuildingFunction = root;
  root.SetActive(false);
  manager._listBuildingFunction[iService] = kind;
  return kind;
}

}  // namespace

BuildingFunctionManager& AddBuildingFunctionManager(Object& managers, Object& interface) {
  Object& object = managers.AddChild("BuildingFunctionManager");
  BuildingFunctionManager& manager = object.Add<BuildingFunctionManager>();
  Object& screens = interface.AddChild("services");

  // The hospital and the refills get no screen in the list; the slots filled here are 1, 2, 6, 8,
  // 10, 14 and 15.
  auto& library = AddKind<BuildingFunctionLibrary>(manager, screens, service::kSlot1, "library");
  library._goBuildingFunctionPopup = AddLibraryList(*library._goBuildingFunction).Self();
  auto& fruits = AddKind<BuildingFunctionFruitShop>(manager, screens, service::kSlot2, "ingredient_shop");
  fruits._scringrediantshop_00 = AddIngredientShop(fruits.Self());
  auto& items = AddKind<BuildingFunctionItemShop>(manager, screens, service::kItemShop, "item_shop");
  items._scritemshop_00 = AddItemShop(items.Self());
  auto& ads = AddKind<BuildingFunctionAdCompany>(manager, screens, service::kAdCompany, "ad_company");
  ads._scr_menu_advertisement_map_00 = AddAdvertisementMap(ads.Self());
  AddKind<BuildingFunctionInn>(manager, screens, service::kInn, "inn");
  auto& port = AddKind<BuildingFunctionPort>(manager, screens, service::kPort, "port");
  port._scr_ship_upgrade_00 = AddShipUpgrade(*port._goBuildingFunction);
  auto& cash = AddKind<BuildingFunctionCashShop>(manager, screens, service::kCashShop, "cash_shop");
  // The shop is a hidden child inside a hidden root, so both must be active before it can be seen.
  // The canvas belongs to the root.
  Object& shop = cash._goBuildingFunction->AddChild("shop");
  shop.SetActive(false);
  cash._scrCashShop = &AddCashShop(shop);
  cash.Self().Add<ui::Canvas>().order = kCashShopCanvas;

  AddHospitalEffects(interface, manager._scrHealingEffect, manager._scrHpUpgradeEffect);
  // Hands over the builder function itself; no repair effect is built at this point.
  manager._goRepairEffect = BuildShipRepairEffect;
  return manager;
}

void AddServiceButtons(Object& overhead, CharacterNpc& npc, int iCharacterIndex) {
  Object& row = overhead.AddChild("services");
  const ServiceRow* keeper = FindServiceRow(iCharacterIndex);
  // A character without a row gets one button at the lowest place, which serves as the name tag
  // and sends 0.
  if (!keeper) return BuildButton(row, npc, 0, 0, false);
  // The row's first button is the highest; the last, the name tag, sits lowest.
  const int count = static_cast<int>(keeper->buttons.size());
  for (int i = 0; i < count; ++i) {
    // Must name the same button that SetButton sends to SetShipRepair. On a button built without a
    // second price, SetTextPrice_2 returns at once and the CP price would not appear.
    const bool repair = keeper->iService == service::kPort && i == 1;
    // Turns the row's order into a height: of the port's four buttons, the first gets place 3 and
    // the last place 0.
    BuildButton(row, npc, count - 1 - i, keeper->buttons[i].iOption, repair);
  }
}

void AddNameTag(Object& overhead, CharacterParrot& parrot) {
  BuildButton(overhead.AddChild("services"), parrot, 0, 0, false);
}

}  // namespace squeeze
