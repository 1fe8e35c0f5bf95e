#pragma once

#include "core/rules/user_info_manager.h"
#include "engine/base/math.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "field/area/area_manager.h"

namespace squeeze {

// The star that flies to the HUD's star of an island's popularity level when a gain raises it.
// TODO: the star's flight, its sparkle and the level's stars filling on the HUD; until it is drawn, the
// gain and the stand's customers are applied at once and the stop action runs.
class star_pop_00 : public Component {
 public:
  void Enable(Vec3 /*vecTarget*/, int /*iLevel*/, int iIsland, int iIncreasedPop, Action<> actionStop,
              int iSellPointIndex, int iLeftCustomerCount) {
    if (iSellPointIndex != -1 && AreaManager::_this)
      AreaManager::_this->SetSellPointCustomerCount(iSellPointIndex, iLeftCustomerCount);
    if (UserInfoManager::_this) UserInfoManager::_this->UsePopularity(iIsland, iIncreasedPop);
    if (actionStop) actionStop();
  }
};

}  // namespace squeeze
