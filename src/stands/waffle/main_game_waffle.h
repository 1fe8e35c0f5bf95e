#pragma once

#include "engine/scene/object.h"
#include "stands/frame/main_game.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/frame/stand_layout.h"
#include "stands/main_game_data_manager.h"

namespace squeeze {

// The root of the waffle stand.
// TODO: the waffle stand's equipment, its start manager and its lesson; until then the stand is an empty
// counter where nobody comes, which the end-game button closes again.
class MainGameWaffle : public MainGame {
 public:
  void AreaSellPointIndex(int iSellPointIndex) override {
    if (MainGameDataManager::_this) MainGameDataManager::_this->SetSellPointIndex(iSellPointIndex);
  }
  void CustomerCount(int iPossibleCustomerCount, int /*iMaxCustomerCount*/) override {
    if (MainGameUIManager::_this) MainGameUIManager::_this->SetGuestLabel(iPossibleCustomerCount);
  }
  void Tutorial(bool /*bTutorial*/) override {
    if (!MainGameUIManager::_this) return;
    if (Ref<Object> end = MainGameUIManager::_this->Self().FindChild("end")) end->SetActive(true);
  }
};

inline void BuildMainGameWaffle(Object& stand) {
  stand.Add<MainGameWaffle>();
  BuildStandFrame(stand, MainGameUIManager::GAMETYPE::WAFFLE);
}

}  // namespace squeeze
