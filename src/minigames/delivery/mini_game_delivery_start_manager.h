#pragma once

#include "minigames/frame/minigame_start_manager.h"

namespace squeeze {

// The delivery run's start: its table row, town, road, trucks, orders, screen and time limit, then the common
// start of every mini-game.
class MiniGameDeliveryStartManager final : public MinigameStartManager {
 public:
  static inline Ref<MiniGameDeliveryStartManager> _this;

  MiniGameDeliveryStartManager();

 protected:
  void InitGame() override;
  void PlayGame() override;
  Action<> BackAction() override;

  void OnCreated() override;
  void OnDestroyed() override;
};

// Taps on a house, or on the gate before it, swing that gate while the run is on.
class MiniGameDeliveryTouch : public Component {
 public:
  static constexpr int kLayerHouse = 21;

 private:
  void OnUpdate() override;

  bool _bPressed = false;
  Vec2 _vec2Press;
};

}  // namespace squeeze
