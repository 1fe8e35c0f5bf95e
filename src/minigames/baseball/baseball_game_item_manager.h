#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// The rewards of this game's home runs, in the order won, paid all at once on the finish panel.
class BaseballGameItemManager : public Component {
 public:
  struct Item {
    std::string _strItemType;
    std::string _strItemName;
    int _iItemNum = 0;
    int _iCount = 0;
  };

  static inline Ref<BaseballGameItemManager> _this;

  std::vector<Item> _listItem;

  // The reward of the home run just hit: a quest's for this home run of the game, or a normal one drawn at
  // random.
  void AcquireItem();

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
};

}  // namespace squeeze
