/*
 * Turns a home run into a pending reward. AcquireItem takes the reward tables and the home run
 * count from BaseballGameDataManager and appends the chosen row to _listItem, which the UI manager
 * later shows and pays out.
 */
#include "minigames/baseball/baseball_game_item_manager.h"

#include "engine/platform/random.h"
#include "minigames/baseball/baseball_game_data_manager.h"

namespace squeeze {

void BaseballGameItemManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void BaseballGameItemManager::AcquireItem() {
  const BaseballGameDataManager* data = BaseballGameDataManager::_this.Get();
  if (!data) return;
  // The ball raises _iHomeRunCount before it calls here, so the third home run matches a row whose
  // count is 3.
  for (const BaseballGameDataManager::QuestReward& row : data->_listQuestReward) {
    if (row._iHomeRunCount != data->_iHomeRunCount) continue;
    _listItem.push_back({row._strRewardType, row._strItemName, row._iItemNum, row._iCount});
    return;
  }
  if (data->_listNormalReward.empty()) return;
  const auto& row =
      data->_listNormalReward[Random::Range(0, static_cast<int>(data->_listNormalReward.size()))];
  _listItem.push_back({row._strRewardType, row._strItemName, row._iItemNum, row._iCount});
}

}  // namespace squeeze
