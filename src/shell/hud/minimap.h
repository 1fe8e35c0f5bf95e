#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

namespace ui {
class Sprite;
}

// The HUD's small map: the island's picture around the avatar, who stays in its middle, with a pin for
// each of the island's stands as the island map draws them, and the mark of each islander with a quest for
// the player. A mark beyond the window waits at its rim, on the way to its islander.
class Minimap : public Component {
 public:
  // A share of the island map's scale, so that the window shows more of the island.
  static constexpr float kScale = 0.5f;
  static constexpr float kPinsEvery = 0.5f;
  static constexpr int kQuestPins = 6;
  static constexpr float kQuestPinSize = 40;

  Ref<ui::Sprite> _sprIsland;
  // The frame and the window, which aboard the old ship have no island to show.
  Ref<Object> _goRim;
  Ref<Object> _goWindow;
  Ref<Object> _goContent;
  std::array<Ref<ui::Sprite>, 6> _listPin;
  // In the window's own space, so that a far one can stand at the rim.
  std::array<Ref<ui::Sprite>, kQuestPins> _listQuestPin;
  float _fHalfWindow = 0;

 private:
  void OnEnabled() override { _iIsland = -1; }
  void OnLateUpdate() override;
  void ShowIsland(int iIsland);
  void ShowPins();
  void ShowQuestPins(int iIsland, Vec3 avatar);

  int _iIsland = -1;
  float _fPinsIn = 0;
};

// Builds the minimap under `parent`, at `at`, `size` pixels square.
Minimap& AddMinimap(Object& parent, Vec2 at, float size);

}  // namespace squeeze
