#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// The kinds of stand upgrade that the equipment asks about, by their item type.
enum class StandItem : int {
  FruitSorter = 2,       // juice: the fruit's tier
  JuiceNozzle = 3,       // juice: how many cups fill at once
  JuicePump = 4,         // juice: the fill time
  WafflePan = 5,         // waffle: the bake time and the pan's tier
  WaffleDisplay = 6,     // waffle: the display's layout and capacity
  ToppingMachine = 7,    // waffle: the topping kit and the topping time
  IceMaker = 8,          // juice: ice is made during play
  Greenery = 9,          // both: patience
  Speaker = 10,          // both: patience
  Carpet = 11,           // both: patience
  Refrigerator = 13,     // juice: juice kept for the next stand game
  Bellows = 14,          // waffle: the pump's speed and tier
  WaffleCase = 15,       // waffle: waffles kept for the next stand game
  Blender = 16,          // juice: mixed juices
  ShapeChanger = 17,     // waffle: the machine changes shapes
  FruitMixer = 22,       // waffle: fruit toppings
  OrderDisplay = 23,     // waffle: the topping board shows the order
  AutoFruitSort = 25,    // juice: the skill that sorts the board
  AutoNozzle = 26,       // juice: the cups stop by themselves when full
  AutoPan = 27,          // waffle: the pans hand done waffles over by themselves
  CustomerRecruit = 28,  // both: the skill that brings passers-by
  CompanySupport = 31,   // both: the skill that serves everyone waiting
  JuiceContainer = 32,   // juice: the container set and its capacity
};

// Answers which upgrade of a kind the player owns: the item recorded last of that type in the bag, with its
// tier and function value from the stand's upgrade table "ItemData".
class MainGameItemManager : public Component {
 public:
  struct ItemDataItemData {
    int _iItemID = 0;
    int _iTier = 0;
    float _fFunc = 0;
  };

  struct Item {
    int _iItemID = 0;
    int _iCount = 0;
    float _fFunc = 0;
    int _iTier = 0;
  };

  static inline Ref<MainGameItemManager> _this;
  static constexpr std::string_view kTable = "Json/ItemData";

  // None when nothing of the type is owned, or the table has no row for what is.
  std::optional<Item> GetItem(int iItemType) const;
  std::optional<Item> GetItem(StandItem eItem) const { return GetItem(static_cast<int>(eItem)); }
  // Builds the rows from the table's text, once.
  void LoadTradeLevel();

  // The table "ItemData": {"ItemData": [{"ItemID": ..., "ItemTier": ..., "ItemFunc": ...}, ...]}, each value
  // a number or a text holding one. Empty reads the game's own.
  std::string _textItemJason;
  std::vector<ItemDataItemData> _listItemData;

 private:
  void OnCreated() override;
};

}  // namespace squeeze
