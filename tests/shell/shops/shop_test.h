/*
 * Gives the shop tests a running field in which both shops can be opened by way of their
 * buildings, with the real item table, toasts and catalogue behind them. SetUp builds the shared
 * state, the open helpers start a shop and wait until its back action is in place, and the
 * remaining helpers read that state or press the back key. The references and pointers handed out
 * belong to the scene, so they are good only while its objects live.
 */
#pragma once

#include <string>

#include "core/rules/inventory_manager.h"
#include "field/services/building_function_base.h"
#include "field/services/service_tables.h"
#include "field/services/service_test.h"
#include "shell/popups/toast_manager.h"
#include "shell/shops/ingrediantshop_00.h"
#include "shell/shops/itemshop_00.h"
#include "shell/shops/itemshop_pop_00.h"
#include "shell/shops/shop_parts.h"

namespace squeeze {

// The field's services with the real item table, the toasts, and the item shop's catalogue.
class ShopTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // The base's table is replaced, so this has to come after the base's own SetUp.
    items.reset();
    items.emplace(Language::English);
    toasts = &AddToastManager(Root());
    catalogue = &Root().AddChild("catalogue").Add<ItemShopInventoryManager>();
    // Gives the added components a frame before a test uses them.
    Step();
  }

  ingrediantshop_00& IngredientShop() {
    const Ref<BuildingFunctionBase> kind = services->_listBuildingFunction[service::kSlot2];
    // The cast is unchecked: it relies on kSlot2 holding the fruit shop in the field that the base
    // builds.
    return *static_cast<BuildingFunctionFruitShop&>(*kind)._scringrediantshop_00;
  }
  itemshop_00& ItemShop() {
    const Ref<BuildingFunctionBase> kind = services->_listBuildingFunction[service::kItemShop];
    return *static_cast<BuildingFunctionItemShop&>(*kind)._scritemshop_00;
  }
  itemshop_pop_00& Panel() { return *ItemShop()._scritemshop_pop_00; }

  // Opens a shop as its keeper does, and lets it push its back action.
  ingrediantshop_00& OpenIngredientShop() {
    services->ButtonBuildingUI(service::kSlot2, 0, {});
    Wait(0.1f);
    return IngredientShop();
  }
  itemshop_00& OpenItemShop(int iOption) {
    services->ButtonBuildingUI(service::kItemShop, iOption, {});
    Wait(0.1f);
    return ItemShop();
  }

  // The id must be in the table, because the result is dereferenced without a check.
  const ItemInfo& Row(int id) const { return *items->ItemID(id); }
  int Owned(int id) const { return bag->CountItemID(id); }
  std::string ToastText() const {
    const Ref<toast_pop_00> toast = toasts->_scr_toast_pop_00;
    // A toast that has gone counts as no text, so an old message cannot satisfy a later check.
    return toast && toast->Self().IsActiveInScene() ? toast->_labelText->Text() : "";
  }
  // What the back key would do now.
  void BackKey() {
    ASSERT_GT(BackManager::_this->Count(), 0);
    // Copied before the call, since the action may remove itself from the list while it runs.
    const Action<> newest = BackManager::_this->_listBack.back();
    newest();
    Wait(0.3f);
  }

  ToastManager* toasts = nullptr;
  ItemShopInventoryManager* catalogue = nullptr;
};

}  // namespace squeeze
