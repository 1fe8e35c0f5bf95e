#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the takings of a stand game; until it exists a game starts with nothing to count.
class MainGameInfoManager : public Component {
 public:
  enum class GAME_TYPE { JUICE, WAFFLE };

  static inline Ref<MainGameInfoManager> _this;

  void StartGame(GAME_TYPE /*eGameType*/) {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
