#pragma once

#include "engine/scene/component.h"

namespace squeeze {

class CashShop;
class ingrediantshop_00;
class itemshop_00;
class menu_advertisement_map_00;
class ship_upgrade_00;
namespace ui {
class Label;
}

// The screen that a service opens: the dispatcher opens it with the option of the button pressed, and
// closes it when the service ends. Most kinds only show a screen of their own and hand it the option.
class BuildingFunctionBase : public Component {
 public:
  virtual void Enable(int /*iOption*/) {}
  // bClick is true when the dispatcher shuts every kind as it comes up; the music is left alone then.
  virtual void Disable(bool /*bClick*/) {}

  Ref<Object> _goBuildingFunction;
  Ref<Object> _goBuildingFunctionPopup;
  Ref<ui::Label> _labelTitle;
  Ref<ui::Label> _labelText;

 protected:
  void ShowRoot(bool bShow);
  // The island's own track again, unless the dispatcher is only tidying up.
  static void IslandMusic(bool bClick);
};

// The advertisement company: the map of the islands' stands to advertise at.
class BuildingFunctionAdCompany : public BuildingFunctionBase {
 public:
  void Enable(int iOption) override;
  void Disable(bool bClick) override;
  Ref<menu_advertisement_map_00> _scr_menu_advertisement_map_00;
};

class BuildingFunctionCashShop : public BuildingFunctionBase {
 public:
  // The option is the shop's tab: 0 CP, 1 gold, 2 the event offers.
  void Enable(int iOption) override;
  void Disable(bool bClick) override;
  Ref<CashShop> _scrCashShop;
};

// The ingredient shop: the four juice ingredients, or all seven once the waffles are open.
class BuildingFunctionFruitShop : public BuildingFunctionBase {
 public:
  void Enable(int iOption) override;
  void Disable(bool bClick) override;
  Ref<ingrediantshop_00> _scringrediantshop_00;
};

class BuildingFunctionItemShop : public BuildingFunctionBase {
 public:
  // 1 buys, 2 sells.
  void Enable(int iOption) override;
  void Disable(bool bClick) override;
  Ref<itemshop_00> _scritemshop_00;
};

// The library: its panel holds the list of books found.
class BuildingFunctionLibrary : public BuildingFunctionBase {
 public:
  void Enable(int iOption) override;
  void Disable(bool bClick) override;
};

// The port's ship upgrades.
class BuildingFunctionPort : public BuildingFunctionBase {
 public:
  void Enable(int iOption) override;
  void Disable(bool bClick) override;
  void ButtonClose();
  void ButtonDeparture();
  void ButtonRepair();
  void ButtonUpgrade();
  Ref<ship_upgrade_00> _scr_ship_upgrade_00;
};

// The inn: a night's sleep to the next morning, free at home and paid in gold elsewhere.
class BuildingFunctionInn : public BuildingFunctionBase {
 public:
  void Enable(int iOption) override;
  void ButtonYesNo(int iResult);
  int _iInnPrice = 0;
};

}  // namespace squeeze
