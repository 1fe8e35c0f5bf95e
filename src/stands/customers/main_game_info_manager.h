#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The score of a stand game.
// TODO: selling price, popularity, combos and the result record.
class MainGameInfoManager : public Component {
 public:
  enum class GAME_TYPE { JUICE, WAFFLE };

  static inline Ref<MainGameInfoManager> _this;

  int _iSellingPrice = 0;
  int _iGamePopularity = 0;

  void StartGame(GAME_TYPE /*eGameType*/) {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
