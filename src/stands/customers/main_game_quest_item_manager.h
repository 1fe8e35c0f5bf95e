#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// What the customers of a stand game leave behind.
// TODO: the drop tables and the draws; until then nobody leaves anything.
class MainGameQuestItemManager : public Component {
 public:
  struct Item {
    int _iItemNum = 0;
    int _iItemCount = 0;
    std::string _strItemName;
    std::string _strItemText;
  };

  static inline Ref<MainGameQuestItemManager> _this;

  // The items won in this stand game, in the order they were won.
  std::vector<Item> _listItemSaved;

  void LoadJsonNormalItemDrop() {}
  void LoadJsonItemDrop() {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
