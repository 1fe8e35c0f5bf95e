#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The sea between the islands: its scene's managers, as the story and the field reach them.
// TODO: the ocean scene with its ship, pirates and voyage; until it exists there is no sea to pause or to
// resume, and these managers are never made.
class OceanManager : public Component {
 public:
  static inline Ref<OceanManager> _this;

  // Everything on the sea stops while an event plays, and goes on after it.
  void PauseAll() {}
  void PlayAll() {}

 private:
  void OnCreated() override { _this = this; }
};

// The player's ship at sea.
class OceanPlayer : public Component {
 public:
  static inline Ref<OceanPlayer> _this;

  void MoveEnd() {}

 private:
  void OnCreated() override { _this = this; }
};

// The pirates of the sea, and the boss that guards their island.
class OceanPirateShipManager : public Component {
 public:
  static inline Ref<OceanPirateShipManager> _this;

  void CreatePirateshipBoss() {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
