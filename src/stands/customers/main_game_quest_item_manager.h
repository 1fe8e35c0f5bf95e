#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// The items customers hand over during a stand game. While a quest asks for one, a customer who has it hands
// it over with every good serve until the player has enough; otherwise a rare item may drop now and then, at
// most one a stand game and each at most once a game day. What drops goes into the bag at once and is listed
// on the result paper.
class MainGameQuestItemManager : public Component {
 public:
  struct ItemDrop {
    int _iQuestName = -1;
    int _iIslandName = -1;
    int _iCustomerName = -1;
    int _iItemNum = -1;
    int _iItemMax = -1;
    std::string _strItemName;
    std::string _strItemText;
  };
  struct NormalItemDrop {
    int _iQuestIndex = -1;
    int _iItemNum = -1;
    int _iItemMax = -1;
    std::string _strItemName;
    std::string _strItemText;

    void NormalItemDropInit(int iQuestName, int iItemNum, int iItemMax, std::string strItemName,
                            std::string strItemText);
  };
  // An item dropped in this stand game.
  struct Item {
    int _iItemNum = 0;
    int _iItemCount = 0;
    std::string _strItemName;
    std::string _strItemText;
  };

  static inline Ref<MainGameQuestItemManager> _this;
  // The chance of a rare item with each good serve.
  static constexpr float kItemDropPercent = 0.012f;

  void StartGame() {
    LoadJsonNormalItemDrop();
    LoadJsonItemDrop();
  }
  void LoadJsonNormalItemDrop();
  void LoadJsonItemDrop();
  // A good serve of this customer; a skip credits without the hand-over.
  void DropItem(int iCustomer, bool bSkip);
  void DropNormalItemCheck(bool bSkip);
  void DropNormalItem(bool bSkip);
  const std::vector<Item>* GetQuestItem() const { return _listItemSaved.empty() ? nullptr : &_listItemSaved; }

  float _fItemDropPercent = kItemDropPercent;
  std::optional<std::vector<ItemDrop>> _listItemDrop;
  std::optional<std::vector<ItemDrop>> _listQuestItem;
  std::optional<std::vector<NormalItemDrop>> _listNormalItem;
  std::vector<Item> _listItemSaved;
  bool _bNormalItemDropCheck = false;

 private:
  void OnCreated() override { _this = this; }
  void OnDisabled() override { _listItemSaved.clear(); }

  void Grant(int iItemNum, const std::string& strName, const std::string& strText, bool bSkip);
  static void ShowBagFull(const std::string& strItemName);
};

}  // namespace squeeze
