#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

namespace ui {
class Label;
}  // namespace ui

// The gold figure that rises over a sunk pirate, and the credit it stands for.
class OceanReward : public Component {
 public:
  enum { kGold = 0, kCp = 1, kItem = 2 };

  int _iType = kGold;
  int _iValue = 0;
  int _iItemNum = -1;
  // One label a digit, the most significant first.
  std::vector<Ref<ui::Label>> _listTextGainGold;

  // Credits the reward; nothing without a game to credit it to.
  void GetReward();
  void SetReward(int iType, int iValue, int iItemNum);
  // Each label from the last takes the next lowest digit, so the last shows the units.
  void SetRewardGainGold(int iGold);
  // How many labels a figure needs: one a decimal digit, and one for 0.
  static int Digits(int iValue);
};

// Makes `figure` a gold figure of so many digits, which rises over the ship it hangs on.
void BuildGainGold(Object& figure, int iDigits);

// What a sunk pirate drops. An item that a quest in progress asks for, from the pirate drop table by the
// pirate's table level; failing that, now and then one of the stands' rare items. Both lists are drawn up
// once a voyage, on the first frame at sea.
class OceanQuestItemManager : public Component {
 public:
  struct ItemDrop {
    int _iQuestName = -1;
    int _iPirateNum = -1;  // table level; -1 for every pirate
    int _iItemNum = -1;
    int _iMax = -1;
    std::string _strItemName;
  };
  struct NormalItemDrop {
    int _iQuestIndex = -1;
    int _iItemNum = -1;
    std::string _strItemName;

    void NormalItemDropInit(int iQuestName, int iItemNum, std::string strItemName);
  };
  // What a drop came to: given, or announced as lost for want of room.
  struct Item {
    int _iItemNum = 0;
    std::string _strItemName;
  };

  static inline Ref<OceanQuestItemManager> _this;
  // The rare roll draws 0 to this, and drops at kNormalDropBelow or under: 3 chances in 99.
  static constexpr int kNormalRollMost = 98;
  static constexpr int kNormalDropAtMost = 2;

  std::vector<ItemDrop> _listItemDrop;
  std::vector<NormalItemDrop> _listNormalItem;
  // Absent while no quest is in progress.
  std::optional<std::vector<ItemDrop>> _listQuestItem;

  void LoadJsonNormalItemDrop();
  void LoadJsonItemDrop();
  std::optional<Item> DropItem(int iPirate);
  std::optional<Item> DropNormalItemCheck();
  std::optional<Item> DropNormalItem();
  // One unit of an item, with its toast; the shortage toast when the bag is full and lacks it.
  void InvenCheck(const Item& item);

 protected:
  void OnCreated() override { _this = this; }
  void OnStart() override {
    LoadJsonNormalItemDrop();
    LoadJsonItemDrop();
  }

 private:
  static Item Give(int iItemNum, const std::string& strName);
  static Item Shortage(int iItemNum, const std::string& strName);
};

}  // namespace squeeze
